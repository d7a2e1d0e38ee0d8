// An event's records in the job database.
#include "job/JobState.h"
#include "job/events/RollEvent.h"
#include "job/files/NamedRecords.h"
#include "job/files/RecordStore.h"
#include "job/pictures/Dib.h"
#include "platform/image/Dib.h"
#include "platform/scrapbook/Scrapbook.h"

#include <algorithm>

// A changed event writes all its own records again, while each field is judged by its own modified
// flag. An unchanged event can thus still save a single edited field. The first write that fails
// ends the save with false.
bool CRollEvent::Save(SaveScope scope, NamedRecordWriter& named, std::time_t savedAt)
{
    const bool everything = scope == SaveScope::Everything;
    if (everything || m_bChanged) {
        if (!(SaveHeader(savedAt) && SaveWorkData() && SaveImage() && SavePaintList(named)))
            return false;
        SavePaintRecords(named);
    }
    return std::ranges::all_of(
        m_fields, [&](const auto& field) { return !(everything || field->IsModified()) || field->Save(); });
}

// Writes the record that CEventGroup::Load reads first: the kind decides which class is made, and
// hasNext whether another item is looked for. The render time comes back through Load, so an event
// saved after loading keeps it.
bool CRollEvent::SaveHeader(std::time_t now)
{
    // An event that was never rendered stores the time of its first save, which no earlier file can have.
    const std::time_t rendered = m_timeRendered != 0 ? m_timeRendered : now;
    return g_pRecordStore->WriteRecord(KeyAt(0), PackEventHeader({.kind = static_cast<std::int16_t>(m_nKind),
                                                                  .isHeader = IsHeader(),
                                                                  .selected = m_bSelected,
                                                                  .wasSelected = m_bWasSelected,
                                                                  .index = m_nIndex,
                                                                  .groupNumber = m_nGroupNumber,
                                                                  .hasNext = m_pNext != nullptr,
                                                                  .onlineFile = m_szOnlineFile,
                                                                  .rendered = static_cast<std::uint32_t>(rendered),
                                                                  .saved = static_cast<std::uint32_t>(now)}));
}

// The default for kinds without a list of their own: one block, the layout.
std::vector<CRollEvent::StoredBlock> CRollEvent::WorkBlocks()
{
    return {{&m_pLayout, KeyAt(EVENT_WORK_RECORD)}};
}

bool CRollEvent::SaveWorkData()
{
    return std::ranges::all_of(WorkBlocks(), [](const StoredBlock& block) {
        // An empty block counts as saved and writes no record, so the remaining blocks still get
        // their turn.
        return block.data->empty() || g_pRecordStore->WriteRecord(block.key, *block.data);
    });
}

bool CRollEvent::SavePicture(const Bytes& picture, JobRecordKey key)
{
    // The bytes of a BMP file are stored unchanged; any other picture goes through CDib, which
    // writes its own record.
    return IsBmpFile(picture) ? g_pRecordStore->WriteRecord(key, picture) : CDib{picture}.SaveToJobDatabase(key);
}

bool CRollEvent::SavePaintList(NamedRecordWriter& named) const
{
    if (m_hPaintList.empty())
        return true;
    if (!g_pRecordStore->WriteRecord(KeyAt(EVENT_PAINT_LIST_RECORD), m_hPaintList))
        return false;
    // Reached only once the list is stored. Each image it names is then passed on to the named
    // records.
    for (const std::string& name : UnpackPaintList(m_hPaintList))
        named.CarryOver(name);
    return true;
}

// The paint images come from the scrap book when it has the first of them, else from the previous generation.
void CRollEvent::SavePaintRecords(NamedRecordWriter& named) const
{
    const CNameField* name = NameField();
    if (!name)
        return;
    if (m_szPaintEntry.empty() || !SB_GetTmp(m_szPaintEntry, 0)) {
        // An id of 0 means that there are no images to carry over.
        if (name->m_nId != 0)
            named.CarryPaintImages(name->m_nId);
        return;
    }
    for (int image = 0; image < PAINT_ENTRY_COUNT; ++image) {
        // Image 0 has its entry name at hand; the others get theirs built from m_anPaintEntries.
        Bytes data = image == 0 ? ScrapPayload(m_szPaintEntry)
                                : ScrapPayload(SB_BuildTmpName(SCRAP_PAINT, m_anPaintEntries[image]));
        // The images are stored as an unbroken run from 0: if image 2 is empty, only 0 and 1 are
        // written, even if 3 exists.
        if (data.empty())
            break;
        named.WriteNamedRecord(PaintRecordName(name->m_nId, image), std::move(data));
    }
}

Bytes CRollEvent::ReadPaintRecord(int image) const
{
    const CNameField* name = NameField();
    // Gives empty data when the event has no name field or no job database is open.
    return name && g_hJobDb >= 0 ? LoadNamedRecord(PaintRecordName(name->m_nId, image)) : Bytes{};
}

// The event must already have its group number and index, from which its keys are made. Only the
// render time is taken from the header record here: the kind was used to make the event, and its
// place comes from the group.
void CRollEvent::Load(const EventHeaderBlock& header)
{
    m_timeRendered = header.rendered;
    for (const auto& field : m_fields)
        field->Load();
    for (const StoredBlock& block : WorkBlocks())
        *block.data = g_pRecordStore->ReadRecord(block.key);
    LoadPicture();
    m_hPaintList = g_pRecordStore->ReadRecord(KeyAt(EVENT_PAINT_LIST_RECORD));
    // Memory now matches the records, so a save of changes alone can pass over the event until
    // something marks it again.
    m_bChanged = false;
}
