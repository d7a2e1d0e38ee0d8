#pragma once

#include "platform/base/Bytes.h"
#include "platform/image/Picture.h"

#include <optional>
#include <string>

// The formats that we write, in the order of the on-line output format setting.
enum class PictureFormat {
    Pxs, // run-length 32-bit Targa with straight alpha
    Bmp, // 24 bits, over black
    Tga, // plain 32-bit Targa
    Qy,  // raw 8-bit 4:2:2 (UYVY), over black
    Pct, // PICT version 2 with alpha
};

// The format that a path's extension names.
std::optional<PictureFormat> PictureFormatOfPath(const std::string& path);

// The bytes of a picture file; empty when the format cannot hold a picture of this size.
Bytes EncodePicture(const Picture& picture, PictureFormat format);

// Writes and closes a file in the format of its extension (PXS when that names none).
[[nodiscard]] bool WritePictureFile(const std::string& path, const Picture& picture);

// Decodes a BMP, PNG, JPEG, TIFF, GIF, TGA or PXS file image, or a packed DIB, told apart by their contents.
// Empty when it is damaged, huge or of another format.
Picture DecodePicture(ByteView file);

// DecodePicture of a file's contents.
Picture ReadPictureFile(const std::string& path);
