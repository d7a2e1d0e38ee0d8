/*
 * Converts between Picture and packed DIBs, with or without the BMP file header in front. Decoding
 * starts by turning the header into a DibLayout and holding it against the length of the block;
 * the palette, mask, row and run readers rely on that check and index by its offsets. Encoding
 * writes a header and colour table first, then rows from the bottom up. The functions share no
 * state, and failure comes back as an empty optional, picture or byte block.
 */
#include "platform/image/Dib.h"

#include "platform/image/PictureOps.h"
#include "platform/image/Quantiser.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::size_t CORE_HEADER_SIZE = 12;
constexpr std::size_t INFO_HEADER_SIZE = 40;
constexpr std::size_t ALPHA_HEADER_SIZE = 56; // the first header that holds an alpha mask
constexpr std::size_t LARGEST_HEADER_SIZE = 124;
constexpr std::size_t COLOUR_MASKS_SIZE = 12;
constexpr std::size_t FILE_PIXEL_OFFSET_AT = 10;
constexpr std::uint16_t BMP_SIGNATURE = 0x4D42; // "BM"

constexpr std::uint32_t PLAIN = 0;
constexpr std::uint32_t RUNS_8 = 1;
constexpr std::uint32_t RUNS_4 = 2;
constexpr std::uint32_t BIT_FIELDS = 3;

// Rows are padded to whole 32-bit words. Three pixels of 24 bits are 72 bits, which round up to 3
// words, or 12 bytes.
std::size_t StrideOf(int width, int depth)
{
    return (static_cast<std::size_t>(width) * depth + 31) / 32 * 4;
}

bool HasRuns(const DibLayout& layout)
{
    return layout.compression == RUNS_8 || layout.compression == RUNS_4;
}

// The core header is followed by three-byte colours, the longer ones by four-byte colours whose
// last byte is unused.
std::size_t TableEntrySize(const DibLayout& layout)
{
    return layout.headerSize == CORE_HEADER_SIZE ? 3 : 4;
}

// Each run-length encoding goes with a single depth. DecodeRow and DecodeRuns count on this filter
// and do not check the depth again.
bool IsKnownEncoding(int depth, std::uint32_t compression)
{
    switch (compression) {
    case PLAIN:
        return depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
    case RUNS_8:
        return depth == 8;
    case RUNS_4:
        return depth == 4;
    case BIT_FIELDS:
        return depth == 16 || depth == 32;
    default:
        return false;
    }
}

// What the header declares, before it is held against the size of the block.
std::optional<DibLayout> ReadHeader(ByteView dib)
{
    // The reads below are not checked one by one; in.Ok() covers them all before a value is used
    // for the layout.
    ByteReader in{dib};
    DibLayout layout;
    layout.headerSize = in.UInt32();
    const bool core = layout.headerSize == CORE_HEADER_SIZE;
    if (!core && (layout.headerSize < INFO_HEADER_SIZE || layout.headerSize > LARGEST_HEADER_SIZE))
        return std::nullopt;
    // The core header stores unsigned 16-bit sides, so only the longer headers can give the
    // negative height that marks a top-down picture.
    layout.width = core ? in.UInt16() : in.Int32();
    // 64 bits, because the absolute value of the lowest 32-bit height does not fit in an int.
    const std::int64_t height = core ? in.UInt16() : in.Int32();
    in.Skip(sizeof(std::uint16_t)); // planes
    layout.depth = in.UInt16();
    if (!core) {
        layout.compression = in.UInt32();
        layout.pixelSize = in.UInt32();
        in.Skip(2 * sizeof(std::uint32_t)); // resolution
        layout.colours = in.UInt32();
    }
    if (!in.Ok() || !IsSanePictureSize(layout.width, std::abs(height)) ||
        !IsKnownEncoding(layout.depth, layout.compression))
        return std::nullopt;

    layout.height = static_cast<int>(std::abs(height));
    layout.topDown = height < 0;
    // Zero stands for a full table at these depths: 2 colours at 1 bit, 16 at 4 bits, 256 at 8
    // bits.
    if (layout.colours == 0 && layout.depth <= 8)
        layout.colours = std::size_t{1} << layout.depth;
    // Only the 40-byte header has its masks behind it. Longer headers hold them inside, at the
    // same offset of 40, so the table starts right after the header.
    const bool masksFollow = layout.compression == BIT_FIELDS && layout.headerSize == INFO_HEADER_SIZE;
    layout.tableOffset = layout.headerSize + (masksFollow ? COLOUR_MASKS_SIZE : 0);
    layout.pixelOffset = layout.tableOffset + layout.colours * TableEntrySize(layout);
    layout.stride = StrideOf(layout.width, layout.depth);
    // Without runs the size follows from the stride, so the declared one, which may be zero, is
    // replaced. With runs the declared size is the only one there is.
    if (!HasRuns(layout))
        layout.pixelSize = layout.stride * layout.height;
    return layout;
}

// A file says itself where its pixels begin, which need not be right after the colour table.
std::optional<DibLayout> MeasureFile(ByteView file)
{
    ByteReader in{file};
    // The offset takes four bytes from byte 10, so the reader then stands at byte 14, where the
    // DIB header begins.
    in.Seek(FILE_PIXEL_OFFSET_AT);
    const std::size_t offset = in.UInt32();
    const ByteView dib = in.Rest();
    std::optional<DibLayout> layout = ReadHeader(dib);
    if (!layout)
        return std::nullopt;
    // An offset that points into the headers or masks is ignored in favour of the computed one. A
    // larger one is made relative to the DIB: 1078 becomes 1064, which is 40 bytes of header and
    // 256 colours of 4 bytes.
    if (offset >= BMP_FILE_HEADER_SIZE + layout->tableOffset)
        layout->pixelOffset = offset - BMP_FILE_HEADER_SIZE;
    // The size is checked only now, because the line above may have moved the pixels.
    return layout->TotalSize() <= dib.size() ? layout : std::nullopt;
}

using Palette = std::array<Pixel, image::PALETTE_SIZE>;

// Entries that the table lacks stay opaque black, so an index past its end still finds a colour.
Palette ReadPalette(ByteView dib, const DibLayout& layout)
{
    Palette palette;
    palette.fill(PIXEL_BLACK);
    const std::size_t entry = TableEntrySize(layout);
    // A file may place its pixels before the declared end of the table. With 64 bytes between the
    // two, only 16 four-byte entries are read, whatever the header says. The subtraction cannot
    // wrap, as pixelOffset is never below tableOffset.
    const std::size_t room = (layout.pixelOffset - layout.tableOffset) / entry;
    const std::uint8_t* colour = dib.data() + layout.tableOffset;
    for (std::size_t i = 0; i < std::min({layout.colours, room, palette.size()}); ++i, colour += entry)
        palette[i] = MakePixel(colour[2], colour[1], colour[0]);
    return palette;
}

// The defaults are the layout of Pixel itself, so DecodeRow can copy a row whole when the masks
// equal Masks{}.
struct Masks {
    std::uint32_t red = 0x00FF0000;
    std::uint32_t green = 0x0000FF00;
    std::uint32_t blue = 0x000000FF;
    std::uint32_t alpha = 0xFF000000;

    bool operator==(const Masks&) const = default;
};

Masks ReadMasks(ByteView dib, const DibLayout& layout)
{
    constexpr Masks FIVE_BITS_EACH{0x7C00, 0x03E0, 0x001F, 0};
    // Without explicit masks, 16-bit pixels have five bits a channel and the top bit unused.
    if (layout.compression != BIT_FIELDS)
        return layout.depth == 16 ? FIVE_BITS_EACH : Masks{};
    ByteReader in{dib};
    in.Seek(INFO_HEADER_SIZE);
    // Items in braces are evaluated from left to right, which keeps these reads in stored order. A
    // missing alpha mask is 0, and Field then yields alpha 0.
    return {in.UInt32(), in.UInt32(), in.UInt32(), layout.headerSize >= ALPHA_HEADER_SIZE ? in.UInt32() : 0};
}

// Scales a channel to 0..255 with rounding. No shift is needed, since the masked value and the
// mask share their trailing zeros: 0x0200 under 0x03E0 is 512 * 255 / 992, or 132. The product
// needs 64 bits for masks in the high byte.
unsigned Field(std::uint32_t value, std::uint32_t mask)
{
    return mask == 0 ? 0 : static_cast<unsigned>((std::uint64_t{value & mask} * CHANNEL_MAX + mask / 2) / mask);
}

// The leftmost pixel sits in the highest bits. At depth 4, x = 3 starts at bit 12, so it is the
// low half of the second byte.
unsigned IndexAt(const std::uint8_t* row, int x, int depth)
{
    const int bit = x * depth;
    return row[bit / 8] >> (8 - depth - bit % 8) & ((1U << depth) - 1);
}

void DecodeRow(const std::uint8_t* row, std::span<Pixel> out, int depth, const Palette& palette, const Masks& masks)
{
    if (depth <= 8) {
        int x = 0;
        for (Pixel& pixel : out)
            pixel = palette[IndexAt(row, x++, depth)];
    }
    else if (depth == 24) {
        for (Pixel& pixel : out) {
            pixel = MakePixel(row[2], row[1], row[0]);
            row += 3;
        }
    }
    else if (depth == 32 && masks == Masks{}) {
        std::memcpy(out.data(), row, out.size_bytes());
    }
    else {
        for (Pixel& pixel : out) {
            // A 16-bit pixel fills only the low half, so the rest must start at zero.
            std::uint32_t value = 0;
            std::memcpy(&value, row, depth / 8);
            row += depth / 8;
            pixel = MakePixel(Field(value, masks.red), Field(value, masks.green), Field(value, masks.blue),
                              Field(value, masks.alpha));
        }
    }
}

int RowOf(const DibLayout& layout, int stored)
{
    return layout.topDown ? stored : layout.height - 1 - stored;
}

Picture DecodeRuns(ByteView pixels, const DibLayout& layout, const Palette& palette)
{
    enum Escape : std::uint8_t {
        END_OF_ROW,
        END_OF_PICTURE,
        JUMP
    };
    // Pixels that the stream jumps over or never reaches keep the first palette colour.
    Picture picture(layout.width, layout.height, palette[0]);
    ByteReader in{pixels};
    std::int64_t x = 0;
    int y = 0;
    const auto put = [&](unsigned index) {
        // A run may go past the right edge; the excess is counted but not drawn. The row needs no
        // test here, as y changes only between commands and the loop checks it.
        if (x < layout.width)
            picture.At(static_cast<int>(x), RowOf(layout, y)) = palette[index];
        ++x;
    };
    while (y < layout.height) {
        const int count = in.UInt8();
        const std::uint8_t value = in.UInt8();
        if (!in.Ok())
            return {};
        if (count > 0) {
            // At depth 4 the byte holds two indices that alternate: a count of 5 with 0x1A gives
            // 1, A, 1, A, 1. At depth 8 the same index repeats.
            for (int i = 0; i < count; ++i)
                put(IndexAt(&value, i % (8 / layout.depth), layout.depth));
        }
        else if (value == END_OF_ROW) {
            x = 0;
            ++y;
        }
        else if (value == END_OF_PICTURE) {
            break;
        }
        else if (value == JUMP) {
            x += in.UInt8();
            y += in.UInt8();
        }
        else {
            // Three or more literal indices, padded to 16 bits: five of them take 4 bytes at depth
            // 4 and 6 bytes at depth 8.
            const ByteView literal = in.Block((static_cast<std::size_t>(value) * layout.depth + 15) / 16 * 2);
            for (int i = 0; in.Ok() && i < value; ++i)
                put(IndexAt(literal.data(), i, layout.depth));
        }
    }
    return picture;
}

Bytes StartDib(const Picture& picture, int depth, std::span<const Pixel> palette)
{
    // An 8-bit DIB gets a full table of 256 entries; PadTo below fills up what a shorter palette
    // leaves.
    const auto colours = static_cast<std::uint32_t>(depth == 8 ? image::PALETTE_SIZE : 0);
    ByteWriter out;
    out.UInt32(INFO_HEADER_SIZE);
    out.Int32(picture.width);
    out.Int32(picture.height);
    out.UInt16(1); // planes
    out.UInt16(static_cast<std::uint16_t>(depth));
    out.UInt32(PLAIN);
    out.UInt32(static_cast<std::uint32_t>(StrideOf(picture.width, depth) * picture.height));
    out.Fill(2 * sizeof(std::uint32_t)); // resolution
    out.UInt32(colours);
    out.UInt32(colours);
    // The fourth byte of a table entry is reserved, so the alpha is cleared.
    for (const Pixel colour : palette)
        out.UInt32(colour & ~PIXEL_BLACK);
    out.PadTo(INFO_HEADER_SIZE + colours * sizeof(Pixel));
    return out.Take();
}

// `writeRow(y, bytes)` fills one stored row.
template <class WriteRow>
Bytes BuildDib(const Picture& picture, int depth, std::span<const Pixel> palette, WriteRow writeRow)
{
    Bytes dib = StartDib(picture, depth, palette);
    const std::size_t start = dib.size();
    const std::size_t stride = StrideOf(picture.width, depth);
    dib.resize(start + stride * picture.height);
    // The positive height in the header means bottom-up, so row 0 goes to the end of the block.
    for (int y = 0; y < picture.height; ++y)
        writeRow(y, dib.data() + start + stride * (picture.height - 1 - y));
    return dib;
}

} // namespace

std::optional<DibLayout> MeasureDib(ByteView dib)
{
    const std::optional<DibLayout> layout = ReadHeader(dib);
    return layout && layout->TotalSize() <= dib.size() ? layout : std::nullopt;
}

bool IsBmpFile(ByteView block)
{
    // A packed DIB cannot pass for a file here: it starts with its header size, and the accepted
    // sizes end at 124.
    return block.size() > BMP_FILE_HEADER_SIZE && ByteReader{block}.UInt16() == BMP_SIGNATURE;
}

Picture DecodeDib(ByteView dibOrBmpFile)
{
    const bool file = IsBmpFile(dibOrBmpFile);
    // Layout offsets count from the DIB header in both cases, so the file header is cut off before
    // they are used.
    const ByteView dib = dibOrBmpFile.subspan(file ? BMP_FILE_HEADER_SIZE : 0);
    const std::optional<DibLayout> layout = file ? MeasureFile(dibOrBmpFile) : MeasureDib(dib);
    if (!layout)
        return {};
    const Palette palette = ReadPalette(dib, *layout);
    const ByteView pixels = dib.subspan(layout->pixelOffset, layout->pixelSize);
    if (HasRuns(*layout))
        return DecodeRuns(pixels, *layout, palette);

    const Masks masks = ReadMasks(dib, *layout);
    Picture picture(layout->width, layout->height);
    for (int y = 0; y < picture.height; ++y)
        DecodeRow(pixels.data() + layout->stride * y, std::span(picture.Row(RowOf(*layout, y)), picture.width),
                  layout->depth, palette, masks);
    // Many 32-bit DIBs leave the alpha byte at zero, and the other depths may have no alpha at
    // all; without this such pictures would be invisible.
    AssumeOpaqueWithoutAlpha(picture);
    return picture;
}

Bytes EncodeDib(const Picture& picture, int depth)
{
    if (picture.Empty())
        return {};
    const auto width = static_cast<std::size_t>(picture.width);
    if (depth == 32)
        return BuildDib(picture, depth, {},
                        [&](int y, std::uint8_t* out) { std::memcpy(out, picture.Row(y), width * sizeof(Pixel)); });

    Picture flat = picture;
    Flatten(flat, PIXEL_BLACK);
    if (depth == 24)
        return BuildDib(flat, depth, {}, [&](int y, std::uint8_t* out) {
            // The low three bytes of a Pixel lie in memory as blue, green, red, the order that a
            // 24-bit row needs.
            for (std::size_t x = 0; x < width; ++x)
                std::memcpy(out + 3 * x, flat.Row(y) + x, 3);
        });
    if (depth != 8)
        return {};
    const image::IndexedPicture indexed = image::Quantise(flat);
    return BuildDib(flat, depth, indexed.palette,
                    [&](int y, std::uint8_t* out) { std::memcpy(out, indexed.indices.data() + width * y, width); });
}

Bytes DibToBmpFile(ByteView dib)
{
    const std::optional<DibLayout> layout = MeasureDib(dib);
    if (!layout)
        return {};
    ByteWriter out;
    out.UInt16(BMP_SIGNATURE);
    out.UInt32(static_cast<std::uint32_t>(BMP_FILE_HEADER_SIZE + layout->TotalSize()));
    // Fills the reserved bytes between the file size and the pixel offset.
    out.PadTo(FILE_PIXEL_OFFSET_AT);
    out.UInt32(static_cast<std::uint32_t>(BMP_FILE_HEADER_SIZE + layout->pixelOffset));
    // Bytes beyond the measured size are dropped, so the block agrees with the file size written
    // above.
    out.Block(dib.first(layout->TotalSize()));
    return out.Take();
}
