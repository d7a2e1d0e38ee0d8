// Window styles of the custom controls. Only #defines, so that resource scripts can include it.
//
// A "KTBtn" takes its behaviour from the window style and its looks from its window text. That text is either a
// plain caption or a property string: "0", a style number (ignored) and pairs of hexadecimal property code and
// value, all separated by backquotes (the codes are in ControlMessages.h).
//
//   CONTROL "Take",                        ID, "KTBtn", KTB_PUSH | WS_TABSTOP, 2, 2, 40, 14
//   CONTROL "0`2`172`PICTURE`1D0`Tip",     ID, "KTBtn", KTB_PUSH, ...       bitmap resource by name, with a tool tip
//   CONTROL "0`2`72`258",                  ID, "KTBtn", KTB_PUSH, ...       bitmap resource by hexadecimal number
//   CONTROL "0`2`472`1",                   ID, "KTBtn", KTB_PUSH, ...       built-in picture (CtlGlyph)
//   CONTROL "0`2`151`Off`121`On",          ID, "KTBtn", KTB_CHECK, ...      toggles itself; a caption for each state
//   CONTROL "1",                           ID, "KTBtn", KTB_RADIO | WS_GROUP, ...  a set ends at the next WS_GROUP
//   CONTROL "Status:",                     -1, "KTBtn", KTB_LABEL | KTB_LEFT, ...
//   CONTROL "00:00:00:00",                 ID, "KTBtn", KTB_DISPLAY, ...    read-out; SetWindowText changes it
//   CONTROL "",                            ID, "KTBtn", KTB_METER, ...      progress bar
//   CONTROL "",                            ID, "KTBtn", KTB_PICTURE, ...    monitor
//
// Leave the colours out unless they carry a meaning: the default look matches the standard controls. A button takes
// the keyboard focus on a click only when it has WS_TABSTOP.
//
// A "KTPos" is a spinner for the edit whose id is one higher. Its codes are 140 format, 150 minimum, 160 maximum,
// 170 initial value and 180 step, with decimal values:
//
//   CONTROL "0`22`140`%.0f`150`1`160`5`180`1", 5789, "KTPos", 0, 60, 2, 10, 12
#pragma once

// Kinds; exactly one of them. The first five have the values of the standard button styles.
#define KTB_PUSH 0x0000
#define KTB_MANUAL_CHECK 0x0002 // checked only by BM_SETCHECK
#define KTB_CHECK 0x0003
#define KTB_PANEL 0x0007 // a frame around other controls; its caption sits at the top
#define KTB_RADIO 0x0009
#define KTB_LABEL 0x000C
#define KTB_DISPLAY 0x000D
#define KTB_METER 0x000E
#define KTB_PICTURE 0x000F // shows its picture as large as fits, on black; reports clicks and double clicks
#define KTB_KIND_MASK 0x000F

// Options.
#define KTB_TILE 0x0080 // picture above the caption, framed in the background colour; reports double clicks and drags
#define KTB_LEFT 0x0100
#define KTB_RIGHT 0x0200
#define KTB_VERTICAL 0x0400 // the caption reads upwards
#define KTB_BOLD 0x0800
#define KTB_RIGHT_CLICK 0x2000 // reports KTN_RIGHTCLICK; off by default, so that a stray click cannot run a command
#define KTB_TAB 0x4000         // a radio button that looks like a tab
