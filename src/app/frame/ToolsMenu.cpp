/*
 * Rebuilds the tools drop-down from nothing on each call: the workspaces, the main tool bar, the
 * bars of the given workspace, then the bars that don't hang on a workspace. The edition letter,
 * the edition's options and the OEM setting decide what is offered. They are read during the call,
 * so a change in them shows only after another one. Items are only added here, neither enabled nor
 * checked.
 */
#include "app/frame/ToolsMenu.h"

#include "shared/Commands.h"
#include "shared/Edition.h"

#include <string_view>

namespace {

struct BarItem {
    WorkspaceMode workspace;
    UINT id;
    const char* text;
    std::string_view editions;
};

// The rows stand in menu order. A row is offered when its workspace is the current one and its
// last column contains the edition letter: edition 'V' in WORKSPACE_CG gets the attributes and the
// palette, but no "CG Toolbar", since "GS" has no V.
constexpr BarItem BAR_ITEMS[] = {
    {WORKSPACE_CG, IDW_EDIT_DIALOG_BAR, "CG Attributes", "CGSV"},
    {WORKSPACE_CG, IDW_CG_PALETTE, "CG Palette", "CGSV"},
    {WORKSPACE_CG, IDW_CG_TOOLBAR, "CG Toolbar", "GS"},
    {WORKSPACE_SEQUENCER, IDW_SEQUENCER_BAR, "Sequencer Attributes", "CSV"},
    {WORKSPACE_SEQUENCER, IDW_SEQUENCER_TOOLBAR, "Sequencer Toolbar", "CSV"},
    {WORKSPACE_ANIMATION, IDW_ANIMATION_BAR, "Animation Attributes", "S"},
    {WORKSPACE_ANIMATION, IDW_ANIMATION_PALETTE, "Animation Palette", "S"},
    {WORKSPACE_STORE, IDW_STORE_INFO_BAR, "Store Attributes", "CV"},
    {WORKSPACE_STORE, IDW_STORE_PALETTE, "Store Palette", "CV"},
    {WORKSPACE_STORE, IDW_STORE_FOLIO_BAR, "Store Toolbar", "CV"},
    {WORKSPACE_FRAME_GRAB, IDW_FRAME_GRAB_BAR, "Frame Grab Attributes", "CSV"},
    {WORKSPACE_LOGO, IDW_LOGO_BAR, "Logo Attributes", "S"},
    {WORKSPACE_LOGO, IDW_LOGO_PALETTE, "Logo Palette", "S"},
};

void Add(HMENU menu, UINT id, const char* text, bool offered = true)
{
    if (offered)
        AppendMenu(menu, MF_STRING, id, text);
}

void AddSeparator(HMENU menu, bool wanted = true)
{
    if (wanted)
        AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
}

void AddWorkspaces(HMENU menu)
{
    if (IsStoreEdition()) {
        Add(menu, ID_WORKSPACE_CG, "Preview Window\tF6");
        Add(menu, ID_WORKSPACE_SEQUENCER, "Sequencer\tF11");
        Add(menu, ID_WORKSPACE_STORE, "Digital Store\tF9");
        Add(menu, ID_WORKSPACE_FRAME_GRAB, "Frame Grab\tF7");
    }
    else if (g_chEdition == 'S') {
        // With EDITION_TOOLBUND only the CG and logo workspaces are certain; the animation editor
        // then needs EDITION_ANIMATION as well.
        const bool full = !EditionHas(EDITION_TOOLBUND);
        Add(menu, ID_WORKSPACE_CG, "Character Gen\tF6");
        Add(menu, ID_WORKSPACE_ANIMATION, "Animation Editor\tShift+F6", full || EditionHas(EDITION_ANIMATION));
        Add(menu, ID_WORKSPACE_FRAME_GRAB, "Frame Grab\tF7", full);
        Add(menu, ID_WORKSPACE_LOGO, "Logo Compose\tF8");
        Add(menu, ID_WORKSPACE_SEQUENCER, "Sequencer\tF11", full);
        AddSeparator(menu, full);
    }
    Add(menu, ID_FONT_MANAGER, "Font Manager", !IsStoreEdition());
}

void AddCommonBars(HMENU menu)
{
    const bool toolbund = EditionHas(EDITION_TOOLBUND);
    // Compares by position, so the order of the OemState values matters here.
    const bool hasJob = g_nOemState < OEM_HOSTED && g_nOemState != OEM_TOLVANE;
    AddSeparator(menu, g_chEdition == 'G' || (g_chEdition == 'S' && !toolbund));
    Add(menu, IDW_JOB_STRIP, "Play List", IsStoreEdition() || !toolbund || hasJob);
    Add(menu, IDW_STATUS_BAR, "Status Bar");
    Add(menu, IDW_SCRAP_BOOK_BAR, "Scrapbook");
    Add(menu, IDW_PROGRAM_CHANNEL_BAR, "Program Channel",
        IsStoreEdition() ? !toolbund : g_chEdition == 'S' && !IsHostMode());
    Add(menu, IDW_SHOT_BOX, "Shot Box", IsStoreEdition());
}

} // namespace

void FillToolsMenu(HMENU tools, WorkspaceMode workspace)
{
    // Deleting position 0 moves the rest up, so the loop ends when the menu is empty. A rising
    // position would skip every second item.
    while (DeleteMenu(tools, 0, MF_BYPOSITION)) {
    }
    AddWorkspaces(tools);
    AddSeparator(tools);
    Add(tools, IDW_EDITOR_TOOLBAR, "Main Toolbar");
    for (const BarItem& item : BAR_ITEMS)
        Add(tools, item.id, item.text,
            item.workspace == workspace && item.editions.find(g_chEdition) != std::string_view::npos);
    AddCommonBars(tools);
}
