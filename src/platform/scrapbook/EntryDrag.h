// Offers an entry to the windows of the program.
#pragma once

#include "platform/scrapbook/ScrapbookRecord.h"

#include <windows.h>

namespace scrapbook {

// Sends SCRAPBOOK_NOTIFY with a record that the frame may empty.
LRESULT NotifyFrame(HWND frame, ScrapbookNotifyCode code, ScrapbookRecord& record);

// Whether the window at this screen point would take an entry of that kind. Sets the cursor to match.
bool OfferEntry(HWND frame, int kind, POINT point);

// Drops the record at the point, if the window there takes it. Shift asks for a background, Ctrl for a picture on the
// page, and both together for a small one.
void DropEntry(HWND frame, ScrapbookRecord record, POINT point, UINT keys);

} // namespace scrapbook
