#pragma once

#include "platform/base/Bytes.h"
#include "platform/image/Picture.h"

// PNG, JPEG, TIFF and GIF, which GDI+ decodes for us.
namespace image {

bool HasSystemCodec(ByteView file);

// Empty when the file is damaged or huge.
Picture DecodeWithSystemCodec(ByteView file);

} // namespace image
