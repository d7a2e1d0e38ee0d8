#include "platform/framework/WindowTools.h"

#include "platform/framework/Wnd.h"

#include <algorithm>
#include <array>

RECT ClientRectOf(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

RECT WindowRectOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

RECT RectInParent(HWND window)
{
    RECT rect = WindowRectOf(window);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void MoveWindowTo(HWND window, const RECT& rect, bool repaint)
{
    MoveWindow(window, rect.left, rect.top, Width(rect), Height(rect), repaint);
}

std::string WindowTextOf(HWND window)
{
    std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool ChangeWindowText(HWND window, const std::string& text)
{
    return window && WindowTextOf(window) != text && SetWindowTextA(window, text.c_str());
}

void CenterOverOwner(HWND window)
{
    const HWND owner = GetWindow(window, GW_OWNER);
    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfoA(MonitorFromWindow(owner ? owner : window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const RECT over = owner && IsWindowVisible(owner) && !IsIconic(owner) ? WindowRectOf(owner) : work;
    const RECT own = WindowRectOf(window);
    const LONG x = std::min(over.left + (Width(over) - Width(own)) / 2, work.right - Width(own));
    const LONG y = std::min(over.top + (Height(over) - Height(own)) / 2, work.bottom - Height(own));
    SetWindowPos(window, nullptr, std::max(x, work.left), std::max(y, work.top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::string LoadResourceString(UINT id)
{
    std::array<char, 1024> text{};
    LoadStringA(ResourceModule(), id, text.data(), static_cast<int>(text.size()));
    return text.data();
}

std::string ResourceStringLine(UINT id, int line)
{
    std::string text = LoadResourceString(id);
    for (; line > 0; --line) {
        const size_t end = text.find('\n');
        text.erase(0, end == std::string::npos ? end : end + 1);
    }
    return text.substr(0, text.find('\n'));
}
