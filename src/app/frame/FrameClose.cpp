// Exit and close: the orderly ways out of the program.
#include "app/frame/MainFrame.h"

#include "app/TessalyApp.h"
#include "app/commands/ActiveEditor.h"
#include "job/JobState.h"
#include "job/files/OnlineFiles.h"
#include "job/list/JobEvents.h"
#include "job/list/JobGroups.h"
#include "platform/base/Scope.h"
#include "platform/framework/bars/ToolBar.h"
#include "platform/toolkit/MessageBox.h"
#include "playout/run/RunPanel.h"
#include "remote/AutomationServer.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/HostLink.h"

#include <algorithm>

namespace {

constexpr const char* SAVE_QUESTION = "Save Changes ?";
constexpr const char* ONLINE_SAVE_QUESTION = "You have made changes to on-line files. To maintain on-line integrity "
                                             "you must save this playlist file! Save changes ?";

/// The place on the editor tool bar that Exit releases beside the Gastrel host.
constexpr size_t GASTREL_EXIT_RELEASED_BUTTON = 10;

/// A question about the changes is on screen, or their saving is under way.
bool g_bSettlingChanges = false;

bool MayLeave()
{
    if (!IsJobBusy() && !g_bSettlingChanges)
        return true;
    MessageBeep(MB_ICONWARNING);
    return false;
}

void RaiseSolvardHost()
{
    if (const HWND host = g_nOemState == OEM_SOLVARD ? FindWindowByTitlePrefix("Tevra Solvard") : nullptr)
        SetForegroundWindow(host);
}

/// False when the titles must stay: the operator cancelled, or the host could not be given them.
bool SettleChangesWithHost(CMainFrame& frame)
{
    const ScopedValue settling{g_bSettlingChanges, true};
    CommitActiveEditor();
    if (!frame.IsShown() || GetJobModifiedState() == JOB_UNCHANGED)
        return true;
    const int answer = ToolkitMessageBox(frame, SAVE_QUESTION, "QVT", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL || (answer == IDYES && !ReturnTitlesToHost(TitleScope::Changed)))
        return false;
    PurgeOnlineFiles(true);
    frame.ClearChangeMarks();
    return true;
}

} // namespace

void CMainFrame::StopPlayOut()
{
    if (g_pRunPanel) {
        g_pRunPanel->m_run.stopRequest = true;
        g_pRunPanel->OnStop();
    }
    if (g_bOnLine)
        ToggleOnLine();
}

void CMainFrame::ResumeAfterRefusedClose()
{
    g_bFrameClosing = false;
    g_bRelaunchPending = false;
    StartTimer();
}

void CMainFrame::OnAppExit()
{
    // Beside the Gastrel host the titler's row has its logo button there; Exit leaves that workspace's button up.
    if (g_nOemState == OEM_GASTREL)
        m_wndEditorToolBar->ReleaseButtonAt(GASTREL_EXIT_RELEASED_BUTTON);
    if (!MayLeave())
        return;
    StopPlayOut();
    StopTimer();
    if (g_bHostAnnounced && IsWindow(m_hWndHost)) {
        if (!SettleChangesWithHost(*this))
            return ResumeAfterRefusedClose();
        if (!g_bHostEditorGone) {
            TellHostProgramHides();
            ClearChangeMarks();
            return ShowFrame(false);
        }
        RaiseSolvardHost();
    }
    Post(WM_CLOSE);
}

/// False when the program must go on running.
bool CMainFrame::SettleChanges()
{
    const ScopedValue settling{g_bSettlingChanges, true};
    CommitActiveEditor();
    const bool nobodyToTakeThem = IsHostMode() && g_nOemState != OEM_KESTO && g_bHostEditorGone;
    if (nobodyToTakeThem || std::ranges::none_of(AllGroups(), &CEventGroup::IsModified))
        return true;

    const char* question = IsShown() && GetJobModifiedState() == JOB_CHANGED ? SAVE_QUESTION : ONLINE_SAVE_QUESTION;
    switch (ToolkitMessageBox(m_hWnd, question, GetProductTitle(), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return IsHostMode() ? ReturnTitlesToHost(TitleScope::Changed) : SaveModifiedJob(true);
    case IDNO:
        PurgeOnlineFiles(false);
        return true;
    default:
        return false;
    }
}

void CMainFrame::OnClose()
{
    if (g_nOemState == OEM_BRONTEL && IsHostAlive())
        return OnAppExit();
    if (!MayLeave()) {
        StartTimer();
        return;
    }
    g_bFrameClosing = true;
    StopPlayOut();
    if (g_bEmbedded)
        g_bHostEditorGone = true;
    SaveDockState();
    if (!SettleChanges())
        return ResumeAfterRefusedClose();
    // What the operator has just discarded must not be asked about again by a later close.
    ClearChangeMarks();

    TellPeersProgramCloses();
    m_bClosing = true;
    RaiseSolvardHost();
    g_theApp.HideApplication();
    if (g_nOemState == OEM_HARVEL && !g_pszOnlineFileList.empty()) {
        // The other program needs a moment to read the list before this one ends.
        HandOverOnlineFileList();
        Post(WM_COMMAND, ID_DELAYED_EXIT);
    }
    else if (!StayForAutomationClients()) {
        PostQuitMessage(0);
    }
}

LRESULT CMainFrame::OnEndSessionMessage(WPARAM ending, LPARAM)
{
    OnEndSession(ending != 0);
    return 0;
}
