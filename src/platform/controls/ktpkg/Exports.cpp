// The entries of KTPkg.dll.

#include "platform/controls/ControlLibraries.h"
#include "platform/controls/ControlMessages.h"
#include "platform/controls/common/ControlWindow.h"
#include "platform/controls/common/Drawing.h"
#include "platform/controls/ktpkg/Button.h"
#include "platform/controls/ktpkg/ToolTips.h"

using namespace controls;

namespace {

LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Commands from controls inside the container go on unchanged, so the window around it
    // receives them as if they were its own children's.
    if (message == WM_COMMAND)
        return SendMessage(GetParent(window), message, wParam, lParam);
    if (message != WM_ERASEBKGND)
        return DefWindowProc(window, message, wParam, lParam);
    RECT client{};
    GetClientRect(window, &client);
    FillWithParentBackground(window, reinterpret_cast<HDC>(wParam), client);
    return TRUE;
}

} // namespace

extern "C" __declspec(dllexport) BOOL KTBtnRegister(int code)
{
    // The code is checked first, so a wrong one registers nothing.
    return code == CONTROL_LIBRARY_CODE && RegisterControlClass(KTBTN_CLASS, ControlWindowProc<Button>, CS_DBLCLKS) &&
           RegisterControlClass(KTWND_CLASS, ContainerProc, 0);
}

extern "C" __declspec(dllexport) BOOL KTBtnUnregister()
{
    DestroyToolTips();
    // The single & is needed: with && a failure for the first class would leave the second
    // registered.
    return UnregisterControlClass(KTBTN_CLASS) & UnregisterControlClass(KTWND_CLASS);
}
