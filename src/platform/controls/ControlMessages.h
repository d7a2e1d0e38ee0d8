// The messages, property codes and notifications of the custom controls "KTBtn" and "KTPos".
#pragma once

#include "platform/controls/ControlStyles.h"

#include <windows.h>

constexpr char KTBTN_CLASS[] = "KTBtn";
constexpr char KTPOS_CLASS[] = "KTPos";
constexpr char KTWND_CLASS[] = "KTWnd"; // a plain container; passes its children's commands to its parent

// wParam: a property code (property | states | value form); lParam: the value.
constexpr UINT WM_CTL_SETPROPERTY = WM_USER + 14;
// wParam: a colour property with one or more states; lParam: the colour. Answers whether the control has that colour.
constexpr UINT WM_CTL_HASCOLOUR = WM_USER + 11;
// lParam: a RECT, local to the caller, that receives the picture area in client coordinates.
constexpr UINT WM_CTL_GETPICTURERECT = WM_USER + 22;
// wParam: a standard control beside this one; lParam: its tool tip, which is then switched with the others.
constexpr UINT WM_CTL_LENDTOOLTIP = WM_USER + 26;
// wParam: CTL_TOOLTIPS_ON or CTL_TOOLTIPS_OFF; lParam: CTL_TOOLTIPS_ALL. Acts on every control of the process.
constexpr UINT WM_CTL_SETTOOLTIPS = WM_USER + 27;
constexpr WPARAM CTL_TOOLTIPS_OFF = 2;
constexpr WPARAM CTL_TOOLTIPS_ON = 3;
constexpr LPARAM CTL_TOOLTIPS_ALL = 0x8000;
// lParam: the new window text, which the control paints at once instead of waiting for WM_PAINT. Answers TRUE.
// For a readout that changes every frame: under Wine a paint message costs several trips to the server.
constexpr UINT WM_CTL_SHOWTEXT = WM_USER + 28;

// Properties.
constexpr WORD CTL_TEXT = 0x1; // without CTL_IS_TEXT the value is the id of a string resource
constexpr WORD CTL_PICTURE = 0x2;
constexpr WORD CTL_TEXT_COLOUR = 0x4;
constexpr WORD CTL_BACK_COLOUR = 0x5;
constexpr WORD CTL_GLYPH_COLOUR = 0x9; // of a built-in picture
constexpr WORD CTL_FONT = 0xB;         // "09 Arial": hexadecimal point size, plus 0x800 for bold, and the face
constexpr WORD CTL_LEVEL = 0xF;        // a colour | CtlLevelWord
constexpr WORD CTL_PROPERTY_MASK = 0xF;
constexpr WORD CTL_TOOLTIP = 0x1D0; // a whole code; the value is text

// States.
constexpr WORD CTL_NORMAL = 0x10;
constexpr WORD CTL_SELECTED = 0x20; // pressed or checked
constexpr WORD CTL_DISABLED = 0x40;
constexpr WORD CTL_ALL_STATES = 0x70;

// Value forms.
constexpr WORD CTL_IS_TEXT = 0x100;
constexpr WORD CTL_IS_GLYPH = 0x400;
constexpr WORD CTL_IS_HANDLE = 0x1100;
constexpr WORD CTL_TAKE_OVER = 0x4000; // the control deletes the bitmap; without it the control makes a copy at once

// The built-in pictures.
enum CtlGlyph : DWORD {
    GLYPH_UP = 1,
    GLYPH_DOWN = 2,
    GLYPH_LEFT = 3,
    GLYPH_RIGHT = 4,
    GLYPH_BACKSPACE = 5,
    GLYPH_CLOCK = 7,
    GLYPH_EXPAND = 0x7702001D,
    GLYPH_COLLAPSE = 0x7712001D,
};

// Notification codes of WM_COMMAND beside BN_CLICKED and BN_DOUBLECLICKED. Only tiles, pictures and radio buttons
// report a double click; for the other kinds it is a second click.
constexpr WORD KTN_BEGINDRAG = 15;          // a press on a tile became a drag; the tile has released the mouse
constexpr WORD KTN_BEGINDRAG_CTRL = 0x400F; // the same with Ctrl held
constexpr WORD KTN_RIGHTCLICK = 18;         // only with the style KTB_RIGHT_CLICK

constexpr DWORD CTL_LEVEL_FULL = 127;
constexpr int CTL_LEVEL_SHIFT = 24;

// The upper byte of a meter's CTL_LEVEL value.
constexpr DWORD CtlLevelWord(unsigned percent)
{
    constexpr DWORD valid = 0x80000000;
    return valid | (percent < 100 ? percent * CTL_LEVEL_FULL / 100 : CTL_LEVEL_FULL) << CTL_LEVEL_SHIFT;
}

// "KTPos": wParam is a KTPosCode. A new value is written into the edit at once and is not held to the range.
constexpr UINT WM_POS_SET = WM_USER + 289;
// "KTPos": lParam points to the display format, "%.Nf". The value is written into the edit again.
constexpr UINT WM_POS_SETFORMAT = WM_USER + 291;

enum KTPosCode : WPARAM {
    POS_VALUE_AT_INT = 0,       // lParam points to an int
    POS_VALUE_AT_LONG = 0x600,  // lParam points to an int
    POS_VALUE_AT_FLOAT = 0x800, // lParam points to a float
    POS_STEP_AT_FLOAT = 0x804,  // lParam points to a float
    POS_VALUE = 0x1000,         // for these four, lParam is the number
    POS_MINIMUM = 0x1001,
    POS_MAXIMUM = 0x1002,
    POS_STEP = 0x1004,
};
