// The Tools menu reaches every workspace that the edition's tool bar offers, and no other.

#include "app/Commands.h"
#include "app/Edition.h"
#include "app/bars/ToolBars.h"
#include "app/frame/ToolsMenu.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Ids = std::set<UINT>;

const Ids WORKSPACES{ID_WORKSPACE_CG,        ID_WORKSPACE_SEQUENCER,  ID_WORKSPACE_STORE,
                     ID_WORKSPACE_ANIMATION, ID_WORKSPACE_FRAME_GRAB, ID_WORKSPACE_LOGO};

Ids WorkspacesOnToolBar()
{
    Ids offered;
    for (const ToolButton& button : EditorToolButtons()) {
        if (WORKSPACES.contains(button.command))
            offered.insert(button.command);
    }
    return offered;
}

Ids WorkspacesInToolsMenu()
{
    const HMENU tools = CreatePopupMenu();
    FillToolsMenu(tools, WORKSPACE_CG);
    Ids offered;
    for (int item = 0; item < GetMenuItemCount(tools); ++item) {
        if (WORKSPACES.contains(GetMenuItemID(tools, item)))
            offered.insert(GetMenuItemID(tools, item));
    }
    DestroyMenu(tools);
    return offered;
}

TEST(ToolsMenu, OffersTheWorkspacesOfTheEditionsToolBar)
{
    const std::pair<char, std::uint32_t> editions[] = {
        {'V', EDITION_ANIMATION},
        {'V', 0},
        {'C', EDITION_ANIMATION},
        {'C', 0},
        {'S', EDITION_ANIMATION},
        {'S', 0},
        {'G', 0},
    };
    for (const auto& [letter, flags] : editions) {
        g_chEdition = letter;
        g_dwEditionFlags = flags;
        // The CG workspace's button may stand apart on the tool bar; the menu always reaches it.
        Ids expected = WorkspacesOnToolBar();
        expected.insert(ID_WORKSPACE_CG);
        EXPECT_EQ(WorkspacesInToolsMenu(), expected) << letter << " " << flags;
    }
}

} // namespace
