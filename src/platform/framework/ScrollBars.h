#pragma once

#include <windows.h>

/// The position that a scroll bar's notification code asks for; the caller keeps it within the range.
inline int ScrolledPosition(HWND scrollBar, UINT code, int page, int line = 1)
{
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(scrollBar, SB_CTL, &info);
    switch (code) {
    case SB_LINEUP:
        return info.nPos - line;
    case SB_LINEDOWN:
        return info.nPos + line;
    case SB_PAGEUP:
        return info.nPos - page;
    case SB_PAGEDOWN:
        return info.nPos + page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        return info.nTrackPos;
    case SB_TOP:
        return info.nMin;
    case SB_BOTTOM:
        return info.nMax;
    default:
        return info.nPos;
    }
}

/// Shows `page` of `count` lines from line `first` on. A bar with nothing to scroll is greyed.
inline void SetScrollLines(HWND scrollBar, int count, int page, int first)
{
    const SCROLLINFO info{
        sizeof info, SIF_ALL | SIF_DISABLENOSCROLL, 0, count > 0 ? count - 1 : 0, static_cast<UINT>(page), first, 0};
    SetScrollInfo(scrollBar, SB_CTL, &info, TRUE);
}
