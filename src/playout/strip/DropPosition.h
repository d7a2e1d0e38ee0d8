#pragma once

#include <windows.h>

#include <span>

// What a drop does at a point of the strip. SNC_QUERYDROP answers with these numbers.
enum DropCode : int {
    DROP_NONE = 0,
    DROP_ON = 1, // overwrites the tile's item
    DROP_BELOW = 2,
    DROP_ABOVE = 3,
    DROP_RIGHT = 4,
    DROP_LEFT = 5,
};

struct DropPosition {
    DropCode code = DROP_NONE;
    int tile = 0; // from 0

    bool InsertsBefore() const { return code == DROP_ABOVE || code == DROP_LEFT; }
    bool operator==(const DropPosition&) const = default;
};

// The drop at a point among the rectangles of a column or row of tiles. Only the middle of a tile overwrites: its
// ends and the gaps insert, and beside the tiles nothing happens.
DropPosition FindDropPosition(std::span<const RECT> tiles, bool isColumn, POINT point);
