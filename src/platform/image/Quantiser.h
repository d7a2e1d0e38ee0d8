#pragma once

#include "platform/image/Picture.h"

namespace image {

constexpr std::size_t PALETTE_SIZE = 256;

// A picture as numbers into at most 256 colours.
struct IndexedPicture {
    std::vector<Pixel> palette;
    std::vector<std::uint8_t> indices; // rows from the top, no padding
};

// Chooses the colours for an opaque picture. One that has no more than 256 keeps them exactly.
IndexedPicture Quantise(const Picture& picture);

} // namespace image
