// The job menu: taking, logging, cutting and pasting events, and their render names.
#include "app/frame/MainFrame.h"

#include "app/commands/ActiveEditor.h"
#include "app/dialogs/RenderNameDlg.h"
#include "editors/cg/CGEditorProc.h"
#include "job/JobState.h"
#include "job/files/OnlineFiles.h"
#include "job/list/JobEvents.h"
#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "platform/base/Text.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/framework/WindowTools.h"
#include "platform/toolkit/MessageBox.h"
#include "playout/run/RunPanel.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/shotbox/ShotBoxBar.h"
#include "playout/strip/JobList.h"
#include "playout/take/Take.h"
#include "shared/Commands.h"
#include "shared/Edition.h"
#include "shared/HostLink.h"
#include "shared/bars/EditorBar.h"

#include <algorithm>

namespace {

/// That board plays from a list of its own, which can't be changed while it is on-line.
void PrepareJobChange(CMainFrame& frame, bool commitPage)
{
    if (g_nBoardType == BOARD_TYPE_5200 && g_bOnLine)
        frame.ToggleOnLine();
    if (commitPage && g_chEdition != 'C')
        CommitEditorPage();
    else
        CommitActiveEditor();
}

void TakeSelection()
{
    if (g_nWorkspace == WORKSPACE_LOGO) {
        SendToEditor(WORKSPACE_LOGO, CGCMD_TAKE);
    }
    else if (CRollEvent* selected = FirstSelectedEvent()) {
        TakeEvent(g_nWorkspace == WORKSPACE_SEQUENCER ? selected : GetCurrentEvent(),
                  IsKeyHeld(VK_SHIFT) ? TAKE_MODE_CUT : TAKE_MODE_COMMAND);
    }
    else {
        if (g_nWorkspace != WORKSPACE_CG)
            SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
        SendCGCommand(CGCMD_TAKE);
    }
}

/// What is wrong with the name; empty when it will do.
std::string RenderNameFault(const std::string& name)
{
    const bool inUse = std::ranges::any_of(AllEvents(), [&](const CRollEvent* event) {
        return event->NameField() && EqualsNoCase(event->NameField()->GetRenderName(), name);
    });
    if (inUse)
        return Format("The name (%s) is already in use!", name.c_str());
    if (!IsUsableRenderName(name))
        return Format("The name (%s) cannot be used! Use up to 18 letters and digits.", name.c_str());
    return {};
}

} // namespace

void CMainFrame::OnTakeEvent()
{
    if (IsPlayoutHeld())
        return;
    if (IsKeyHeld(VK_CONTROL) && IsKeyHeld(VK_SHIFT)) {
        Send(WM_COMMAND, ID_CLEAR_OUTPUT);
        return;
    }
    if (g_nWorkspace == WORKSPACE_STORE) {
        m_wndShotBoxBar->PostTake();
        return;
    }
    CommitActiveEditor();
    if (IsHostMode()) {
        ReturnTitlesToHost(g_nOemState == OEM_BRONTEL ? TitleScope::Changed : TitleScope::Current);
        return;
    }
    m_dlgRunPanel->m_run.stopRequest = false;
    TakeSelection();
    if (g_nWorkspace == WORKSPACE_CG)
        FocusEditor();
}

void CMainFrame::OnLogEvent()
{
    PrepareJobChange(*this, true);
    m_wndJobList->GoToNextItem(false, true);
    SendCGCommand(CGCMD_UPDATE, CGUPDATE_ALWAYS);
    m_wndJobList->RefreshTiles();
    RedrawEventList();
}

void CMainFrame::OnCutEvent()
{
    PrepareJobChange(*this, g_nWorkspace == WORKSPACE_CG);
    m_wndJobList->OnCutEvent(true);
    RefreshRunPanel();
}

void CMainFrame::OnCopyEvent()
{
    PrepareJobChange(*this, g_nWorkspace == WORKSPACE_CG);
    m_wndJobList->OnCopyEvent();
}

void CMainFrame::OnPasteEvent()
{
    PrepareJobChange(*this, g_nWorkspace == WORKSPACE_CG);
    m_wndJobList->OnPasteEvent();
    RefreshRunPanel();
}

void CMainFrame::OnChangeRenderFileName()
{
    const EventRef current{GetCurrentEvent()};
    if (!current.Get() || !current.Get()->NameField())
        return;
    CRenderNameDlg dialog{current.Get()->NameField()->GetRenderName()};
    if (dialog.DoModal() != IDOK || dialog.NewName().empty() || !current.Get())
        return;
    if (const auto fault = RenderNameFault(dialog.NewName()); !fault.empty()) {
        ToolkitMessageBox(m_hWnd, fault, GetProductTitle(), MB_ICONEXCLAMATION);
        return;
    }
    CRollEvent& event = *current.Get();
    event.NameField()->SetRenderName(dialog.NewName());
    event.NameField()->SetModified();
    event.MarkChanged();
    event.InvalidateRender();
    m_wndJobList->RefreshTiles();
}

void CMainFrame::OnCommitPage()
{
    if (!g_apEditorBar[WORKSPACE_CG])
        return;
    SendCGCommand(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
    ClearChangeMarks();
}

void CMainFrame::ClearChangeMarks()
{
    ClearModifiedMarks();
}
