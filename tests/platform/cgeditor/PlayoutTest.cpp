// From a page to the video board.

#include "platform/cgeditor/page/Templates.h"
#include "platform/cgeditor/play/AnimationFile.h"
#include "platform/image/Dib.h"
#include "platform/recorddb/RecordDb.h"
#include "tests/platform/cgeditor/EditorFixture.h"

using namespace cg;

namespace {

class Playing : public EditorFixture {
protected:
    // Takes the parameters by value, because CGCMD_SETUP gets a pointer through which it may
    // change them. The reset keeps a picture left by an earlier take from passing for this one.
    static Picture Take(CGTAKEPARAMS params)
    {
        ZRP(ZRP_CONTROL, ZRP_RESET, 0);
        Command(CGCMD_SETUP, &params);
        EXPECT_TRUE(Command(CGCMD_TAKE, &params));
        return FinishedOutput();
    }

    // An animation of single pixels in the top left corner, whose table has this many records.
    std::string WriteClip(int records) const
    {
        const std::string path = folder.File(Format("%d.pxa", records));
        const UniqueDb file{DbOpen(path)};
        const UniqueDb table{DbOpenTable(file.get(), "ForwardFrames", true)};
        DbTransaction transaction{file.get()};
        // Two records make one frame: the picture at an even key, a pair of numbers at the odd key
        // after it. The picture's red is key / 2, so a pixel read from the output names its frame;
        // keys 96 and 97 belong to frame 48. Only key 1 holds numbers other than zero.
        for (int key = 0; key < records; ++key) {
            ByteWriter pair;
            pair.Int32(key == 1 ? 720 : 0);
            pair.Int32(key == 1 ? 576 : 0);
            const Bytes picture = EncodePicture({1, 1, MakePixel(key / 2, 0, 0)}, PictureFormat::Pxs);
            EXPECT_TRUE(DbWrite(table.get(), key, key % 2 ? ByteView{pair.Data()} : ByteView{picture}));
        }
        EXPECT_TRUE(transaction.Commit());
        return path;
    }
};

TEST_F(Playing, EachSourcePlaysWhatWasRenderedAheadAndAnUnusableOneTheLayout)
{
    Show(Templates().front().page);
    const auto ahead = KeyOf(Rendered());
    const std::string pxs = folder.File("page.pxs");
    const std::string qy = folder.File("page.qy");
    const std::string missing = folder.File("missing.pxs");
    ASSERT_TRUE(Command(CGCMD_RENDERFILE, pxs.c_str()) && Command(CGCMD_RENDERFILE, qy.c_str()));
    CGTAKEPARAMS kept{CGTP_RENDER_TO_MEMORY | CGTP_OFFLINE, nullptr, &first};
    // Setup fills in kept.pSource, which was null until now; the takes from memory below use it to
    // name the picture.
    Command(CGCMD_SETUP, &kept);
    Command(CGCMD_PRELOAD);

    // The event's layout now differs from all that, and from the editor's page.
    Show(SubtitleTemplate());
    const auto layout = KeyOf(Rendered());
    // From here three pages tell the sources apart: the one rendered ahead, the subtitle stored in
    // `first`, and the one that the editor shows from `second`. A take that used the editor's page
    // instead of pEvent would match neither key.
    current = &second;
    Show(Templates()[2].page);

    EXPECT_TRUE(KeyOf(Take({CGTP_FROM_MEMORY, kept.pSource, &first})) == ahead);
    EXPECT_TRUE(KeyOf(Take({CGTP_FROM_PRELOAD, first[EDC_PRELOAD].data(), &first})) == ahead);
    EXPECT_TRUE(KeyOf(Take({CGTP_FROM_FILE, pxs.c_str(), &first})) == ahead);
    // After the release the same pSource no longer names a picture, so in the loop below it must
    // lead to the layout like the .qy file and the missing one.
    kept.nSource = CGTP_RELEASE_MEMORY;
    Command(CGCMD_SETUP, &kept);
    for (const CGTAKEPARAMS& params : {CGTAKEPARAMS{CGTP_OFFLINE, nullptr, &first},
                                       {CGTP_FROM_MEMORY, kept.pSource, &first},
                                       {CGTP_FROM_FILE, qy.c_str(), &first},
                                       {CGTP_FROM_FILE, missing.c_str(), &first},
                                       {CGTP_FROM_BACKGROUND, "", &first}})
        EXPECT_TRUE(KeyOf(Take(params)) == layout) << params.nSource;
}

TEST_F(Playing, WhatWasTypedAfterTheCueGoesToAir)
{
    Type("Cued");
    CGTAKEPARAMS params{CGTP_OFFLINE, nullptr, &first};
    Command(CGCMD_SETUP, &params);
    // Comes after the setup, so a take that plays what was prepared then would lack these words.
    Type(" and corrected");
    Command(CGCMD_TAKE, &params);
    EXPECT_TRUE(KeyOf(FinishedOutput()) == KeyOf(Rendered()));
}

TEST_F(Playing, AStillThatCannotBeLoadedLeavesTheOutputAlone)
{
    constexpr Pixel TEAL = 0xFF008080;
    // `dib` keeps ownership of the memory that is lent to the command, and so has to outlive it.
    const UniqueGlobal dib = CopyToGlobal(EncodeDib({4, 4, TEAL}, 32));
    const CGTAKEPARAMS lent{.pPicture = dib.get()};
    const CGTAKEPARAMS missing{.pszImagePath = "C:\\missing.pxs"};
    EXPECT_TRUE(Command(CGCMD_LOADIMAGE, &lent));
    EXPECT_FALSE(Command(CGCMD_LOADIMAGE, &missing));
    EXPECT_FALSE(Command(CGCMD_PREVIEWIMAGE, &missing));
    // The failed commands came after the good one, so teal must still be there. A picture of 4 x 4
    // reaches (100, 100) only if it is spread over the screen.
    EXPECT_EQ(FinishedOutput().At(100, 100), TEAL);
}

TEST_F(Playing, ARollAndACrawlPassThroughFromTheirLayoutEvenWhenAFileIsOffered)
{
    const std::string file = folder.File("page.pxs");
    for (const int type : {TITLE_ROLL, TITLE_CRAWL}) {
        Show({.type = type, .blocks = {{.y = 500, .lines = {{{}, L"Passing through"}}}}});
        // Makes the offered file a real one, so that it is not passed over merely for being
        // missing.
        ASSERT_TRUE(Command(CGCMD_RENDERFILE, file.c_str()));
        const CGTAKEPARAMS params{
            .nSource = CGTP_FROM_FILE, .pSource = file.c_str(), .pEvent = &first, .nFrames = 3000};
        Command(CGCMD_TAKE, &params);

        const auto lead = [&] {
            const PictureArea ink = InkArea(board::ReadChannel(0));
            // The edge that leads the movement: the top for a roll, the left for a crawl. An empty
            // screen counts as INT_MAX, so it can never look like progress in the wait for a
            // smaller value.
            return ink.width == 0 ? INT_MAX : type == TITLE_ROLL ? ink.y : ink.x;
        };
        ASSERT_TRUE(WaitUntil([&] { return lead() != INT_MAX; }));
        const int entered = lead();
        // Beyond 400 means that it came in from the bottom or from the right; the wait after it
        // shows that it moves up or left.
        EXPECT_GT(entered, 400);
        EXPECT_TRUE(WaitUntil([&] { return lead() < entered; }));
        // At the end all of the text has left the screen.
        EXPECT_EQ(InkArea(FinishedOutput()).width, 0);
    }
}

TEST_F(Playing, ARevealStartsWithTheBoxesAloneAndEndsOnThePage)
{
    Page page = Templates().front().page;
    page.type = TITLE_REVEAL;
    page.duration = 9000;
    page.shapes = {{.width = 100, .height = 100}};
    Show(page);
    Command(CGCMD_TAKE);
    // The first ink should be the box of 100 by 100 alone, which is lower than the whole page. The
    // long duration leaves time to read the channel before the text follows.
    ASSERT_TRUE(WaitUntil([] { return InkArea(board::ReadChannel(0)).width > 0; }));
    EXPECT_LT(InkArea(board::ReadChannel(0)).height, InkArea(Rendered()).height);
    EXPECT_TRUE(KeyOf(FinishedOutput()) == KeyOf(Rendered()));
}

TEST_F(Playing, AnAnimationFileBringsItsLengthAndPlaysBehindTheText)
{
    // These make no frame, half a frame and two frames, all too few to count as an animation.
    for (const int records : {0, 1, 4})
        EXPECT_EQ(AnimationLength(WriteClip(records)), std::nullopt) << records;
    EXPECT_EQ(AnimationLength(folder.File("mistyped.pxa")), std::nullopt);
    // Asking for the length of a file that does not exist must not create an empty database in its
    // place.
    EXPECT_FALSE(FileExists(folder.File("mistyped.pxa")));

    Type("Over it");
    const CGPlaceImage clip{.name = WriteClip(100)};
    ASSERT_TRUE(Command(CGCMD_PLACEIMAGE, &clip));
    EXPECT_EQ(CGDLL_getLayoutType(&first[EDC_LAYOUT]), TITLE_ANIMATION_FILE);
    EXPECT_EQ(getLayoutDuration(&first[EDC_LAYOUT]), 48);
    // Of 100 frames 96 are kept, which is twice the length of 48.
    EXPECT_EQ(getRegulatedFrames(nullptr, 100), 96);
    const Picture last = Take({CGTP_OFFLINE, nullptr, &first});
    EXPECT_EQ(last.At(0, 0), MakePixel(48, 0, 0));
    // The clip has single pixels in the corner, so ink this high can only come from the typed
    // text.
    EXPECT_GT(InkArea(last).height, 200);

    // Without its background the page no longer takes its type from the file and goes back to a
    // still.
    Command(CGID_REMOVE_BACKGROUND);
    EXPECT_EQ(Committed().type, TITLE_STILL);
}

} // namespace
