#pragma once

#include "platform/base/Bytes.h"
#include "platform/image/Picture.h"

namespace image {

// A true-colour, grey or colour-mapped Targa file, plain or run-length; empty when it is not one or is damaged.
Picture DecodeTarga(ByteView file);

// A 32-bit Targa file with straight alpha and rows from the top.
Bytes EncodeTarga(const Picture& picture, bool runLength);

} // namespace image
