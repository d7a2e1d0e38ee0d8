// The page as data: its record, its text and its looks.

#include "platform/cgeditor/EditorData.h"
#include "platform/cgeditor/TitleType.h"
#include "platform/cgeditor/LayoutQueries.h"
#include "platform/cgeditor/TitleLink.h"
#include "platform/cgeditor/page/LayoutRecord.h"
#include "platform/cgeditor/page/Subtitles.h"
#include "platform/cgeditor/page/Templates.h"
#include "platform/cgeditor/play/MovingPage.h"
#include "platform/cgeditor/render/PageRenderer.h"
#include "platform/cgeditor/render/TextLayout.h"

#include <gtest/gtest.h>

#include <random>

using namespace cg;

namespace {

// Takes View's default aspect; the wide views below name 16:9 themselves.
const View PAL{720, 576};

Picture Render(const Page& page, const View& view = PAL)
{
    // The loader finds no picture, so what is drawn depends on the page alone and on no file.
    return RenderPage(page, view, [](const std::string&, int, int) { return nullptr; });
}

Page OneLine(const TextStyle& style, const std::wstring& text)
{
    return {.blocks = {{.y = 400, .lines = {{style, text}}}}};
}

TEST(LayoutRecord, KeepsEveryTemplateAndTheWordsThatTheProgramPatches)
{
    // Copied, because the loop goes on to edit the page.
    for (PageTemplate entry : Templates()) {
        entry.page.duration = -1.5;
        entry.page.background = "C:\\stills\\studio.pxs";
        Bytes record = EncodeLayout(entry.page);
        EXPECT_EQ(DecodeLayout(record), entry.page) << entry.name;

        // Changes the encoded bytes in place, without decoding. The result must equal a page
        // edited in the ordinary way, and the 0xEE in the spare bytes at the end must not show up
        // in it.
        record[LAYOUT_CHANGE_COUNT_OFFSET] = 7;
        record[LAYOUT_TITLE_TYPE_OFFSET] = TITLE_REVEAL;
        std::fill(record.end() - EDITOR_BLOCK_SPARE_BYTES, record.end(), 0xEE);
        entry.page.changeCount = 7;
        entry.page.type = TITLE_REVEAL;
        EXPECT_EQ(DecodeLayout(record), entry.page) << entry.name;
    }
}

TEST(LayoutRecord, ACutRecordIsRefusedAndLeftAlone)
{
    const Bytes whole = EncodeLayout(Templates().front().page);
    // Runs from one byte to one short of the whole, so a cut falls inside every field once; the
    // empty record is not among the cases.
    for (std::size_t size = 1; size < whole.size(); ++size) {
        const Bytes cut = CopyBytes(ByteView{whole}.first(size));
        Bytes record = cut;
        // The setter has to refuse before it writes anything, which is why the record is compared
        // with an untouched copy. The getter answers the same record with an empty text instead of
        // failing.
        ASSERT_FALSE(CGDLL_setLayoutText(&record, "text")) << size;
        ASSERT_EQ(record, cut);
        ASSERT_EQ(CGDLL_getLayoutText(&record), "");
    }
}

TEST(LayoutRecord, WhateverADamagedOneDecodesToCanBeDrawn)
{
    // A fixed seed makes mt19937 give the same numbers on every run, so a failing round can be
    // repeated.
    std::mt19937 random{1};
    int decoded = 0;
    for (int round = 0; round < 1000; ++round) {
        // The remainder walks through the templates in turn, so the damage is spread over all of
        // them. Up to three bytes are overwritten, as two hits may fall on the same place.
        Bytes record = EncodeLayout(Templates()[round % Templates().size()].page);
        for (int hit = 0; hit < 3; ++hit)
            record[random() % record.size()] = static_cast<std::uint8_t>(random());
        if (const std::optional<Page> page = DecodeLayout(record)) {
            ++decoded;
            // A small raster keeps up to a thousand drawings quick. The width shows that a picture
            // came back; its looks are not judged.
            ASSERT_EQ(Render(*page, {96, 72}).width, 96);
            // Whatever the decoder accepts must survive another trip through the record unchanged,
            // so that opening and saving a damaged page does not alter it further.
            ASSERT_EQ(DecodeLayout(EncodeLayout(*page)), page);
        }
    }
    // Without this the test would also pass if the decoder refused every damaged record and
    // nothing was ever drawn.
    EXPECT_GT(decoded, 100);
}

TEST(LayoutQueries, TextIsPouredIntoTheLinesWhichKeepTheirLooks)
{
    const Page lowerThird = Templates().front().page;
    // Pairs of text poured in and text read back. Either line ending is accepted, each line comes
    // back closed by \r\n even if the last had none, a tab turns into a space, and an empty text
    // gives no lines at all.
    const std::pair<const char*, const char*> cases[] = {
        {"Ann\r\nMayor\r\n", "Ann\r\nMayor\r\n"},
        {"Ann", "Ann\r\n"},
        {"Ann\nMayor\nof\tYork", "Ann\r\nMayor\r\nof York\r\n"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        Bytes record = EncodeLayout(lowerThird);
        ASSERT_TRUE(CGDLL_setLayoutText(&record, text));
        EXPECT_EQ(CGDLL_getLayoutText(&record), expected);
        const Page page = DecodeLayout(record).value();
        // However many lines were poured in, the last one of the second block must wear the style
        // that block began with. The block must keep a line even for the empty text, or back()
        // would have nothing to refer to.
        EXPECT_EQ(page.blocks.at(1).lines.back().style, lowerThird.blocks[1].lines[0].style);
        EXPECT_EQ(page.shapes, lowerThird.shapes);
    }
}

TEST(LayoutQueries, SpeedAndDurationAreInversesAndSafeAtTheEnds)
{
    // Zero is included because a speed worked out by plain division would have no answer for it,
    // and the way back must still give 0.
    for (const int milliseconds : {0, 1, 40, 1000, 12345, 3600000})
        EXPECT_EQ(CGDLL_getDurationFromSpeed(CGDLL_getSpeedFromDuration(milliseconds)), milliseconds);
    EXPECT_EQ(CGDLL_getDurationFromSpeed(std::nan("")), 0);
    // A speed this close to zero stands for a duration that no int can hold; the result must stay
    // positive instead of wrapping.
    EXPECT_GT(CGDLL_getDurationFromSpeed(1e-300), 0);
}

TEST(TitleLink, ReadsTheLayoutBehindTheTitleHeader)
{
    ByteWriter title;
    // The layout starts behind these 32 bytes, so reading from the front of the title would miss
    // it.
    title.Fill(32);
    title.Block(EncodeLayout({.type = TITLE_CRAWL, .duration = 1e6, .blocks = {{.y = PAGE_HEIGHT * 3 / 4}}}));
    EXPECT_EQ(ExGetRecordData(title.Data()).titleType, TITLE_CRAWL);
    // The duration of a million is cut to 65535, the largest value of 16 bits, where wrapping
    // would give 16960.
    EXPECT_EQ(ExGetRecordData(title.Data()).frames, 65535);
    EXPECT_EQ(GetCrawlPos(title.Data()), 750);
    // A title without any bytes is answered with 0.
    EXPECT_EQ(GetCrawlPos({}), 0);
}

TEST(Subtitles, AreToldApartByTheirTimesOrElseByBlankLines)
{
    const std::string times = "<00:00:01:00> <00:00:02:12>";
    // In the first case the times close the text before them, and the lone < in "a < b" is not
    // taken for a mark. In the second, a file with times keeps its blank lines as text; two marks
    // in a row give a subtitle with no words, and what follows the last mark has no times. In the
    // third there are no times, so runs of blank lines divide the text, and <i> stays part of it.
    // White space alone gives no subtitle.
    const std::pair<std::string, std::vector<Subtitle>> cases[] = {
        {"One\r\nTwo " + times + "\r\n\r\na < b " + times, {{"One\nTwo", times}, {"a < b", times}}},
        {"One\n\nTwo\r\n" + times + "\n" + times + "\nrest", {{"One\n\nTwo", times}, {"", times}, {"rest", ""}}},
        {"\n\nOne\nTwo\n\n\n<i>Three</i>\n", {{"One\nTwo", ""}, {"<i>Three</i>", ""}}},
        {" \r\n", {}},
    };
    for (const auto& [file, expected] : cases)
        EXPECT_EQ(ParseSubtitles(file), expected) << file;
}

TEST(Renderer, TextHasSoftEdgesInItsOwnColourOnAClearPage)
{
    constexpr Pixel RED = 0xFFFF0000;
    const Picture picture = Render(OneLine({.size = 200, .edge = 0, .shadow = 0, .fillColour = RED}, L"Oslo"));
    int solid = 0;
    int soft = 0;
    for (const Pixel pixel : picture.pixels) {
        // Setting the alpha bits leaves only the colour to compare. 0x80FF0000, half transparent
        // red, passes; 0x80800000, whose red was darkened along with its alpha, does not.
        ASSERT_TRUE(pixel == PIXEL_CLEAR || (pixel | PIXEL_BLACK) == RED) << "a dark fringe";
        solid += pixel == RED;
        soft += pixel != RED && pixel != PIXEL_CLEAR;
    }
    EXPECT_GT(solid, 3000);
    EXPECT_GT(soft, 500);
    // Soft pixels belong to the rim, so there must be fewer of them than solid ones; a blur over
    // whole letters would turn this round.
    EXPECT_LT(soft, solid);
}

TEST(Renderer, TheEdgeSurroundsTheTextAndTheShadowFallsDownRight)
{
    const auto ink = [](int edge, int shadow) {
        return InkArea(Render(OneLine({.size = 200, .edge = edge, .shadow = shadow}, L"H"), {1920, 1080, 16.0F / 9}));
    };
    const PictureArea plain = ink(0, 0);
    // An edge of 10 reaches out on every side: the left moves by 10 and the height grows by twice
    // that. One pixel is left for rounding.
    EXPECT_NEAR(ink(10, 0).x, plain.x - 10, 1);
    EXPECT_NEAR(ink(10, 0).height, plain.height + 20, 1);
    // The shadow adds nothing on the left, so x must match exactly, while the height grows by at
    // least the shadow's 20.
    EXPECT_EQ(ink(0, 20).x, plain.x);
    EXPECT_GE(ink(0, 20).height, plain.height + 20);
}

TEST(Renderer, LettersKeepTheirShapeOnEveryRaster)
{
    const Page page = OneLine({.size = 400, .edge = 0, .shadow = 0}, L"O");
    const auto widthToHeight = [&](const View& view) {
        const PictureArea ink = InkArea(Render(page, view));
        // Compares shares of the screen instead of pixels, as pixels are not square on every
        // raster. Ink of 200 by 200 on 1920 x 1080 gives 16/9 * 200/1920 over 200/1080, which is
        // 1. The 1.0 keeps the second quotient from being cut to 0 as an integer.
        return view.aspect * ink.width / view.width / (1.0 * ink.height / view.height);
    };
    for (const View& view : {PAL, View{512, 486}, View{1280, 720, 16.0F / 9}})
        EXPECT_NEAR(widthToHeight(view), widthToHeight({1920, 1080, 16.0F / 9}), 0.03) << view.width;
}

TEST(Renderer, ALongSubtitleWrapsUpwardsInsideTheSafeAreaEvenInAMissingFont)
{
    Page page = SubtitleTemplate();
    page.blocks[0].lines[0].style.face = "No Such Face";
    // Measured with the template's own text and the same missing font, so that both heights come
    // from the same letters.
    const PictureArea oneRow = InkArea(Render(page));
    SetText(page, L"A sentence that is a good deal too long for one row of the screen has to be broken in two");
    const PictureArea ink = InkArea(Render(page));
    EXPECT_GT(oneRow.height, 0);
    EXPECT_GT(ink.height, 2 * oneRow.height);
    constexpr int SHADOW = 4;
    // The safe area leaves a tenth free at each side: on PAL x runs from 72 to 648 and the bottom
    // is at 518. The top is not checked, because that is where added rows go.
    EXPECT_GE(ink.x, PAL.width / 10 - SHADOW);
    EXPECT_LE(ink.x + ink.width, PAL.width * 9 / 10 + SHADOW);
    EXPECT_LE(ink.y + ink.height, PAL.height * 9 / 10 + SHADOW);
}

// The area of the pixels in which two pictures of the same size differ.
PictureArea DifferingArea(const Picture& one, const Picture& other)
{
    Picture marks{one.width, one.height};
    // Equal pixels become clear and differing ones white, so InkArea finds the bounds of the
    // difference.
    for (std::size_t at = 0; at < one.pixels.size(); ++at)
        marks.pixels[at] = one.pixels[at] == other.pixels[at] ? PIXEL_CLEAR : PIXEL_WHITE;
    return InkArea(marks);
}

// However long the operator types a template's line, it is drawn inside its own part of the template's panel, smaller
// as far as that needs; what fits is drawn as it is.
TEST(Renderer, ATemplateKeepsEveryTextInsideItsBoxAtAnyLength)
{
    // Has no space in it, so there is no word boundary at which a row could be broken.
    const std::wstring endless(400, L'm');
    const struct {
        std::size_t page, block;
        std::vector<std::wstring> lines;
    } cases[]{
        {0, 0, {L"Alexandra Konstantinopoulou-Wetherby"}},
        {0, 0, {endless}},
        {0, 1, {L"Special correspondent for the eastern provinces and the islands"}},
        {2, 0, {L"A heading that runs on for a good deal more than one row of the page"}},
        {2, 1, std::vector<std::wstring>(12, L"Another point")},
    };
    for (const auto& [pageIndex, blockIndex, lines] : cases) {
        const PageTemplate& entry = Templates()[pageIndex];
        // Both at() and value() throw if the template has no box for this block, so a wrong index
        // in the table fails the test.
        const TextBox box = entry.boxes.at(blockIndex).value();
        Page page = entry.page;
        std::vector<Line>& shown = page.blocks[blockIndex].lines;
        shown.resize(lines.size(), shown.front());
        for (std::size_t line = 0; line < lines.size(); ++line)
            shown[line].text = lines[line];
        // The same page with this block's words blanked. Panel and other blocks are alike in both
        // pictures, so the difference is the ink of the tested text alone.
        Page without = page;
        for (Line& line : without.blocks[blockIndex].lines)
            line.text.clear();

        const PictureArea ink = DifferingArea(Render(page), Render(without));
        const auto pixelsX = [](int x) { return x * PAL.width / PAGE_WIDTH; };
        const auto pixelsY = [](int y) { return y * PAL.height / PAGE_HEIGHT; };
        constexpr int SHADOW = 3; // pixels that the softened rim and the shadow may reach past the letters
        // Comes first because text that was not drawn at all could pass some of the bounds below.
        EXPECT_GT(ink.width * ink.height, 0) << entry.name << ' ' << blockIndex;
        EXPECT_GE(ink.y, pixelsY(box.top) - SHADOW) << entry.name << ' ' << blockIndex;
        EXPECT_LE(ink.y + ink.height, pixelsY(box.bottom) + SHADOW) << entry.name << ' ' << blockIndex;
        EXPECT_GE(ink.x, pixelsX(box.left) - SHADOW) << entry.name << ' ' << blockIndex;
        EXPECT_LE(ink.x + ink.width, pixelsX(box.right) + SHADOW) << entry.name << ' ' << blockIndex;
    }

    // A long name is made smaller rather than broken over two rows, and a short one keeps its size.
    Page lowerThird = Templates().front().page;
    // Nothing has to shrink here, so the block must come back equal in every field, not just in
    // size.
    EXPECT_EQ(ShownBlock(lowerThird, 0, PAL.aspect), lowerThird.blocks[0]);
    lowerThird.blocks[0].lines[0].text = L"Alexandra Konstantinopoulou-Wetherby";
    const TextBlock name = ShownBlock(lowerThird, 0, PAL.aspect);
    EXPECT_EQ(TextLayout(name, lowerThird.type, PAL.aspect).Rows().size(), 1U);
    EXPECT_GT(name.lines[0].style.size, lowerThird.blocks[0].lines[0].style.size * 3 / 4);
}

// A small picture of a roll that reaches below the screen shows all of it, down to its last line; what fits the
// screen is drawn as it is.
TEST(Renderer, AllOfAPageShowsARollThatReachesBelowTheScreen)
{
    static constexpr Pixel RED = 0xFFFF0000;
    const View thumbnail{136, 102};
    // The last line is only a few pixels high there, so its colour is mixed with the clear page round it.
    const auto red = [](const Picture& picture) {
        return std::ranges::count_if(picture.pixels, [](Pixel pixel) {
            const unsigned r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF;
            // Tells red from white and grey at any strength: full red gives 255 > 32, while white
            // gives 255 > 542 and fails.
            return r > 2 * g + 32;
        });
    };
    // Makes a roll of the given number of lines, of which just the last is red, so red pixels show
    // whether the end is in the picture.
    const auto roll = [](int lines) {
        Page page{.type = TITLE_ROLL, .blocks = {{.y = 100, .lines = {}}}};
        for (int line = 1; line < lines; ++line)
            page.blocks[0].lines.push_back({{.size = 60, .edge = 0, .shadow = 0}, L"Credit"});
        page.blocks[0].lines.push_back({{.size = 60, .edge = 0, .shadow = 0, .fillColour = RED}, L"Last"});
        return page;
    };
    const auto none = [](const std::string&, int, int) { return nullptr; };

    const Page longRoll = roll(40);
    EXPECT_EQ(red(RenderPage(longRoll, thumbnail, none)), 0) << "the last line lies below the screen";
    EXPECT_GT(red(RenderAllOfPage(longRoll, thumbnail, none)), 0);

    Page still = longRoll;
    still.type = TITLE_STILL;
    // Three lines fit the screen. The still is as long as the roll of forty, but it does not move,
    // so it is drawn without its lower lines and not made smaller.
    for (const Page& fitting : {roll(3), still})
        EXPECT_EQ(RenderAllOfPage(fitting, thumbnail, none).pixels, RenderPage(fitting, thumbnail, none).pixels);
}

} // namespace
