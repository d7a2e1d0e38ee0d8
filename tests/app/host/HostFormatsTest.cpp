/*
 * Checks the readers of the binary blocks that a host editor passes: title records, background
 * pictures and requests, and also the cutting of a file list. Words builds the blocks from 32-bit
 * words, with raw bytes after them where needed, and each test hands them to one reader. Input
 * that is cut short or contradicts itself must give an empty result.
 */
#include "app/host/HostFormats.h"

#include <gtest/gtest.h>

namespace {

Bytes Words(std::initializer_list<std::uint32_t> words, std::string_view rest = {})
{
    ByteWriter out;
    for (const std::uint32_t word : words)
        out.UInt32(word);
    out.Block(AsBytes(rest));
    return out.Take();
}

// The length as a word with its low byte first. The braces make a string of four characters, in
// which the zeros count.
std::string SizeWord(char size)
{
    return {size, 0, 0, 0};
}

TEST(HostFormats, ARecordIsSplitFromItsEndByItsFlags)
{
    // Each length stands behind its block, so a record is taken apart from its end. In the first
    // row the last word, 2, cuts off "xy", the word before it, 4, cuts off "anim", and "page" is
    // left. Flag 4 stands for the last block and flag 2 for the one before it. A length of 5 with
    // only four bytes in front is refused, but a last word of 8, the size of that whole record,
    // leaves it uncut.
    const struct {
        std::uint32_t flags;
        std::string record;
        std::string parts;
    } cases[] = {
        {6,
         "page"
         "anim" +
             SizeWord(4) + "xy" + SizeWord(2),
         "page|anim|xy"},
        {2,
         "page"
         "anim" +
             SizeWord(4),
         "page|anim|"},
        {4,
         "page"
         "xy" +
             SizeWord(2),
         "page||xy"},
        {0, "page" + SizeWord(2), "page" + SizeWord(2) + "||"},
        {6, "page" + SizeWord(8), "page" + SizeWord(8) + "||"},
        {6, "pa", "pa||"},
        {4, "page" + SizeWord(5), "unsound"},
        {6, "page" + SizeWord(9) + "xy" + SizeWord(2), "unsound"},
        {6, "xy" + SizeWord(2), "unsound"},
    };
    for (const auto& [flags, record, parts] : cases) {
        // The header is eight words, 32 bytes; the flags are its third word and the record's size
        // its fourth.
        const Bytes data = Words({32, 1, flags, static_cast<std::uint32_t>(record.size()), 0, 0, 0, 0}, record);
        const std::optional<HostTitle> title = ReadTitleData(data);
        const auto text = [](ByteView part) { return std::string{AsText(part)}; };
        EXPECT_EQ(title ? text(title->layout) + "|" + text(title->block1) + "|" + text(title->block2) : "unsound",
                  parts);
    }
}

TEST(HostFormats, EachModeHasItsOwnOrderOfRows)
{
    // The picture is one pixel wide and two high, so each pixel is a row and a turned picture
    // shows as swapped pixels. The same call reads three or four bytes a pixel, 6 or 8 in all.
    constexpr Pixel FIRST = 0xFF030201, LAST = 0xFF060504;
    const Bytes rgb{1, 2, 3, 4, 5, 6};
    const Bytes rgba = Words({FIRST, LAST});
    const std::vector<Pixel> kept{FIRST, LAST}, turned{LAST, FIRST};
    for (const OemState mode :
         {OEM_KESTO, OEM_GASTREL, OEM_HOSTED, OEM_VELKIN, OEM_SOLVARD, OEM_BRONTEL, OEM_VELKIN_FILES}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(ReadHostBackground(rgb, mode, 1, 2).pixels, mode == OEM_GASTREL ? turned : kept);
        EXPECT_EQ(ReadHostBackground(rgba, mode, 1, 2).pixels, mode == OEM_KESTO || mode == OEM_HOSTED ? kept : turned);
        EXPECT_TRUE(ReadHostBackground(ByteView{rgb}.first(5), mode, 1, 2).Empty());
    }
}

TEST(HostFormats, APictureWithAHeaderIsScaledUpUnlessItIsCut)
{
    // Six words, 24 bytes, precede two pixels. The low half of 0xABCD0002 gives a width of 2 and
    // the next word a height of 1, which makes 32 bytes in all; with 31 the last pixel is cut.
    const Bytes small = Words({24, 0xF7F5AECB, 0xF0F0AECB, 0xABCD0002, 1, 0, 0x102030, 0x102030});
    EXPECT_EQ(ReadHostBackground(small, OEM_BRONTEL, 8, 6), Picture(8, 6, 0xFF102030));
    EXPECT_TRUE(ReadHostBackground(ByteView{small}.first(31), OEM_BRONTEL, 2, 2).Empty());
    EXPECT_TRUE(ReadHostBackground(Words({24, 0xF7F5AECB, 0xF0F0AECB, 0xFFFF, 0xFFFF, 0}), OEM_BRONTEL, 1, 1).Empty());
}

TEST(HostFormats, ARequestCountsOnlyWhatItsBlockHolds)
{
    // The table begins at byte 116, with three words for each entry.
    const auto request = [](std::uint32_t magic, std::uint32_t count, std::initializer_list<std::uint32_t> table) {
        Bytes block = Words({magic, count, 80, 0xFFFFFFFF, 0x10000, 480, 0, 7});
        block.resize(116);
        std::ranges::copy(Words(table), std::back_inserter(block));
        return block;
    };
    EXPECT_FALSE(ReadHostRequest(request(0xF7F5AECB, 1, {0, 0, 0}), OEM_KESTO, 10));
    EXPECT_FALSE(ReadHostRequest(request(0xF0F0AECB, 2, {0, 0, 0}), OEM_KESTO, 10));
    EXPECT_FALSE(ReadHostRequest(request(0xF0F0AECB, 2, {0, 0, 0, 0, 0, 0}), OEM_KESTO, 1));

    // The block is 116 + 24 = 140 bytes long. The second background starts at 100 and takes 40,
    // which just fits. The first has the size 0xFFFFFFA0: added to 100 in 32 bits it would wrap to
    // 4 and seem to fit, so it must come out empty.
    const Bytes block = request(0xF0F0AECB, 2, {0xFFFFFFF0, 100, 0xFFFFFFA0, 120, 100, 40});
    const HostRequestBlock read = ReadHostRequest(block, OEM_KESTO, 10).value();
    EXPECT_EQ(std::tuple(read.thumbWidth, read.thumbHeight, read.thumbDepth, read.frameWidth, read.frameHeight),
              std::tuple(80, 0, 0, 0, 480));
    EXPECT_FALSE(read.entries.at(0).title || read.entries.at(1).title);
    EXPECT_EQ(read.entries[0].background.size(), 0U);
    EXPECT_EQ(read.entries[1].background.size(), 40U);
}

TEST(HostFormats, AFileListIsCutBetweenNames)
{
    const std::string a(127, 'a'), b(127, 'b'), c(128, 'c'), tooLong(256, 'x');
    using Chunks = std::vector<std::string>;
    // A chunk holds up to 255 characters: 127 + 1 + 127 fits, but 127 + 1 + 128 starts a new one.
    // A name of 256 is dropped, as are empty names.
    EXPECT_EQ(SplitFileList(a + "," + b), Chunks{a + "," + b});
    EXPECT_EQ(SplitFileList(a + "," + c + ",d"), (Chunks{a, c + ",d"}));
    EXPECT_EQ(SplitFileList(tooLong + ",d,,e,"), Chunks{"d,e"});
}

} // namespace
