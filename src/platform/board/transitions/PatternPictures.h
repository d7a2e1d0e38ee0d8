#pragma once

#include "platform/image/Picture.h"

namespace board {

constexpr int PATTERN_PICTURE_WIDTH = 24;
constexpr int PATTERN_PICTURE_HEIGHT = 18;

// The opaque picture of a pattern number, for its button and its cell (BitmapFromPicture makes the bitmap):
// 0 to 63 the shapes, drawn by the transitions themselves; 64 to 95 numbered effects; 96 and 97 the keyed and
// the non-keyed cut; 128 and 129 the reveals by letter and by line. Empty for any other number.
Picture MakePatternPicture(int pattern, int width = PATTERN_PICTURE_WIDTH, int height = PATTERN_PICTURE_HEIGHT);

} // namespace board
