#include "playout/take/Take.h"

#include "job/Sites.h"
#include "job/list/JobGroups.h"
#include "platform/base/Scope.h"
#include "platform/board/Zrp.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/framework/WindowTools.h"
#include "playout/take/EventOutput.h"
#include "playout/take/PlayoutSite.h"
#include "playout/take/RunState.h"
#include "playout/take/TriggerWait.h"

#include <mmsystem.h>

#include <optional>

namespace {

// Keeps the job strip and the event list from painting while it lives.
class FrozenDisplays {
public:
    FrozenDisplays() { CurrentPlayoutSite().FreezeDisplays(true); }
    FrozenDisplays(const FrozenDisplays&) = delete;
    FrozenDisplays& operator=(const FrozenDisplays&) = delete;
    ~FrozenDisplays() { CurrentPlayoutSite().FreezeDisplays(false); }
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
        ShowJobMessage(answer, MB_ICONWARNING);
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
    CurrentPlayoutSite().DispatchWaitingMessages();
}

// Off-line in the CG workspace a take is only a look at the page, and disturbs no other display.
bool IsTakeFromEditor()
{
    return !g_bOnLine && g_nWorkspace == WORKSPACE_CG && !IsRunPanelEnabled();
}

// One call of TakeEvent. Its waits serve messages, which may delete events, end the run or start another take.
class Take {
public:
    Take(CRollEvent* start, int mode)
        : m_mode{mode}, m_fromHeader{start && start->IsHeader()},
          m_insideRun{State().playingRun}, m_isRun{!m_insideRun && Site().HasRunPanel() && State().running},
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
    static RunState& State() { return CurrentRunState(); }
    static PlayoutSite& Site() { return CurrentPlayoutSite(); }

    const int m_mode;
    const bool m_fromHeader;
    const bool m_insideRun; // it came in during a Run Job's wait: one event goes out, and the run carries on
    const bool m_isRun;
    const bool m_continues;
    const bool m_hasEvent;
    const bool m_nested = State().taking;
    const bool m_onLine = g_bOnLine;
    EventRef m_event;
    TriggerWait m_waits{[this] { return MustStop(); }};
    std::optional<FrozenDisplays> m_frozen;
};

void Take::Run()
{
    RunState& state = State();
    const ScopedValue taking{state.taking, true};
    const ScopedValue playingRun{state.playingRun, state.playingRun || m_isRun};
    if (!m_nested || m_continues)
        state.abortTake = false;

    const bool wasEnabled = IsRunPanelEnabled();
    std::optional<CWaitCursor> cursor;
    if (!wasEnabled)
        cursor.emplace();
    if (m_mode == TAKE_MODE_RUNJOB && Site().HasRunPanel() && !m_insideRun)
        ShowRunStart();

    if (m_hasEvent)
        TakeEvents();
    else
        SendEditorPage(CGCMD_TAKE);

    m_frozen.reset();
    // A take of several events replaces the one in whose wait it began.
    if (m_nested && m_continues)
        state.abortTake = true;
    if (wasEnabled && Site().HasRunPanel() && (!m_nested || m_continues))
        Site().ShowRunText(RunReadout::Status, STATUS_READY);
    if (!m_insideRun && !IsTakeFromEditor())
        ShowResult();
}

void Take::ShowRunStart()
{
    Site().ShowRunText(RunReadout::Status, State().liveUpdate ? "Setup..." : "Running...");
    if (!State().liveUpdate)
        m_frozen.emplace();
}

void Take::TakeEvents()
{
    for (bool first = true; Event(); first = false) {
        if (m_isRun && g_bOnLine)
            SetupEvent(Event(), m_mode);
        SetupEvent(nullptr, m_mode);
        if (IsRunPanelEnabled() && !m_insideRun && !AwaitTurn(first))
            return;
        PutOut(*Event());
        if (!m_continues || m_mode == TAKE_MODE_PLAIN || !Advance())
            return;
    }
}

// False when the event is not to go out after all.
bool Take::AwaitTurn(bool first)
{
    Site().SelectLineOf(Event());
    if (m_isRun)
        Site().SyncSelection();

    const bool firstAtOnce = m_mode == TAKE_MODE_COMMAND || m_mode == TAKE_MODE_TAKE;
    const bool allWait = m_mode == TAKE_MODE_WAITALL || m_mode == TAKE_MODE_RUNJOB;
    if (first && !allWait) {
        m_waits.StartWith(*Event());
        return true;
    }
    if (IsStopWaiting())
        return false;
    if ((allWait || firstAtOnce) && IsRunPanelEnabled() && !m_waits.WaitFor(*Event()))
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
        Site().ShowOnProgramMonitors(event);
    }
    else if (m_mode >= TAKE_MODE_COMMAND && m_mode <= TAKE_MODE_RUNJOB &&
             (!Site().HasRunPanel() || State().liveUpdate)) {
        Site().ShowEventPicture(event, m_mode);
        Site().ShowOnProgramMonitors(event);
    }
}

// Moves on to the next event; false at the end.
bool Take::Advance()
{
    if (State().remoteRunning && !IsStopWaiting())
        ServeMessagesBetweenWaits();
    if (MustStop())
        return false;
    const CRollEvent& event = *Event();
    CRollEvent* next = event.m_pGroup->FindPlayableEvent(&event);
    if (!next && m_isRun && IsRunPanelEnabled())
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
    if (!State().cycle || IsStopWaiting())
        return nullptr;
    // A job in which nothing has to wait would otherwise go round for ever without serving a message.
    ServeMessagesBetweenWaits();
    m_waits.StartRound();
    return MustStop() ? nullptr : g_pFirstGroup->FindPlayableEvent();
}

void Take::ShowResult() const
{
    Site().ShowTakeResult(Event(), m_fromHeader);
}

// Null once it has left the job.
CRollEvent* Take::Event() const
{
    CRollEvent* event = m_event.Get();
    return event && event->m_pGroup ? event : nullptr;
}

bool Take::MustStop() const
{
    const bool runEnded = m_isRun && !(Site().HasRunPanel() && State().running);
    return State().abortTake || runEnded || g_bOnLine != m_onLine || !Event();
}

// MustStop, after a look at what the operator has done meanwhile.
bool Take::IsStopWaiting() const
{
    if (IsRunPanelEnabled() && Site().CheckAbort())
        State().abortTake = true;
    return MustStop();
}

} // namespace

void TakeEvent(CRollEvent* event, int mode)
{
    if (g_nBoardType == BOARD_TYPE_5200)
        StopBoard();
    if (!CurrentPlayoutSite().ReturnTitlesToHost())
        Take{event, mode}.Run();
}

bool IsTakeInProgress()
{
    return CurrentRunState().taking;
}

void AbortTake()
{
    CurrentRunState().abortTake = true;
    if (!CurrentRunState().runJobActive)
        StopBoard();
}
