/*
 * Recognises a picture file by its first bytes, reads the size its header declares, and only then
 * lets GDI+ decode it. FindCodec pairs a signature with the function that finds the size in that
 * format, and DecodeWithSystemCodec refuses a bad size before GDI+ sees the file. CopyPixels then
 * checks the size that GDI+ reports and copies the pixels out.
 */
#include "platform/image/SystemCodecs.h"

#include "platform/base/GdiPlus.h"

#include <shlwapi.h>

#include <array>
#include <limits>
#include <string_view>

namespace image {
namespace {

using namespace std::string_view_literals;

struct Size {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// Builds a number of up to four bytes in either byte order: 01 02 is 258 when big-endian and 513
// when little-endian.
std::uint32_t Number(ByteReader& in, std::size_t size, bool bigEndian = true)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= std::uint32_t{in.UInt8()} << 8 * (bigEndian ? size - 1 - i : i);
    return value;
}

// The size follows the 8-byte signature and the length and name of the first chunk, 4 bytes each.
// Braces evaluate from left to right, so the width is read first.
Size PngSize(ByteReader in)
{
    constexpr std::size_t SIZE_AT = 16;
    in.Seek(SIZE_AT);
    return {Number(in, 4), Number(in, 4)};
}

Size GifSize(ByteReader in)
{
    constexpr std::size_t SIZE_AT = 6;
    in.Seek(SIZE_AT);
    return {in.UInt16(), in.UInt16()};
}

// Walks the segments until a frame header turns up. The Huffman table's marker lies inside the
// range of frame markers and has to be left out.
Size JpegSize(ByteReader in)
{
    constexpr std::uint8_t MARKER = 0xFF, FIRST_FRAME = 0xC0, LAST_FRAME = 0xCB, HUFFMAN_TABLE = 0xC4;
    for (in.Skip(2); in.Ok();) {
        std::uint8_t marker = MARKER;
        while (marker == MARKER)
            marker = in.UInt8();
        const std::size_t length = Number(in, 2);
        if (marker >= FIRST_FRAME && marker <= LAST_FRAME && marker != HUFFMAN_TABLE) {
            in.Skip(1); // precision
            // The height is stored before the width, so it needs a variable of its own.
            const std::uint32_t height = Number(in, 2);
            return {Number(in, 2), height};
        }
        // A segment's length includes its own two bytes. The lower bound keeps a length of 0 or 1
        // from wrapping round to a huge skip.
        in.Skip(std::max<std::size_t>(length, 2) - 2);
    }
    return {};
}

Size TiffSize(ByteReader in)
{
    constexpr unsigned TAG_WIDTH = 256, TAG_HEIGHT = 257, TYPE_SHORT = 3;
    const bool bigEndian = in.UInt8() == 'M';
    in.Skip(3);
    in.Seek(Number(in, 4, bigEndian));
    Size size;
    for (unsigned entries = Number(in, 2, bigEndian); entries > 0 && in.Ok(); --entries) {
        const unsigned tag = Number(in, 2, bigEndian);
        const std::size_t width = Number(in, 2, bigEndian) == TYPE_SHORT ? 2 : 4;
        in.Skip(4); // count
        const std::uint32_t value = Number(in, width, bigEndian);
        // A short value fills the first two bytes of the four-byte field, in either byte order, so
        // the rest is skipped to reach the next entry.
        in.Skip(4 - width);
        if (tag == TAG_WIDTH)
            size.width = value;
        else if (tag == TAG_HEIGHT)
            size.height = value;
    }
    return size;
}

struct Codec {
    std::string_view signature;
    Size (*declaredSize)(ByteReader);
};

// The sv suffix keeps the zero bytes inside the TIFF signatures, where a plain C string would end.
constexpr std::array CODECS{Codec{"\x89PNG"sv, PngSize}, Codec{"\xFF\xD8\xFF"sv, JpegSize}, Codec{"GIF8"sv, GifSize},
                            Codec{"II*\0"sv, TiffSize}, Codec{"MM\0*"sv, TiffSize}};

const Codec* FindCodec(ByteView file)
{
    const auto found =
        std::ranges::find_if(CODECS, [&](const Codec& codec) { return AsText(file).starts_with(codec.signature); });
    return found == CODECS.end() ? nullptr : &*found;
}

Picture CopyPixels(Gdiplus::Bitmap& bitmap)
{
    if (bitmap.GetLastStatus() != Gdiplus::Ok || !IsSanePictureSize(bitmap.GetWidth(), bitmap.GetHeight()))
        return {};
    Picture picture(static_cast<int>(bitmap.GetWidth()), static_cast<int>(bitmap.GetHeight()));
    const Gdiplus::Rect whole(0, 0, picture.width, picture.height);
    Gdiplus::BitmapData data{};
    data.Width = bitmap.GetWidth();
    data.Height = bitmap.GetHeight();
    data.Stride = picture.width * static_cast<int>(sizeof(Pixel));
    data.PixelFormat = PixelFormat32bppARGB;
    data.Scan0 = picture.pixels.data();
    // With UserInputBuf GDI+ writes straight into the picture's own pixels, so `data` must
    // describe that buffer before the call.
    if (bitmap.LockBits(&whole, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf, PixelFormat32bppARGB,
                        &data) != Gdiplus::Ok)
        return {};
    bitmap.UnlockBits(&data);
    return picture;
}

} // namespace

bool HasSystemCodec(ByteView file)
{
    return FindCodec(file) != nullptr;
}

Picture DecodeWithSystemCodec(ByteView file)
{
    const Codec* codec = FindCodec(file);
    if (!codec || file.size() > std::numeric_limits<UINT>::max())
        return {};
    // GDI+ may decode a whole picture before it tells its size, so a huge one is refused by its header.
    if (const Size size = codec->declaredSize(ByteReader{file}); !IsSanePictureSize(size.width, size.height))
        return {};

    StartGdiPlus();
    // Declared before the bitmap and so released after it, as GDI+ may read from the stream for as
    // long as the bitmap lives.
    const std::unique_ptr<IStream, decltype([](IStream* stream) { stream->Release(); })> stream{
        SHCreateMemStream(file.data(), static_cast<UINT>(file.size()))};
    if (!stream)
        return {};
    Gdiplus::Bitmap bitmap{stream.get()};
    return CopyPixels(bitmap);
}

} // namespace image
