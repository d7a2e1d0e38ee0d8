#include "platform/controls/common/Drawing.h"

#include "platform/base/Handles.h"
#include "platform/controls/ControlMessages.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

namespace controls {
namespace {

// Draws shapes whose points are given around the middle of a rectangle.
class GlyphPen {
public:
    GlyphPen(HDC dc, const RECT& rect, COLORREF colour)
        : m_dc{dc}, m_middle{(rect.left + rect.right - 1) / 2, (rect.top + rect.bottom - 1) / 2},
          m_pen{dc, GetStockObject(DC_PEN)}, m_brush{dc, GetStockObject(DC_BRUSH)}
    {
        SetDCPenColor(dc, colour);
        SetDCBrushColor(dc, colour);
    }

    void Fill(std::initializer_list<POINT> points) const { Draw(Polygon, points); }
    void Line(std::initializer_list<POINT> points) const { Draw(Polyline, points); }
    void Circle(int radius) const
    {
        const ScopedSelect hollow{m_dc, GetStockObject(NULL_BRUSH)};
        Ellipse(m_dc, m_middle.x - radius, m_middle.y - radius, m_middle.x + radius + 1, m_middle.y + radius + 1);
    }

private:
    void Draw(decltype(&Polygon) draw, std::initializer_list<POINT> points) const
    {
        std::vector<POINT> placed;
        for (const POINT& point : points)
            placed.push_back({m_middle.x + point.x, m_middle.y + point.y});
        draw(m_dc, placed.data(), static_cast<int>(placed.size()));
    }

    HDC m_dc;
    POINT m_middle;
    ScopedSelect m_pen;
    ScopedSelect m_brush;
};

// The off-screen picture of a thread's paints on the screen, kept from one paint to the next: under Wine, making a
// bitmap and selecting it asks the server several times, and the run panel's readouts are painted every frame.
class ScreenBuffer {
public:
    // The context, with a picture of at least the given size in the screen's format.
    HDC Fit(HDC screen, SIZE size)
    {
        if (size.cx > m_size.cx || size.cy > m_size.cy) {
            m_selected.reset();
            m_size = {std::max(size.cx, m_size.cx), std::max(size.cy, m_size.cy)};
            m_bitmap.reset(CreateCompatibleBitmap(screen, m_size.cx, m_size.cy));
            m_selected.emplace(m_dc.get(), m_bitmap.get());
        }
        return m_dc.get();
    }

private:
    UniqueDC m_dc{CreateCompatibleDC(nullptr)};
    UniqueBitmap m_bitmap;
    std::optional<ScopedSelect> m_selected;
    SIZE m_size{};
};

// Only what most controls need is kept, and only for the screen: a printer's context has the screen's object type, and
// the kept picture, made in the format of the context that first asks for it, must stay in the screen's.
bool IsKept(HDC target, SIZE area)
{
    constexpr LONG largestKeptArea = 640 * 240;
    return GetObjectType(target) == OBJ_DC && GetDeviceCaps(target, TECHNOLOGY) == DT_RASDISPLAY &&
           area.cx * area.cy <= largestKeptArea;
}

} // namespace

COLORREF Mix(COLORREF colour, COLORREF other, int percent)
{
    const auto mix = [percent](int from, int to) { return from + (to - from) * percent / 100; };
    return RGB(mix(GetRValue(colour), GetRValue(other)), mix(GetGValue(colour), GetGValue(other)),
               mix(GetBValue(colour), GetBValue(other)));
}

COLORREF TextColourOn(COLORREF background)
{
    constexpr int midLuma = 140;
    const int luma = (30 * GetRValue(background) + 59 * GetGValue(background) + 11 * GetBValue(background)) / 100;
    return luma < midLuma ? colour::lightText : colour::text;
}

COLORREF ActiveFace(COLORREF face, bool hot, bool pressed)
{
    constexpr int pressedTint = 28;
    constexpr int hotTint = 10;
    return Mix(face, colour::accent, pressed ? pressedTint : hot ? hotTint : 0);
}

RECT Deflated(RECT rect, int by)
{
    InflateRect(&rect, -by, -by);
    rect.right = std::max(rect.right, rect.left);
    rect.bottom = std::max(rect.bottom, rect.top);
    return rect;
}

void FillSolid(HDC dc, const RECT& rect, COLORREF colour)
{
    SetDCBrushColor(dc, colour);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void DrawPlate(HDC dc, const RECT& rect, COLORREF face, COLORREF border)
{
    FillSolid(dc, {rect.left + 1, rect.top, rect.right - 1, rect.bottom}, border);
    FillSolid(dc, {rect.left, rect.top + 1, rect.right, rect.bottom - 1}, border);
    FillSolid(dc, Deflated(rect, 1), face);
    const COLORREF corner = Mix(face, border, 50);
    for (const int x : {rect.left + 1, rect.right - 2}) {
        for (const int y : {rect.top + 1, rect.bottom - 2})
            SetPixelV(dc, x, y, corner);
    }
}

void FillWithParentBackground(HWND control, HDC dc, const RECT& rect)
{
    const auto brush = reinterpret_cast<HBRUSH>(SendMessage(
        GetParent(control), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
    FillRect(dc, &rect, GetObjectType(brush) == OBJ_BRUSH ? brush : GetSysColorBrush(COLOR_BTNFACE));
}

void PaintBuffered(HDC target, SIZE area, const std::function<void(HDC)>& draw)
{
    const auto paint = [&](HDC dc) {
        draw(dc);
        BitBlt(target, 0, 0, area.cx, area.cy, dc, 0, 0, SRCCOPY);
    };
    if (!IsKept(target, area)) {
        // A printer's or a picture's context gets a picture in its own format.
        const UniqueBitmap picture{CreateCompatibleBitmap(target, area.cx, area.cy)};
        return paint(MemoryDC{target, picture.get()});
    }
    thread_local ScreenBuffer buffer;
    const HDC dc = buffer.Fit(target, area);
    const int saved = SaveDC(dc);
    paint(dc);
    RestoreDC(dc, saved);
}

void DrawGlyph(HDC dc, const RECT& rect, DWORD glyph, COLORREF colour)
{
    const GlyphPen pen{dc, rect, colour};
    const LONG half = std::clamp<LONG>(std::min(rect.right - rect.left, rect.bottom - rect.top) / 3, 2, 4);
    const LONG base = half / 2;
    const LONG tip = half - base;
    switch (glyph) {
    case GLYPH_UP:
        return pen.Fill({{-half, tip}, {half, tip}, {0, -base}});
    case GLYPH_DOWN:
        return pen.Fill({{-half, -base}, {half, -base}, {0, tip}});
    case GLYPH_LEFT:
    case GLYPH_COLLAPSE:
        return pen.Fill({{tip, -half}, {tip, half}, {-base, 0}});
    case GLYPH_RIGHT:
    case GLYPH_EXPAND:
        return pen.Fill({{-base, -half}, {-base, half}, {tip, 0}});
    case GLYPH_BACKSPACE:
        pen.Line({{-6, 0}, {-2, -4}, {7, -4}, {7, 4}, {-2, 4}, {-6, 0}});
        pen.Line({{0, -2}, {5, 3}});
        return pen.Line({{0, 2}, {5, -3}});
    case GLYPH_CLOCK:
        pen.Circle(half + 2);
        return pen.Line({{0, -half}, {0, 0}, {half, 0}});
    default:
        return;
    }
}

} // namespace controls
