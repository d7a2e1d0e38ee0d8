/*
 * Tests the catalogue of stored pictures against a real folder that holds an index and one .PXS
 * file per picture. The fixture starts with pictures 1 to 3, each drawn from its own number, so a
 * mixed-up file is noticed. Tests then edit, damage or interrupt the store, reopen it and compare
 * index and files. The last one lets a second process write to the folder and kills it at work.
 */
#include "platform/store/catalog/Catalog.h"

#include "platform/base/Files.h"
#include "platform/base/Handles.h"
#include "platform/image/Dib.h"
#include "platform/image/PictureFile.h"
#include "tests/platform/store/TestPictures.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <ranges>

namespace {

using store::Catalog;
using Numbers = std::vector<int>;

Numbers NumbersOf(const Catalog& catalog)
{
    const auto numbers = catalog.All() | std::views::keys;
    return {numbers.begin(), numbers.end()};
}

class StoreCatalog : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(catalog.Open(folder.Path()));
        for (int number = 1; number <= 3; ++number)
            ASSERT_EQ(AddNext(catalog), number);
    }

    // Drops what is held in memory, so later checks see what reached the disk. Some tests have
    // closed the catalogue already, so a second Close has to be harmless.
    void Reopen()
    {
        catalog.Close();
        ASSERT_TRUE(catalog.Open(folder.Path()));
    }

    void ExpectWhole()
    {
        for (const int number : NumbersOf(catalog)) {
            EXPECT_TRUE(ReadPictureFile(catalog.PictureFile(number)) == TestPicture(number)) << number;
            EXPECT_EQ(DecodeDib(catalog.Thumbnail(number)).width, STORE_THUMBNAIL_WIDTH) << number;
        }
        // Equal counts rule out picture files without an entry; the loop has already read a file
        // for each entry.
        EXPECT_EQ(ListFiles(folder.Path(), "*.PXS").size(), catalog.All().size());
    }

    // Declared before the catalogue and so destroyed after it, when the catalogue no longer uses
    // the folder.
    ScratchFolder folder;
    Catalog catalog;
};

TEST_F(StoreCatalog, KeepsPicturesAndDescriptionsAndNeverReusesANumber)
{
    StoreImageRecord edited = *catalog.Find(2);
    edited.folio = 7;
    edited.title = "Caf\xE9";
    edited.keywords = "one \"two three\"";
    edited.memo = "first\r\nsecond";
    edited.transition = {.transition = 5, .pattern = 3, .size = 2, .frames = 17, .speed = 1.5, .speedMode = true};
    ASSERT_TRUE(catalog.Update(edited));
    ASSERT_TRUE(catalog.Remove(Numbers{3}));
    Reopen();

    EXPECT_TRUE(*catalog.Find(2) == edited);
    // Number 3 was the highest and is gone, yet the next is 4: the last number given out is
    // remembered across the reopening, not worked out from the pictures left.
    EXPECT_EQ(AddNext(catalog), 4);
    EXPECT_EQ(NumbersOf(catalog), (Numbers{1, 2, 4}));
    ExpectWhole();
}

TEST_F(StoreCatalog, PicturesFromOneSourceHaveStorePathsOfTheirOwn)
{
    EXPECT_EQ(catalog.FindByStorePath(ToUpper(catalog.Find(1)->path)), catalog.Find(1));
    EXPECT_EQ(catalog.FindByStorePath(catalog.Find(2)->path), catalog.Find(2));
    // All three came from this path; the newest one answers for it.
    EXPECT_EQ(catalog.FindBySource("c:\\pictures\\SAME.bmp"), catalog.Find(3));
    // A job from another machine must not get whichever picture has that number here.
    EXPECT_EQ(catalog.FindByStorePath("store:1\\C:\\Pictures\\Other.bmp"), nullptr);
}

TEST_F(StoreCatalog, RefusesAnEmptyPictureAndAPathThatNoEventCouldHold)
{
    StoreImageRecord image;
    EXPECT_EQ(catalog.Add(image, {}), 0);
    // One character beyond the longest path accepted. A refusal returns 0 and uses up neither a
    // file nor an entry.
    image.path.assign(Catalog::MAX_SOURCE_PATH + 1, 'a');
    EXPECT_EQ(catalog.Add(image, TestPicture(4)), 0);
    EXPECT_EQ(NumbersOf(catalog), (Numbers{1, 2, 3}));
    ExpectWhole();
}

TEST_F(StoreCatalog, TidyingFinishesAnInterruptedAdditionAndDeletion)
{
    // A file without an entry is an addition cut short, and an entry without a file is a deletion
    // cut short. Tidying completes both: 4 is taken in and 2 is dropped.
    ASSERT_TRUE(WritePictureFile(catalog.PictureFile(4), TestPicture(4)));
    ASSERT_TRUE(DeleteFile(catalog.PictureFile(2).c_str()));
    Reopen();
    catalog.Tidy();
    // Shows that the tidied state was stored and not just held in memory.
    Reopen();

    EXPECT_EQ(NumbersOf(catalog), (Numbers{1, 3, 4}));
    ExpectWhole();
}

TEST_F(StoreCatalog, ARuinedIndexIsKeptAsideAndBuiltAgainFromThePictures)
{
    catalog.Close();
    ASSERT_TRUE(WriteWholeFile(folder.File("INDEX.DAT"), AsBytes(std::string(5000, 'x'))));
    Reopen();

    EXPECT_EQ(NumbersOf(catalog), (Numbers{1, 2, 3}));
    EXPECT_EQ(ListFiles(folder.Path(), "*.BAD").size(), 1U);
    EXPECT_EQ(AddNext(catalog), 4);
    ExpectWhole();
}

TEST_F(StoreCatalog, PicturesThatAKilledImportLeftAreClearedAndNoOtherFile)
{
    catalog.Close();
    const Bytes bytes = CopyBytes(AsBytes("a picture on its way"));
    // Names of unfinished pictures: eight digits, perhaps a counter, then .NEW in either case.
    const std::vector<std::string> unfinished{"00000004.NEW", "00000004.1.NEW", "00000012.23.new"};
    // Near misses that must survive, such as nine digits, a letter in the number, number zero or a
    // counter with a leading zero.
    const std::vector<std::string> others{"NOTES.NEW",     "4.NEW",           "0000004A.NEW",
                                          "00000000.NEW",  "00000004.01.NEW", "00000004.NEW.TXT",
                                          "000000004.NEW", "00000004.X.NEW",  "00000004.PXS.NEW"};
    for (const auto& names : {unfinished, others}) {
        for (const std::string& name : names)
            ASSERT_TRUE(WriteWholeFile(folder.File(name), bytes));
    }
    Reopen();

    for (const std::string& name : unfinished)
        EXPECT_FALSE(FileExists(folder.File(name))) << name;
    for (const std::string& name : others)
        EXPECT_EQ(ReadWholeFile(folder.File(name)), bytes) << name;
    EXPECT_EQ(AddNext(catalog), 4);
    ExpectWhole();
}

TEST_F(StoreCatalog, IsWholeAfterAKill)
{
    for (int round = 0; round < 4; ++round) {
        // The other process removes even numbers again, so the awaited one must be odd. With 3 as
        // the last number, (3 + 3) | 1 is 7; once the file of 9 exists, the addition of 7 is
        // complete.
        const int kept = (catalog.Header().lastNumber + 3) | 1;
        const std::string laterFile = catalog.PictureFile(kept + 2);
        catalog.Close();
        // CreateProcess wants a writable command line, hence a string and its data(). The quotes
        // keep paths with spaces together.
        std::string command = '"' + JoinPath(ProgramFolder(), "store_victim.exe") + "\" \"" + folder.Path() + '"';
        STARTUPINFO startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        ASSERT_TRUE(
            CreateProcess(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started));
        const UniqueHandle victim{started.hProcess};
        const UniqueHandle thread{started.hThread};
        // A timeout means that the process is still running. The wait grows from 1 to 10 ms over
        // the rounds, which varies the moment of the kill.
        while (!FileExists(laterFile))
            ASSERT_EQ(WaitForSingleObject(victim.get(), 1 + 3 * round), DWORD{WAIT_TIMEOUT});
        TerminateProcess(victim.get(), 1);
        // TerminateProcess returns before the process is gone, and its files may stay open until
        // then.
        WaitForSingleObject(victim.get(), INFINITE);

        Reopen();
        EXPECT_EQ(ListFiles(folder.Path(), "*.NEW"), std::vector<std::string>{});
        catalog.Tidy();
        ASSERT_TRUE(catalog.Find(kept));
        EXPECT_EQ(catalog.Find(kept)->fileName, "Same.bmp");
        ExpectWhole();
    }
}

} // namespace
