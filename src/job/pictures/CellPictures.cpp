#include "job/pictures/CellPictures.h"

#include "job/ValueTables.h"
#include "platform/board/transitions/PatternPictures.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/Wnd.h"
#include "platform/image/Bitmaps.h"

#include <algorithm>
#include <array>

namespace {

std::array<UniqueBitmap, PATTERN_COUNT> g_apCellBitmaps;

// Draws around the middle of a cell, with the text colour for pen and, when filled, for brush.
class SymbolPainter {
public:
    SymbolPainter(HDC dc, const RECT& cell, bool filled) : m_dc{dc}, m_saved{SaveDC(dc)}
    {
        OffsetViewportOrgEx(dc, (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2, nullptr);
        SelectObject(dc, GetStockObject(DC_PEN));
        SelectObject(dc, GetStockObject(filled ? DC_BRUSH : NULL_BRUSH));
        SetDCPenColor(dc, GetTextColor(dc));
        SetDCBrushColor(dc, GetTextColor(dc));
    }
    ~SymbolPainter() { RestoreDC(m_dc, m_saved); }
    SymbolPainter(const SymbolPainter&) = delete;
    SymbolPainter& operator=(const SymbolPainter&) = delete;

    void Shape(std::initializer_list<POINT> corners) const
    {
        Polygon(m_dc, corners.begin(), static_cast<int>(corners.size()));
    }
    void Line(std::initializer_list<POINT> points) const
    {
        Polyline(m_dc, points.begin(), static_cast<int>(points.size()));
    }
    void Box(int left, int top, int right, int bottom) const { Rectangle(m_dc, left, top, right, bottom); }

private:
    HDC m_dc;
    int m_saved;
};

void DrawDisk(const SymbolPainter& paint)
{
    paint.Shape({{-7, 0}, {-4, -5}, {4, -5}, {7, 0}});
    paint.Box(-7, 0, 8, 6);
    paint.Line({{3, 3}, {6, 3}});
}

void DrawMemoryChip(const SymbolPainter& paint)
{
    paint.Box(-7, -3, 8, 4);
    for (const int x : {-5, -2, 2, 5}) {
        paint.Line({{x, -5}, {x, -3}});
        paint.Line({{x, 4}, {x, 6}});
    }
}

void DrawNetwork(const SymbolPainter& paint)
{
    paint.Box(-3, -6, 4, -1);
    paint.Line({{0, -1}, {0, 1}});
    paint.Line({{-5, 2}, {-5, 0}, {5, 0}, {5, 3}});
    paint.Box(-7, 2, -2, 6);
    paint.Box(3, 2, 8, 6);
}

} // namespace

HBITMAP GetCellBitmap(int pattern)
{
    if (pattern < 0 || pattern >= PATTERN_COUNT)
        return nullptr;
    UniqueBitmap& bitmap = g_apCellBitmaps[pattern];
    if (!bitmap)
        bitmap = BitmapFromPicture(board::MakePatternPicture(pattern));
    return bitmap.get();
}

void FreeCellBitmaps()
{
    g_apCellBitmaps = {};
}

void DrawPatternPicture(HDC dc, const RECT& cell, int pattern)
{
    constexpr int margin = 2;
    const HBITMAP bitmap = GetCellBitmap(pattern);
    if (!bitmap)
        return;
    const int width = std::min(Width(cell) - 2 * margin, board::PATTERN_PICTURE_WIDTH);
    const int height = std::min(Height(cell) - 2 * margin, board::PATTERN_PICTURE_HEIGHT);
    const MemoryDC source{nullptr, bitmap};
    BitBlt(dc, cell.left + (Width(cell) - width + 1) / 2, cell.top + (Height(cell) - height + 1) / 2, width, height,
           source, (board::PATTERN_PICTURE_WIDTH - width) / 2, (board::PATTERN_PICTURE_HEIGHT - height) / 2, SRCCOPY);
}

void DrawExpandArrow(HDC dc, const RECT& cell, bool expanded)
{
    const SymbolPainter paint{dc, cell, true};
    if (expanded)
        paint.Shape({{-5, -2}, {5, -2}, {0, 3}});
    else
        paint.Shape({{-2, -5}, {3, 0}, {-2, 5}});
}

void DrawSourceSymbol(HDC dc, const RECT& cell, int source, bool lit)
{
    const SymbolPainter paint{dc, cell, lit};
    if (source == SOURCE_MEMORY)
        DrawMemoryChip(paint);
    else if (source == SOURCE_REMOTE)
        DrawNetwork(paint);
    else
        DrawDisk(paint);
}

UniqueBitmap MakeMissingDvePicture()
{
    return UniqueBitmap{static_cast<HBITMAP>(
        LoadImageA(ResourceModule(), MISSING_DVE_BITMAP, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))};
}
