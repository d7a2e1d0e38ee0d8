/*
 * Encodes pictures as raw UYVY video and as PICT files. EncodeUyvy flattens a copy and turns each
 * pair of pixels into four bytes through the three Component rows. EncodePict writes an empty
 * application header, the opcodes that describe the bitmap, the rows split into planes and packed,
 * and an end opcode. PICT readers work out the layout of a row from the width in the header, so
 * AppendPictHeader and AppendPictRow must agree.
 */
#include "platform/image/VideoFormats.h"

#include "platform/image/PictureOps.h"

#include <algorithm>
#include <initializer_list>

namespace image {
namespace {

// One row of the ITU-R BT.601 matrix, in 65536ths.
struct Component {
    int red;
    int green;
    int blue;
    int base;

    // The component of two pixels' mean.
    std::uint8_t Of(Pixel a, Pixel b) const
    {
        const int sum = red * static_cast<int>(RedOf(a) + RedOf(b)) +
                        green * static_cast<int>(GreenOf(a) + GreenOf(b)) +
                        blue * static_cast<int>(BlueOf(a) + BlueOf(b));
        // The shift by 17 divides by 65536 and by the two pixels, and 1 << 16 is the half that
        // rounds. White gives a luma of 16 + 219 = 235.
        return static_cast<std::uint8_t>(base + ((sum + (1 << 16)) >> 17));
    }
};

constexpr Component LUMA{16829, 33039, 6416, 16};
// The factors of each difference add up to zero, so any grey gives exactly 128. The extremes are
// 16 and 240, which fit a byte.
constexpr Component BLUE_DIFFERENCE{-9714, -19070, 28784, 128};
constexpr Component RED_DIFFERENCE{28784, -24103, -4681, 128};

// PICT is made of big-endian 16-bit words.
void AppendWords(Bytes& out, std::initializer_list<int> words)
{
    for (const int word : words) {
        out.push_back(static_cast<std::uint8_t>(word >> 8));
        out.push_back(static_cast<std::uint8_t>(word));
    }
}

// A run is stored as 1 - length in a signed byte, then its value; a literal packet as length - 1,
// then its bytes. 7 7 7 7 1 2 becomes FD 07 01 01 02. Runs of two stay in the literal, as a packet
// of their own would save nothing there.
Bytes PackBits(const Bytes& row)
{
    constexpr std::ptrdiff_t LONGEST_PACKET = 128;
    constexpr std::ptrdiff_t SHORTEST_RUN = 3;
    const auto runAt = [](auto at, auto limit) {
        return std::find_if(at, limit, [first = *at](std::uint8_t next) { return next != first; }) - at;
    };
    Bytes out;
    for (auto at = row.begin(); at != row.end();) {
        const auto limit = at + std::min(LONGEST_PACKET, row.end() - at);
        if (const std::ptrdiff_t run = runAt(at, limit); run >= SHORTEST_RUN) {
            out.push_back(static_cast<std::uint8_t>(1 - run));
            out.push_back(*at);
            at += run;
            continue;
        }
        auto end = at + 1;
        // The test against `limit` must come first, because runAt reads the byte it is given.
        while (end != limit && runAt(end, limit) < SHORTEST_RUN)
            ++end;
        out.push_back(static_cast<std::uint8_t>(end - at - 1));
        out.insert(out.end(), at, end);
        at = end;
    }
    return out;
}

void AppendPictHeader(Bytes& out, int width, int height)
{
    constexpr int OP_CLIP = 0x0001, OP_VERSION = 0x0011, OP_DIRECT_BITS = 0x009A, OP_HEADER = 0x0C00;
    constexpr int VERSION_2 = 0x02FF, EXTENDED_HEADER = 0xFFFE, CLIP_SIZE = 10, DOTS_PER_INCH = 72;
    constexpr int NO_BASE = 0xFF, IS_PIXEL_MAP = 0x8000, PACKED_BY_PLANE = 4, DIRECT_COLOUR = 16;
    constexpr int DEPTH = 32, PLANE_COUNT = 4, PLANE_DEPTH = 8, COPY_MODE = 0;
    // A rectangle is top, left, bottom, right.
    const auto frame = [&] { AppendWords(out, {0, 0, height, width}); };
    // Resolutions are 16.16 fixed-point numbers, so each is a whole word and a zero fraction.
    const auto resolution = [&] { AppendWords(out, {DOTS_PER_INCH, 0, DOTS_PER_INCH, 0}); };

    AppendWords(out, {0}); // the size, which version 2 readers ignore
    frame();
    AppendWords(out, {OP_VERSION, VERSION_2, OP_HEADER, EXTENDED_HEADER, 0});
    resolution();
    frame();
    AppendWords(out, {0, 0, OP_CLIP, CLIP_SIZE});
    frame();
    AppendWords(out, {OP_DIRECT_BITS, 0, NO_BASE, IS_PIXEL_MAP | width * PLANE_COUNT});
    frame();
    AppendWords(out, {0, PACKED_BY_PLANE, 0, 0});
    resolution();
    AppendWords(out, {DIRECT_COLOUR, DEPTH, PLANE_COUNT, PLANE_DEPTH, 0, 0, 0, 0, 0, 0});
    frame(); // source
    frame(); // destination
    AppendWords(out, {COPY_MODE});
}

// Writes all the row's alpha bytes, then all its red, green and blue ones, as the header
// announces. A row of one pixel has only 4 bytes and goes out unpacked and without a count.
void AppendPictRow(Bytes& out, std::span<const Pixel> row)
{
    constexpr std::size_t SHORTEST_PACKED_ROW = 8;
    constexpr std::size_t LONGEST_ROW_WITH_BYTE_COUNT = 250;
    Bytes planes;
    for (const auto channel : {AlphaOf, RedOf, GreenOf, BlueOf})
        for (const Pixel pixel : row)
            planes.push_back(static_cast<std::uint8_t>(channel(pixel)));
    if (planes.size() >= SHORTEST_PACKED_ROW) {
        // The width of the count depends on the unpacked size, so it is settled before `planes` is
        // replaced. 62 pixels make 248 bytes and get a byte; 63 make 252 and get a word.
        const bool wordCount = planes.size() > LONGEST_ROW_WITH_BYTE_COUNT;
        planes = PackBits(planes);
        if (wordCount)
            AppendWords(out, {static_cast<int>(planes.size())});
        else
            out.push_back(static_cast<std::uint8_t>(planes.size()));
    }
    out.insert(out.end(), planes.begin(), planes.end());
}

} // namespace

Bytes EncodeUyvy(const Picture& picture)
{
    Picture flat = picture;
    Flatten(flat, PIXEL_BLACK);
    Bytes out;
    out.reserve(flat.pixels.size() * 2);
    for (int y = 0; y < flat.height; ++y)
        for (int x = 0; x < flat.width; x += 2) {
            const Pixel left = flat.At(x, y);
            // In a picture of odd width the last pixel is paired with itself, so a row of 5 pixels
            // takes 12 bytes.
            const Pixel right = flat.At(std::min(x + 1, flat.width - 1), y);
            out.insert(out.end(), {BLUE_DIFFERENCE.Of(left, right), LUMA.Of(left, left), RED_DIFFERENCE.Of(left, right),
                                   LUMA.Of(right, right)});
        }
    return out;
}

Bytes EncodePict(const Picture& picture)
{
    // Four bytes for each of 4095 pixels make 16380, which stays clear of the top two bits of the
    // row size; the highest one is the pixel map flag.
    constexpr int WIDEST = 4095;
    constexpr int HIGHEST = 32767;
    constexpr std::size_t APPLICATION_HEADER_SIZE = 512;
    constexpr int OP_END = 0x00FF;
    if (picture.width > WIDEST || picture.height > HIGHEST)
        return {};
    Bytes out(APPLICATION_HEADER_SIZE);
    AppendPictHeader(out, picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y)
        AppendPictRow(out, std::span(picture.Row(y), picture.width));
    // Opcodes start at even offsets, and packed rows may leave an odd size.
    out.resize(out.size() + out.size() % 2);
    AppendWords(out, {OP_END});
    return out;
}

} // namespace image
