/*
 * Loads a picture from one of several kinds of source and delivers it in the forms the caller asks
 * for. LoadPicture runs three steps in order: ReadSource decodes, Shape scales and flattens, and
 * the results are built and then handed over. LoadAsBitmap and LoadAsDib are the same path with a
 * single result.
 */
#include "platform/image/PictureLoader.h"

#include "platform/base/Files.h"
#include "platform/image/Bitmaps.h"
#include "platform/image/Dib.h"
#include "platform/image/PictureFile.h"
#include "platform/image/PictureOps.h"

#include <cstring>

namespace {

constexpr int FULL_DEPTH = 32;

Picture DecodeRaw(const PictureSourceRecord& source)
{
    if ((source.rawDepth != 24 && source.rawDepth != FULL_DEPTH) ||
        !IsSanePictureSize(source.rawWidth, source.rawHeight))
        return {};
    const std::size_t pixelSize = source.rawDepth / 8;
    // Extra bytes at the end are accepted; too few are not, as the loop below reads without
    // checks.
    if (source.bytes.size() < pixelSize * source.rawWidth * source.rawHeight)
        return {};
    Picture picture(source.rawWidth, source.rawHeight);
    const std::uint8_t* in = source.bytes.data();
    for (Pixel& pixel : picture.pixels) {
        // A 24-bit pixel sets only the colour bytes and leaves alpha at 0, which
        // AssumeOpaqueWithoutAlpha then makes opaque.
        std::memcpy(&pixel, in, pixelSize);
        in += pixelSize;
    }
    AssumeOpaqueWithoutAlpha(picture);
    return picture;
}

int ReadSource(const PictureSourceRecord& source, Picture& picture)
{
    // Stores the decoded picture and turns an empty one into the failure code of its source. A
    // source that is set but fails ends the search; later ones are not tried.
    const auto take = [&picture](Picture decoded, int failure) {
        picture = std::move(decoded);
        return picture.Empty() ? failure : PICTURE_OK;
    };
    if (source.picture)
        return take(*source.picture, PICTURE_NO_SOURCE);
    if (!source.dib.empty())
        return take(DecodeDib(source.dib), PICTURE_WRONG_FORM);
    if (source.bitmap)
        return take(PictureFromBitmap(source.bitmap), PICTURE_WRONG_FORM);
    if (!source.bytes.empty())
        return take(source.rawDepth != 0 ? DecodeRaw(source) : DecodePicture(source.bytes), PICTURE_DAMAGED);
    const std::optional<Bytes> file = source.name.empty() ? std::nullopt : ReadWholeFile(source.name);
    return file ? take(DecodePicture(*file), PICTURE_DAMAGED) : PICTURE_NO_SOURCE;
}

Picture Shape(Picture picture, const PictureTargetRecord& target)
{
    // Each side defaults by itself: a 400x300 source with width 200 and height 0 becomes 200x300,
    // not 200x150.
    const int width = target.width != 0 ? target.width : picture.width;
    const int height = target.height != 0 ? target.height : picture.height;
    if (width != picture.width || height != picture.height)
        picture = target.keepAspect ? FitPicture(picture, width, height) : ScalePicture(picture, width, height);
    // Flattening follows fitting, so the clear margins that FitPicture leaves take the background
    // too.
    if (target.background)
        Flatten(picture, PixelFromColorRef(*target.background));
    return picture;
}

} // namespace

int LoadPicture(const PictureSourceRecord& source, const PictureTargetRecord& target)
{
    Picture picture;
    if (const int result = ReadSource(source, picture); result != PICTURE_OK)
        return result;
    picture = Shape(std::move(picture), target);

    // Both results are made before anything is stored, so a failure of one leaves every target as
    // it was. They also have to come before the picture is moved out.
    Bytes dib = target.dib ? EncodeDib(picture, target.depth != 0 ? target.depth : FULL_DEPTH) : Bytes{};
    UniqueBitmap bitmap = target.bitmap ? BitmapFromPicture(picture) : nullptr;
    if (picture.Empty() || (target.dib && dib.empty()) || (target.bitmap && !bitmap))
        return PICTURE_BAD_TARGET;
    if (target.dib)
        *target.dib = std::move(dib);
    if (target.bitmap)
        *target.bitmap = std::move(bitmap);
    if (target.picture)
        *target.picture = std::move(picture);
    return PICTURE_OK;
}

UniqueBitmap LoadAsBitmap(const PictureSourceRecord& source, int width, int height)
{
    UniqueBitmap bitmap;
    const int result = LoadPicture(source, {.width = width, .height = height, .bitmap = &bitmap});
    return result == PICTURE_OK ? std::move(bitmap) : nullptr;
}

Bytes LoadAsDib(const PictureSourceRecord& source, int depth, int width, int height)
{
    Bytes dib;
    const int result = LoadPicture(source, {.width = width, .height = height, .depth = depth, .dib = &dib});
    return result == PICTURE_OK ? std::move(dib) : Bytes{};
}
