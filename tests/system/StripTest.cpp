// The job strip under the mouse.
#include "job/ControlIds.h"
#include "playout/channels/ChannelIds.h"
#include "playout/strip/StripIds.h"
#include "shared/Commands.h"
#include "tests/system/support/Desktop.h"
#include "tests/system/support/Program.h"
#include "tests/system/support/Waiting.h"

#include <gtest/gtest.h>

namespace {

class Strip : public testing::Test {
protected:
    void SetUp() override
    {
        program.Start();
        program.MakePages({"a", "b", "c"});
    }

    HWND Tile(int tile) { return program.Item(IDC_STRIP_TILE_FIRST + tile); }
    POINT Middle(int tile) { return CentreOf(Tile(tile)); }
    POINT Above(int tile) { return {Middle(tile).x, ScreenRect(Tile(tile)).top + 2}; }
    POINT Below(int tile) { return {Middle(tile).x, ScreenRect(Tile(tile)).bottom - 2}; }
    void DragTile(int tile, POINT to, Keys held = {}) { Drag(program.Frame(), Middle(tile), to, held); }

    // Presses on a tile and keeps the mouse down, at `to`.
    void StartDrag(int tile, POINT to)
    {
        MoveMouse(Middle(tile));
        PressMouse();
        int wiggle = 0;
        Await("the drag", [&] {
            MoveMouse({Middle(tile).x, Middle(tile).y + 20 + ++wiggle % 2});
            return IsDragging();
        });
        MoveMouse(to);
    }

    bool IsDragging()
    {
        GUITHREADINFO thread{};
        thread.cbSize = sizeof thread;
        GetGUIThreadInfo(GetWindowThreadProcessId(program.Frame(), nullptr), &thread);
        return thread.hwndCapture == program.Window(ProgramWindow::JobStrip);
    }

    // A page is named after its text, which is one letter.
    std::string Job()
    {
        std::string letters{program.Get("firstjobimage").back()};
        while (std::ssize(letters) < LeadingInt(program.Get("total")))
            letters += (' ' + program.Get("nextjobimage")).back();
        return letters;
    }

    Program program;
};

TEST_F(Strip, APlainDragCopiesBesideOrOntoATile)
{
    DragTile(0, Below(1));
    ASSERT_EVENTUALLY(Job(), "abac");
    EXPECT_EQ(program.Get("jobposition"), "3");
    DragTile(1, Above(0));
    ASSERT_EVENTUALLY(Job(), "babac");
    DragTile(0, Middle(1));
    ASSERT_EVENTUALLY(Job(), "bbbac");

    program.Set("text", "x");
    program.Control("file", "saveas", program.File("COPIES.TLJ"));
    program.Exit();
    program.Start();
    EXPECT_EVENTUALLY(Job(), "bxbac");
}

TEST_F(Strip, ACtrlDragMovesWithTimesAndWait)
{
    // A manual group starts each of its items at zero; only a timed one keeps the start that was typed.
    program.Set("trigger", "timecode");
    program.Set("jobposition", "1");
    program.Set("in", "01:02:03:04");
    program.Set("wait", "37");
    DragTile(0, Middle(1), {VK_CONTROL});
    ASSERT_EVENTUALLY(Job(), "ac");
    program.Command(ID_WORKSPACE_SEQUENCER);
    EXPECT_EVENTUALLY(WindowText(program.Item(IDC_EVENT_IN)), "01:02:03:04");
    EXPECT_EQ(LeadingInt(WindowText(program.Item(IDC_EVENT_WAIT))), 37);

    // Further down the group its start follows the items before it, and its wait goes with it. Pressed where the
    // last drag began, the tile would take a double click.
    Drag(program.Frame(), Above(0), Below(1), {VK_CONTROL});
    ASSERT_EVENTUALLY(Job(), "ca");
    EXPECT_EVENTUALLY(LeadingInt(WindowText(program.Item(IDC_EVENT_WAIT))), 37);
}

TEST_F(Strip, ADragThatMissesOrIsInterruptedChangesNothing)
{
    DragTile(0, {CentreOf(program.Item(IDC_STRIP_SCROLL)).x, Middle(1).y}, {VK_CONTROL});

    // Released between two tiles, the mouse goes to the strip itself, which must no longer think it drags.
    StartDrag(0, {Middle(1).x, (ScreenRect(Tile(1)).bottom + ScreenRect(Tile(2)).top) / 2});
    SendMessage(program.Window(ProgramWindow::JobStrip), WM_CANCELMODE, 0, 0);
    ReleaseMouse();
    EXPECT_FALSE(IsDragging());

    Click(Middle(1));
    EXPECT_EVENTUALLY(program.Get("jobposition"), "2");
    EXPECT_EQ(Job(), "abc");
}

TEST_F(Strip, ATileDroppedOnAMonitorAirsAndLeavesTheCurrentItem)
{
    program.Command(ID_TAKE_TO_VIDEO);
    program.Set("jobposition", "1");
    program.Set("background", program.File("samples\\colour-bars.png"));
    program.Set("jobposition", "2");
    DragTile(0, CentreOf(program.Item(IDC_CHANNEL_MONITOR_FIRST)));
    EXPECT_EVENTUALLY(program.OutputPicture().At(5, 5), PIXEL_WHITE);
    EXPECT_EQ(program.Get("jobposition"), "2");
    EXPECT_EQ(Job().substr(1), "bc");
}

TEST_F(Strip, ScrollsWhileATileIsHeldAboveIt)
{
    program.MakePages({"c", "d", "e", "f", "g", "h", "i", "j"});
    ASSERT_NE(WindowText(Tile(0)), "00001  ");
    const int dragged = LeadingInt(WindowText(Tile(1))) - 1;
    std::string expected = Job();
    expected.insert(0, 1, expected[dragged]);

    const POINT held{Middle(0).x, ScreenRect(program.Window(ProgramWindow::JobStrip)).top - 40};
    StartDrag(1, held);
    // A busy program may take a late report of an earlier place of the pointer, inside the strip, as the last: the
    // hand that holds the mouse above the strip keeps it there.
    Await("the strip to scroll to its first item", [&] {
        MoveMouse(held);
        return WindowText(Tile(0)) == "00001  ";
    });
    MoveMouse(Above(0));
    ReleaseMouse();
    EXPECT_EVENTUALLY(Job(), expected);
}

} // namespace
