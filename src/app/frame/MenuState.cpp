// Which menu items and tool-bar buttons are enabled and checked.
#include "shared/MenuState.h"

#include "app/TessalyApp.h"
#include "app/frame/EventCommandState.h"
#include "app/frame/MainFrame.h"
#include "app/frame/MenuBar.h"
#include "editors/cg/EditorGlue.h"
#include "job/events/EventGroup.h"
#include "job/list/EventClipboard.h"
#include "job/list/Numbering.h"
#include "platform/cgeditor/LayoutQueries.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/Edition.h"
#include "shared/HostLink.h"
#include "shared/ResourceIds.h"
#include "shared/bars/EditorBar.h"

namespace {

/// A popup that has none of its titles is taken at its usual place, beside File.
constexpr int USUAL_POPUP_POSITION = 1;

HMENU FindPopup(HMENU bar, HMENU found)
{
    return found ? found : GetSubMenu(bar, USUAL_POPUP_POSITION);
}

CurrentEventFacts FactsOfCurrentEvent()
{
    const CRollEvent* event = GetCurrentEvent();
    // A group header stands for its group's first playable event.
    if (event && event->IsHeader())
        event = event->m_pGroup->FindNextPlayable();
    return {.mayBeDeleted = CanDeleteEvent(), .isLayout = event && event->IsPage()};
}

} // namespace

void UpdateEventCommands(WorkspaceMode workspace)
{
    const HWND window = frame::Window();
    const HMENU bar = window ? GetMenu(window) : nullptr;
    if (!bar)
        return;
    ApplyEventCommandState(FindPopup(bar, FindJobDropDown(bar)), FindPopup(bar, FindDropDown(bar, "&Tools")),
                           frame::Window(), workspace, FactsOfCurrentEvent());
}

void CMainFrame::OnUpdateCommand(CCmdUI& ui)
{
    if (const auto workspace = WorkspaceOfCommand(ui.m_nID))
        ui.SetCheck(*workspace == g_nWorkspace);

    switch (ui.m_nID) {
    case ID_WORKSPACE_ANIMATION:
        return ui.Enable(g_chEdition != 'C' && g_apEditorBar[WORKSPACE_CG] &&
                         GetLayoutType(nullptr) == TITLE_ANIMATION);
    case ID_WORKSPACE_FRAME_GRAB:
        return ui.Enable(g_nBoardType != BOARD_TYPE_5200);
    case ID_ONLINE_TOGGLE:
        return ui.SetCheck(g_bOnLine);
    case ID_LIVE_VIEW:
        return ui.SetCheck(g_bLiveView);
    case ID_LIVE_PREVIEW:
        return ui.SetCheck(g_bLivePreview);
    case ID_FONT_MANAGER:
        return ui.SetCheck(g_bFontManagerChecked);
    case ID_TOOL_TIPS:
        return ui.SetCheck(g_bToolTips);
    case ID_CONTEXT_HELP:
        return ui.SetCheck(m_bContextHelpMode);
    case ID_HELP_TOPICS:
    case ID_HELP_SEARCH:
        return ui.Enable(HasHelpFile());
    default:
        return OnUpdateControlBarMenu(ui);
    }
}

std::string CMainFrame::CommandString(UINT id, int line) const
{
    // The store edition's menus call the CG workspace the preview window, and so does its button.
    if (id == ID_WORKSPACE_CG && g_chEdition == 'C')
        id = IDS_PREVIEW_WORKSPACE;
    return CFrameWnd::CommandString(id, line);
}
