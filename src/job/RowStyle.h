// The metrics and colours of event rows and tiles. The preferences replace the colours.
#pragma once

#include <windows.h>

inline constexpr int g_nRowHeight = 20;

// The event list's width over its design width, at least 1; written by the list.
inline double g_dEventListScale = 1.0;

inline COLORREF g_crUnselectedBack = RGB(192, 192, 192);
inline COLORREF g_crSelectedBack = RGB(192, 255, 207);
inline COLORREF g_crUnselectedText = RGB(100, 100, 100);
inline COLORREF g_crSelectedText = RGB(32, 32, 32);
inline COLORREF g_crUnselectedBorder = RGB(192, 192, 192);
inline COLORREF g_crSelectedBorder = RGB(105, 213, 255);

// The greys of the lines between rows and cells.
constexpr COLORREF ROW_LINE_LIGHT = RGB(235, 235, 235);
constexpr COLORREF ROW_LINE_MEDIUM = RGB(128, 128, 128);
constexpr COLORREF ROW_LINE_DARK = RGB(92, 92, 92);

// The design width of the column of event numbers.
constexpr int NUMBER_COLUMN_WIDTH = 36;

// A design width at the list's present scale.
inline int ScaleColumn(int width)
{
    return static_cast<int>(width * g_dEventListScale);
}
