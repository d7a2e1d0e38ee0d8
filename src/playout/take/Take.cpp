#include "playout/take/Take.h"

#include "app/AppState.h"
#include "app/WindowUtilities.h"
#include "app/frame/MainFrame.h"
#include "app/host/HostLink.h"
#include "job/list/JobGroups.h"
#include "platform/base/Scope.h"
#include "platform/board/Zrp.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/framework/WindowTools.h"
#include "platform/toolkit/MessageBox.h"
#include "playout/channels/Monitors.h"
#include "playout/channels/ProgramChannelBar.h"
#include "playout/run/RunPanel.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/sequencer/EventListPanel.h"
#include "playout/strip/JobList.h"
#include "playout/take/EventOutput.h"
#include "playout/take/TriggerWait.h"

#include <mmsystem.h>

namespace {

bool g_bTaking = false;
bool g_bPlayingRun = false; // one of the takes in progress is that of a Run Job

// Keeps the job strip and the event list from painting. WM_SETREDRAW also shows and hides, so only what is on
// show is touched.
class FrozenDisplays {
public:
    FrozenDisplays()
    {
        for (const HWND window : {Strip().m_hWnd, g_pEventListPanel ? g_pEventListPanel->m_hWnd : nullptr}) {
            if (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) {
                SendMessageA(window, WM_SETREDRAW, FALSE, 0);
                m_windows.push_back(window);
            }
        }
    }
    FrozenDisplays(const FrozenDisplays&) = delete;
    FrozenDisplays& operator=(const FrozenDisplays&) = delete;

    ~FrozenDisplays()
    {
        for (const HWND window : m_windows) {
            SendMessageA(window, WM_SETREDRAW, TRUE, 0);
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        }
        if (!Strip().IsVisible())
            ShowWindow(Strip(), SW_HIDE);
    }

private:
    static CJobList& Strip() { return *g_pMainFrame->m_wndJobList; }

    std::vector<HWND> m_windows;
};

// A comment may carry a command for a media player.
void PlayMciString(const CRollEvent& comment)
{
    const std::string text = comment.Label();
    if (text.find("mcistring=") == std::string::npos && text.find("MCISTRING=") == std::string::npos)
        return;
    char answer[MAX_PATH];
    const MCIERROR error = mciSendStringA(text.c_str() + text.find('=') + 1, answer, sizeof answer, nullptr);
    if (error && mciGetErrorStringA(error, answer, sizeof answer))
        ToolkitMessageBox(*g_pMainFrame, answer, g_szCaption, MB_ICONWARNING);
}

void SendToAir(CRollEvent& event, int mode)
{
    if (!g_bOnLine && g_nWorkspace != WORKSPACE_CG && g_nWorkspace != WORKSPACE_ANIMATION)
        event.SendCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    if (mode == TAKE_MODE_PLAIN || mode == TAKE_MODE_PREVIEW) {
        event.SendCommand(CGCMD_TAKE);
        return;
    }
    constexpr int LAST_MODE_WITH_TRANSITION = 6;
    EventOutput output{event};
    if (!g_bOnLine && (mode < 0 || mode > LAST_MODE_WITH_TRANSITION))
        output.Params() = {.nSource = CGTP_OFFLINE, .pEvent = &event};
    event.SendCommand(CGCMD_TAKE, output.AsParam());
}

// Every waiting message, keys too: a space bar that comes before the next wait has begun is not meant for it.
void ServeMessagesBetweenWaits()
{
    PumpAllMessages();
}

// Off-line in the CG workspace a take is only a look at the page, and disturbs no other display.
bool IsTakeFromEditor()
{
    return !g_bOnLine && g_nWorkspace == WORKSPACE_CG && !EnabledRunPanel();
}

// One call of TakeEvent. Its waits serve messages, which may delete events, end the run or start another take.
class Take {
public:
    Take(CRollEvent* start, int mode)
        : m_mode{mode}, m_fromHeader{start && start->IsHeader()},
          m_insideRun{g_bPlayingRun}, m_isRun{!m_insideRun && g_pRunPanel && g_pRunPanel->m_bRunning},
          m_continues{m_isRun || (m_fromHeader && g_bOnLine && !m_insideRun)},
          m_hasEvent{start != nullptr}, m_event{m_fromHeader ? start->m_pGroup->FindPlayableEvent() : start}
    {
    }

    void Run();

private:
    void ShowRunStart();
    void TakeEvents();
    bool AwaitTurn(bool first);
    void PutOut(CRollEvent& event) const;
    bool Advance();
    CRollEvent* FirstOfNextGroup(const CEventGroup& group);
    void ShowResult() const;
    CRollEvent* Event() const;
    bool MustStop() const;
    bool IsStopWaiting() const;

    const int m_mode;
    const bool m_fromHeader;
    const bool m_insideRun; // it came in during a Run Job's wait: one event goes out, and the run carries on
    const bool m_isRun;
    const bool m_continues;
    const bool m_hasEvent;
    const bool m_nested = g_bTaking;
    const bool m_onLine = g_bOnLine;
    EventRef m_event;
    TriggerWait m_waits{[this] { return MustStop(); }};
    std::optional<FrozenDisplays> m_frozen;
};

void Take::Run()
{
    const ScopedValue taking{g_bTaking, true};
    const ScopedValue playingRun{g_bPlayingRun, g_bPlayingRun || m_isRun};
    if (!m_nested || m_continues)
        g_bAbortTake = false;

    const bool wasEnabled = EnabledRunPanel() != nullptr;
    std::optional<CWaitCursor> cursor;
    if (!wasEnabled)
        cursor.emplace();
    if (m_mode == TAKE_MODE_RUNJOB && g_pRunPanel && !m_insideRun)
        ShowRunStart();

    if (m_hasEvent)
        TakeEvents();
    else
        SendEditorPage(CGCMD_TAKE);

    m_frozen.reset();
    // A take of several events replaces the one in whose wait it began.
    if (m_nested && m_continues)
        g_bAbortTake = true;
    if (wasEnabled && g_pRunPanel && (!m_nested || m_continues))
        g_pRunPanel->ShowText(IDC_RUN_STATUS, STATUS_READY);
    if (!m_insideRun && !IsTakeFromEditor())
        ShowResult();
}

void Take::ShowRunStart()
{
    g_pRunPanel->ShowText(IDC_RUN_STATUS, g_pRunPanel->m_bLiveUpdate ? "Setup..." : "Running...");
    if (!g_pRunPanel->m_bLiveUpdate)
        m_frozen.emplace();
}

void Take::TakeEvents()
{
    for (bool first = true; Event(); first = false) {
        if (m_isRun && g_bOnLine)
            SetupEvent(Event(), m_mode);
        SetupEvent(nullptr, m_mode);
        if (EnabledRunPanel() && !m_insideRun && !AwaitTurn(first))
            return;
        PutOut(*Event());
        if (!m_continues || m_mode == TAKE_MODE_PLAIN || !Advance())
            return;
    }
}

// False when the event is not to go out after all.
bool Take::AwaitTurn(bool first)
{
    g_pRunPanel->SelectLineOf(Event());
    if (m_isRun)
        g_pRunPanel->SyncSelection();

    const bool firstAtOnce = m_mode == TAKE_MODE_COMMAND || m_mode == TAKE_MODE_TAKE;
    const bool allWait = m_mode == TAKE_MODE_WAITALL || m_mode == TAKE_MODE_RUNJOB;
    if (first && !allWait) {
        m_waits.StartWith(*Event());
        return true;
    }
    if (IsStopWaiting())
        return false;
    if ((allWait || firstAtOnce) && EnabledRunPanel() && !m_waits.WaitFor(*Event()))
        return false;
    return !IsStopWaiting();
}

void Take::PutOut(CRollEvent& event) const
{
    if (event.m_nKind == EVENT_COMMENT) {
        PlayMciString(event);
        return;
    }
    if (!IsRenderableKind(event.m_nKind))
        return;
    SendToAir(event, m_mode);
    // The page comes first: nothing is painted ahead of it.
    if (!m_nested || m_continues)
        ShowLiveStatus("Take...");
    if (IsTakeFromEditor()) {
        ShowOnProgramMonitors(event);
    }
    else if (m_mode >= TAKE_MODE_COMMAND && m_mode <= TAKE_MODE_RUNJOB &&
             (!g_pRunPanel || g_pRunPanel->m_bLiveUpdate)) {
        ShowEventPicture(event, m_mode);
        ShowOnProgramMonitors(event);
    }
}

// Moves on to the next event; false at the end.
bool Take::Advance()
{
    if (g_bRemoteRunning && !IsStopWaiting())
        ServeMessagesBetweenWaits();
    if (MustStop())
        return false;
    const CRollEvent& event = *Event();
    CRollEvent* next = event.m_pGroup->FindPlayableEvent(&event);
    if (!next && m_isRun && EnabledRunPanel())
        next = FirstOfNextGroup(*event.m_pGroup);
    if (next)
        m_event = EventRef{next};
    return next != nullptr;
}

CRollEvent* Take::FirstOfNextGroup(const CEventGroup& group)
{
    for (const CEventGroup* next = group.m_pNext; next; next = next->m_pNext) {
        if (CRollEvent* first = next->FindPlayableEvent())
            return first;
    }
    if (!g_pRunPanel->m_bCycle || IsStopWaiting())
        return nullptr;
    // A job in which nothing has to wait would otherwise go round for ever without serving a message.
    ServeMessagesBetweenWaits();
    m_waits.StartRound();
    return MustStop() ? nullptr : g_pFirstGroup->FindPlayableEvent();
}

void Take::ShowResult() const
{
    g_pMainFrame->m_wndJobList->RefreshTiles();
    if (m_fromHeader)
        return;
    CProgramChannelBar& bar = *g_pMainFrame->m_wndProgramStrips;
    if (g_pEventListPanel) {
        ShowStripItemInList();
    }
    else if (Event()) {
        ShowOrClearMonitor(bar.Monitor(bar.m_nChannel), *Event());
        bar.FollowTake(static_cast<unsigned>(bar.m_nChannelMask));
    }
}

// Null once it has left the job.
CRollEvent* Take::Event() const
{
    CRollEvent* event = m_event.Get();
    return event && event->m_pGroup ? event : nullptr;
}

bool Take::MustStop() const
{
    const bool runEnded = m_isRun && !(g_pRunPanel && g_pRunPanel->m_bRunning);
    return g_bAbortTake || runEnded || g_bOnLine != m_onLine || !Event();
}

// MustStop, after a look at what the operator has done meanwhile.
bool Take::IsStopWaiting() const
{
    if (EnabledRunPanel() && g_pRunPanel->CheckAbort())
        g_bAbortTake = true;
    return MustStop();
}

} // namespace

void TakeEvent(CRollEvent* event, int mode)
{
    if (g_nBoardType == BOARD_TYPE_5200)
        StopBoard();
    if (IsHostMode())
        ReturnTitlesToHost(g_nOemState == OEM_BRONTEL ? TitleScope::Changed : TitleScope::Current);
    else
        Take{event, mode}.Run();
}

bool IsTakeInProgress()
{
    return g_bTaking;
}
