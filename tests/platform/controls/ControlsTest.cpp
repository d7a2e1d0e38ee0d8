/*
 * Makes real controls from the custom libraries as children of a visible popup, drives them with
 * window messages and checks what comes back. There are three ways to look at a control: the
 * notification codes that Parent gathers, the window texts, and pictures of what it paints.
 * Messages are sent, not posted, so their effects can be checked as soon as the call returns.
 */
#include "platform/controls/ControlLibraries.h"
#include "platform/controls/KTButton.h"
#include "platform/framework/WindowTools.h"
#include "platform/image/Bitmaps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr RECT CONTROL_RECT{0, 0, 80, 60};
constexpr LPARAM INSIDE = MAKELPARAM(10, 10);
constexpr LPARAM FURTHER_INSIDE = MAKELPARAM(40, 40);
constexpr LPARAM OUTSIDE = MAKELPARAM(200, 200);
constexpr Pixel RED = MakePixel(255, 0, 0);

using Codes = std::vector<int>;

// Notes the notification codes of its controls.
class Parent : public CWnd {
public:
    bool OnCommand(WPARAM wParam, LPARAM) override
    {
        codes.push_back(HIWORD(wParam));
        return true;
    }

    Codes codes;
};

class Controls : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadCustomControlDlls());
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, {0, 0, 300, 300}, nullptr));
    }

    void TearDown() override
    {
        // The children go with their parent, and they must be gone before the libraries that serve
        // them are unloaded.
        parent.DestroyWindow();
        UnloadCustomControlDlls();
    }

    HWND Make(const char* text, DWORD style, const char* windowClass = KTBTN_CLASS)
    {
        return CreateWindow(windowClass, text, WS_CHILD | WS_VISIBLE | style, 0, 0, CONTROL_RECT.right,
                            CONTROL_RECT.bottom, parent, reinterpret_cast<HMENU>(++lastId), nullptr, nullptr);
    }

    static void Click(HWND control, LPARAM at = INSIDE)
    {
        SendMessage(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessage(control, WM_LBUTTONUP, 0, at);
    }

    static bool IsChecked(HWND control) { return SendMessage(control, BM_GETCHECK, 0, 0); }

    // What a drawing into a picture of the control's size gives.
    template <class Draw>
    static Picture Drawn(Draw draw)
    {
        const UniqueBitmap bitmap = BitmapFromPicture(Picture{CONTROL_RECT.right, CONTROL_RECT.bottom});
        // The temporary device context lives until draw has returned and is gone before the bitmap
        // is read back.
        draw(HDC{MemoryDC{nullptr, bitmap.get()}});
        Picture picture = PictureFromBitmap(bitmap.get());
        // GDI drawing doesn't keep the alpha byte reliably, so it is filled in and pictures
        // compare by colour alone.
        for (Pixel& pixel : picture.pixels)
            pixel |= PIXEL_BLACK;
        return picture;
    }

    // What the control paints now.
    static Picture Printed(HWND control)
    {
        return Drawn([control](HDC dc) { SendMessage(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), 0); });
    }

    // What its window shows.
    static Picture Shown(HWND control)
    {
        // Copies the window's own pixels and asks for no painting, so it shows only what the
        // control has already drawn.
        return Drawn([control](HDC dc) {
            BitBlt(dc, 0, 0, CONTROL_RECT.right, CONTROL_RECT.bottom, WindowDC{control}, 0, 0, SRCCOPY);
        });
    }

    static Pixel PixelAt(HWND control, int x, int y) { return Printed(control).At(x, y); }

    // Empties the list, so a check sees only the codes that came since the last one.
    Codes TakeCodes() { return std::exchange(parent.codes, {}); }

    Parent parent;
    INT_PTR lastId = 0;
};

TEST_F(Controls, TheCaptionComesFromThePropertyStringOrIsThePlainText)
{
    // A zero followed by a backquote makes a text a property string. "0%" and "0" lack the
    // backquote and stay captions as they are, while a property string without a caption, or one
    // that breaks off before it, gives an empty caption.
    const std::pair<const char*, const char*> cases[]{
        {"Take", "Take"}, {"0%", "0%"}, {"0", "0"}, {"0`2`171`Take`1D0`Tip", "Take"}, {"0`22`E0`1`74`AFFFFFF", ""},
        {"0`2`171", ""},  {"0`", ""},
    };
    for (const auto& [text, caption] : cases)
        EXPECT_EQ(WindowTextOf(Make(text, KTB_PUSH)), caption) << text;
}

TEST_F(Controls, ACheckButtonShowsItsStatesCaptionAndOnlyAClickNotifies)
{
    HWND button = Make("0`23`121`Frames:`151`Speed:", KTB_CHECK);
    EXPECT_EQ(WindowTextOf(button), "Speed:");
    SendMessage(button, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(WindowTextOf(button), "Frames:");
    EXPECT_EQ(TakeCodes(), Codes{});

    // BM_SETCHECK has checked the button without a notification. The click clears it again and
    // does notify.
    Click(button);
    EXPECT_FALSE(IsChecked(button));
    EXPECT_EQ(TakeCodes(), Codes{BN_CLICKED});

    HWND manual = Make("", KTB_MANUAL_CHECK);
    Click(manual);
    EXPECT_FALSE(IsChecked(manual));
}

TEST_F(Controls, ARadioButtonClearsItsOwnSetOnly)
{
    // WS_GROUP opens a set, so the first two belong together and the third stands alone.
    const HWND radios[]{Make("", KTB_RADIO | WS_GROUP), Make("", KTB_RADIO), Make("", KTB_RADIO | WS_GROUP)};
    Click(radios[0]);
    Click(radios[2]);
    // A disabled button must still be cleared when another of its set is clicked.
    EnableWindow(radios[0], FALSE);
    Click(radios[1]);
    EXPECT_FALSE(IsChecked(radios[0]));
    EXPECT_TRUE(IsChecked(radios[1]));
    EXPECT_TRUE(IsChecked(radios[2]));
}

TEST_F(Controls, APressThatWandersOffIsNoClickAndOnATileItIsADrag)
{
    const auto pressAndMove = [](HWND control, WPARAM keys, LPARAM to) {
        SendMessage(control, WM_LBUTTONDOWN, keys, INSIDE);
        SendMessage(control, WM_MOUSEMOVE, keys, to);
        SendMessage(control, WM_LBUTTONUP, 0, to);
    };
    pressAndMove(Make("", KTB_PUSH), MK_LBUTTON, OUTSIDE);
    EXPECT_EQ(TakeCodes(), Codes{});

    HWND tile = Make("", KTB_CHECK | KTB_TILE | KTB_RIGHT_CLICK);
    pressAndMove(tile, MK_LBUTTON, FURTHER_INSIDE);
    pressAndMove(tile, MK_LBUTTON | MK_CONTROL, FURTHER_INSIDE);
    SendMessage(tile, WM_LBUTTONDBLCLK, MK_LBUTTON, INSIDE);
    SendMessage(tile, WM_RBUTTONUP, 0, INSIDE);
    // One code for each action: 15 for a drag, 0x400F (0x4000 + 15) for a drag with Ctrl, then the
    // double click, and 18 for the right button. No BN_CLICKED follows a drag.
    EXPECT_EQ(TakeCodes(), (Codes{15, 0x400F, BN_DOUBLECLICKED, 18}));
}

TEST_F(Controls, ALentPictureIsCopiedAndOneThatIsHandedOverIsFreed)
{
    HWND monitor = Make("", KTB_PICTURE);
    const auto centre = [monitor] { return PixelAt(monitor, CONTROL_RECT.right / 2, CONTROL_RECT.bottom / 2); };
    UniqueBitmap lent = BitmapFromPicture(Picture{4, 3, RED});
    SetCtlBitmap(monitor, lent.get());
    EXPECT_EQ(GetObjectType(lent.get()), OBJ_BITMAP);
    // The lent bitmap is deleted here, so the red that is still painted must come from a copy.
    lent.reset();
    EXPECT_EQ(centre(), RED);

    // The caller gives up ownership with release, since the control deletes this bitmap and it
    // must not be deleted twice.
    HBITMAP given = BitmapFromPicture(Picture{4, 3, PIXEL_WHITE}).release();
    SetCtlBitmap(monitor, given, CTL_ALL_STATES | CTL_TAKE_OVER);
    EXPECT_NE(GetObjectType(given), OBJ_BITMAP);
    EXPECT_EQ(centre(), PIXEL_WHITE);

    SetCtlBitmap(monitor, nullptr);
    EXPECT_NE(centre(), PIXEL_WHITE);
}

TEST_F(Controls, AMeterIsFilledAsFarAsItsLevel)
{
    HWND meter = Make("", KTB_METER);
    const Pixel empty = PixelAt(meter, 30, 5);
    SetCtlBarLevel(meter, RGB(255, 0, 0), CTL_ALL_STATES, CtlLevelWord(50));
    // Half of the 80 pixels ends at x = 40, so 30 lies in the filled part and 50 beyond it.
    EXPECT_NE(PixelAt(meter, 30, 5), empty);
    EXPECT_EQ(PixelAt(meter, 50, 5), empty);
}

TEST_F(Controls, ADisplayShowsATextAtOnceWithoutAPaintMessage)
{
    HWND display = Make("00:00:00:00", KTB_DISPLAY);
    // Gets the first painting done, so that before holds the old text and no update area is left
    // over from the creation.
    UpdateWindow(display);
    const Picture before = Shown(display);
    SendMessage(display, WM_CTL_SHOWTEXT, 0, reinterpret_cast<LPARAM>("12:34:56:07"));
    EXPECT_EQ(WindowTextOf(display), "12:34:56:07");
    EXPECT_FALSE(GetUpdateRect(display, nullptr, FALSE));
    const Picture after = Shown(display);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, Printed(display));
}

TEST_F(Controls, NumbersThatPointAtNothingAreIgnored)
{
    // Static storage is valid memory, yet the control must not write to this address either; the
    // rectangle has to stay empty.
    static RECT notALocal{};
    HWND button = Make("Take", KTB_PUSH);
    HWND spinner = Make("", 0, KTPOS_CLASS);
    for (const LPARAM junk : {LPARAM{0}, LPARAM{1}, LPARAM{0x7F0012345678}, LPARAM{-1}}) {
        SendMessage(button, WM_CTL_SETPROPERTY, CTL_TOOLTIP, junk);
        SendMessage(button, WM_CTL_SETPROPERTY, CTL_PICTURE | CTL_IS_HANDLE | CTL_TAKE_OVER, junk);
        SendMessage(button, WM_CTL_GETPICTURERECT, 0, junk);
        SendMessage(spinner, WM_POS_SET, POS_VALUE_AT_INT, junk);
        SendMessage(spinner, WM_POS_SETFORMAT, 0, junk);
    }
    SendMessage(button, WM_CTL_GETPICTURERECT, 0, reinterpret_cast<LPARAM>(&notALocal));
    EXPECT_TRUE(IsRectEmpty(&notALocal));
    EXPECT_GT(Width(GetCtlPictureRect(button)), 0);
}

TEST_F(Controls, ASpinnerWritesItsEditAtOnceAndClampsOnlyWhileSpinning)
{
    constexpr LPARAM UP = MAKELPARAM(5, 5);
    constexpr LPARAM DOWN = MAKELPARAM(5, 55);
    HWND spinner = Make("0`22`140`%.0f`150`1`160`5`180`1", 0, KTPOS_CLASS);
    // The spinner is told nothing of this edit. What links them here is that the edit is the
    // sibling made right after it, so keep the two lines together and in this order.
    HWND edit = Make("", 0, "Edit");
    // A value that is set is shown even outside the range of 1 to 5; the click then brings -7 to
    // 1.
    SetPosValue(spinner, -7);
    EXPECT_EQ(WindowTextOf(edit), "-7");
    Click(spinner, DOWN);
    EXPECT_EQ(WindowTextOf(edit), "1");

    // The spinner steps from what the edit says, so a typed 3 becomes 4.
    SetWindowText(edit, "3");
    Click(spinner, UP);
    EXPECT_EQ(WindowTextOf(edit), "4");
    Click(spinner, UP);
    Click(spinner, UP);
    EXPECT_EQ(WindowTextOf(edit), "5");

    const float speed = 2.5F;
    SendMessage(spinner, WM_POS_SET, POS_VALUE_AT_FLOAT, reinterpret_cast<LPARAM>(&speed));
    // A new format rewrites the edit from the stored value, not from its text, which had no
    // decimals.
    SendMessage(spinner, WM_POS_SETFORMAT, 0, reinterpret_cast<LPARAM>("%.2f"));
    EXPECT_EQ(WindowTextOf(edit), "2.50");
}

} // namespace
