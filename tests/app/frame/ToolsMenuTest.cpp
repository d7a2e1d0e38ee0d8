// What the Tools menu holds, and in what order, for each edition, OEM setting and workspace.

#include "app/frame/ToolsMenu.h"
#include "platform/framework/StandardIds.h"
#include "shared/Commands.h"
#include "shared/Edition.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Items = std::vector<UINT>;
// GetMenuItemID gives 0 for a separator, so the lists below can be compared with the menu as it is
// read.
constexpr UINT SEPARATOR = 0;

// Fills a fresh menu and reads it back by position. The edition, its flags and the OEM setting are
// taken from the globals, which the caller has to set first. The separator put in beforehand must
// be gone after the fill: no expected list begins with one.
Items ToolsMenuOf(WorkspaceMode workspace)
{
    const HMENU tools = CreatePopupMenu();
    // As the menu resource holds it before the first fill.
    AppendMenu(tools, MF_SEPARATOR, 0, nullptr);
    FillToolsMenu(tools, workspace);
    Items items;
    for (int position = 0; position < GetMenuItemCount(tools); ++position)
        items.push_back(GetMenuItemID(tools, position));
    // The menu is attached to no window and would otherwise outlive the call.
    DestroyMenu(tools);
    return items;
}

// All but the last member are what goes in; the last is the whole menu in order.
struct Setting {
    char edition;
    std::uint32_t flags;
    OemState state;
    WorkspaceMode workspace;
    Items items;
};

TEST(ToolsMenu, HoldsTheRowOfItsEditionWithTheBarsOfItsWorkspace)
{
    // Edition 'G' has no workspace entries and starts with the Font Manager, which 'V' and 'C'
    // lack. 'S' without flags lists five workspaces and sets the Font Manager between separators.
    // With EDITION_TOOLBUND it keeps CG and Logo, and Animation if EDITION_ANIMATION is set too,
    // and has a single separator. The bars after the editor toolbar follow the workspace: the
    // sequencer's two stand where the animation's two stand in the next row. The job strip is
    // absent under OEM_TOLVANE and OEM_HOSTED.
    const Setting settings[] = {
        {'G',
         0,
         OEM_NONE,
         WORKSPACE_CG,
         {ID_FONT_MANAGER, SEPARATOR, IDW_EDITOR_TOOLBAR, IDW_EDIT_DIALOG_BAR, IDW_CG_PALETTE, IDW_CG_TOOLBAR,
          SEPARATOR, IDW_JOB_STRIP, IDW_STATUS_BAR, IDW_SCRAP_BOOK_BAR}},
        {'G',
         EDITION_TOOLBUND,
         OEM_TOLVANE,
         WORKSPACE_FRAME_GRAB,
         {ID_FONT_MANAGER, SEPARATOR, IDW_EDITOR_TOOLBAR, SEPARATOR, IDW_STATUS_BAR, IDW_SCRAP_BOOK_BAR}},
        {'V',
         EDITION_ANIMATION,
         OEM_NONE,
         WORKSPACE_CG,
         {ID_WORKSPACE_CG, ID_WORKSPACE_SEQUENCER, ID_WORKSPACE_STORE, ID_WORKSPACE_FRAME_GRAB, SEPARATOR,
          IDW_EDITOR_TOOLBAR, IDW_EDIT_DIALOG_BAR, IDW_CG_PALETTE, IDW_JOB_STRIP, IDW_STATUS_BAR, IDW_SCRAP_BOOK_BAR,
          IDW_PROGRAM_CHANNEL_BAR, IDW_SHOT_BOX}},
        {'C',
         EDITION_TOOLBUND,
         OEM_NONE,
         WORKSPACE_STORE,
         {ID_WORKSPACE_CG, ID_WORKSPACE_SEQUENCER, ID_WORKSPACE_STORE, ID_WORKSPACE_FRAME_GRAB, SEPARATOR,
          IDW_EDITOR_TOOLBAR, IDW_STORE_INFO_BAR, IDW_STORE_PALETTE, IDW_STORE_FOLIO_BAR, IDW_JOB_STRIP, IDW_STATUS_BAR,
          IDW_SCRAP_BOOK_BAR, IDW_SHOT_BOX}},
        {'S',
         0,
         OEM_NONE,
         WORKSPACE_SEQUENCER,
         {ID_WORKSPACE_CG, ID_WORKSPACE_ANIMATION, ID_WORKSPACE_FRAME_GRAB, ID_WORKSPACE_LOGO, ID_WORKSPACE_SEQUENCER,
          SEPARATOR, ID_FONT_MANAGER, SEPARATOR, IDW_EDITOR_TOOLBAR, IDW_SEQUENCER_BAR, IDW_SEQUENCER_TOOLBAR,
          SEPARATOR, IDW_JOB_STRIP, IDW_STATUS_BAR, IDW_SCRAP_BOOK_BAR, IDW_PROGRAM_CHANNEL_BAR}},
        {'S',
         0,
         OEM_GASTREL,
         WORKSPACE_ANIMATION,
         {ID_WORKSPACE_CG, ID_WORKSPACE_ANIMATION, ID_WORKSPACE_FRAME_GRAB, ID_WORKSPACE_LOGO, ID_WORKSPACE_SEQUENCER,
          SEPARATOR, ID_FONT_MANAGER, SEPARATOR, IDW_EDITOR_TOOLBAR, IDW_ANIMATION_BAR, IDW_ANIMATION_PALETTE,
          SEPARATOR, IDW_JOB_STRIP, IDW_STATUS_BAR, IDW_SCRAP_BOOK_BAR}},
        {'S',
         EDITION_TOOLBUND | EDITION_ANIMATION,
         OEM_NONE,
         WORKSPACE_LOGO,
         {ID_WORKSPACE_CG, ID_WORKSPACE_ANIMATION, ID_WORKSPACE_LOGO, ID_FONT_MANAGER, SEPARATOR, IDW_EDITOR_TOOLBAR,
          IDW_LOGO_BAR, IDW_LOGO_PALETTE, IDW_JOB_STRIP, IDW_STATUS_BAR, IDW_SCRAP_BOOK_BAR, IDW_PROGRAM_CHANNEL_BAR}},
        {'S',
         EDITION_TOOLBUND,
         OEM_HOSTED,
         WORKSPACE_CG,
         {ID_WORKSPACE_CG, ID_WORKSPACE_LOGO, ID_FONT_MANAGER, SEPARATOR, IDW_EDITOR_TOOLBAR, IDW_EDIT_DIALOG_BAR,
          IDW_CG_PALETTE, IDW_CG_TOOLBAR, IDW_STATUS_BAR, IDW_SCRAP_BOOK_BAR}},
    };
    for (const Setting& setting : settings) {
        // Several settings share an edition letter, so a failure has to name all four inputs to be
        // traced to its row.
        SCOPED_TRACE(testing::Message() << setting.edition << " flags " << setting.flags << " mode " << setting.state
                                        << " workspace " << setting.workspace);
        // All three are set anew for every setting, so that none inherits a value from the one
        // before.
        g_chEdition = setting.edition;
        g_dwEditionFlags = setting.flags;
        g_nOemState = setting.state;
        // Comparing whole lists catches a missing, a surplus and a misplaced entry alike.
        EXPECT_EQ(ToolsMenuOf(setting.workspace), setting.items);
    }
    // Later tests in the same program read these globals too.
    g_chEdition = 'V';
    g_dwEditionFlags = EDITION_ANIMATION;
    g_nOemState = OEM_NONE;
}

} // namespace
