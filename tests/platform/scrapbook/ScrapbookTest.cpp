/*
 * Tests the scrapbook at two levels: an Album on a file of its own, and the SB_ calls that hold
 * temporary entries under generated names. Album contents are checked through a second Album on
 * the same file, after the first is destroyed.
 */
#include "platform/image/Dib.h"
#include "platform/scrapbook/Album.h"
#include "platform/scrapbook/Scrapbook.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

using scrapbook::Album;

ScrapbookRecord MakeRecord(int kind, Pixel colour, Bytes data = {})
{
    ScrapbookRecord record;
    record.kind = kind;
    record.data = std::move(data);
    record.image = EncodeDib(Picture{8, 6, colour}, 32);
    return record;
}

TEST(Album, KeepsWhatWasAddedAndNotRemoved)
{
    const ScratchFolder folder;
    const ScrapbookRecord page = MakeRecord(SCRAP_PAGE, PIXEL_WHITE, {1, 2, 3});
    // The fourth component, 128, has to survive storage too, as the encoded images are compared
    // whole.
    const ScrapbookRecord keyed = MakeRecord(SCRAP_PICTURE, MakePixel(200, 0, 0, 128));
    {
        Album album{folder.File("BOOK.DAT")};
        ASSERT_TRUE(album.Add(MakeRecord(SCRAP_PICTURE, PIXEL_BLACK)));
        ASSERT_TRUE(album.Add(page));
        // Later entries move down: the page goes from index 1 to 0, and the keyed picture then
        // lands at 1.
        ASSERT_TRUE(album.Remove(0));
        ASSERT_TRUE(album.Add(keyed));
        EXPECT_FALSE(album.Add(MakeRecord(SCRAP_PAGE, PIXEL_WHITE))) << "a page without a layout";
    }
    const Album album{folder.File("BOOK.DAT")};
    ASSERT_EQ(album.Entries().size(), 2U);
    EXPECT_EQ(album.Read(0).value().kind, SCRAP_PAGE);
    EXPECT_EQ(album.Read(0).value().data, page.data);
    EXPECT_EQ(album.Read(1).value().image, keyed.image);
    EXPECT_FALSE(album.Read(2));
}

TEST(Album, ADamagedFileIsSetAsideAndTheBookWorksAgain)
{
    const ScratchFolder folder;
    ASSERT_TRUE(WriteWholeFile(folder.File("BOOK.DAT"), Bytes(5000, 'x')));
    Album album{folder.File("BOOK.DAT")};
    EXPECT_TRUE(album.Add(MakeRecord(SCRAP_PICTURE, PIXEL_WHITE)));
    // The unreadable file is renamed, not overwritten, and the addition goes to a new book.
    EXPECT_TRUE(FileExists(folder.File("BOOK.BAD")));
}

TEST(TemporaryEntries, OnlyThoseThatAPageUsedOutlastASave)
{
    const ScrapbookRecord picture = MakeRecord(SCRAP_PICTURE, PIXEL_WHITE);
    const std::string used = SB_GetTmpName(SCRAP_PICTURE);
    const std::string unused = SB_GetTmpName(SCRAP_PICTURE);
    ASSERT_TRUE(SB_AddTmp(used, SCRAP_PICTURE, &picture));
    // Tags the entries present at this moment, so the order matters: the second picture is added
    // afterwards and is dropped by the save.
    SB_TagAsUsed();
    ASSERT_TRUE(SB_AddTmp(unused, SCRAP_PICTURE, &picture));
    SB_TagAsSaved();

    EXPECT_EQ(SB_GetTmp(ToUpper(used)).value().image, picture.image);
    // Fetching the data alone still finds the entry but leaves its image empty.
    EXPECT_TRUE(SB_GetTmp(used, SCRAP_FETCH_DATA).value().image.empty());
    EXPECT_FALSE(SB_GetTmp(unused));
    // A saved job still knows its pictures by these names.
    EXPECT_TRUE(SB_InScrapBook(unused));
    EXPECT_EQ(SB_GetType(unused), SCRAP_PICTURE);
}

} // namespace
