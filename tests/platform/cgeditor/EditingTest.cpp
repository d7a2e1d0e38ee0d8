// The editor's window and its dealings with the job.

#include "platform/base/Files.h"
#include "platform/cgeditor/Studio.h"
#include "platform/cgeditor/edit/PageEditor.h"
#include "platform/cgeditor/page/Templates.h"
#include "platform/cgeditor/play/MovingPage.h"
#include "platform/cgeditor/render/PageRenderer.h"
#include "platform/cgeditor/render/TextLayout.h"
#include "platform/cgeditor/ui/Workbench.h"
#include "platform/image/Dib.h"
#include "tests/platform/cgeditor/EditorFixture.h"

#include <random>

using namespace cg;

namespace {

using Editing = EditorFixture;

TEST_F(Editing, ATypedPageSurvivesItsRecord)
{
    Click({300, 200});
    Type("Caf\xE9 Royal\rSecnd");
    // Two steps left from the end of "Secnd" put the caret between c and n, where the missing
    // letter goes. Italic then applies to that line alone.
    Press(VK_LEFT);
    Press(VK_LEFT);
    Type("o");
    Command(CGID_ITALIC);
    // A click on a free place starts a new block, and the place decides its alignment: left at x
    // 300, centred at 960.
    Click({960, 800});
    Type("Belox\bw");
    const Picture typed = Rendered();
    const Page page = Committed();
    EXPECT_EQ(page.blocks.at(0).alignment, Alignment::Left);
    EXPECT_FALSE(page.blocks[0].lines.at(0).style.italic);
    EXPECT_TRUE(page.blocks[0].lines.at(1).style.italic);
    EXPECT_EQ(page.blocks.at(1).alignment, Alignment::Centre);
    // The event's name is the first line of the page's text.
    EXPECT_EQ(AsText(first[EDC_PAGE_PATH]), "Caf\xE9 Royal");

    // Goes to an event without a record and back, so the page now has to come from the first
    // event's record and not from what the editor still held. Equal pictures then show that
    // nothing visible was lost.
    current = &second;
    Command(CGCMD_REFRESH);
    EXPECT_EQ(Text(), "");
    current = &first;
    Command(CGCMD_REFRESH);
    EXPECT_EQ(Text(), "Caf\xE9 Royal\r\nSecond\r\nBelow\r\n");
    EXPECT_TRUE(Rendered() == typed);
}

// Text typed on an empty page stands about the page's middle however many lines it gets, so that it reaches the
// bottom of the safe area only when it fills the area.
TEST_F(Editing, TextTypedOnAnEmptyPageGrowsAboutThePagesMiddle)
{
    // Gives how far the middle of the ink lies below the middle of the picture, negative when
    // above it.
    const auto middleOf = [](const Picture& picture) {
        const PictureArea ink = InkArea(picture);
        return ink.y + ink.height / 2.0 - picture.height / 2.0;
    };
    Type("One");
    const Picture one = Rendered();
    Type("\rTwo\rThree\rFour\rFive");
    const Picture five = Rendered();
    EXPECT_GT(InkArea(five).height, 4 * InkArea(one).height);
    // A little for rounding, and for the shadow that falls below the letters.
    constexpr double LEEWAY = 4;
    EXPECT_NEAR(middleOf(five), middleOf(one), LEEWAY);
    // SAFE_BOTTOM is in page units, so it is scaled to the rows of the rendered picture.
    EXPECT_LE(InkArea(five).y + InkArea(five).height, five.height * SAFE_BOTTOM / PAGE_HEIGHT);
}

// A text block aligned to a side has its frame on the inside of the safe area's frame, as a box's has.
TEST_F(Editing, TextAlignedToASideMeetsTheSafeAreaFromInside)
{
    Type("Left and right");
    const struct {
        int command;
        // The frame stands outside the letters by the margin, so the margin is subtracted on the
        // left and added on the right before the edge is compared.
        float (*frame)(const Bounds& letters);
        int safeEdge;
    } sides[] = {
        {CGID_ALIGN_LEFT, [](const Bounds& letters) { return letters.left - TEXT_FRAME_MARGIN; }, SAFE_LEFT},
        {CGID_ALIGN_RIGHT, [](const Bounds& letters) { return letters.right + TEXT_FRAME_MARGIN; }, SAFE_RIGHT},
    };
    for (const auto& side : sides) {
        SCOPED_TRACE(side.command);
        Command(side.command);
        const Page page = Committed();
        const TextBlock& block = page.blocks.at(0);
        // The extent is worked out from the committed page with the raster's aspect, independent
        // of what the editor has on screen.
        const Bounds letters = TextLayout{block, page.type, RasterView().aspect}.Extent();
        EXPECT_NEAR(side.frame(letters), side.safeEdge, 2);
    }
}

TEST_F(Editing, OnlyARealEditIsPutUnlessTheProgramInsists)
{
    Show(Templates().front().page);
    const Bytes stored = first[EDC_LAYOUT];
    Click({900, 300});
    // A letter typed and erased leaves the page as it was, and so do a change of layer and a
    // click. None of these may count as an edit.
    Type("x\b");
    Command(CGID_DRAW_LAYER);
    Click({1500, 900});
    Command(CGCMD_IDLE);
    Command(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
    EXPECT_TRUE(puts.empty());

    // Sets the size of the picture that is put along with the page; its width of 80 is read back
    // below.
    const CGLayoutParams params{80, 60};
    Command(CGCMD_LAYOUTPARAMS, &params);
    for (const int code : {CGUPDATE_ALWAYS, CGUPDATE_STORE_IMAGE}) {
        Command(CGCMD_UPDATE, code);
        // exchange empties the list, so that the second code is judged by its own puts.
        EXPECT_EQ(std::exchange(puts, {}), (std::vector<int>{EDC_PICTURE, EDC_PAGE_PATH, EDC_LAYOUT}));
        // Encoding an unedited page must give the very bytes it came from.
        EXPECT_EQ(first[EDC_LAYOUT], stored);
    }
    EXPECT_EQ(DecodeDib(first[EDC_PICTURE]).width, 80);

    Press(VK_DELETE);
    // No update command follows the deletion: the idle command itself stores a real edit.
    Command(CGCMD_IDLE);
    EXPECT_EQ(DecodeLayout(first[EDC_LAYOUT]).value().shapes.size(), 1U);
}

TEST_F(Editing, APutHarmsNeitherAnotherEventNorAnUnreadableRecordNorANewLength)
{
    Type("First");
    Committed();
    current = &second;
    const Bytes unreadable{1, 2, 3};
    // The record is switched without a refresh and cannot be decoded. Even a forced update must
    // leave it alone, or the data would be lost.
    second[EDC_LAYOUT] = unreadable;
    Command(CGCMD_UPDATE, CGUPDATE_ALWAYS);
    EXPECT_EQ(second[EDC_LAYOUT], unreadable);

    current = &first;
    Command(CGCMD_REFRESH);
    // Changes the stored record behind the editor's back. The next commit must keep this length
    // instead of writing back the one it loaded.
    setLayoutDuration(&first[EDC_LAYOUT], 77);
    Type("!");
    EXPECT_EQ(Committed().duration, 77);
    EXPECT_EQ(Text(), "First!\r\n");
}

TEST_F(Editing, TheTitleTypeSetWithoutARecordReachesTheEvent)
{
    Type("First");
    Committed();
    // No refresh is sent, so the editor still shows the first event. The type must go to the
    // second event's own page, whose text stays, and must not carry "First" over or touch the
    // first event.
    current = &second;
    second[EDC_LAYOUT] = EncodeLayout(SubtitleTemplate());
    CGDLL_setLayoutType(nullptr, TITLE_ROLL);
    EXPECT_EQ(CGDLL_getLayoutType(&second[EDC_LAYOUT]), TITLE_ROLL);
    EXPECT_EQ(CGDLL_getLayoutText(&second[EDC_LAYOUT]), "Subtitle text\r\n");
    EXPECT_EQ(CGDLL_getLayoutType(&first[EDC_LAYOUT]), TITLE_STILL);
}

TEST_F(Editing, TabGoesFromLineToLineAndTypingReplacesEach)
{
    Page page = Templates().front().page;
    SetText(page, L"a\nb\n\nc");
    Show(page);
    // The first tab goes from a to b, the second skips the empty line to c, and the third wraps
    // round to a. Going back from a wraps to the last line, so D replaces C.
    Type("\tB\tC\tA");
    Command(CGID_PREVIOUS_FIELD);
    Type("D");
    EXPECT_EQ(Text(), "A\r\nB\r\n\r\nD\r\n");
}

TEST_F(Editing, TextAndObjectsGoThroughTheClipboard)
{
    Click({300, 300});
    Type("one\rtwo");
    // Selects from before the first letter to beyond the end of the second line.
    Drag({302, 300}, {1500, 390});
    SendMessageA(window, WM_CUT, 0, 0);
    EXPECT_EQ(Text(), "");
    SendMessageA(window, WM_PASTE, 0, 0);
    SendMessageA(window, WM_PASTE, 0, 0);
    // The caret stands at the end of the pasted text, so the second paste joins on to "two"
    // without a line break.
    EXPECT_EQ(Text(), "one\r\ntwoone\r\ntwo\r\n");

    Command(CGID_ADD_BOX);
    SendMessageA(window, WM_COPY, 0, 0);
    const Page copied = Committed();
    current = &second;
    Command(CGCMD_REFRESH);
    SendMessageA(window, WM_PASTE, 0, 0);
    // The text of the first page must not come along: the second page gets the box alone, in the
    // same place.
    EXPECT_EQ(Committed(), Page{.shapes = copied.shapes});
}

TEST_F(Editing, EachDragDrawsMovesOrSizesAndIsOneStepToUndo)
{
    const auto box = [] {
        const Shape shape = Committed().shapes.at(0);
        return std::array{shape.x, shape.y, shape.width, shape.height};
    };
    Command(CGID_DRAW_LAYER);
    // Dragged from the lower right to the upper left, yet the box has its corner at the smaller
    // coordinates and a positive size.
    Drag({720, 450}, {360, 270});
    EXPECT_EQ(box(), (std::array{360, 270, 360, 180}));
    // Takes the box by its middle and moves it by -162 and 360. That would put it at x 198, near
    // enough to the safe area's edge to snap to it.
    Drag({540, 360}, {378, 720});
    EXPECT_EQ(box(), (std::array{SAFE_LEFT, 630, 360, 180})) << "snaps to the safe area";
    // Starts at the lower right corner, whose y is 630 + 180 = 810, so this drag sizes the box and
    // leaves its upper left corner fixed.
    Drag({552, 810}, {1200, 900});
    EXPECT_EQ(box(), (std::array{SAFE_LEFT, 630, 1200 - SAFE_LEFT, 270}));

    // The first undo takes back the sizing and the second the move, with its snap; the third
    // removes the box.
    Command(CGID_UNDO);
    Command(CGID_UNDO);
    EXPECT_EQ(box(), (std::array{360, 270, 360, 180}));
    Command(CGID_UNDO);
    EXPECT_EQ(Committed(), Page{});
    Command(CGID_REDO);
    EXPECT_EQ(Committed().shapes.size(), 1U);
}

TEST_F(Editing, EveryButtonThatAsksNothingChangesThePictureAndCanBeUndone)
{
    const std::string background = folder.File("back.tga");
    ASSERT_TRUE(WritePictureFile(background, Picture{8, 8, 0xFF204060}));
    // The blocks lie 10 units apart at a size of 90, so they overlap and a change of their
    // stacking order shows in the picture.
    const auto block = [](int y, Pixel colour) {
        return TextBlock{.x = 700, .y = y, .lines = {{{.size = 90, .fillColour = colour}, L"Sample"}}};
    };
    Show(
        {.background = background, .blocks = {block(300, 0xFF00FF00), block(310, 0xFF123456), block(320, 0xFF0000FF)}});
    // Goes on to the second block, which has one block above it and one below, so it can move
    // either way.
    Type("\t");
    const Picture before = Rendered();

    std::vector<UINT> buttons{CGID_ALIGN_LEFT,  CGID_ALIGN_CENTRE, CGID_ALIGN_RIGHT,
                              CGID_MOVE_MIDDLE, CGID_DELETE,       CGID_STYLE_TO_PAGE};
    // Both ends are included. A button whose id falls within one of these ranges is tested without
    // being listed, so one that asks something or changes nothing needs an id outside them.
    for (const auto& [from, to] : {std::pair{CGID_BOLD, CGID_ADD_BOX},
                                   {CGID_REMOVE_BACKGROUND, CGID_CLEAR_PAGE},
                                   {CGID_STYLE_FIRST, CGID_STYLE_LAST},
                                   {CGID_SWATCH_FIRST, CGID_SWATCH_LAST}}) {
        for (int id = from; id <= to; ++id)
            buttons.push_back(id);
    }
    for (const UINT id : buttons) {
        EXPECT_TRUE(Command(id)) << id;
        EXPECT_FALSE(Rendered() == before) << id;
        Command(CGID_UNDO);
        // A button such as the one that adds a box may leave another layer active, and the next
        // button has to work on the text again.
        Command(CGID_TEXT_LAYER);
        ASSERT_TRUE(Rendered() == before) << id;
    }
}

TEST_F(Editing, RandomInputIsUndoneCompletely)
{
    constexpr UINT COMMANDS[] = {CGID_TEXT_LAYER,     CGID_DRAW_LAYER,  CGID_SELECT_ALL, CGID_DELETE,
                                 CGID_UNDO,           CGID_REDO,        CGID_ADD_BOX,    CGID_DELETE_OBJECT,
                                 CGID_LARGER,         CGID_MOVE_BOTTOM, CGID_CLEAR_PAGE, CGID_BRING_FORWARD,
                                 CGID_PREVIOUS_FIELD, CGID_ALIGN_RIGHT};
    // The fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937 random{2};
    const auto point = [&] {
        return POINT{static_cast<LONG>(random() % PAGE_WIDTH), static_cast<LONG>(random() % PAGE_HEIGHT)};
    };
    const std::function<void()> actions[] = {
        [&] { Command(COMMANDS[random() % std::size(COMMANDS)]); },
        [&] { Type(std::string(1, "aW \r\b\t"[random() % 6])); },
        [&] { Press(VK_END + random() % 6); },
        [&] { Drag(point(), point()); },
    };
    constexpr int STEPS = 80; // fewer than can be undone
    for (int round = 0; round < 50; ++round) {
        const Page& start = Templates()[round % Templates().size()].page;
        Command(CGID_TEXT_LAYER);
        Show(start);
        for (int step = 0; step < STEPS; ++step)
            actions[random() % std::size(actions)]();
        // A step makes at most one entry to undo, so as many undos as steps are enough; those left
        // over must do nothing. The random commands include undo and redo, so the history is also
        // cut and regrown on the way.
        for (int step = 0; step < STEPS; ++step)
            Command(CGID_UNDO);
        ASSERT_EQ(Committed(), start) << round;
    }
}

TEST_F(Editing, PicturesAreKeptByNameAndAMissingOneChangesNothing)
{
    constexpr Pixel BLUE = 0xFF0000FF;
    constexpr Pixel GREEN = 0xFF00FF00;
    const std::string back = folder.File("back.tga");
    const CGPlaceImage inset{CGPLACE_INSET, folder.File("inset.tga")};
    ASSERT_TRUE(WritePictureFile(back, Picture{8, 8, BLUE}));
    ASSERT_TRUE(WritePictureFile(inset.name, Picture{720, 576, GREEN}));
    // The failed command must not put anything either, which shows that the file is read before
    // the page is changed.
    EXPECT_FALSE(Command(CGCMD_SETBACKGROUND, folder.File("missing.tga").c_str()));
    EXPECT_TRUE(puts.empty());

    EXPECT_TRUE(Command(CGCMD_SETBACKGROUND, back.c_str()));
    EXPECT_TRUE(Command(CGCMD_PLACEIMAGE, &inset));
    EXPECT_EQ(getLayoutBackground(&first[EDC_LAYOUT]), back);
    // Without text, the page takes its name from the background picture.
    EXPECT_EQ(AsText(first[EDC_PAGE_PATH]), back);
    // The small blue picture covers the page. In the same row, column 200 lies beside the inset
    // and column 360 within it.
    EXPECT_EQ(Rendered().At(200, 288), BLUE);
    EXPECT_EQ(Rendered().At(360, 288), GREEN);
    EXPECT_FALSE(Command(CGCMD_RENDERFILE, folder.File("no folder\\page.pxs").c_str()));
}

// Any window may pass the editor a command that another process sent, so a record counts only while the program
// vouches for it: a wild one, and a real one handed over without that, fail their command and change nothing.
TEST_F(Editing, ARecordThatNobodyVouchesForFailsItsCommand)
{
    // Windows leaves the lowest 64 KB of addresses unmapped, so an editor that read this record
    // would crash.
    constexpr LPARAM WILD = 0x10;
    Click({300, 200});
    const Picture before = Rendered();
    for (const UINT id :
         {CGCMD_PREVIEWIMAGE, CGCMD_SETBACKGROUND, CGCMD_LAYOUTPARAMS, CGCMD_BACKGROUND, CGCMD_LOADIMAGE,
          CGCMD_RENDERFILE, CGCMD_TAKE, CGCMD_SETUP, CGCMD_PLACEIMAGE, CGCMD_CHAR, CGCMD_SHOWFILE})
        EXPECT_FALSE(Command(id, WILD)) << id;

    const std::string path = folder.File("page.pxs");
    const MSG character{window, WM_CHAR, 'W', 0, 0, {}};
    // Passed as a number, the record is not vouched for; passed as a pointer further down, it is.
    // The character record is the same object both times, so only the vouching can make the
    // difference.
    EXPECT_FALSE(Command(CGCMD_RENDERFILE, reinterpret_cast<LPARAM>(path.c_str())));
    EXPECT_FALSE(Command(CGCMD_RENDERFILE, reinterpret_cast<LPARAM>(&path)));
    EXPECT_FALSE(Command(CGCMD_CHAR, reinterpret_cast<LPARAM>(&character)));
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(Rendered(), before);
    EXPECT_TRUE(puts.empty());

    // The same records, vouched for.
    EXPECT_TRUE(Command(CGCMD_CHAR, &character));
    EXPECT_NE(Rendered(), before);
    EXPECT_TRUE(Command(CGCMD_RENDERFILE, path.c_str()));
    EXPECT_TRUE(FileExists(path));
}

TEST_F(Editing, TextSetFromOutsideIsPutOnRedrawAndAHandOverGivesThePageAndItsPicture)
{
    Show(Templates().front().page);
    ASSERT_TRUE(CGDLL_setLayoutText(nullptr, "Ann\r\nMayor"));
    // Setting the text changes only the page in the editor; the redraw puts it into the event.
    Command(CGCMD_REDRAW);
    EXPECT_EQ(CGDLL_getLayoutText(&first[EDC_LAYOUT]), "Ann\r\nMayor\r\n");

    // The redraw has just put records of its own, which must not mix with those of the hand-over.
    puts.clear();
    Command(CGCMD_HANDOVER, TRUE);
    EXPECT_EQ(puts, (std::vector<int>{EDC_SCRAP_DATA, EDC_IMAGE}));
    EXPECT_EQ(first[EDC_SCRAP_DATA], first[EDC_LAYOUT]);
    EXPECT_EQ(DecodeDib(first[EDC_IMAGE]), Rendered());
}

TEST_F(Editing, AnUpdateOfTheLayoutsPutsEveryPageAgainAndMakesNoneWhereThereWasNone)
{
    std::vector<Event> job(3);
    // The event in the middle stays without a layout, to show that the walk does not make one for
    // it.
    job[0][EDC_LAYOUT] = EncodeLayout(Templates().front().page);
    job[2][EDC_LAYOUT] = EncodeLayout(SubtitleTemplate());
    frame.onGenerator = [&](LPARAM code) {
        if (code != CGGENERATOR_UPDATE_LAYOUTS)
            return;
        for (Event& event : job) {
            current = &event;
            // This kind of refresh counts as an edit even if the page comes out the same, so the
            // conditional update that follows puts it. Two pages with three records each give the
            // six puts below.
            Command(CGCMD_REFRESH, CGREFRESH_RELAYOUT);
            Command(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
        }
    };
    Command(CGID_UPDATE_TEMPLATES);
    EXPECT_EQ(puts, (std::vector<int>{EDC_PICTURE, EDC_PAGE_PATH, EDC_LAYOUT, EDC_PICTURE, EDC_PAGE_PATH, EDC_LAYOUT}));
    EXPECT_TRUE(job[1][EDC_LAYOUT].empty());
    EXPECT_EQ(DecodeLayout(job[2][EDC_LAYOUT]), SubtitleTemplate());
}

TEST_F(Editing, ASubtitleImportFillsPageAfterPageAndStopsTheGeneratorWithTheLast)
{
    std::vector<Event> job;
    bool stopped = false;
    frame.onGenerator = [&](LPARAM code) {
        // The editor calls this again with the stop code from inside the update command below.
        // That inner call sets the flag, and the loop of the outer one then ends.
        stopped = code == CGGENERATOR_STOP;
        // The limit of 10 ends the loop if the stop never comes.
        while (code == CGGENERATOR_IMPORT_SUBTITLES && !stopped && job.size() < 10) {
            // A growing vector may move its events, so the pointer is taken anew on each pass, and
            // only the newest event is current.
            current = &job.emplace_back();
            Command(CGCMD_REFRESH, CGREFRESH_RELAYOUT);
            Command(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
        }
    };
    // The first text has its accent as a single byte, the second starts with a UTF-8 byte order
    // mark and has it as two. Both must end as the same \xE9.
    TheStudio().document.ImportSubtitles(
        {{"One\nTh\xE9", "<00:00:01:00> <00:00:02:00>"}, {"\xEF\xBB\xBFTh\xC3\xA9", ""}});
    ASSERT_EQ(job.size(), 2U);
    EXPECT_EQ(CGDLL_getLayoutText(&job[0][EDC_LAYOUT]), "One\r\nTh\xE9\r\n");
    EXPECT_EQ(AsText(job[0][EDC_TIMES_TEXT]), "<00:00:01:00> <00:00:02:00>");
    EXPECT_EQ(CGDLL_getLayoutText(&job[1][EDC_LAYOUT]), "Th\xE9\r\n") << "from UTF-8";
    // An empty time leaves the record out instead of storing an empty one.
    EXPECT_FALSE(job[1].contains(EDC_TIMES_TEXT));
}

} // namespace

TEST_F(Editing, HeldDisplaysStandStillWhileEachPageStillRendersAndFollowOnRelease)
{
    CWnd bar;
    bar.CreateEx(0, nullptr, "", WS_POPUP, {0, 0, WINDOW_WIDTH, WINDOW_HEIGHT}, nullptr);
    for (const int list : {CGID_TEMPLATE_LIST, CGID_TITLE_TYPE}) {
        // Plain lists under the ids the workbench looks for, standing in a bar of the test's own
        // so that their selection can be read.
        CreateWindowA("COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, WINDOW_WIDTH, WINDOW_HEIGHT, bar,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(list)), nullptr, nullptr);
    }
    TheWorkbench().BindBars(bar, nullptr);
    const auto shownType = [&] { return SendDlgItemMessageA(bar, CGID_TITLE_TYPE, CB_GETCURSEL, 0, 0); };
    const auto page = [](int type, const wchar_t* text) {
        Page page = SubtitleTemplate();
        page.type = type;
        SetText(page, text);
        return page;
    };

    Show(page(TITLE_STILL, L"Before the walk"));
    ASSERT_EQ(shownType(), TITLE_STILL);
    const Picture before = Rendered();
    // From here the lists keep what they show, while the page and its rendering go on changing;
    // releasing the hold brings the lists up to the last page.
    CG_HoldDisplays(true);
    Show(page(TITLE_ROLL, L"One page of the walk"));
    EXPECT_EQ(shownType(), TITLE_STILL);
    EXPECT_NE(Rendered(), before);
    CG_HoldDisplays(false);
    EXPECT_EQ(shownType(), TITLE_ROLL);
    // The bar is destroyed when the test returns, so the workbench has to let go of it first.
    TheWorkbench().BindBars(nullptr, nullptr);
}
