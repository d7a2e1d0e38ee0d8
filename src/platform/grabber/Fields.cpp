/*
 * Turns a frame into one of its fields by overwriting the other field's lines in place.
 */
#include "platform/grabber/Fields.h"

#include <algorithm>

namespace grabber {

Picture SelectLines(Picture frame, Lines lines)
{
    if (lines == Lines::FullFrame || frame.height < 2)
        return frame;
    for (int y = lines == Lines::Field0 ? 1 : 0; y < frame.height; y += 2) {
        const bool fromBelow = lines == Lines::Field1 && y + 1 < frame.height;
        std::copy_n(frame.Row(fromBelow ? y + 1 : y - 1), frame.width, frame.Row(y));
    }
    return frame;
}

} // namespace grabber
