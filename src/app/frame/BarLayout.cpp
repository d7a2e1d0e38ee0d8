// Which bars belong to a workspace, and the order in which they are kept.
#include "app/frame/MainFrame.h"

#include "platform/framework/bars/ControlBar.h"
#include "shared/Commands.h"

#include <vector>

namespace {

struct WorkspaceBars {
    std::vector<UINT> own;         ///< shown with the workspace, unless the operator switched them off
    const char* section = nullptr; ///< of the settings file
    std::vector<UINT> stored = {}; ///< those whose place outlasts the run
    UINT palette = 0;              ///< leads the right-hand side
};

WorkspaceBars BarsOf(WorkspaceMode workspace)
{
    switch (workspace) {
    case WORKSPACE_CG:
        return {
            {IDW_CG_PALETTE, IDW_CG_TOOLBAR, IDW_EDIT_DIALOG_BAR}, "Pictavo-L", {IDW_EDIT_DIALOG_BAR}, IDW_CG_PALETTE};
    case WORKSPACE_SEQUENCER:
        return {{IDW_SEQUENCER_BAR, IDW_SEQUENCER_TOOLBAR}, "Pictavo-R", {IDW_SEQUENCER_BAR, IDW_SEQUENCER_TOOLBAR}};
    case WORKSPACE_ANIMATION:
        return {.own = {IDW_ANIMATION_BAR, IDW_ANIMATION_PALETTE}, .palette = IDW_ANIMATION_PALETTE};
    case WORKSPACE_STORE:
        return {{IDW_STORE_INFO_BAR, IDW_STORE_FOLIO_BAR, IDW_STORE_PALETTE},
                "Pictavo-S",
                {IDW_STORE_PALETTE, IDW_STORE_INFO_BAR, IDW_STORE_FOLIO_BAR},
                IDW_SHOT_BOX};
    case WORKSPACE_FRAME_GRAB:
        return {{IDW_FRAME_GRAB_BAR}, "Pictavo-F", {IDW_FRAME_GRAB_BAR}};
    case WORKSPACE_LOGO:
        return {.own = {IDW_LOGO_BAR, IDW_LOGO_PALETTE}, .palette = IDW_LOGO_PALETTE};
    default:
        return {};
    }
}

/// In the still-store edition the CG workspace is a mere preview.
bool ShowsOwnBars()
{
    return g_nWorkspace != WORKSPACE_CG || g_chEdition != 'C';
}

bool BringsShotBox()
{
    return g_nWorkspace == WORKSPACE_STORE || (g_nWorkspace == WORKSPACE_SEQUENCER && g_chEdition == 'V');
}

bool RedocksChannelBar()
{
    if (g_nWorkspace == WORKSPACE_CG || g_nWorkspace == WORKSPACE_FRAME_GRAB)
        return g_chEdition != 'G';
    return g_nWorkspace != WORKSPACE_STORE;
}

} // namespace

void CMainFrame::HideWorkspaceBars()
{
    SaveDockState();
    for (const UINT id : BarsOf(g_nWorkspace).own) {
        CControlBar* const bar = GetControlBar(id);
        if (bar && !bar->IsVisible())
            m_switchedOffBars.insert(id);
        else
            m_switchedOffBars.erase(id);
        ShowControlBar(bar, false, true);
    }
    if (g_nWorkspace == WORKSPACE_SEQUENCER || g_nWorkspace == WORKSPACE_STORE)
        ShowControlBar(GetControlBar(IDW_SHOT_BOX), false, true);
    ShowControlBar(GetControlBar(IDW_ANIMATION_TOOLBAR), false, true);
}

void CMainFrame::ShowWorkspaceBars()
{
    for (const UINT id : BarsOf(g_nWorkspace).own)
        ShowControlBar(GetControlBar(id), ShowsOwnBars() && !m_switchedOffBars.contains(id), true);
    if (BringsShotBox())
        ShowControlBar(GetControlBar(IDW_SHOT_BOX), true, true);
    if (CControlBar* channels = GetControlBar(IDW_PROGRAM_CHANNEL_BAR); channels->IsFloating() && RedocksChannelBar())
        DockControlBar(channels, IDW_DOCKBAR_BOTTOM);
    RedockBottomBars();
    RecalcBarLayout();
    LoadDockState();
}

void CMainFrame::RecalcBarLayout()
{
    const auto docked = [this](UINT id) {
        CControlBar* const bar = GetControlBar(id);
        return bar && bar->IsDocked() ? bar : nullptr;
    };
    if (CControlBar* scrapBook = docked(IDW_SCRAP_BOOK_BAR))
        DockBarBelow(*scrapBook, nullptr, -1);
    if (CControlBar* palette = docked(BarsOf(g_nWorkspace).palette))
        DockBarAtRightTop(*palette);

    CControlBar* const shotBox = docked(IDW_SHOT_BOX);
    CControlBar* const storePalette = docked(IDW_STORE_PALETTE);
    if (shotBox && g_chEdition == 'C')
        DockBarAtRightTop(*shotBox);
    if (shotBox && storePalette && g_nWorkspace == WORKSPACE_STORE)
        DockBarBelow(*storePalette, shotBox, 0);
    RecalcLayout();
}

void CMainFrame::RedockBottomBars()
{
    CControlBar* const attributes = GetAttributeBar();
    CControlBar* const channels = GetControlBar(IDW_PROGRAM_CHANNEL_BAR);
    if (attributes && attributes->IsDocked() && channels && channels->IsDocked() && channels->IsVisible()) {
        RestackDockedBars(IDW_PROGRAM_CHANNEL_BAR, IDW_DOCKBAR_BOTTOM);
        DockBarAfter(*attributes, *channels);
    }
    RecalcLayout();
}

void CMainFrame::SaveDockState()
{
    const WorkspaceBars bars = BarsOf(g_nWorkspace);
    if (bars.section && g_chEdition != 'C')
        SaveBarState(bars.section, bars.stored);
}

void CMainFrame::LoadDockState()
{
    const char* const section = BarsOf(g_nWorkspace).section;
    if (section && g_chEdition != 'C')
        LoadBarState(section);
}
