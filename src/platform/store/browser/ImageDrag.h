#pragma once

#include "platform/store/StripNotify.h"

namespace store {

// Asks the strips whether one of them would take the selected images at a screen point, and sets the cursor.
// With `drop`, the one that would is given them.
void OfferSelection(HWND jobStrip, POINT point, bool drop);

// Sends the job strip a StripNotifyCode, with the record if there is one.
LRESULT NotifyJobStrip(HWND jobStrip, StripNotifyCode code, const StripDropInfo* info = nullptr);

} // namespace store
