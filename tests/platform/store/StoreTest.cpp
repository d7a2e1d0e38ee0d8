// The store through its public entries, without any of its windows.
#include "platform/store/Store.h"

#include "platform/base/Files.h"
#include "platform/image/Dib.h"
#include "platform/image/PictureFile.h"
#include "platform/image/PictureLoader.h"
#include "platform/store/browser/Browser.h"
#include "tests/platform/store/TestPictures.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

using Numbers = std::vector<int>;

// Steps from number to number in the order on view, so the result reflects sorting, folio and
// search together.
Numbers OnView()
{
    Numbers numbers;
    for (auto image = StoreGetFirst(); image; image = StoreGetNext(image->number))
        numbers.push_back(image->number);
    return numbers;
}

Numbers NumbersOf(const std::vector<StoreImageRecord>& images)
{
    Numbers numbers;
    for (const StoreImageRecord& image : images)
        numbers.push_back(image.number);
    return numbers;
}

// The text is taken by value because the query wants a pointer to a string it may change.
Numbers Search(std::string text)
{
    StoreSearchQuery(STORE_SEARCH_SET_TEXT, &text);
    StoreSearchQuery(STORE_SEARCH_GO);
    return OnView();
}

class Store : public testing::Test {
protected:
    // The images get numbers 1 to 3. Their titles, keywords and widths are each in a different
    // order from the numbers, and the mixed capitals reveal a comparison that heeds case.
    void SetUp() override
    {
        ASSERT_TRUE(OpenStore(folder.File("STORE"), nullptr, false));
        Add("Harbour bridge", "news city", 60);
        Add("alps", "weather \"north face\"", 20);
        Add("City hall", "News politics", 40);
    }

    // Closes the store while its folder still exists; the fixture's members are destroyed after
    // this.
    void TearDown() override { CloseStore(); }

    static int Add(const std::string& title, const std::string& keywords = {}, int width = 40)
    {
        StoreImageRecord image;
        image.path = "\\pasted\\clip.bmp";
        image.title = title;
        image.keywords = keywords;
        return StoreAddImage(image, EncodeDib(TestPicture(0, width), 32), true);
    }

    ScratchFolder folder;
};

TEST_F(Store, AFileComesBackExactlyUnderAnyOfItsNamesAfterItIsGone)
{
    const std::string file = folder.File("Logo.tga");
    ASSERT_TRUE(WritePictureFile(file, TestPicture(9)));
    const int number = StoreAddFile(file, true);
    ASSERT_TRUE(DeleteFile(file.c_str()));
    // Opens the store afresh with the source file gone, so the picture can come from the store
    // alone.
    ASSERT_TRUE(OpenStore(folder.File("STORE"), nullptr, false));

    const StoreImageRecord image = StoreGetRecord(number).value();
    EXPECT_EQ(image.title, "Logo");
    EXPECT_EQ(StoreBaseName(image.path), file);
    // The store path, the full source path and the bare file name all lead to the image, whatever
    // their case.
    for (const std::string& name : {ToUpper(image.path), ToLower(file), std::string{"LOGO.TGA"}})
        EXPECT_EQ(StoreGetRecord(name).value().number, number) << name;
    Picture picture;
    ASSERT_TRUE(StoreReadImage({.picture = &picture}, image));
    EXPECT_TRUE(picture == TestPicture(9));
    EXPECT_TRUE(StoreQuickCheckIfAvail(image.path));
}

TEST_F(Store, AFreeFileNameCountsPastTheNamesInUse)
{
    EXPECT_EQ(StoreFreeFileName("logo.png"), "logo.png");
    // Three images already came from clip.bmp. The counter goes before the extension, and the
    // caller's capitals are kept.
    EXPECT_EQ(StoreFreeFileName("CLIP.BMP"), "CLIP-2.BMP");
    StoreImageRecord second;
    second.path = "\\pasted\\Clip-2.bmp";
    ASSERT_TRUE(StoreAddImage(second, EncodeDib(TestPicture(0), 32), true));
    EXPECT_EQ(StoreFreeFileName("clip.bmp"), "clip-3.bmp");
}

TEST_F(Store, WhatIsNoPictureIsRefused)
{
    // Starts with the two letters of a bitmap file, so a look at the signature alone would accept
    // it.
    ASSERT_TRUE(WriteWholeFile(folder.File("text.bmp"), AsBytes("BM, but no more than that")));
    EXPECT_EQ(StoreAddFile(folder.File("text.bmp"), true), 0);
    EXPECT_EQ(StoreAddFile(folder.File("absent.bmp"), true), 0);
    EXPECT_EQ(StoreAddImage({}, AsBytes("junk"), true), 0);
    // A refusal must leave no entry behind.
    EXPECT_EQ(OnView(), (Numbers{1, 2, 3}));
}

TEST_F(Store, SortsByEachKeyAndRemembersTheLast)
{
    // Title order is alps, City hall, Harbour bridge, hence 2, 3, 1; the widths 20, 40 and 60 give
    // the same order. It comes last, so a reopened store that forgot its key would show 1, 2, 3
    // instead.
    const std::pair<StoreSortKey, Numbers> orders[]{
        {STORE_SORT_KEYWORDS, {1, 3, 2}}, {STORE_SORT_DATE, {1, 2, 3}},   {STORE_SORT_RESOLUTION, {2, 3, 1}},
        {STORE_SORT_USER, {1, 2, 3}},     {STORE_SORT_NUMBER, {1, 2, 3}}, {STORE_SORT_TITLE, {2, 3, 1}},
    };
    for (const auto& [key, order] : orders) {
        StoreSetKey(key);
        EXPECT_EQ(OnView(), order) << key;
    }
    ASSERT_TRUE(OpenStore(folder.File("STORE"), nullptr, false));
    EXPECT_EQ(OnView(), (Numbers{2, 3, 1}));
}

TEST_F(Store, SearchesWordsBeginningsPhrasesAndNumbers)
{
    // Titles count as well as keywords: "city" finds 3 through "City hall". Several words must all
    // be found, a part of a word needs the star, a quoted phrase keeps its word order, and a blank
    // search shows everything.
    const std::pair<const char*, Numbers> searches[]{
        {"NEWS", {1, 3}}, {"city", {1, 3}},        {"news politics", {3}}, {"new", {}},      {"pol*", {3}},
        {"2", {2}},       {"\"north face\"", {2}}, {"\"face north\"", {}}, {" ", {1, 2, 3}},
    };
    for (const auto& [text, hits] : searches)
        EXPECT_EQ(Search(text), hits) << text;
}

TEST_F(Store, ASearchIsTypedOrderedAndCancelledOperationByOperation)
{
    for (std::string letters : {"ne", "ws"})
        StoreSearchQuery(STORE_SEARCH_APPEND, &letters);
    std::string text;
    StoreSearchQuery(STORE_SEARCH_GET_TEXT, &text);
    EXPECT_EQ(text, "news");
    // Typing alone does not start the search; STORE_SEARCH_GO does, and it returns the number of
    // hits.
    EXPECT_FALSE(StoreSearchQuery(STORE_SEARCH_STATUS));
    EXPECT_EQ(StoreSearchQuery(STORE_SEARCH_GO), 2);
    EXPECT_TRUE(StoreSearchQuery(STORE_SEARCH_STATUS));
    StoreSearchQuery(STORE_SEARCH_SORT, nullptr, STORE_SORT_TITLE);
    EXPECT_EQ(OnView(), (Numbers{3, 1}));
    StoreSearchQuery(STORE_SEARCH_CANCEL);
    // Cancelling brings back the other images and their former order, so sorting the hits did not
    // change the key of the whole view.
    EXPECT_EQ(OnView(), (Numbers{1, 2, 3}));
}

TEST_F(Store, OffersEachKeywordOnceWithTheImportedOnes)
{
    ASSERT_TRUE(WriteWholeFile(folder.File("words.txt"), AsBytes("sport\r\ncity\r\n")));
    ASSERT_TRUE(ImportStockKeywords(folder.File("words.txt")));
    std::string all;
    // Runs from one before the first word to one past the last. Both ends give an empty word,
    // which accounts for the bar at the start and the doubled bar at the end.
    for (int index = -1; index <= StoreSearchQuery(STORE_SEARCH_KEYWORD_COUNT); ++index) {
        std::string word;
        StoreSearchQuery(STORE_SEARCH_KEYWORD, &word, index);
        all += word + '|';
    }
    // "news" and "News" merge, as do the used and the imported "city", and a quoted phrase counts
    // as one keyword without its quotes.
    EXPECT_EQ(all, "|city|news|north face|politics|sport|weather||");
}

TEST_F(Store, AFolioShowsAndSelectsOnlyItsOwnImages)
{
    ASSERT_TRUE(StoreSetFolio(12));
    EXPECT_EQ(StoreGetSelectedCount(), 0);
    // New images go into the folio that is set, so 4 and 5 belong to folio 12.
    Add("four");
    Add("five");
    EXPECT_FALSE(StoreSetFolio(13));
    // The refused change left folio 12 on view, so selecting everything takes just its two images.
    StoreOnCommand(ID_STORE_SELECT_ALL, 0);
    EXPECT_EQ(NumbersOf(StoreGetSelected()), (Numbers{4, 5}));
    EXPECT_EQ(NumbersOf(StoreGetSelected(1, 5)), Numbers{5});

    StoreSetFolio(STORE_FOLIO_SYSTEM);
    EXPECT_EQ(OnView(), (Numbers{1, 2, 3}));
    // Image 5 is not in the folio on view, so finding it switches to the global one and selects it
    // there.
    StoreOnCommand(ID_STORE_FIND, 5);
    EXPECT_EQ(StoreGetFolioNum(), STORE_FOLIO_GLOBAL);
    EXPECT_EQ(StoreGetFirstSelected().value().number, 5);
}

TEST_F(Store, SteppingStopsAtTheEnds)
{
    // Steps count from the image added last, number 3.
    EXPECT_EQ(StoreGetNFromOffset(-1).value().number, 2);
    // Extreme offsets must stop at the ends; adding them to a position without care would
    // overflow.
    EXPECT_EQ(StoreGetNFromOffset(INT_MIN).value().number, 1);
    EXPECT_EQ(StoreGetNFromOffset(INT_MAX).value().number, 3);
}

TEST(StoreKeyCompare, IgnoresCaseAndQuotesAndKnowsATrailingStar)
{
    // Without a star the whole text has to match, and with one its beginning, so "eve" and "news*"
    // both fail.
    EXPECT_TRUE(StoreComplexKeyCompare("Evening News", "\"evening news\""));
    EXPECT_TRUE(StoreComplexKeyCompare("Evening News", "EVE*"));
    EXPECT_FALSE(StoreComplexKeyCompare("Evening News", "eve"));
    EXPECT_FALSE(StoreComplexKeyCompare("Evening News", "news*"));
}

// A contact sheet printed during a run holds the store inside the run's hold; the run's stop releases once more.
TEST(StoreHolds, NestAndOnlyTheLastReleaseFreesTheBackgroundWork)
{
    // Reads the browser's own count of holds, since the calls themselves report nothing here.
    const auto held = [] { return store::TheBrowser().holds > 0; };
    StoreSuspendThreads(); // the run
    StoreSuspendThreads(); // the print
    StoreResumeThreads();
    EXPECT_TRUE(held()) << "the print's end freed the run's hold";
    StoreResumeThreads();
    EXPECT_FALSE(held());

    // The count must stop at zero. At -1, the next suspend would bring it to 0 and hold nothing.
    StoreResumeThreads(); // a stop with nothing held
    StoreSuspendThreads();
    EXPECT_TRUE(held()) << "a release without a hold ate the next hold";
    StoreResumeThreads();
    EXPECT_FALSE(held());
}

} // namespace
