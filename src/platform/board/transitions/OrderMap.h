#pragma once

#include "platform/board/transitions/Transition.h"

#include <cstdint>
#include <span>
#include <vector>

namespace board {

constexpr int SHAPE_COUNT = 32;
constexpr int LAST_ORDER = 16383;

// When each pixel changes in a wipe, tile or louvre: 0 is first and LAST_ORDER last.
struct OrderMap {
    static constexpr std::size_t RUN_LENGTH = 16;

    // The earliest and latest order in a run of pixels. Most runs lie wholly on one side of the moving edge,
    // and are simply copied.
    struct Run {
        std::int16_t first;
        std::int16_t last;
    };

    std::vector<std::int16_t> order;
    std::vector<Run> runs;
};

// `shape` is 0 to 31 and `size` 1 to 5.
OrderMap MakeOrderMap(Effect effect, int shape, int size, int width, int height);

// Where a run of pixels lies while the moving edge spans the orders above `passed` up to `level`: not reached yet,
// wholly passed, or partly on the edge.
enum class Side : std::uint8_t {
    Old,
    New,
    Edge,
    Stop, // past the last run
};

// The side of each of `runs`, into `sides`, which has room for them all.
void SidesOfRuns(std::span<const OrderMap::Run> runs, int level, int passed, Side* sides);

} // namespace board
