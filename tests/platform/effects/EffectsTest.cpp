/*
 * Drives the animation and logo dialogs through their dialog procedures and mouse drags on their
 * preview windows, with no dialog on screen. Edits reach the events of the editor fixture, and the
 * tests then decode those events or look at the finished output. ColourKey needs none of that and
 * tests the keying on single pixels.
 */
#include "platform/effects/Effects.h"

#include "platform/cgeditor/page/Motion.h"
#include "platform/effects/ColourKey.h"
#include "platform/framework/LiveRecord.h"
#include "platform/framework/WindowTools.h"
#include "platform/image/Dib.h"
#include "platform/scrapbook/ScrapbookRecord.h"
#include "tests/platform/cgeditor/EditorFixture.h"

using namespace cg;

namespace {

class Effects : public EditorFixture {
protected:
    void TearDown() override
    {
        Close_FX_Dll();
        EditorFixture::TearDown();
    }

    static bool Animate(UINT id, LPARAM lParam = 0) { return FX_Dlg(nullptr, WM_COMMAND, id, lParam) != 0; }
    HWND OpenPreview() const { return FX_Init(nullptr, frame, frame, nullptr, nullptr, nullptr); }
    static bool Compose(UINT id) { return LC_Dlg(nullptr, WM_COMMAND, id, 0) != 0; }
};

TEST_F(Effects, AnAnimationIsPutOnlyAfterAnEditAndThePageEndsWhereItWasDragged)
{
    Show({.shapes = {{.x = 960, .y = 540, .width = 240, .height = 90}}});
    const PictureArea typed = InkArea(Rendered());
    Animate(CGCMD_REFRESH);
    const HWND preview = OpenPreview();
    // A press and release at one point is no edit, so the update has nothing to put.
    Drag(preview, {900, 450}, {900, 450});
    Animate(CGCMD_UPDATE);
    EXPECT_TRUE(puts.empty());

    Drag(preview, {900, 450}, {420, 450});
    // The two resets undo the first drag. Without them the second would add to it and the page
    // would end twice as far to the left.
    Animate(FXID_RESET_PLACEMENT);
    Animate(FXID_RESET_KEYFRAME);
    Drag(preview, {900, 450}, {420, 450});
    // Reversing swaps start and end, so the dragged place becomes the end, which the finished
    // output shows.
    Animate(FXID_REVERSE_PATH);
    EXPECT_EQ(CGDLL_getLayoutType(&first[EDC_LAYOUT]), TITLE_ANIMATION);
    ByteReader block{first[EDC_BLOCK_8]};
    block.Seek(ANIMATION_FRAMES_OFFSET);
    EXPECT_EQ(block.Int32(), Motion{}.frames);

    const CGTAKEPARAMS params{CGTP_OFFLINE, nullptr, &first};
    Command(CGCMD_TAKE, &params);
    // 480 units of drag count as a quarter of the width, which is 180 of the output's 720 pixels.
    EXPECT_EQ(InkArea(FinishedOutput()).x, typed.x - 720 / 4);
}

TEST_F(Effects, AnEditStartsFromTheCurrentEventsAnimationAndLength)
{
    Animate(FXID_TO_INFINITY);
    const Event before = first;
    current = &second;
    // The event's length of 60 frames wins over the 10 in its motion.
    second[EDC_LAYOUT] = EncodeLayout({.type = TITLE_ANIMATION, .duration = 60});
    second[EDC_BLOCK_8] = EncodeMotion({.frames = 10, .start = {.x = 5}, .end = {.y = 7}});
    Animate(FXID_REVERSE_PATH);
    EXPECT_EQ(DecodeMotion(second[EDC_BLOCK_8]), (Motion{.frames = 60, .start = {.y = 7}, .end = {.x = 5}}));
    EXPECT_EQ(first, before);
}

TEST_F(Effects, ThePreviewIsPlacedAndHiddenButNotByAStrangersPointer)
{
    const HWND preview = OpenPreview();
    const FXPreviewPlace place{.top = 20, .left = 10, .bottom = 140, .right = 170};
    // No LiveRecord vouches for this number, so it must be turned down and not read as an address.
    EXPECT_FALSE(Animate(FXCMD_PLACEPREVIEW, 0x1234));
    EXPECT_TRUE(Animate(FXCMD_PLACEPREVIEW, LiveRecord{place}));
    const RECT rect = RectInParent(preview);
    EXPECT_EQ(std::tie(rect.left, rect.top, rect.right, rect.bottom), std::tuple(10, 20, 170, 140));
    for (const bool show : {false, true}) {
        Animate(FXCMD_SHOWPREVIEW, show);
        // Reads the window's own style, as IsWindowVisible would also depend on its parents.
        EXPECT_EQ((GetWindowLong(preview, GWL_STYLE) & WS_VISIBLE) != 0, show);
    }
}

TEST_F(Effects, ADroppedLogoIsKeyedByTheWandPlacedAndTaken)
{
    constexpr Pixel GREEN = 0xFF00FF00;
    constexpr Pixel RED = 0xFFFF0000;
    const HWND composer = LC_Init(nullptr, frame, frame, nullptr, nullptr, nullptr);
    EXPECT_FALSE(Compose(CGCMD_TAKE));

    Picture logo{720, 576, GREEN};
    std::fill(logo.Row(100), logo.Row(200), RED);
    ScrapbookRecord record;
    record.image = EncodeDib(logo, 24);
    ASSERT_TRUE(LC_Dlg(nullptr, RegisterWindowMessageA(SCRAPBOOK_NOTIFY_NAME), SBN_DROP, LiveRecord{record}));
    Compose(LCID_MAGIC_WAND);
    // A drag that goes nowhere is a click, and picks the colour to key. At 900 of 1080 it hits row
    // 480 of 576, which is green.
    Drag(composer, {900, 900}, {900, 900});
    Drag(composer, {900, 270}, {900, 540});
    ASSERT_TRUE(Compose(CGCMD_TAKE));
    const Picture output = FinishedOutput();
    // The drag of 270 is a quarter of the height, 144 rows, so the red band moves from 100 to 244
    // and covers row 300.
    EXPECT_EQ(InkArea(output).y, 100 + 576 / 4);
    EXPECT_EQ(InkArea(output).height, 100);
    EXPECT_EQ(output.At(5, 300), RED);

    Compose(LCID_RESTORE);
    Compose(CGCMD_TAKE);
    EXPECT_EQ(FinishedOutput().At(5, 500), GREEN);
    Compose(CGID_DELETE);
}

TEST(ColourKey, APixelNearTheKeyIsPartlyClearAndLosesItsShareOfIt)
{
    Picture picture{3, 1};
    picture.pixels = {0xFF05FA00, 0xFF20DF20, 0xFF808080};
    // Half of this pixel is taken as key, so alpha falls to 0x7F and the key's share is removed:
    // red 2 * 0x20 = 0x40, green 2 * 223 - 255 = 191 = 0xBF.
    EXPECT_EQ(fx::KeyOut(picture, 0xFF00FF00, 0).At(1, 0), 0x7F40BF40U);
    picture = fx::KeyOut(picture, 0xFF00FF00, 5);
    EXPECT_EQ(picture.At(0, 0), PIXEL_CLEAR);
    EXPECT_EQ(picture.At(2, 0), 0xFF808080);
}

} // namespace
