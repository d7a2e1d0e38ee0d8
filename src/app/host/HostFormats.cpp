/*
 * Converts titles between HostTitle and the byte layouts shared with a host editor: request
 * blocks, replies and title files. A title has the same header and parts in all three, so
 * ReadTitle serves both requests and files, and WriteTitleData makes the bytes that WriteHostReply
 * and WriteTitleFile wrap. Readers return views into the caller's block, which must outlive them;
 * only backgrounds are copied, into a Picture. Bad input gives an empty result. SplitFileList
 * stands apart and only cuts text.
 */
#include "app/host/HostFormats.h"

#include "platform/image/PictureOps.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t REQUEST_MAGIC = 0xF0F0AECB;
constexpr std::uint32_t REPLY_MAGIC = 0xF7F5AECB;

constexpr std::size_t WORD_SIZE = 4;
constexpr std::size_t KESTO_TABLE_OFFSET = 116;
constexpr std::size_t REQUEST_TABLE_OFFSET = 628;
constexpr std::size_t REPLY_TABLE_OFFSET = 92;
constexpr std::size_t TABLE_ENTRY_SIZE = 12;
constexpr std::uint32_t TITLE_HEADER_SIZE = 32;
constexpr std::uint32_t PICTURE_HEADER_SIZE = 24;
constexpr std::size_t TITLE_FILE_VALUES_OFFSET = 12;
constexpr std::size_t TITLE_FILE_HEADER_SIZE = 144;

constexpr std::uint32_t HAS_BLOCK_1 = 2;
constexpr std::uint32_t HAS_BLOCK_2 = 4;

constexpr std::uint32_t LONGEST_SIDE = 4096;
constexpr std::size_t LONGEST_ATOM = 255;

// An oversized side becomes 0 rather than being clamped: 4096 passes, 4097 counts as not given.
int UsableSide(std::uint32_t side)
{
    return side <= LONGEST_SIDE ? static_cast<int>(side) : 0;
}

int UsableDepth(std::uint32_t depth)
{
    return depth == 8 || depth == 24 || depth == 32 ? static_cast<int>(depth) : 0;
}

std::uint32_t SizeWord(std::size_t size)
{
    return static_cast<std::uint32_t>(size);
}

// The record must hold at least WORD_SIZE bytes; the callers check that first.
std::uint32_t LastWord(ByteView record)
{
    return ByteReader{record.last(WORD_SIZE)}.UInt32();
}

/// Moves the block at the record's end, which its size follows, into `block`.
bool TakeAppendedBlock(ByteView& record, ByteView& block)
{
    // The size is compared with what is left before the size word, so the subtraction below can't
    // wrap. A record of 100 bytes ending in the word 20 gives bytes 76 to 95 as the block and
    // keeps the first 76.
    if (record.size() < WORD_SIZE || LastWord(record) > record.size() - WORD_SIZE)
        return false;
    const std::size_t size = LastWord(record);
    const std::size_t start = record.size() - WORD_SIZE - size;
    block = record.subspan(start, size);
    record = record.first(start);
    return true;
}

// Blocks come off in the reverse of the order in which WriteTitleData appends them: block 2 lies
// last, so it must go first. What remains is the bare layout.
bool SplitRecord(HostTitle& title, std::uint32_t flags)
{
    ByteView& record = title.layout;
    // Hosts may pass the flags along with a record that has lost its appended blocks.
    if (record.size() < WORD_SIZE || LastWord(record) >= record.size())
        return true;
    return (!(flags & HAS_BLOCK_2) || TakeAppendedBlock(record, title.block2)) &&
           (!(flags & HAS_BLOCK_1) || TakeAppendedBlock(record, title.block1));
}

// Reads the eight header words, then the parts in their written order. The type and the size of
// the still are skipped, so a title that was read has type 0 and no still.
std::optional<HostTitle> ReadTitle(ByteReader& in, bool withName)
{
    HostTitle title;
    in.Skip(WORD_SIZE);
    title.itemId = in.UInt32();
    const std::uint32_t flags = in.UInt32();
    const std::uint32_t recordSize = in.UInt32();
    in.Skip(WORD_SIZE);
    const std::uint32_t pictureSize = in.UInt32();
    const std::uint32_t nameSize = in.UInt32();
    in.Skip(WORD_SIZE);

    title.layout = in.Block(recordSize);
    title.picture = in.Block(pictureSize);
    if (withName) {
        const std::string_view text = AsText(in.Block(nameSize));
        // The stored size counts the closing NUL, which must not end up in the name; a name
        // without one is taken whole.
        title.name = text.substr(0, text.find('\0'));
    }
    if (!in.Ok() || !SplitRecord(title, flags))
        return std::nullopt;
    return title;
}

// All three words are read even when an offset is unusable, so that the table stands at the next
// entry. Offsets count from the start of the block, and 0 means that the part is absent. An
// unsound title leaves only its own entry without one; the request still stands.
HostRequestEntry ReadEntry(ByteReader& table, ByteView block)
{
    const std::uint32_t dataOffset = table.UInt32();
    const std::uint32_t backgroundOffset = table.UInt32();
    const std::uint32_t backgroundSize = table.UInt32();

    HostRequestEntry entry;
    if (dataOffset != 0 && dataOffset < block.size())
        entry.title = ReadTitleData(block.subspan(dataOffset));
    if (backgroundOffset != 0 && backgroundOffset < block.size())
        entry.background = ByteReader{block.subspan(backgroundOffset)}.Block(backgroundSize);
    return entry;
}

/// Rows without padding, of three or four bytes a pixel.
Picture ReadPixels(ByteView data, int width, int height, std::size_t pixelSize, bool bottomUp)
{
    const std::size_t stride = width * pixelSize;
    if (!IsSanePictureSize(width, height) || data.size() < stride * height)
        return {};
    // Three-byte pixels overwrite only part of each Pixel; the rest keeps its value from
    // PIXEL_BLACK.
    Picture picture{width, height, PIXEL_BLACK};
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* const row = data.data() + stride * (bottomUp ? height - 1 - y : y);
        for (int x = 0; x < width; ++x)
            std::memcpy(&picture.At(x, y), row + x * pixelSize, pixelSize);
    }
    AssumeOpaqueWithoutAlpha(picture);
    return picture;
}

/// Nothing when the data does not begin with a picture header.
std::optional<Picture> ReadPictureWithHeader(ByteView data)
{
    // A sound header with too few pixels behind it gives an empty picture, not nullopt.
    // ReadHostBackground therefore doesn't go on to take the header for raw pixels.
    ByteReader in{data};
    if (in.UInt32() != PICTURE_HEADER_SIZE || in.UInt32() != REPLY_MAGIC || in.UInt32() != REQUEST_MAGIC)
        return std::nullopt;
    const auto width = static_cast<std::uint16_t>(in.UInt32());
    const auto height = static_cast<std::uint16_t>(in.UInt32());
    in.Skip(WORD_SIZE);
    return ReadPixels(in.Rest(), width, height, sizeof(Pixel), false);
}

// The size goes behind the block, so that a reader can peel blocks off the end without knowing the
// layout's length. An empty block writes nothing, and its flag stays clear.
void AppendBlock(ByteWriter& record, ByteView block)
{
    if (block.empty())
        return;
    record.Block(block);
    record.UInt32(SizeWord(block.size()));
}

} // namespace

std::optional<HostRequestBlock> ReadHostRequest(ByteView block, OemState mode, int titleLimit)
{
    ByteReader in{block};
    if (in.UInt32() != REQUEST_MAGIC)
        return std::nullopt;
    const std::uint32_t count = in.UInt32();
    HostRequestBlock request;
    request.thumbWidth = UsableSide(in.UInt32());
    request.thumbHeight = UsableSide(in.UInt32());
    request.frameWidth = UsableSide(in.UInt32());
    request.frameHeight = UsableSide(in.UInt32());
    in.Skip(WORD_SIZE);
    request.thumbDepth = UsableDepth(in.UInt32());

    // The modes differ only in where the table begins; the words before it are the same.
    in.Seek(mode == OEM_KESTO ? KESTO_TABLE_OFFSET : REQUEST_TABLE_OFFSET);
    // The count is checked before any entry is read. With 100 bytes left there is room for 8
    // entries of 12 bytes, so a count of 9 refuses the whole request.
    if (!in.Ok() || count > static_cast<std::uint32_t>(titleLimit) || count > in.Remaining() / TABLE_ENTRY_SIZE)
        return std::nullopt;
    for (std::uint32_t n = 0; n < count; ++n)
        request.entries.push_back(ReadEntry(in, block));
    return request;
}

Picture ReadHostBackground(ByteView data, OemState mode, int width, int height)
{
    constexpr std::size_t RGB_SIZE = 3;
    const bool windowsOrder = mode == OEM_GASTREL || mode >= OEM_VELKIN;
    if (windowsOrder) {
        if (const std::optional<Picture> picture = ReadPictureWithHeader(data))
            return picture->Empty() ? Picture{} : ScalePicture(*picture, width, height);
    }
    // Raw data doesn't tell its pixel size, so its length decides. At 10 by 10, 400 bytes or more
    // are read as four-byte pixels, 300 to 399 as three-byte ones, and less gives an empty
    // picture.
    if (data.size() < sizeof(Pixel) * width * height)
        return ReadPixels(data, width, height, RGB_SIZE, mode == OEM_GASTREL);
    return ReadPixels(data, width, height, sizeof(Pixel), windowsOrder);
}

// The record size in the header covers the appended blocks and their size words: a layout of 100
// bytes with a block 1 of 20 counts as 124. The header must stay at eight words, the 32 bytes that
// its first word states.
Bytes WriteTitleData(const HostTitle& title)
{
    ByteWriter record;
    record.Block(title.layout);
    AppendBlock(record, title.block1);
    AppendBlock(record, title.block2);
    const std::size_t nameSize = title.name.empty() ? 0 : title.name.size() + 1;

    ByteWriter out;
    out.UInt32(TITLE_HEADER_SIZE);
    out.UInt32(title.itemId);
    out.UInt32((title.block1.empty() ? 0 : HAS_BLOCK_1) | (title.block2.empty() ? 0 : HAS_BLOCK_2));
    out.UInt32(SizeWord(record.Size()));
    out.Int32(title.type);
    out.UInt32(SizeWord(title.picture.size()));
    out.UInt32(SizeWord(nameSize));
    out.UInt32(SizeWord(title.still.size()));
    out.Block(record.Data());
    out.Block(title.picture);
    if (nameSize != 0)
        out.Text(title.name, nameSize);
    out.Block(title.still);
    return out.Take();
}

std::optional<HostTitle> ReadTitleData(ByteView data)
{
    ByteReader in{data};
    return ReadTitle(in, true);
}

Bytes WriteHostReply(const std::vector<Bytes>& titles)
{
    ByteWriter out;
    out.UInt32(REPLY_MAGIC);
    out.UInt32(SizeWord(titles.size()));
    // Reserves the whole table first, since an offset is known only once the titles before it are
    // written. For two titles the data begins at 92 + 24 = 116; if the first takes 200 bytes, the
    // second entry gets 316.
    out.PadTo(REPLY_TABLE_OFFSET + titles.size() * TABLE_ENTRY_SIZE);
    for (std::size_t n = 0; n < titles.size(); ++n) {
        out.PatchUInt32(REPLY_TABLE_OFFSET + n * TABLE_ENTRY_SIZE, SizeWord(out.Size()));
        out.Block(titles[n]);
    }
    return out.Take();
}

// The title data must begin with the header from WriteTitleData, because ReadTitleFile expects it
// right at TITLE_FILE_HEADER_SIZE.
Bytes WriteTitleFile(const TitleFileHeader& header, ByteView titleData)
{
    ByteWriter out;
    out.UInt32(REPLY_MAGIC);
    out.PadTo(TITLE_FILE_VALUES_OFFSET);
    out.UInt32(header.frames);
    out.Int32(header.crawlPosition);
    out.Int32(header.type);
    out.PadTo(TITLE_FILE_HEADER_SIZE);
    out.Block(titleData);
    return out.Take();
}

std::optional<HostTitle> ReadTitleFile(ByteView file)
{
    ByteReader in{file};
    if (in.UInt32() != REPLY_MAGIC)
        return std::nullopt;
    // Jumps over the frames, crawl position and type, which are not read back.
    in.Seek(TITLE_FILE_HEADER_SIZE);
    return ReadTitle(in, false);
}

std::vector<std::string> SplitFileList(std::string_view list)
{
    std::vector<std::string> chunks;
    while (!list.empty()) {
        const std::string_view name = list.substr(0, list.find(','));
        // Taken off before the checks, so that a skipped name can't stall the loop. The last name
        // has no comma behind it, hence the minimum.
        list.remove_prefix(std::min(name.size() + 1, list.size()));
        if (name.empty() || name.size() > LONGEST_ATOM)
            continue;
        // Strictly less leaves room for the comma: 200 characters and a name of 54 join to exactly
        // 255, while a name of 55 starts a new chunk.
        if (!chunks.empty() && chunks.back().size() + name.size() < LONGEST_ATOM)
            chunks.back().append(",").append(name);
        else
            chunks.emplace_back(name);
    }
    return chunks;
}
