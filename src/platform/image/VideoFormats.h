#pragma once

#include "platform/base/Bytes.h"
#include "platform/image/Picture.h"

// The formats that only other makers' video tools read.
namespace image {

// Raw 8-bit 4:2:2 in the order U, Y, V, Y, with studio levels and the picture laid over black.
Bytes EncodeUyvy(const Picture& picture);

// A PICT version 2 file of one 32-bit picture with alpha; empty when it is too large for the format.
Bytes EncodePict(const Picture& picture);

} // namespace image
