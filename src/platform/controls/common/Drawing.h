// The colours and shapes that all custom controls share.
#pragma once

#include <windows.h>

#include <functional>

namespace controls {

namespace colour {
constexpr COLORREF accent = RGB(0, 103, 192);
constexpr COLORREF text = RGB(27, 27, 27);
constexpr COLORREF lightText = RGB(240, 240, 240);
constexpr COLORREF disabledText = RGB(160, 160, 160);
constexpr COLORREF face = RGB(253, 253, 253);
constexpr COLORREF checkedFace = RGB(204, 228, 247);
constexpr COLORREF disabledFace = RGB(244, 244, 244);
constexpr COLORREF border = RGB(190, 190, 190);
constexpr COLORREF faintBorder = RGB(218, 218, 218);
constexpr COLORREF well = RGB(34, 37, 41);
constexpr COLORREF screen = RGB(0, 0, 0);
} // namespace colour

// The first colour with the given percentage of the second.
COLORREF Mix(COLORREF colour, COLORREF other, int percent);
// Dark or light, whichever reads better on the background.
COLORREF TextColourOn(COLORREF background);
// A button's face under the mouse.
COLORREF ActiveFace(COLORREF face, bool hot, bool pressed);

RECT Deflated(RECT rect, int by);
void FillSolid(HDC dc, const RECT& rect, COLORREF colour);
// A filled rectangle with a thin border and softened corners.
void DrawPlate(HDC dc, const RECT& rect, COLORREF face, COLORREF border);
// Fills with the brush that the control's parent gives its labels.
void FillWithParentBackground(HWND control, HDC dc, const RECT& rect);
// Draws a CtlGlyph in the middle of the rectangle.
void DrawGlyph(HDC dc, const RECT& rect, DWORD glyph, COLORREF colour);
// Draws off screen, on a context in its default state, then copies the area from its origin onto the target at once.
void PaintBuffered(HDC target, SIZE area, const std::function<void(HDC)>& draw);

} // namespace controls
