#pragma once

#include "platform/controls/ktpkg/ButtonLook.h"

#include <windows.h>

namespace controls {

// Everything that decides how a button looks at one moment.
struct ButtonView {
    const StateLook& look;
    DWORD style = 0;
    RECT bounds{};
    HFONT font = nullptr;
    bool enabled = true;
    bool checked = false;
    bool pressed = false;
    bool hot = false;
    bool focused = false;
};

RECT PictureRect(const ButtonView& view);
// Paints over the parent's background.
void PaintButton(HDC dc, const ButtonView& view);

} // namespace controls
