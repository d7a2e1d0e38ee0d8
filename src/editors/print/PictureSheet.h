// A printed grid of pictures with a box of caption lines under each: what the storyboard and the contact sheet share.
#pragma once

#include "platform/image/Picture.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class PageRecord;
struct CPrintInfo;

struct SheetGrid {
    /// How a setting below 0 is read: as a large one, or as one never made.
    enum class Negative {
        AS_MOST,
        AS_UNSET
    };

    /// From the keys Rows and Columns of a printing page.
    SheetGrid(const PageRecord& settings, Negative negative);

    int CellsPerPage() const { return rows * columns; }
    UINT PagesFor(int pictures) const { return (pictures + CellsPerPage() - 1) / CellsPerPage(); }

    int rows;
    int columns;
};

struct CaptionLine {
    std::string text;
    HBITMAP icon = nullptr; ///< lent; drawn after the text
};

struct SheetCell {
    Picture picture; ///< empty leaves the frame empty
    std::vector<CaptionLine> caption;
};

/// One cell of a sheet: a picture box with a caption box of the same width under it.
struct SheetCellSize {
    int width;
    int pictureHeight;
    int captionHeight; ///< 0 when no caption line is shown
};

/// The cells that fill the drawing area, in its pixels, with caption boxes of so many lines of that height.
SheetCellSize CellSizeOf(const RECT& drawing, const SheetGrid& grid, int captionLines, int lineHeight);

/// Draws the print's current page. `cellAt` is asked for each of the page's pictures, counted from 0 over the whole
/// print, so that pages can be drawn in any order.
void PrintPictureSheet(HDC dc, const CPrintInfo& info, const SheetGrid& grid, int captionLines, int pictures,
                       const std::function<SheetCell(int)>& cellAt);
