/*
 * Cues an event: brings the CG editor's page in step, sends the setup command with the event's
 * output parameters, shows its picture and records it in g_lastCued. On-line, asking again for the
 * same unchanged event ends early on that record; off-line the setup is sent each time. TakeEvents
 * clears the record before it puts an event out, so that event can be cued again afterwards.
 */
#include "playout/take/Take.h"

#include "job/JobState.h"
#include "job/Sites.h"
#include "job/list/JobEvents.h"
#include "job/list/Numbering.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/framework/WindowTools.h"
#include "playout/take/EventOutput.h"
#include "playout/take/PlayoutSite.h"

#include <optional>

namespace {

// Tells whether an event is the one that was cued last, unchanged since.
class CueRecord {
public:
    explicit CueRecord(const CRollEvent& event)
        : m_event{&event}, m_timeRendered{event.m_timeRendered}, m_revision{JobRevision()}
    {
    }

    bool Matches(const CRollEvent& event) const
    {
        // The same event counts as changed once it has a new render time or the job has a new
        // revision.
        return m_event.Get() == &event && m_timeRendered == event.m_timeRendered && m_revision == JobRevision();
    }

private:
    EventRef m_event;
    std::time_t m_timeRendered;
    unsigned m_revision;
};

std::optional<CueRecord> g_lastCued;

// The editor's page and the event's must agree before the event is cued.
void BringEditorInStep(CRollEvent& event)
{
    const bool panel = IsRunPanelEnabled();
    if (g_bOnLine) {
        if (!panel && g_nWorkspace == WORKSPACE_CG)
            SendTitleCommand(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
        return;
    }
    if (panel) {
        CurrentPlayoutSite().SelectLineOf(&event);
        MakeEventCurrent(&event);
    }
    // Off-line, only the CG workspace without an enabled run panel gets no refresh.
    if (panel || g_nWorkspace != WORKSPACE_CG)
        event.SendCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
}

} // namespace

void SetupEvent(CRollEvent* event, int mode)
{
    if (!event) {
        g_lastCued.reset();
        return;
    }
    event = event->IsHeader() ? event->m_pGroup->FindPlayableEvent() : event;
    if (!event) {
        // The group has nothing playable, so the editor's own page is set up. A record left
        // standing would make a later cue of the previous event look already done.
        g_lastCued.reset();
        SendEditorPage(CGCMD_SETUP);
        return;
    }
    if (g_bOnLine && g_lastCued && g_lastCued->Matches(*event))
        return;

    std::optional<CWaitCursor> wait;
    if (!IsRunPanelEnabled())
        wait.emplace();
    // A take that is waiting has a status of its own to show.
    const bool showStatus = !IsTakeInProgress();
    if (showStatus)
        ShowLiveStatus("Setup...");
    if (IsRenderableKind(event->m_nKind) || event->m_nKind == EVENT_COMMENT) {
        BringEditorInStep(*event);
        event->SendCommand(CGCMD_SETUP, EventOutput{*event}.AsParam());
        CurrentPlayoutSite().ShowEventPicture(*event, mode);
    }
    // Recorded last, so that it holds the revision and render time as they are after the commands.
    g_lastCued.emplace(*event);
    if (showStatus)
        ShowLiveStatus(STATUS_READY);
}
