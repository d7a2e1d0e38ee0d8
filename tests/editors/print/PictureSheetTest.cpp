/*
 * Checks how a printed sheet is divided among pictures: the rows and columns from the page
 * settings, the pages that follow from them, and the size of a cell with its caption. GridOf puts
 * the settings in as text, and the grid it returns feeds both the page count and CellSizeOf.
 */
#include "editors/print/PictureSheet.h"
#include "platform/toolkit/PageBindings.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using Negative = SheetGrid::Negative;

SheetGrid GridOf(const char* rows, const char* columns, Negative negative = Negative::AS_MOST)
{
    PageRecord settings;
    settings.Add("Rows", rows, "4");
    settings.Add("Columns", columns, "3");
    return SheetGrid{settings, negative};
}

TEST(PictureSheet, RowsAndColumnsStayWithinWhatAPageHolds)
{
    // At most 5 rows and 4 columns are used, and 0 counts as unset, which gives 2. A negative
    // number means the most or unset, as the caller chooses.
    const std::tuple<const char*, const char*, Negative, int, int> cases[]{
        {"4", "3", Negative::AS_MOST, 4, 3},  {"9", "9", Negative::AS_MOST, 5, 4},
        {"0", "0", Negative::AS_MOST, 2, 2},  {"-1", "-3", Negative::AS_MOST, 5, 4},
        {"1", "1", Negative::AS_MOST, 1, 1},  {"-1", "-3", Negative::AS_UNSET, 2, 2},
        {"0", "9", Negative::AS_UNSET, 2, 4},
    };
    for (const auto& [rows, columns, negative, wantedRows, wantedColumns] : cases) {
        const SheetGrid grid = GridOf(rows, columns, negative);
        EXPECT_EQ(std::pair(grid.rows, grid.columns), std::pair(wantedRows, wantedColumns))
            << rows << " x " << columns << (negative == Negative::AS_UNSET ? ", negative as unset" : "");
    }
    // 25 pictures at 4 x 3 = 12 a page need a third page, as do 41 at 5 x 4 = 20.
    EXPECT_EQ(GridOf("4", "3").PagesFor(25), 3U);
    EXPECT_EQ(GridOf("9", "9").PagesFor(41), 3U);
}

TEST(PictureSheet, CaptionsThatDoNotFitLeaveThePicturesRoomAndNoSizeIsNegative)
{
    constexpr int LINE = 58;
    struct Case {
        RECT drawing;
        int captionLines;
        SheetCellSize wanted;
    };
    // Four lines take the height of five, 5 x 58 = 290, out of a row of 1600, which leaves 1310.
    const Case cases[]{
        // Letter paper at 600 dots an inch, with four caption lines.
        {{0, 0, 5100, 6600}, 4, {1646, 1310, 290}},
        {{0, 0, 5100, 6600}, 0, {1646, 1600, 0}},
        // A row of 200 keeps a quarter of it for the picture.
        {{0, 0, 1000, 1000}, 7, {280, 50, 150}},
        // Paper smaller than its gaps.
        {{0, 0, 100, 100}, 7, {1, 0, 1}},
        {{0, 0, 0, 0}, 0, {1, 1, 0}},
    };
    for (const auto& [drawing, lines, wanted] : cases) {
        const SheetCellSize size = CellSizeOf(drawing, GridOf("4", "3"), lines, LINE);
        EXPECT_EQ(std::tuple(size.width, size.pictureHeight, size.captionHeight),
                  std::tuple(wanted.width, wanted.pictureHeight, wanted.captionHeight))
            << drawing.right << " x " << drawing.bottom << ", " << lines << " lines";
    }
}

} // namespace
