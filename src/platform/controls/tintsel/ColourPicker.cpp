// Tintsel.dll: the colour picker, which is the system's with custom colours that last for the run.

#include "platform/controls/ControlLibraries.h"

#include <windows.h>
#include <commdlg.h>

#include <array>

namespace {

std::array<COLORREF, 16> g_customColours{};
bool g_registered = false;

} // namespace

extern "C" __declspec(dllexport) BOOL TintselRegister(int code)
{
    g_customColours.fill(RGB(255, 255, 255));
    g_registered = code == COLOR_PICKER_CODE;
    return g_registered;
}

extern "C" __declspec(dllexport) BOOL TintselUnregister()
{
    g_registered = false;
    return TRUE;
}

// Changes the colour and answers TRUE when the operator chose one.
extern "C" __declspec(dllexport) BOOL GimmeAColor(HWND owner, COLORREF* colour)
{
    CHOOSECOLOR request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.rgbResult = *colour;
    request.lpCustColors = g_customColours.data();
    request.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ANYCOLOR;
    if (!g_registered || !ChooseColor(&request))
        return FALSE;
    *colour = request.rgbResult;
    return TRUE;
}
