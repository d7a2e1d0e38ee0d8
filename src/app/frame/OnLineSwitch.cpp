// Going on-line, where every event has its rendered file and the job can be run, and back.
#include "app/frame/MainFrame.h"

#include "app/commands/ActiveEditor.h"
#include "editors/cg/CGEditorProc.h"
#include "job/JobState.h"
#include "job/files/JobPaths.h"
#include "job/files/OnlineFiles.h"
#include "job/list/JobEvents.h"
#include "job/list/Numbering.h"
#include "platform/base/Files.h"
#include "platform/base/Scope.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/framework/LiveRecord.h"
#include "platform/framework/bars/ToolBar.h"
#include "platform/toolkit/MessageBox.h"
#include "platform/toolkit/TabHost.h"
#include "playout/online/OnlineGenerator.h"
#include "playout/run/RunPanel.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/sequencer/editor/EventEditDlg.h"
#include "playout/take/ClockSource.h"
#include "playout/take/Take.h"
#include "shared/Commands.h"
#include "shared/Edition.h"

namespace {

enum SequencerPage : WPARAM {
    PAGE_EVENT_EDITOR,
    PAGE_RUN
};

bool IsJobUntitled()
{
    return g_bUntitled || IsUntitledJobPath(g_szJobPath);
}

void LeaveOnLine()
{
    g_bOnLine = false;
    ReleaseEventEditors();
}

// The configured root of the on-line folders may be gone. The files are then written nowhere, rather than somewhere
// that nobody looks, and the run stays off, as it would have nothing to play.
bool HasOnlineFolder()
{
    const std::string folder = BuildOnlineFolderPath();
    CreateDirectoryA(folder.c_str(), nullptr);
    if (FolderExists(folder))
        return true;
    ToolkitMessageBox(frame::Window(), "Invalid Online Output Path", GetProductTitle(), MB_ICONEXCLAMATION);
    return false;
}

void EnterOnLine(CEventEditDlg& editor)
{
    if (!HasOnlineFolder())
        return;
    CommitActiveEditor();
    DeleteOnlineFiles();
    g_bOnLine = true;
    CGTAKEPARAMS nothing{};
    SendCGCommand(CGCMD_SETUP, LiveRecord{nothing});

    // The generator walks every event; the event editor must neither follow it nor be read meanwhile.
    const ScopedValue showing{editor.m_bShowValues, false};
    const ScopedValue reading{editor.m_bReadEnabled, false};
    const ScopedValue patterns{editor.m_bPatternPagesEnabled, false};
    if (!RunOnlineGenerator(GeneratorMode::Render) || !g_bOnLine)
        LeaveOnLine();
}

} // namespace

void CMainFrame::ToggleOnLine()
{
    if (IsJobBusy())
        return;
    if (CRollEvent* current = GetCurrentEvent(); current && g_bOnLine && CountSelectedEvents() > 0)
        SelectEvent(current);
    // On-line files live in a folder that is named after the job.
    if (!g_bOnLine && IsJobUntitled())
        OnFileSaveAs();

    if (g_bOnLine || !IsJobUntitled()) {
        if (g_nWorkspace == WORKSPACE_SEQUENCER)
            m_dlgEventEdit->Send(TKM_TABHIDE);
        SetupEvent(nullptr, TAKE_MODE_PLAIN);
        if (g_bOnLine)
            LeaveOnLine();
        else
            EnterOnLine(*m_dlgEventEdit);
        RedrawEventList();
        if (CRollEvent* current = GetCurrentEvent())
            current->ShowInEditor();
    }

    ShowOnLineState();
    if (g_nWorkspace == WORKSPACE_CG)
        FocusEditor();
    FocusRunPanel();
}

void CMainFrame::SwitchOffLine()
{
    if (!g_bOnLine)
        return;
    SetupEvent(nullptr, TAKE_MODE_PLAIN);
    LeaveOnLine();
    ShowOnLineState();
}

void CMainFrame::ShowOnLineState()
{
    if (g_pRunPanel)
        g_pRunPanel->EnableControls();
    m_wndEditorToolBar->CheckButton(ID_ONLINE_TOGGLE, g_bOnLine);
    SendMessage(m_hwndSequencerTabs, TKM_TABENABLE, PAGE_RUN, g_bOnLine);
    SendMessage(m_hwndSequencerTabs, TKM_TABSELECT, g_bOnLine ? PAGE_RUN : PAGE_EVENT_EDITOR, TRUE);
    if (!g_bOnLine)
        DropClock();
}

void CMainFrame::RefreshRunPanel()
{
    if (g_pRunPanel)
        g_pRunPanel->FillEventList();
}
