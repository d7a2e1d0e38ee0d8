// Bars dragged about with the mouse, and found where the operator left them after a restart.

#include "platform/framework/StandardIds.h"
#include "shared/Commands.h"
#include "tests/system/support/Program.h"

#include <gtest/gtest.h>

namespace {

/// A press this far into a tool bar lands on its gripper, where no button is.
constexpr int GRIPPER_REACH = 4;
/// How far above a dock bar's middle the dragged bar is let go, so that it overlaps that dock bar.
constexpr int DROP_ABOVE_DOCK = 4;
/// How far apart the points are that are tried when an empty spot is looked for.
constexpr int EMPTY_SPOT_STEP = 8;

class Docking : public testing::Test {
protected:
    HWND Bar(UINT id) const
    {
        return FindDescendant(program.Frame(), [id](HWND window) {
            return GetDlgCtrlID(window) == static_cast<int>(id) && IsWindowVisible(window) &&
                   GetDlgCtrlID(GetParent(window)) >= IDW_DOCKBAR_TOP;
        });
    }

    /// The floating frame of a bar has no parent of its own but the desktop, so it is looked for among the top windows.
    HWND FloatingBar(UINT id) const
    {
        for (const HWND top : TopWindowsOf(program.ProcessId())) {
            const HWND bar = FindDescendant(top, [id](HWND window) {
                return GetDlgCtrlID(window) == static_cast<int>(id) && IsWindowVisible(window);
            });
            if (bar && GetDlgCtrlID(GetParent(bar)) == IDW_DOCKBAR_FLOAT)
                return bar;
        }
        return nullptr;
    }

    /// The IDW_DOCKBAR_ id of the dock bar that holds the bar, or 0.
    int DockOf(UINT id) const
    {
        if (FloatingBar(id))
            return IDW_DOCKBAR_FLOAT;
        const HWND bar = Bar(id);
        return bar ? GetDlgCtrlID(GetParent(bar)) : 0;
    }

    /// A point of the bar that lies on the page on show and on none of its controls.
    POINT EmptySpotOfPage(UINT id) const
    {
        const HWND page = FindDescendant(
            Bar(id), [](HWND window) { return IsWindowVisible(window) && WindowClass(window) == "#32770"; });
        EXPECT_TRUE(page);
        const RECT area = ScreenRect(page);
        for (POINT spot{area.right - 1, area.bottom - 1}; spot.x > area.left; spot.x -= EMPTY_SPOT_STEP) {
            POINT inPage = spot;
            ScreenToClient(page, &inPage);
            if (ChildWindowFromPointEx(page, inPage, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT) == page)
                return spot;
        }
        ADD_FAILURE() << "no empty spot on the page of bar " << id;
        return {};
    }

    Program program;
};

TEST_F(Docking, ABarDraggedOutFloatsDocksOnAnotherSideAndStaysThereAfterARestart)
{
    program.Start();
    program.BringToFront();
    program.Command(ID_WORKSPACE_SEQUENCER);
    EXPECT_EVENTUALLY(DockOf(IDW_SEQUENCER_TOOLBAR), IDW_DOCKBAR_TOP);

    const RECT docked = ScreenRect(Bar(IDW_SEQUENCER_TOOLBAR));
    const POINT gripper{docked.left + GRIPPER_REACH, (docked.top + docked.bottom) / 2};
    const POINT middle = CentreOf(GetDlgItem(program.Frame(), IDW_PANE));
    Drag(program.Frame(), gripper, middle);
    EXPECT_EVENTUALLY(DockOf(IDW_SEQUENCER_TOOLBAR), IDW_DOCKBAR_FLOAT);

    // The floating frame is dragged by its caption, which lies above its client area.
    const HWND floating = GetAncestor(FloatingBar(IDW_SEQUENCER_TOOLBAR), GA_ROOT);
    const RECT frame = ScreenRect(floating);
    POINT client{};
    ClientToScreen(floating, &client);
    const POINT caption{(frame.left + frame.right) / 2, (frame.top + client.y) / 2};
    const RECT bottom = ScreenRect(GetDlgItem(program.Frame(), IDW_DOCKBAR_BOTTOM));
    Drag(program.Frame(), caption, {caption.x, (bottom.top + bottom.bottom) / 2 - DROP_ABOVE_DOCK});
    EXPECT_EVENTUALLY(DockOf(IDW_SEQUENCER_TOOLBAR), IDW_DOCKBAR_BOTTOM);

    program.Exit();
    program.Start();
    program.Command(ID_WORKSPACE_SEQUENCER);
    EXPECT_EVENTUALLY(DockOf(IDW_SEQUENCER_TOOLBAR), IDW_DOCKBAR_BOTTOM);
}

// The bars whose pages the operator fills are dragged by any empty spot of them, not only by the strip of tabs.
TEST_F(Docking, ABarOfPagesIsDraggedOutByAnEmptySpotOfItsPage)
{
    program.Start();
    program.BringToFront();
    const std::pair<UINT, UINT> bars[]{{ID_WORKSPACE_CG, IDW_EDIT_DIALOG_BAR},
                                       {ID_WORKSPACE_SEQUENCER, IDW_SEQUENCER_BAR},
                                       {ID_WORKSPACE_STORE, IDW_STORE_INFO_BAR}};
    for (const auto& [workspace, bar] : bars) {
        program.Command(workspace);
        ASSERT_EVENTUALLY(DockOf(bar), IDW_DOCKBAR_BOTTOM);
        Drag(program.Frame(), EmptySpotOfPage(bar), CentreOf(GetDlgItem(program.Frame(), IDW_PANE)));
        EXPECT_EVENTUALLY(DockOf(bar), IDW_DOCKBAR_FLOAT) << bar;
    }
}

} // namespace
