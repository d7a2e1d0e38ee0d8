/*
 * Docks three bars in a frame whose client area is 400 x 300 and checks where they end up after
 * hiding, dropping and reloading. Positions are worked out by RecalcLayout or, when the layout is
 * delayed, by the next OnIdle, so one of them has to run before a corner is read.
 */
#include "platform/framework/bars/DockBar.h"
#include "tests/platform/framework/TestApp.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

using Corner = std::pair<int, int>;

struct ThreeBars : TestApp<> {
    ThreeBars()
    {
        frame.DockControlBar(&first, IDW_DOCKBAR_TOP);
        first.GetDockBar()->DockAfter(second, first);
        first.GetDockBar()->DockAfter(third, second);
        frame.RecalcLayout();
    }

    // The bars are built after the frame in the base class and destroyed before it, so they never
    // outlive their parent.
    TestBar first{frame, 1, 100};
    TestBar second{frame, 2, 200};
    TestBar third{frame, 3, 150};
};

TEST(Docking, WhatDoesNotFitInARowGetsAnotherUntilThereIsRoom)
{
    ThreeBars app;
    // The first two bars take 300 of 400 pixels, and 150 more don't fit. A row is 24 high with its
    // bar 2 below the top, so the second row's bar lies at 24 + 2 = 26 and the rows end at 48.
    EXPECT_EQ(app.second.Corner(), Corner(100, 2));
    EXPECT_EQ(app.third.Corner(), Corner(0, 26));
    EXPECT_EQ(RectInParent(app.frame.m_hWndMDIClient).top, 48);

    app.frame.ShowControlBar(&app.first, false, true);
    EXPECT_EQ(app.second.Corner(), Corner(100, 2)) << "the layout is delayed";
    app.OnIdle(0);
    // Without the first bar 200 + 150 = 350 pixels fit into one row.
    EXPECT_EQ(app.second.Corner(), Corner(0, 2));
    EXPECT_EQ(app.third.Corner(), Corner(200, 2));
    EXPECT_EQ(RectInParent(app.frame.m_hWndMDIClient).top, 24);

    app.second.DestroyWindow();
    app.frame.OnBarCheck(1);
    EXPECT_EQ(app.third.Corner(), Corner(100, 2));
}

TEST(Docking, ARectangleChoosesSideRowAndPlace)
{
    ThreeBars app;
    const auto drop = [&](TestBar& bar, UINT side, POINT corner, bool lying) {
        // The corner is given in client coordinates, and the client area starts at (100, 100) on
        // the screen.
        const RECT rect = RectAt({corner.x + 100, corner.y + 100}, bar.CalcFixedLayout(lying));
        app.frame.DockControlBar(&bar, side, &rect);
        app.frame.RecalcLayout();
    };
    // The bar leaves the second row at the top, so the right side starts at 24 instead of 48 and
    // 90 becomes 66. Across, 400 - 24 + 2 = 378.
    drop(app.third, IDW_DOCKBAR_RIGHT, {385, 90}, false);
    EXPECT_EQ(app.third.Corner(), Corner(378, 66)) << "up by the row that it left";
    drop(app.first, IDW_DOCKBAR_TOP, {390, 0}, true);
    EXPECT_EQ(app.first.Corner(), Corner(300, 2)) << "pushed back inside the row";
    // A drop above the first row opens a new one there, and the second bar moves down to 26.
    drop(app.first, IDW_DOCKBAR_TOP, {50, -15}, true);
    EXPECT_EQ(app.first.Corner(), Corner(50, 2));
    EXPECT_EQ(app.second.Corner(), Corner(0, 26));
}

TEST(Docking, TheStateComesBackAndADamagedOneLosesNoBar)
{
    const ScratchFolder folder;
    const std::string profile = folder.File("bars.ini");
    {
        ThreeBars app;
        app.m_strProfilePath = profile;
        app.frame.FloatControlBar(&app.first, {600, 50});
        app.frame.GetDockBar(IDW_DOCKBAR_BOTTOM)->DockAtEnd(app.second);
        app.frame.ShowControlBar(&app.third, false, false);
        // No bar has the id 99; saving must cope with that.
        app.frame.SaveBarState("Bars", {1, 2, 3, 99});
    }
    {
        ThreeBars app;
        app.m_strProfilePath = profile;
        app.frame.LoadBarState("Bars");
        ASSERT_TRUE(app.first.IsFloating());
        EXPECT_EQ(WindowRectOf(GetAncestor(app.first, GA_ROOT)).left, 600);
        EXPECT_EQ(app.second.Corner(), Corner(200, 278));
        EXPECT_FALSE(app.third.IsVisible());
    }
    // The damaged entries hold a floating place far off the screen, an extreme offset and plain
    // junk. The bars must come back on a monitor, at the end of the bottom row, and in the top row
    // where the third one was docked at the start.
    WritePrivateProfileString("Bars", "Bar1", "1,59423,0,0,0,0,2000000000,-2000000000,0", profile.c_str());
    WritePrivateProfileString("Bars", "Bar2", "1,59422,-7,2147483647,2,2,0,0,0", profile.c_str());
    WritePrivateProfileString("Bars", "Bar3", "1,5,junk", profile.c_str());
    ThreeBars app;
    app.m_strProfilePath = profile;
    app.frame.LoadBarState("Bars");
    const RECT floating = WindowRectOf(GetAncestor(app.first, GA_ROOT));
    EXPECT_TRUE(MonitorFromPoint({floating.left, floating.top}, MONITOR_DEFAULTTONULL));
    EXPECT_EQ(app.second.Corner(), Corner(200, 278));
    EXPECT_EQ(app.third.Corner(), Corner(0, 2));
}

} // namespace
