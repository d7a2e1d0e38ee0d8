/*
 * Reads and writes Targa files. DecodeTarga checks the header, which leaves the reader at the
 * first pixel, then unpacks the pixels in file order, turns them so that the top left comes first,
 * and settles the alpha last. EncodeTarga writes 32-bit rows from the top, so that its files need
 * no turning when read back. Both directions share the packet constants: a count byte holds the
 * number of pixels less one, and its high bit marks a run.
 */
#include "platform/image/Targa.h"

#include "platform/image/PictureOps.h"

#include <algorithm>
#include <cstring>

namespace image {
namespace {

constexpr std::uint8_t TYPE_MAPPED = 1;
constexpr std::uint8_t TYPE_COLOUR = 2;
constexpr std::uint8_t TYPE_GREY = 3;
constexpr std::uint8_t TYPE_RUN_LENGTH = 8; // added to one of the above

constexpr std::uint8_t ALPHA_BITS_MASK = 0x0F;
constexpr std::uint8_t FROM_THE_RIGHT = 0x10;
constexpr std::uint8_t FROM_THE_TOP = 0x20;

constexpr std::size_t WIDTH_AT = 12;
constexpr std::uint8_t PACKET_IS_RUN = 0x80;
constexpr std::ptrdiff_t LONGEST_PACKET = 128;

struct Header {
    int type = 0;
    bool runLength = false;
    int width = 0;
    int height = 0;
    int depth = 0;
    std::uint8_t descriptor = 0;
    // Indexed by the file's own colour numbers, with black in front for the numbers below the
    // first one stored.
    std::vector<Pixel> map;
};

bool IsColourDepth(int depth)
{
    return depth == 15 || depth == 16 || depth == 24 || depth == 32;
}

// Rounds up to whole bytes, so 15 bits take 2 bytes just as 16 do.
std::size_t BytesOfDepth(int depth)
{
    return static_cast<std::size_t>(depth + 7) / 8;
}

// Colours are stored blue first. At 15 and 16 bits each channel has five bits, stretched to the
// full range: 31 becomes 255 and 16 becomes 16 * 255 / 31 = 131. The topmost bit is ignored.
Pixel ColourAt(const std::uint8_t* bytes, int depth)
{
    if (depth >= 24)
        return MakePixel(bytes[2], bytes[1], bytes[0], depth == 32 ? bytes[3] : CHANNEL_MAX);
    constexpr unsigned FIVE_BITS = 31;
    const unsigned value = bytes[0] | bytes[1] << 8;
    const auto field = [value](int shift) { return (value >> shift & FIVE_BITS) * CHANNEL_MAX / FIVE_BITS; };
    return MakePixel(field(10), field(5), field(0));
}

Pixel PixelAt(const std::uint8_t* bytes, const Header& header)
{
    if (header.type == TYPE_COLOUR)
        return ColourAt(bytes, header.depth);
    if (header.type == TYPE_GREY)
        return MakePixel(*bytes, *bytes, *bytes);
    // The file may hold an index beyond its map, which gives black rather than a read past the
    // end.
    return *bytes < header.map.size() ? header.map[*bytes] : PIXEL_BLACK;
}

// The format has no signature, so every field must make sense before the bytes count as a picture.
bool ReadHeader(ByteReader& in, Header& header)
{
    const std::uint8_t commentSize = in.UInt8();
    const std::uint8_t hasMap = in.UInt8();
    const std::uint8_t type = in.UInt8();
    const std::uint16_t mapFirst = in.UInt16();
    const std::uint16_t mapCount = in.UInt16();
    const int mapDepth = in.UInt8();
    in.Seek(WIDTH_AT);
    header.type = type & ~TYPE_RUN_LENGTH;
    header.runLength = (type & TYPE_RUN_LENGTH) != 0;
    header.width = in.UInt16();
    header.height = in.UInt16();
    header.depth = in.UInt8();
    header.descriptor = in.UInt8();
    in.Skip(commentSize);

    // The depth is checked before it is used as the step through the map below.
    if (hasMap > 1 || (hasMap && !IsColourDepth(mapDepth)))
        return false;
    // A map is read even when the pixels are true-colour, because the pixel data starts behind it.
    if (hasMap) {
        const ByteView map = in.Block(mapCount * BytesOfDepth(mapDepth));
        header.map.assign(mapFirst, PIXEL_BLACK);
        for (std::size_t at = 0; at < map.size(); at += BytesOfDepth(mapDepth))
            header.map.push_back(ColourAt(map.data() + at, mapDepth));
    }
    const bool oneByte = header.type == TYPE_GREY || (header.type == TYPE_MAPPED && hasMap);
    const bool known = header.type == TYPE_COLOUR ? IsColourDepth(header.depth) : oneByte && header.depth == 8;
    return in.Ok() && known && IsSanePictureSize(header.width, header.height);
}

// Plain data is treated as one literal packet that covers the whole picture. In packed data 0x83
// repeats one stored pixel 4 times, and 0x03 is followed by 4 separate ones.
bool ReadPixels(ByteView data, const Header& header, std::vector<Pixel>& pixels)
{
    const std::size_t size = BytesOfDepth(header.depth);
    const std::uint8_t* in = data.data();
    const std::uint8_t* const end = in + data.size();
    for (std::size_t done = 0; done < pixels.size();) {
        std::size_t count = pixels.size() - done;
        bool run = false;
        if (header.runLength && in != end) {
            run = (*in & PACKET_IS_RUN) != 0;
            // A packet that runs past the last pixel is cut short there. Packets may cross from
            // one row to the next.
            count = std::min<std::size_t>(count, (*in++ & ~PACKET_IS_RUN) + 1);
        }
        const std::size_t needed = run ? size : count * size;
        // Also ends packed data that stops early: with no count byte left, `count` is all the
        // missing pixels and no bytes remain for them.
        if (needed > static_cast<std::size_t>(end - in))
            return false;
        if (run)
            std::fill_n(pixels.data() + done, count, PixelAt(in, header));
        else
            for (std::size_t i = 0; i < count; ++i)
                pixels[done + i] = PixelAt(in + i * size, header);
        in += needed;
        done += count;
    }
    return true;
}

// Rows come from the bottom unless the descriptor says otherwise. Swapping the first half with the
// last turns them in place: with 5 rows, 0 changes with 4, 1 with 3, and 2 stays.
void Orient(Picture& picture, std::uint8_t descriptor)
{
    if (!(descriptor & FROM_THE_TOP))
        for (int y = 0; y < picture.height / 2; ++y)
            std::swap_ranges(picture.Row(y), picture.Row(y + 1), picture.Row(picture.height - 1 - y));
    if (descriptor & FROM_THE_RIGHT)
        for (int y = 0; y < picture.height; ++y)
            std::reverse(picture.Row(y), picture.Row(y + 1));
}

// Copies pixels as they lie in memory, which on a little-endian machine is blue, green, red,
// alpha, the order that ColourAt reads.
void Append(Bytes& out, const Pixel* first, const Pixel* last)
{
    out.insert(out.end(), reinterpret_cast<const std::uint8_t*>(first), reinterpret_cast<const std::uint8_t*>(last));
}

// Packets stay within their row, as the format's later revision demands.
void AppendPackets(Bytes& out, const Pixel* pixel, const Pixel* rowEnd)
{
    while (pixel != rowEnd) {
        const Pixel* const limit = pixel + std::min(LONGEST_PACKET, rowEnd - pixel);
        const Pixel* end = std::find_if(pixel, limit, [first = *pixel](Pixel next) { return next != first; });
        const bool run = end - pixel > 1;
        // With no run here, the literal packet stops before the next pair of equal pixels, so that
        // the pair can start a run. A B C C C becomes 0x01 A B, then 0x82 C.
        if (!run)
            end = std::adjacent_find(pixel, limit);
        out.push_back(static_cast<std::uint8_t>((end - pixel - 1) | (run ? PACKET_IS_RUN : 0)));
        Append(out, pixel, run ? pixel + 1 : end);
        pixel = end;
    }
}

} // namespace

Picture DecodeTarga(ByteView file)
{
    ByteReader in{file};
    Header header;
    if (!ReadHeader(in, header))
        return {};
    // A few bytes must not make us allocate a huge picture.
    if (static_cast<std::size_t>(header.width) * header.height > in.Remaining() * LONGEST_PACKET)
        return {};
    // The bound above holds because a packet yields at most 128 pixels and takes more than one
    // byte: 100 bytes can't fill more than 12,800 pixels.
    Picture picture(header.width, header.height);
    if (!ReadPixels(in.Rest(), header, picture.pixels))
        return {};
    Orient(picture, header.descriptor);
    // When the header declares alpha bits, a wholly clear picture is taken at its word and stays
    // clear.
    if (!(header.descriptor & ALPHA_BITS_MASK))
        AssumeOpaqueWithoutAlpha(picture);
    return picture;
}

Bytes EncodeTarga(const Picture& picture, bool runLength)
{
    constexpr std::uint8_t DEPTH = 32;
    constexpr std::uint8_t ALPHA_BITS = 8;
    ByteWriter header;
    header.Fill(2); // no comment and no colour map
    header.UInt8(runLength ? TYPE_COLOUR | TYPE_RUN_LENGTH : TYPE_COLOUR);
    header.PadTo(WIDTH_AT);
    header.UInt16(static_cast<std::uint16_t>(picture.width));
    header.UInt16(static_cast<std::uint16_t>(picture.height));
    header.UInt8(DEPTH);
    header.UInt8(FROM_THE_TOP | ALPHA_BITS);

    Bytes file = header.Take();
    if (runLength)
        for (int y = 0; y < picture.height; ++y)
            AppendPackets(file, picture.Row(y), picture.Row(y + 1));
    else
        Append(file, picture.Row(0), picture.Row(picture.height));
    return file;
}

} // namespace image
