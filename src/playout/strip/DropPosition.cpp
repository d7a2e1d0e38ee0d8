/*
 * Turns a point into a tile index and a drop code by measuring along the strip and across it, so
 * that columns and rows share one calculation.
 */
#include "playout/strip/DropPosition.h"

namespace {

constexpr int INSERT_EDGE = 6;

// A stretch along the strip or across it.
struct Extent {
    LONG begin;
    LONG end;
};

Extent ExtentOf(const RECT& rect, bool vertical)
{
    return vertical ? Extent{rect.top, rect.bottom} : Extent{rect.left, rect.right};
}

} // namespace

DropPosition FindDropPosition(std::span<const RECT> tiles, bool isColumn, POINT point)
{
    if (tiles.empty())
        return {};
    const LONG along = isColumn ? point.y : point.x;
    const LONG across = isColumn ? point.x : point.y;
    const Extent breadth = ExtentOf(tiles.front(), !isColumn);
    if (across < breadth.begin || across >= breadth.end)
        return {};

    // Each half of a gap belongs to the nearer tile.
    std::size_t index = 0;
    // Doubling avoids a rounded midpoint: between ends 100 and 110, position 105 already belongs
    // to the second tile.
    while (index + 1 < tiles.size() &&
           2 * along >= ExtentOf(tiles[index], isColumn).end + ExtentOf(tiles[index + 1], isColumn).begin)
        ++index;

    const Extent tile = ExtentOf(tiles[index], isColumn);
    DropCode code = DROP_ON;
    // On a tile from 0 to 110, 104 and beyond insert after it, 6 and less before it.
    if (along >= tile.end - INSERT_EDGE)
        code = isColumn ? DROP_BELOW : DROP_RIGHT;
    else if (along <= tile.begin + INSERT_EDGE)
        code = isColumn ? DROP_ABOVE : DROP_LEFT;
    return {code, static_cast<int>(index)};
}
