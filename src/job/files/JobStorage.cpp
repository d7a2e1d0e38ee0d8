/*
 * Saves a job in two stages and loads it in two stages. Saving first gathers the records of all
 * events in a RecordSpool, then writes them in one transaction, so a pass that fails while
 * gathering leaves the database alone. Loading builds the groups apart from the job in memory, and
 * AdoptLoadedJob then swaps them in and completes them. Both work on the globals g_pRecordStore
 * and g_hJobDb, which must be set up beforehand.
 */
#include "job/files/JobStorage.h"

#include "job/JobState.h"
#include "job/Sites.h"
#include "job/files/NamedRecords.h"
#include "job/files/OnlineFiles.h"
#include "job/files/RecordSpool.h"
#include "job/files/RecordStore.h"
#include "job/list/JobEvents.h"
#include "platform/scrapbook/Scrapbook.h"

#include <ctime>

namespace {

constexpr unsigned LOW_SCRAP_SPACE = 1'000'000;
constexpr std::size_t INDEX_PATH_SIZE = 260;
constexpr std::size_t INDEX_RENDER_NAME_SIZE = 40;

void WriteIndexEntry(ByteWriter& out, const CRollEvent& event)
{
    // The event must have a name field, as the pointer is used directly.
    const CNameField& name = *event.NameField();
    out.UInt32(event.GetKey() + EVENT_LAYOUT_RECORD);
    out.Text(name.GetPathName(), INDEX_PATH_SIZE);
    out.Text(name.GetRenderName(), INDEX_RENDER_NAME_SIZE);
}

// One entry for each renderable line, for other tools: we never read it.
bool WriteNameIndex()
{
    ByteWriter out;
    for (const CEventGroup* group : AllGroups()) {
        // A collapsed group gets one entry, for its first playable event or, without one, for its
        // first event.
        if (!group->m_bExpanded) {
            const CRollEvent* first = group->FindNextPlayable();
            WriteIndexEntry(out, first ? *first : *group->m_pFirstEvent);
            continue;
        }
        for (const CRollEvent* event : group->Items()) {
            if (IsRenderableKind(event->m_nKind))
                WriteIndexEntry(out, *event);
        }
    }
    return g_pRecordStore->PutRecord(KEY_NAME_INDEX, out.Data());
}

bool WriteJobSettings()
{
    CRecordStore& store = *g_pRecordStore;
    // The chain stops at the first failure. Without a strip site, item 1 is stored as the start
    // event.
    return store.WriteEventCounter(g_nEventCounter) &&
           store.WriteStartEvent(g_pJobStripSite ? g_pJobStripSite->m_nCurrentItem : 1) && store.WriteEditorData() &&
           store.WriteTimeCodeOffset();
}

bool IsStillInJob(const EventRef& event)
{
    // An event may still exist after it has left its group, so a live reference alone is not
    // enough.
    const CRollEvent* now = event.Get();
    return now && now->m_pGroup;
}

void NameUnnamedRenders()
{
    const EventNumberBatch batch;
    for (CRollEvent* event : AllEvents()) {
        const CNameField* name = event->NameField();
        // Called for its side effect: it gives the event an id and a render name.
        if (!event->IsHeader() && name && name->GetRenderName().empty())
            GetOnlineFilePath(event);
    }
}

} // namespace

void WarnWhenScrapSpaceIsLow()
{
    if (!SB_CheckSpace(LOW_SCRAP_SPACE))
        ShowJobMessage("WARNING: The system is getting low on disk space (less then 1MB).\n"
                       "Please remove any unused files.",
                       MB_ICONEXCLAMATION);
}

bool SpoolJobRecords(SaveScope scope, RecordSpool& spool, const ProgressStep& step)
{
    NamedRecordWriter named{spool};
    const std::time_t savedAt = std::time(nullptr);
    const std::vector<CRollEvent*> events = AllEvents();
    // The step may serve messages. A job whose events came or went meanwhile would be stored half old and half new.
    std::vector<EventRef> kept;
    if (step) {
        kept.reserve(events.size());
        for (const CRollEvent* event : events)
            kept.emplace_back(event);
    }
    for (std::size_t at = 0; at < events.size(); ++at) {
        if (step)
            step();
        // This must come before events[at] is used, since the step may have destroyed that event
        // and left the pointer dangling.
        if (step && !IsStillInJob(kept[at]))
            return false;
        // Lives for one event only, so that it is not in force while the next step runs and may
        // serve messages.
        const CRecordStore::Spooling into{&spool};
        if (!events[at]->Save(scope, named, savedAt))
            return false;
        spool.EndEvent();
    }
    // The test in the loop looks only at the event about to be saved. The count shows events that
    // were added, or that went after their turn.
    if (step && AllEvents().size() != events.size())
        return false;
    const CRecordStore::Spooling into{&spool};
    // Queues the name table behind every named record, once all names have been handed over.
    named.Finish();
    return WriteNameIndex() && WriteJobSettings();
}

bool SaveJobRecords(SaveScope scope, const ProgressStep& step)
{
    if (scope == SaveScope::Everything)
        WarnWhenScrapSpaceIsLow();
    RecordSpool spool;
    if (!SpoolJobRecords(scope, spool, step))
        return false;
    // Opened only after the spool is complete, so no step runs inside the transaction. When a
    // write fails, Commit is not reached.
    DbTransaction transaction{g_hJobDb};
    SpoolWriter writer{g_hJobDb, g_hBackupDb};
    return writer.Write(spool.Take()) && transaction.Commit();
}

std::optional<GroupList> LoadJobRecords(const ProgressStep& step)
{
    GroupList groups;
    for (int number = 1; number <= MAX_GROUPS; ++number) {
        std::unique_ptr<CEventGroup> group = CEventGroup::Load(number, step);
        // Group numbers run from 1 without gaps, so the first one that does not load ends the job.
        if (!group)
            break;
        groups.push_back(std::move(group));
    }
    // The job's own records are read later, but damage to them must show now.
    for (const JobRecordKey key : {KEY_EVENT_COUNTER, KEY_EDITOR_DATA, KEY_TIME_CODE_OFFSET, KEY_NAME_TABLE})
        g_pRecordStore->ReadRecord(key);
    // A group lost to damage ends the loop just as the end of the job does; this test tells the
    // two apart.
    if (DbMetDamage(g_hJobDb))
        return std::nullopt;
    return groups;
}

void AdoptLoadedJob(GroupList groups)
{
    ReplaceGroups(std::move(groups));
    g_pRecordStore->ReadEventCounter();
    g_pRecordStore->ReadEditorData();
    g_pRecordStore->ReadTimeCodeOffset();
    // A new job brings no groups, and the selection below needs a first one.
    if (!g_pFirstGroup)
        CreateFirstGroup();
    NameUnnamedRenders();
    g_pFirstGroup->m_pFirstEvent->Select(true);
    // Must stay last, because naming renders marks the events it touches as changed.
    ClearModifiedMarks();
}
