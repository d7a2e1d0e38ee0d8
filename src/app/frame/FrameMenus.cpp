// The frame's side of its menu bars: fitted once, then brought up to date each time that one opens.
#include "app/frame/MainFrame.h"

#include "app/frame/MenuBar.h"
#include "platform/framework/bars/ControlBar.h"
#include "shared/Commands.h"
#include "shared/Configuration.h"
#include "shared/HostLink.h"
#include "shared/MenuState.h"

HMENU CMainFrame::FindSubMenu(std::string_view title, int* position, HMENU menu) const
{
    return FindDropDown(menu ? menu : GetMenu(m_hWnd), title, position);
}

HMENU CMainFrame::FindJobMenu(HMENU menu) const
{
    return FindJobDropDown(menu ? menu : GetMenu(m_hWnd));
}

void CMainFrame::UpdateToolsMenu(WorkspaceMode mode)
{
    // Until it is filled, the drop-down holds a lone separator.
    if (GetMenuItemCount(FindSubMenu("&Tools")) == 1) {
        FitMenuBar(GetMenu(m_hWnd), mode);
        UpdateRecentJobMenus();
        DrawMenuBar(m_hWnd);
    }
    UpdateEventCommands(mode);
}

void CMainFrame::OnInitMenu(HMENU menu)
{
    CMDIFrameWnd::OnInitMenu(menu);
    ForgetVanishedPartner();
    const HMENU bar = GetMenu(m_hWnd);
    UpdateEventCommands(g_nWorkspace);
    // These change the job in ways that only the strip shows.
    const bool stripShows = GetControlBar(IDW_JOB_STRIP)->IsVisible();
    for (const UINT id : {ID_LOG_EVENT, ID_UPDATE_JOB_TEMPLATES})
        EnableMenuItem(bar, id, stripShows ? MF_ENABLED : MF_GRAYED);
    if (!stripShows)
        EnableMenuItem(bar, ID_CUT_EVENT, MF_GRAYED);
}

void CMainFrame::OnMenuSelect(UINT item, UINT flags, HMENU)
{
    const bool willShow = (flags & MF_CHECKED) == 0;
    if (item == IDW_EDIT_DIALOG_BAR)
        g_display.paletteShown = willShow;
    else if (item == IDW_CG_PALETTE)
        g_display.typeSpecsShown = willShow;
}
