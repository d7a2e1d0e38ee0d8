/*
 * Converts pictures to and from GDI bitmaps and paints them. All three routes describe the pixels
 * as the same uncompressed 32-bit rows, so the pixel array passes to and from GDI without
 * rearranging.
 */
#include "platform/image/Bitmaps.h"

#include "platform/image/PictureOps.h"

#include <algorithm>

namespace {

constexpr WORD PICTURE_DEPTH = 32;

BITMAPINFO DescribePicture(const Picture& picture)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    // A negative height means that the first row is the top one; a positive height would turn the
    // picture upside down.
    info.bmiHeader.biHeight = -picture.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = PICTURE_DEPTH;
    return info;
}

} // namespace

UniqueBitmap BitmapFromPicture(const Picture& picture, Pixel background)
{
    if (picture.Empty())
        return {};
    const BITMAPINFO info = DescribePicture(picture);
    void* bits = nullptr;
    UniqueBitmap bitmap{CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)};
    if (bitmap) {
        // Flattened in a copy, so that the caller's picture keeps its alpha.
        Picture flat = picture;
        Flatten(flat, background);
        // Rows of 32-bit pixels need no padding, so one copy fills the whole bitmap.
        std::ranges::copy(flat.pixels, static_cast<Pixel*>(bits));
    }
    return bitmap;
}

Picture PictureFromBitmap(HBITMAP bitmap)
{
    BITMAP shape{};
    // The type is checked first because GetObject also accepts pens, brushes and fonts. The size
    // is checked before any memory is taken for it.
    if (GetObjectType(bitmap) != OBJ_BITMAP || !GetObject(bitmap, sizeof shape, &shape) ||
        !IsSanePictureSize(shape.bmWidth, shape.bmHeight))
        return {};
    Picture picture(shape.bmWidth, shape.bmHeight);
    BITMAPINFO info = DescribePicture(picture);
    // GetDIBits requires that the bitmap is not selected into a device context at the time.
    if (!GetDIBits(MemoryDC{}, bitmap, 0, picture.height, picture.pixels.data(), &info, DIB_RGB_COLORS))
        return {};
    AssumeOpaqueWithoutAlpha(picture);
    return picture;
}

void PaintPicture(HDC dc, const RECT& area, const Picture& picture)
{
    if (picture.Empty())
        return;
    const BITMAPINFO info = DescribePicture(picture);
    // HALFTONE averages pixels when shrinking. The caller's mode is put back afterwards.
    const int previousMode = SetStretchBltMode(dc, HALFTONE);
    StretchDIBits(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, 0, 0, picture.width,
                  picture.height, picture.pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    SetStretchBltMode(dc, previousMode);
}
