#pragma once

#include "platform/image/Picture.h"

namespace grabber {

enum class Lines {
    FullFrame,
    Field0, // the top line and every second one below it
    Field1,
};

// The frame as it is, or one field of it at the full height, each line shown twice.
Picture SelectLines(Picture frame, Lines lines);

} // namespace grabber
