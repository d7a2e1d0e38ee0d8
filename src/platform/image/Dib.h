#pragma once

#include "platform/base/Bytes.h"
#include "platform/image/Picture.h"

#include <optional>

constexpr std::size_t BMP_FILE_HEADER_SIZE = 14;

// Where the parts of a packed DIB (header, colour table, pixels) lie. All of them are inside the block.
struct DibLayout {
    int width = 0;
    int height = 0; // always positive
    bool topDown = false;
    int depth = 0;
    std::uint32_t compression = 0;
    std::size_t headerSize = 0;
    std::size_t colours = 0;     // entries of the colour table
    std::size_t tableOffset = 0; // after the header and any bit masks
    std::size_t pixelOffset = 0;
    std::size_t stride = 0; // bytes in a padded row
    std::size_t pixelSize = 0;

    std::size_t TotalSize() const { return pixelOffset + pixelSize; }
};

// Measures a packed DIB. Nothing when the header is unsound or the block is too short for what it declares.
std::optional<DibLayout> MeasureDib(ByteView dib);

// Whether the block begins as a BMP file image does.
bool IsBmpFile(ByteView block);

// The pixels of a packed DIB or of a BMP file image; empty when it is damaged.
Picture DecodeDib(ByteView dibOrBmpFile);

// A bottom-up packed DIB of depth 8 (with 256 colours chosen for the picture), 24 or 32 (with alpha).
// Below 32 bits the picture is laid over black.
Bytes EncodeDib(const Picture& picture, int depth);

// Puts the BMP file header in front of a packed DIB; empty when the DIB is unsound.
Bytes DibToBmpFile(ByteView dib);
