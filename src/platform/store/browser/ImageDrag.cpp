/*
 * Finds a taker for the dragged images by asking one candidate window after another, and sends the
 * drop message only to the first that agrees.
 */
#include "platform/store/browser/ImageDrag.h"

#include "platform/framework/LiveRecord.h"

namespace store {
namespace {

bool Offer(HWND receiver, UINT message, const StripDropInfo& info, bool drop)
{
    // Only windows of the calling thread are asked, so SendMessage calls their window procedure
    // directly and returns when it is done.
    if (!receiver || GetWindowThreadProcessId(receiver, nullptr) != GetCurrentThreadId())
        return false;
    const LiveRecord record{info};
    if (!SendMessage(receiver, message, SNC_QUERYDROP, record))
        return false;
    if (drop)
        SendMessage(receiver, message, SNC_DROPSTORE, record);
    return true;
}

} // namespace

void OfferSelection(HWND jobStrip, POINT point, bool drop)
{
    // The job strip is asked wherever the cursor is, so that it can scroll while the cursor is beyond its ends.
    const HWND window = WindowFromPoint(point);
    if (Offer(jobStrip, g_nJobStripNotify, {window, point}, drop))
        return;
    // The cursor may be over a child control of a bar, so the parent is asked too; a null parent
    // is turned down in Offer.
    for (const HWND receiver : {window, GetParent(window)}) {
        for (const UINT message : {g_nProgramStripNotify, g_uShotBoxStripNotify}) {
            if (Offer(receiver, message, {receiver, point}, drop)) {
                SetCursor(LoadCursor(nullptr, IDC_HAND));
                return;
            }
        }
    }
    SetCursor(LoadCursor(nullptr, IDC_NO));
}

LRESULT NotifyJobStrip(HWND jobStrip, StripNotifyCode code, const StripDropInfo* info)
{
    if (!info)
        return SendMessage(jobStrip, g_nJobStripNotify, code, 0);
    // The temporary record lives until SendMessage has returned.
    return SendMessage(jobStrip, g_nJobStripNotify, code, LiveRecord{*info});
}

} // namespace store
