/*
 * Finds the window under the cursor and asks whether it takes an entry, first as a job strip and
 * then through the main frame. OfferEntry does so during a drag and shows the answer as a cursor;
 * DropEntry asks afresh before it delivers the record, so no state is kept between them.
 */
#include "platform/scrapbook/EntryDrag.h"

#include "platform/framework/LiveRecord.h"
#include "platform/store/StripNotify.h"

namespace scrapbook {
namespace {

// Windows of other threads and programs count as none, since the messages sent here refer to
// records in this process.
HWND OwnWindowAt(POINT point)
{
    HWND window = WindowFromPoint(point);
    return GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() ? window : nullptr;
}

// The job strip, when the window is the strip or a tile of it and it takes a drop there. It sets the cursor itself.
HWND AcceptingStrip(HWND window, POINT point)
{
    StripDropInfo info{window, point};
    for (HWND candidate : {window, GetParent(window)}) {
        if (candidate && SendMessage(candidate, g_nJobStripNotify, SNC_QUERYDROP, LiveRecord{info}))
            return candidate;
    }
    return nullptr;
}

bool FrameAccepts(HWND frame, HWND window, int kind, POINT point)
{
    // The probe carries no data blocks, and it counts as refused unless the frame sets accepted.
    ScrapbookRecord probe;
    probe.kind = kind;
    probe.window = window;
    probe.point = point;
    NotifyFrame(frame, SBN_HITTEST, probe);
    return probe.accepted;
}

ScrapVariant VariantFor(UINT keys)
{
    if (keys & MK_CONTROL)
        return (keys & MK_SHIFT) ? SCRAP_DROP_AS_INSET : SCRAP_DROP_AS_PICTURE;
    return (keys & MK_SHIFT) ? SCRAP_DROP_AS_BACKGROUND : SCRAP_DROP_DEFAULT;
}

} // namespace

LRESULT NotifyFrame(HWND frame, ScrapbookNotifyCode code, ScrapbookRecord& record)
{
    // The number for a registered name stays the same for the whole session, so it is asked for
    // once.
    static const UINT message = RegisterWindowMessage(SCRAPBOOK_NOTIFY_NAME);
    return SendMessage(frame, message, code, LiveRecord{record});
}

bool OfferEntry(HWND frame, int kind, POINT point)
{
    HWND window = OwnWindowAt(point);
    if (window && AcceptingStrip(window, point))
        return true;
    const bool accepted = window && FrameAccepts(frame, window, kind, point);
    SetCursor(LoadCursor(nullptr, accepted ? IDC_HAND : IDC_NO));
    return accepted;
}

void DropEntry(HWND frame, ScrapbookRecord record, POINT point, UINT keys)
{
    record.window = OwnWindowAt(point);
    record.point = point;
    record.variant = VariantFor(keys);
    if (!record.window)
        return;
    if (HWND strip = AcceptingStrip(record.window, point)) {
        // If the window's parent accepted, the window itself is a tile, and the strip gets the
        // other code.
        SendMessage(strip, g_nJobStripNotify, strip == record.window ? SNC_DROPSCRAPBOOK : SNC_SCRAPBOOKONTILE,
                    LiveRecord{record});
    }
    else if (FrameAccepts(frame, record.window, record.kind, point)) {
        // The hit test marked its own probe, not this record.
        record.accepted = true;
        NotifyFrame(frame, SBN_DROP, record);
    }
}

} // namespace scrapbook
