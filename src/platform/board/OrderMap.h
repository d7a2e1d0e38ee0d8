#pragma once

#include "platform/board/Transition.h"

#include <cstdint>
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

} // namespace board
