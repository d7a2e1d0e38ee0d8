// A copied event's own scrap-book entries, without which its paint images would go with the event it came from.
#include "playout/sequencer/list/EventListPanel.h"

#include "job/events/RollEvent.h"
#include "platform/scrapbook/Scrapbook.h"

namespace {

Bytes EntryData(const std::string& name)
{
    auto entry = name.empty() ? std::nullopt : SB_GetTmp(name, SCRAP_FETCH_DATA);
    return entry ? std::move(entry->data) : Bytes{};
}

bool AddEntry(const std::string& name, int kind, Bytes data)
{
    ScrapbookRecord record;
    record.kind = kind;
    record.data = std::move(data);
    if (record.data.empty() || !SB_AddTmp(name, kind, &record))
        return false;
    SB_TagAsUsed();
    return true;
}

int UnusedPaintNumber()
{
    static int last = 0;
    while (SB_GetTmp(SB_BuildTmpName(SCRAP_PAINT, ++last), 0)) {
    }
    return last;
}

// An event's paint images are all in the scrap book or, once it has been saved and opened again, all in the job.
Bytes PaintImage(const CRollEvent& event, int image)
{
    if (event.m_szPaintEntry.empty())
        return event.ReadPaintRecord(image);
    return EntryData(image == 0 ? event.m_szPaintEntry : SB_BuildTmpName(SCRAP_PAINT, event.m_anPaintEntries[image]));
}

} // namespace

void CEventListPanel::CopyEditorData(CRollEvent* target, CRollEvent* source)
{
    if (!target || !source || target == source)
        return;
    if (Bytes block = EntryData(source->m_szEditorEntry); !block.empty()) {
        const std::string name = SB_GetTmpName(SCRAP_BLOCK);
        target->m_szEditorEntry = AddEntry(name, SCRAP_BLOCK, std::move(block)) ? name : source->m_szEditorEntry;
    }
    for (int image = 0; image < CRollEvent::PAINT_ENTRY_COUNT; ++image) {
        Bytes data = PaintImage(*source, image);
        if (data.empty())
            return;
        const int number = UnusedPaintNumber();
        const std::string name = SB_BuildTmpName(SCRAP_PAINT, number);
        if (!AddEntry(name, SCRAP_PAINT, std::move(data)))
            return;
        target->m_anPaintEntries[image] = number;
        if (image == 0)
            target->m_szPaintEntry = name;
    }
}
