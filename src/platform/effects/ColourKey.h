#pragma once

#include "platform/image/Picture.h"

namespace fx {

// Clears the pixels within `range` per cent of the colour. Those a little further off are partly cleared and lose
// their share of it, so that soft edges leave no fringe.
Picture KeyOut(Picture picture, Pixel colour, int range);

} // namespace fx
