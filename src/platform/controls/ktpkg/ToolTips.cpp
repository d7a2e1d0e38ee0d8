/*
 * Creates one tool-tip window when the first text is set and lists each control in it under the
 * control's own handle. Whether tips are enabled is remembered apart from the window, so it also
 * holds for one created later.
 */
#include "platform/controls/ktpkg/ToolTips.h"

#include <commctrl.h>

namespace controls {
namespace {

HWND g_tips = nullptr;
bool g_enabled = true;

HWND TipWindow()
{
    // Covers both a window not yet made and one destroyed in the meantime.
    if (!IsWindow(g_tips)) {
        InitCommonControls();
        g_tips = CreateWindowEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0,
                                0, 0, nullptr, nullptr, GetModuleHandle(nullptr), nullptr);
        SendMessage(g_tips, TTM_ACTIVATE, g_enabled, 0);
    }
    return g_tips;
}

} // namespace

void SetToolTip(HWND control, const std::string& text)
{
    TOOLINFO tool{};
    tool.cbSize = TTTOOLINFO_V1_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = control;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<char*>(text.c_str());
    // The old entry goes first, so that a new text replaces it instead of listing the control
    // twice.
    if (g_tips)
        SendMessage(g_tips, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&tool));
    if (!text.empty())
        SendMessage(TipWindow(), TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool));
}

void EnableToolTips(bool enable)
{
    g_enabled = enable;
    if (g_tips)
        SendMessage(g_tips, TTM_ACTIVATE, enable, 0);
}

void DestroyToolTips()
{
    if (g_tips)
        DestroyWindow(g_tips);
    g_tips = nullptr;
}

} // namespace controls
