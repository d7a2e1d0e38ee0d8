// ZFM32.dll: the font manager's side inside the titler. It passes the frame's commands on to a running ZFMMGR.EXE.
#include "fontmanager/FontManagerLink.h"

namespace {

struct Delivery {
    UINT message;
    WPARAM command;
    HWND frame;
    bool told = false;
};

BOOL CALLBACK TellFontManager(HWND window, LPARAM delivery)
{
    auto& what = *reinterpret_cast<Delivery*>(delivery);
    if (GetPropA(window, FONT_MANAGER_PROPERTY)) {
        // Posted: the titler must not wait for another program while it deactivates or applies its preferences.
        PostMessageA(window, what.message, what.command, reinterpret_cast<LPARAM>(what.frame));
        what.told = true;
    }
    return TRUE;
}

} // namespace

// Only commands travel: their lParam may point into the titler's memory, which the font manager cannot read.
extern "C" INT_PTR WINAPI ZFM_Dlg(HWND frame, UINT message, WPARAM wParam, LPARAM)
{
    if (message != WM_COMMAND)
        return FALSE;
    static const UINT command = RegisterWindowMessageA(FONT_MANAGER_COMMAND_MESSAGE);
    Delivery delivery{command, LOWORD(wParam), frame};
    EnumWindows(TellFontManager, reinterpret_cast<LPARAM>(&delivery));
    return delivery.told;
}
