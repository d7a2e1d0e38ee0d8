// Grabbing what is on air.

#include "platform/base/Scope.h"
#include "platform/grabber/GrabberIds.h"
#include "platform/image/Dib.h"
#include "platform/image/PictureFile.h"
#include "platform/scrapbook/Scrapbook.h"
#include "shared/Commands.h"
#include "tests/system/support/Stills.h"

#include <gtest/gtest.h>

namespace {

// Drives the frame grabber through its buttons and through automation, and tells pictures apart by
// the colour in their middle, whether they come from the grabber's window, the output or the
// clipboard. The fixture starts each test with a red and a blue still in the store, so a stored
// grab becomes number 3. A test airs one colour, grabs it, airs another, and then looks at which
// of the two was kept.
Pixel ColourOnClipboard()
{
    if (!OpenClipboard(nullptr))
        return PIXEL_CLEAR;
    const ScopeExit close{[] { CloseClipboard(); }};
    return MiddleColour(DecodeDib(GlobalView{GetClipboardData(CF_DIB)}.Data()));
}

class FrameGrab : public testing::Test {
protected:
    void SetUp() override
    {
        program.Start();
        AddPlainStill(program, STILL_RED);
        AddPlainStill(program, STILL_BLUE);
    }

    void Enter()
    {
        program.Set("module", "framegrab");
        Await("the grabber", [&] { return IsWindowVisible(program.Window(ProgramWindow::FrameGrabber)); });
    }

    // Returns only once the output shows the colour, so that a grab made next can't catch the page
    // that was on air before.
    void PutOnAir(const std::string& still, Pixel colour)
    {
        program.Control("take", "start", still);
        ASSERT_EVENTUALLY(ColourOnAir(program), colour);
    }

    Pixel ColourShown() { return MiddleColour(ScreenPicture(program.Window(ProgramWindow::FrameGrabber))); }

    Program program;
};

TEST_F(FrameGrab, AGrabOfAPageOnAirLandsInTheStoreOnce)
{
    ASSERT_TRUE(WritePictureFile(program.File("green.bmp"), Picture{720, 576, STILL_GREEN}));
    program.Set("background", program.File("green.bmp"));
    program.Command(ID_TAKE_TO_VIDEO);
    Enter();
    ASSERT_EVENTUALLY(ColourShown(), STILL_GREEN);

    Click(program.Item(IDC_GRAB_GRAB));
    ASSERT_EVENTUALLY(IsChecked(program.Item(IDC_GRAB_LIVE)), false);
    // With red on air by now, green on the clipboard and in the store can only come from the held
    // grab.
    PutOnAir("1", STILL_RED);
    Click(program.Item(IDC_GRAB_TO_STORE));
    Click(program.Item(IDC_GRAB_TO_CLIPBOARD));
    EXPECT_EVENTUALLY(ColourOnClipboard(), STILL_GREEN);
    // Two stills from SetUp and one stored grab make 3; grabbing and copying to the clipboard add
    // nothing.
    EXPECT_EQ(program.Get("total", "store"), "3");

    Click(program.Item(SCRAPBOOK_ADD_ID));
    EXPECT_EVENTUALLY(SendMessage(program.Item(SCRAPBOOK_LIST_ID), LB_GETCOUNT, 0, 0), 1);
    Click(program.Item(IDC_GRAB_LIVE));
    EXPECT_EVENTUALLY(ColourShown(), STILL_RED);
    PutOnAir("3", STILL_GREEN);
    EXPECT_EVENTUALLY(ColourShown(), STILL_GREEN);
}

TEST_F(FrameGrab, AutomationDrivesTheGrabberAlsoAfterItsWindowWasClosed)
{
    Enter();
    HWND first = program.Window(ProgramWindow::FrameGrabber);
    // The window to close is two levels above the grabber's own.
    PostMessage(GetParent(GetParent(first)), WM_SYSCOMMAND, SC_CLOSE, 0);
    Await("the grabber to close", [&] { return !IsWindow(first); });
    Enter();

    program.Set("framegrab", "field1");
    EXPECT_TRUE(IsChecked(program.Item(IDC_GRAB_FIELD_1)));
    EXPECT_FALSE(IsChecked(program.Item(IDC_GRAB_FULL_FRAME)));
    PutOnAir("2", STILL_BLUE);
    program.Set("framegrab", "grab");
    PutOnAir("1", STILL_RED);
    program.Set("framegrab", "storegrab");
    program.Set("framegrab", "live");
    ASSERT_EVENTUALLY(ColourShown(), STILL_RED);
    EXPECT_EQ(program.Get("total", "store"), "3");
    // Blue was grabbed and red was on air at storegrab, so a blue item 3 shows that the held
    // picture was stored.
    PutOnAir("3", STILL_BLUE);
}

} // namespace
