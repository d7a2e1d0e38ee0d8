/*
 * Picks the codec for a picture file: by extension when writing, by content when reading. The path
 * functions only add file access around EncodePicture and DecodePicture, and failures come back as
 * empty data or false.
 */
#include "platform/image/PictureFile.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/image/Dib.h"
#include "platform/image/SystemCodecs.h"
#include "platform/image/Targa.h"
#include "platform/image/VideoFormats.h"

#include <utility>

std::optional<PictureFormat> PictureFormatOfPath(const std::string& path)
{
    using enum PictureFormat;
    constexpr std::pair<const char*, PictureFormat> EXTENSIONS[] = {
        {".PXS", Pxs}, {".BMP", Bmp}, {".TGA", Tga}, {".QY", Qy}, {".PCT", Pct}};
    for (const auto& [extension, format] : EXTENSIONS)
        if (HasExtension(path, extension))
            return format;
    return std::nullopt;
}

Bytes EncodePicture(const Picture& picture, PictureFormat format)
{
    constexpr int BMP_DEPTH = 24;
    // This also turns away an empty picture, whose sides are 0.
    if (!IsSanePictureSize(picture.width, picture.height))
        return {};
    switch (format) {
    case PictureFormat::Pxs:
        return image::EncodeTarga(picture, true);
    case PictureFormat::Bmp:
        return DibToBmpFile(EncodeDib(picture, BMP_DEPTH));
    case PictureFormat::Tga:
        return image::EncodeTarga(picture, false);
    case PictureFormat::Qy:
        return image::EncodeUyvy(picture);
    case PictureFormat::Pct:
        return image::EncodePict(picture);
    }
    return {};
}

bool WritePictureFile(const std::string& path, const Picture& picture)
{
    const Bytes file = EncodePicture(picture, PictureFormatOfPath(path).value_or(PictureFormat::Pxs));
    // When encoding fails the file is not touched, so an earlier one at that path survives.
    return !file.empty() && WriteWholeFile(path, file);
}

Picture DecodePicture(ByteView file)
{
    if (image::HasSystemCodec(file))
        return image::DecodeWithSystemCodec(file);
    // A packed DIB has no signature; it is recognised by a header that measures up. Targa comes
    // last because it has no signature at its start either.
    if (IsBmpFile(file) || MeasureDib(file))
        return DecodeDib(file);
    return image::DecodeTarga(file);
}

Picture ReadPictureFile(const std::string& path)
{
    const std::optional<Bytes> file = ReadWholeFile(path);
    return file ? DecodePicture(*file) : Picture{};
}
