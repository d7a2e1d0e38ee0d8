/*
 * Works on the events of all groups: change marks, insertion and deletion, selection and unique
 * ids. The selection is kept as a flag on each event, and the functions that change it go through
 * SelectOnly, so that one event at most is left selected. Ids come from the job's counter in the
 * record store and are checked against the other events and the on-line files before an event
 * takes one.
 */
#include "job/list/JobEvents.h"

#include "job/JobState.h"
#include "job/Sites.h"
#include "job/files/JobPaths.h"
#include "job/files/OnlineFiles.h"
#include "job/files/RecordStore.h"
#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"

#include <algorithm>

namespace {

CEventGroup* GroupForInsert()
{
    if (CEventGroup* group = FindGroupWithSelection())
        return group;
    const CRollEvent* current = GetCurrentEvent();
    return current ? current->m_pGroup : LastGroup();
}

// The untitled job's folder holds only what earlier untitled jobs left behind.
bool HasOnlineFile(const CRollEvent& event, int id)
{
    // When a generator run replaces all files, an existing file is no obstacle to its number. All
    // three flags must be set for that.
    const bool replacesAllFiles = g_bOnlineGenerating && g_bGeneratorUpdatesLayouts && g_bGeneratorImportsSubtitles;
    return !replacesAllFiles && !g_szJobPath.empty() && !IsUntitledJobPath(g_szJobPath) &&
           OnlineFileExists(OnlineFileName(event, std::to_string(id)));
}

void DrawUniqueId(CRollEvent& event, CNameField& name)
{
    const EventNumberBatch batch;
    int id = g_pRecordStore->NextEventNumber();
    // Walking the job is needed only for a number that is not above the highest known one. With
    // 120 as the highest, a draw of 121 skips the walk; a draw of 57 with 57 and 58 taken ends at
    // 59.
    const auto inUse = id <= CNameField::s_highestNumber ? EventIdsInUse(&event) : std::unordered_set<int>{};
    while (inUse.contains(id) || HasOnlineFile(event, id))
        id = g_pRecordStore->NextEventNumber();
    name.SetId(id);
    name.SetModified();
}

} // namespace

JobModifiedState GetJobModifiedState()
{
    // On-line changes outrank the others, so all groups are asked for them before any plain change
    // can decide the result.
    if (std::ranges::any_of(AllGroups(), &CEventGroup::HasOnlineChanges))
        return JOB_ONLINE_FILES_CHANGED;
    const auto changed = [](const CEventGroup* group) { return group->m_bChanged || group->IsModified(); };
    return std::ranges::any_of(AllGroups(), changed) ? JOB_CHANGED : JOB_UNCHANGED;
}

void ClearModifiedMarks()
{
    for (CEventGroup* group : AllGroups()) {
        group->m_bChanged = false;
        for (CRollEvent* event : group->Events())
            event->ClearMarks();
    }
}

SetAsideMarks::SetAsideMarks()
{
    for (CEventGroup* group : AllGroups()) {
        for (CRollEvent* event : group->Events()) {
            // The group's mark is recorded with its header alone, so it is kept once for each
            // group.
            const bool groupChanged = event->IsHeader() && group->m_bChanged;
            if (!event->IsModified() && !event->m_bOnlineStale && !groupChanged)
                continue;
            std::vector<bool> fields;
            for (const auto& field : event->Fields())
                fields.push_back(field->IsModified());
            m_marked.push_back({EventRef{event}, event->m_bChanged, event->m_bOnlineStale, groupChanged, fields});
        }
    }
    // Must follow the loop, which reads the marks that this takes off.
    ClearModifiedMarks();
}

void SetAsideMarks::PutBack() const
{
    for (const Marks& marks : m_marked) {
        CRollEvent* event = marks.event.Get();
        // An event deleted or taken out of its group since then is passed over.
        if (!event || !event->m_pGroup)
            continue;
        // The old marks are added to the present ones, so a change made during the save is not
        // lost when they come back.
        event->m_bChanged = event->m_bChanged || marks.changed;
        event->m_bOnlineStale = event->m_bOnlineStale || marks.stale;
        event->m_pGroup->m_bChanged = event->m_pGroup->m_bChanged || marks.groupChanged;
        const auto& fields = event->Fields();
        // The field list may have another length by now; only the positions that both lists have
        // are marked.
        for (std::size_t field = 0; field < std::min(fields.size(), marks.fields.size()); ++field) {
            if (marks.fields[field])
                fields[field]->SetModified(true);
        }
    }
}

CRollEvent* InsertEvent(int position, int kind, CRollEvent* source, bool select)
{
    CEventGroup* group = GroupForInsert();
    if (!group)
        return nullptr;
    // With a source, the kind is ignored and the copy keeps the source's own.
    CRollEvent* inserted = source ? group->InsertEventCopy(position, source) : group->AddEvent(position, kind);
    if (inserted && select)
        MakeEventCurrent(inserted);
    return inserted;
}

void UnlinkEvent(CRollEvent* event)
{
    if (!event || !event->m_pGroup || event->IsHeader())
        return;
    // The selection has to move while the event still has its group and index. The header is ruled
    // out above, so there is an event before this one.
    if (event->m_bSelected)
        event->m_pGroup->EventAt(event->m_nIndex - 1)->Select(true);
    event->m_pGroup->TakeEvents(event->m_nIndex, 1);
}

void SelectEvent(int groupNumber, int index)
{
    // Index 0 and index 1 both mean the header. If there is no such event, null is passed on and
    // the selection is cleared.
    SelectEvent(FindEvent(groupNumber, index == 0 ? 1 : index));
}

void SelectOnly(const CRollEvent* event)
{
    for (const CEventGroup* group : AllGroups()) {
        for (CRollEvent* each : group->Events())
            each->Select(each == event);
    }
}

void SelectEvent(CRollEvent* event)
{
    SelectOnly(event);
    if (event)
        event->ShowInEditor();
}

void MakeEventCurrent(CRollEvent* event)
{
    // Null leaves the selection alone here, while SelectEvent would clear it.
    if (!event || !event->m_pGroup)
        return;
    // In a collapsed group the strip and the list are moved to the header's row. The event itself
    // is still the one selected at the end.
    const CRollEvent* row = event->m_pGroup->m_bExpanded ? event : event->m_pGroup->m_pFirstEvent;
    if (g_pJobStripSite)
        g_pJobStripSite->SelectItem(EventToStripPos(row), 0, true);
    if (g_pEventListSite)
        g_pEventListSite->EnsureVisible(EventToListLine(row), 0, true);
    SelectEvent(event);
}

CEventGroup* FindGroupWithSelection(const CEventGroup* after)
{
    // The search starts behind the given group, so passing each result back in finds the next
    // group with a selection.
    CEventGroup* group = after ? after->m_pNext : g_pFirstGroup;
    while (group && !group->FindSelectedEvent())
        group = group->m_pNext;
    return group;
}

CRollEvent* FirstSelectedEvent()
{
    const CEventGroup* group = FindGroupWithSelection();
    return group ? group->FindSelectedEvent() : nullptr;
}

int CountSelectedEvents()
{
    int count = 0;
    for (const CEventGroup* group : AllGroups())
        count += group->CountSelectedEvents();
    return count;
}

void AssignUniqueEventId(CRollEvent* event)
{
    if (CNameField* name = event ? event->NameField() : nullptr) {
        DrawUniqueId(*event, *name);
        // Whatever file has the new name shows something else.
        if (event->m_timeRendered != 0)
            event->InvalidateRender();
    }
}

void AssignUniqueEventIds(const CEventGroup& group)
{
    // This batch spans the whole group, so its numbers need not be written one by one.
    const EventNumberBatch batch;
    for (CRollEvent* event : group.Items()) {
        if (event->IsPlayable())
            AssignUniqueEventId(event);
    }
}

std::unordered_set<int> EventIdsInUse(const CRollEvent* except)
{
    std::unordered_set<int> ids;
    for (const CRollEvent* event : AllEvents()) {
        // Both numbers count, as a render name need not match the id: an event with id 7 and
        // render name "42A" blocks 7 and 42. A playable event must have a name field here.
        if (event != except && event->IsPlayable())
            ids.insert({event->NameField()->m_nId, LeadingInt(event->NameField()->GetRenderName())});
    }
    return ids;
}

bool IsEventIdInUse(int id, const CRollEvent* except)
{
    // No event has a number above the highest one, so a larger id is free without a walk through
    // the job.
    return id <= CNameField::s_highestNumber && EventIdsInUse(except).contains(id);
}

void ReleaseEventEditors(const CEventGroup* first)
{
    for (const CEventGroup* group = first ? first : g_pFirstGroup; group; group = group->m_pNext) {
        for (CRollEvent* event : group->Events())
            event->ReleaseOutput();
    }
}
