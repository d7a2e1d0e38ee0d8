#pragma once

#include <windows.h>

// The side that a bar is on, and the sides that it may dock on.
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_ORIENT_HORZ = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
constexpr DWORD CBRS_ORIENT_VERT = CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT;

/// The operator may resize the bar while it floats.
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;
/// A tool bar shows tool tips.
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
/// A tool bar shows the prompt of the button under the mouse in the status bar.
constexpr DWORD CBRS_FLYBY = 0x0020;
