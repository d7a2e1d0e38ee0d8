/*
 * Lays out and draws one page of a picture grid. SheetGrid turns the stored settings into usable
 * row and column counts, and CellSizeOf divides the drawing area by them. PrintPictureSheet
 * selects the font and pen first, since the caption height is measured with that font, then walks
 * the page's cells, asking its callback for each and passing the parts to DrawPicture, DrawFrame
 * and DrawCaption. It keeps nothing between calls, so pages do not depend on one another.
 */
#include "editors/print/PictureSheet.h"

#include "platform/base/Handles.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/print/PrintInfo.h"
#include "platform/image/Bitmaps.h"
#include "platform/image/PictureOps.h"
#include "platform/toolkit/PageBindings.h"

#include <algorithm>

namespace {

constexpr int MOST_ROWS = 5;
constexpr int MOST_COLUMNS = 4;
constexpr int ROWS_OR_COLUMNS_WHEN_UNSET = 2;
/// Between cells, in the printer's pixels.
constexpr int GAP = 40;
constexpr int CAPTION_POINTS = 7;
constexpr int POINTS_PER_INCH = 72;
constexpr int FRAME_LINES_PER_INCH = 150;
/// Most titles are white, and would vanish on bare paper.
constexpr Pixel BEHIND_KEYED_PICTURES = MakePixel(128, 128, 128);

// Keeps the count between 1 and most, so later divisions by it cannot fail. With most at 5, a
// setting of 9 gives 5, 0 gives 2, and -1 gives 5 or 2 by the negative rule.
int GridCount(int setting, int most, SheetGrid::Negative negative)
{
    if (setting < 0)
        return negative == SheetGrid::Negative::AS_MOST ? most : ROWS_OR_COLUMNS_WHEN_UNSET;
    return setting == 0 ? ROWS_OR_COLUMNS_WHEN_UNSET : std::min(setting, most);
}

/// The captions line their values up with blanks, so their font has a fixed pitch.
UniqueFont MakeCaptionFont(int pixelsPerInch)
{
    // A negative height asks for the size of the characters without internal leading: 7 points at
    // 600 pixels per inch is 58.
    return UniqueFont{CreateFont(-MulDiv(CAPTION_POINTS, pixelsPerInch, POINTS_PER_INCH), 0, 0, 0, FW_NORMAL, FALSE,
                                 FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New")};
}

SIZE TextExtent(HDC dc, std::string_view text)
{
    SIZE size{};
    GetTextExtentPoint32(dc, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

std::string_view FitTextToWidth(HDC dc, std::string_view text, int width)
{
    // Capping the text first bounds the number of measurements; each pass drops one character,
    // down to an empty string if need be.
    text = text.substr(0, MAX_PATH);
    while (!text.empty() && TextExtent(dc, text).cx >= width - 1)
        text.remove_suffix(1);
    return text;
}

void DrawFrame(HDC dc, const RECT& box)
{
    const POINT corners[] = {{box.left, box.top},
                             {box.right, box.top},
                             {box.right, box.bottom},
                             {box.left, box.bottom},
                             {box.left, box.top}};
    Polyline(dc, corners, std::size(corners));
}

/// In its own shape, in the middle of the box.
void DrawPicture(HDC dc, const RECT& box, Picture picture)
{
    if (picture.Empty())
        return;
    // The height may limit the width: a 720x576 picture in a 400x200 box comes out 250x200, with
    // 75 pixels free on either side.
    const int width = std::min(Width(box), MulDiv(Height(box), picture.width, picture.height));
    const int height = MulDiv(width, picture.height, picture.width);
    if (width < 1 || height < 1)
        return;
    if (width < picture.width)
        picture = ScalePicture(picture, width, height);
    Flatten(picture, BEHIND_KEYED_PICTURES);
    const POINT corner{box.left + (Width(box) - width) / 2, box.top + (Height(box) - height) / 2};
    PaintPicture(dc, RectAt(corner, {width, height}), picture);
}

void DrawCaption(HDC dc, const RECT& box, SIZE letter, const std::vector<CaptionLine>& lines)
{
    const int x = box.left + letter.cx / 2;
    int y = box.top + letter.cy / 2;
    for (const CaptionLine& line : lines) {
        // A line that would cross the bottom ends the caption, later ones included.
        if (y + letter.cy > box.bottom)
            break;
        const std::string_view text = FitTextToWidth(dc, line.text, box.right - x);
        TextOut(dc, x, y, text.data(), static_cast<int>(text.size()));
        if (line.icon)
            DrawPicture(dc, RectAt({x + TextExtent(dc, text).cx, y}, {letter.cy, letter.cy}),
                        PictureFromBitmap(line.icon));
        y += letter.cy;
    }
}

} // namespace

SheetGrid::SheetGrid(const PageRecord& settings, Negative negative)
    : rows(GridCount(settings.Number("Rows"), MOST_ROWS, negative)),
      columns(GridCount(settings.Number("Columns"), MOST_COLUMNS, negative))
{
}

SheetCellSize CellSizeOf(const RECT& drawing, const SheetGrid& grid, int captionLines, int lineHeight)
{
    // Paper smaller than its gaps still gets cells of some size, never of a negative one.
    const int width = std::max((Width(drawing) - (grid.columns + 1) * GAP) / grid.columns, 1);
    const int rowHeight = std::max((Height(drawing) - (grid.rows + 1) * GAP) / grid.rows, 1);
    // On small paper the captions lose their last lines rather than the pictures all their room.
    const int captionHeight =
        captionLines == 0 ? 0 : std::min((captionLines + 1) * lineHeight, rowHeight - rowHeight / 4);
    // The extra line in the caption height leaves half a line free above and below the text. A row
    // of 1440 with three lines of 60 gives a caption of 240 and a picture of 1200.
    return {width, rowHeight - captionHeight, captionHeight};
}

void PrintPictureSheet(HDC dc, const CPrintInfo& info, const SheetGrid& grid, int captionLines, int pictures,
                       const std::function<SheetCell(int)>& cellAt)
{
    // Font and pen are declared before their selections, so they outlive them.
    const UniqueFont font = MakeCaptionFont(info.m_pixelsPerInch);
    // Below 150 pixels per inch the width is 0, which GDI draws one pixel wide.
    const UniquePen pen{CreatePen(PS_SOLID, info.m_pixelsPerInch / FRAME_LINES_PER_INCH, RGB(0, 0, 0))};
    const ScopedSelect selectedFont{dc, font.get()};
    const ScopedSelect selectedPen{dc, pen.get()};
    SetBkMode(dc, TRANSPARENT);

    const SIZE letter = TextExtent(dc, "W");
    const SheetCellSize size = CellSizeOf(info.m_rectDraw, grid, captionLines, letter.cy);

    // Pages count from 1: with four cells to a page, page 3 starts at picture 8.
    const int first = static_cast<int>(info.m_nCurPage - 1) * grid.CellsPerPage();
    for (int n = 0; n < grid.CellsPerPage() && first + n < pictures; ++n) {
        const POINT corner{n % grid.columns * (size.width + GAP),
                           n / grid.columns * (size.pictureHeight + size.captionHeight + GAP)};
        const RECT pictureBox = RectAt(corner, {size.width, size.pictureHeight});
        const RECT captionBox = RectAt({corner.x, pictureBox.bottom}, {size.width, size.captionHeight});
        SheetCell cell = cellAt(first + n);
        DrawPicture(dc, pictureBox, std::move(cell.picture));
        // Framed after painting, so the picture cannot cover the line.
        DrawFrame(dc, pictureBox);
        if (size.captionHeight != 0) {
            DrawFrame(dc, captionBox);
            DrawCaption(dc, captionBox, letter, cell.caption);
        }
    }
}
