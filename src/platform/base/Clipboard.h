#pragma once

#include "platform/base/Bytes.h"

#include <windows.h>

// Replaces what is on the Windows clipboard with these bytes. False when the clipboard did not take them.
[[nodiscard]] bool PutOnClipboard(HWND owner, UINT format, ByteView bytes);

// A copy of what the clipboard holds in this format; empty when there is none.
Bytes GetFromClipboard(HWND owner, UINT format);
