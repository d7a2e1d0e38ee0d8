// Cueing, taking, going on-line, and the commands of the sequencer's pages.
#include "app/commands/CommandTable.h"

#include "app/TessalyApp.h"
#include "app/commands/ActiveEditor.h"
#include "editors/cg/CGEditorProc.h"
#include "job/events/EventGroup.h"
#include "job/list/Numbering.h"
#include "platform/base/Scope.h"
#include "platform/board/Zrp.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/framework/WindowTools.h"
#include "playout/run/RunPanel.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/sequencer/editor/EventEditDlg.h"
#include "playout/sequencer/list/EventListPanel.h"
#include "playout/sequencer/time/TimeCodeOffsetDlg.h"
#include "playout/shotbox/ShotBoxBar.h"
#include "playout/strip/JobList.h"
#include "playout/take/Take.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/bars/EditorBar.h"

namespace {

// Previews whatever the workspace in front works on: the logo editor gets a command and its answer
// decides the outcome, the store previews through the shot box, and all other workspaces set up
// the current event.
Outcome Setup(const FrameCommand&)
{
    if (g_nWorkspace == WORKSPACE_LOGO)
        return DoneIf(SendToEditor(WORKSPACE_LOGO, CGCMD_SETUP) != 0);
    if (g_nWorkspace == WORKSPACE_STORE) {
        bars::ShotBox().PostPreview();
        return Outcome::Done;
    }
    // Pending edits are committed before the event is read, so that the preview shows what the
    // operator has just entered. TakeToVideo does the same.
    CommitActiveEditor();
    // This board type is stopped before a new event is set up on it; the others go straight on.
    if (g_nBoardType == BOARD_TYPE_5200)
        StopBoard();
    SetupEvent(GetCurrentEvent(), TAKE_MODE_PREVIEW);
    FocusRunPanel();
    return Outcome::Done;
}

// Branches by workspace as Setup does, but puts the result on air instead of in preview.
Outcome TakeToVideo(const FrameCommand&)
{
    if (g_nWorkspace == WORKSPACE_LOGO)
        return DoneIf(SendToEditor(WORKSPACE_LOGO, CGCMD_TAKE) != 0);
    if (g_nWorkspace == WORKSPACE_STORE) {
        const CWaitCursor wait;
        bars::JobList().OnJobStripNotify(SNC_TAKESTORE, 0);
        return Outcome::Done;
    }
    CommitActiveEditor();
    CRollEvent* const event = GetCurrentEvent();
    // The header is the first event of the current event's group. It stays null without a current
    // event, and the test below checks `event` first so that the null is never followed.
    CRollEvent* const header = event ? event->m_pGroup->m_pFirstEvent : nullptr;
    // With the run panel there, a selected header stands for its group: if the header is selected
    // and the current event is not, the header is taken as a cut. If both are selected, or neither
    // is, the current event itself is taken in the normal mode.
    if (event && !event->m_bSelected && header->m_bSelected && g_pRunPanel)
        TakeEvent(header, TAKE_MODE_CUT);
    else
        TakeEvent(event, TAKE_MODE_TAKE);
    FocusRunPanel();
    return Outcome::Done;
}

// Live preview keeps live view on, so this switch is ignored until the preview is turned off.
void ToggleLiveView()
{
    if (!g_bLivePreview)
        g_bLiveView = !g_bLiveView;
}

void ToggleLivePreview()
{
    // Both flags get the same new value. With preview off and live view on, one call leaves both
    // on and the next leaves both off, whatever live view was before.
    g_bLiveView = g_bLivePreview = !g_bLivePreview;
    if (!g_bLivePreview)
        return;
    switch (g_nWorkspace) {
    case WORKSPACE_SEQUENCER:
    case WORKSPACE_FRAME_GRAB:
        // The CG picture is refreshed before the event is set up. With no current event a forced
        // update is sent as well, and the case then goes on into the CG one.
        SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
        if (!GetCurrentEvent())
            SendCGCommand(CGCMD_UPDATE, CGUPDATE_ALWAYS);
        [[fallthrough]];
    case WORKSPACE_CG:
        SetupEvent(GetCurrentEvent(), TAKE_MODE_PREVIEW);
        break;
    case WORKSPACE_STORE: {
        // The store is cued with the preview flag down for just this block; the flag is up again
        // once the block ends.
        const ScopedValue plain{g_bLivePreview, false};
        bars::JobList().OnJobStripNotify(SNC_CUESTORE, 0);
        break;
    }
    default:
        break;
    }
}

/// On-line mode needs the sequencer's pages, so its first use opens that workspace.
void ToggleOnLine()
{
    // An editor bar that exists shows that the workspace has been opened before, and then the
    // operator is left where he is.
    if (!g_apEditorBar[WORKSPACE_SEQUENCER])
        g_theApp.SwitchWorkspace(WORKSPACE_SEQUENCER);
    frame::ToggleOnLine();
}

// Unlike ToggleOnLine this goes one way: it opens the sequencer every time and toggles only when
// off-line, so a second call doesn't take the program off-line again.
void GoOnLine()
{
    g_theApp.SwitchWorkspace(WORKSPACE_SEQUENCER);
    if (!g_bOnLine)
        frame::ToggleOnLine();
    g_pMainFrame->ShowOnLineState();
}

void PlayDirect()
{
    // A take that is still running must not have the selection moved under it.
    if (IsTakeInProgress())
        return;
    GoOnLine();
    // Checked again because the toggle may not have brought the program on-line, and the run panel
    // may not exist.
    if (!g_bOnLine || !g_pRunPanel)
        return;
    // The strip selection comes first, then the list that shows it, and last the current event in
    // the run panel, since each step builds on the one before.
    bars::JobList().SetSelection(1, 0, true);
    ShowStripItemInList();
    g_pRunPanel->SelectCurrentEvent();
    SetFocus(*g_pRunPanel);
    // Posted, so the job starts after this handler has returned. The last parameter carries a
    // control's handle, as a WM_COMMAND from that control would.
    g_pRunPanel->Post(WM_COMMAND, IDC_RUN_JOB, reinterpret_cast<LPARAM>(g_pRunPanel->Item(IDC_RUN_FOCUS_HOLDER)));
}

// The operator's Stop ends a take's wait whichever workspace is in front: the take may have come from another
// program, or been started before the workspace changed.
Outcome StopPlayout(const FrameCommand&)
{
    if (!g_pRunPanel)
        return Outcome::PassOn;
    g_pRunPanel->OnStop();
    return Outcome::Done;
}

// While the run panel is on screen the row isn't moved into the editor.
void ShowEditEvent()
{
    if (!g_pRunPanel || !g_pRunPanel->IsShown())
        ShowCurrentRowInEditor();
}

void RedrawEventEditor()
{
    g_pSeqEventEdit->Invalidate(false);
}

void AskForTimeCodeOffset()
{
    CTimeCodeOffsetDlg{}.DoModal();
}

// Runs after the event editor has handled a command, and brings the run panel and the on-line
// state into line with it. An id that isn't listed needs nothing more.
void FollowEditorCommand(UINT id)
{
    switch (id) {
    case ID_DELETE_GROUP_HEADER:
    case ID_INSERT_GROUP_HEADER:
        // The groups' triggers have changed, and with them what was prepared.
        if (g_bOnLine) {
            // Toggled twice, so the program leaves on-line mode and enters it again with the
            // groups as they now are. Off-line there is nothing to renew.
            frame::ToggleOnLine();
            frame::ToggleOnLine();
        }
        break;
    case ID_LOG_DOWN:
    case ID_LOG_UP:
    case ID_DELETE_CURRENT_GROUP:
        frame::RefreshRunPanel();
        break;
    case ID_FIRST_EVENT:
    case ID_LAST_EVENT:
    case ID_NEXT_EVENT:
    case ID_PREVIOUS_EVENT:
    case ID_EXTEND_TO_FIRST:
    case ID_EXTEND_TO_LAST:
    case ID_EXTEND_UP:
    case ID_EXTEND_DOWN:
        // Moving or extending the selection gives the keyboard back to the run panel.
        FocusRunPanel();
        break;
    default:
        break;
    }
}

constexpr CommandEntry COMMANDS[] = {
    {ID_SETUP_EVENT, Setup},
    {ID_SETUP_EVENT_KEY, Setup},
    {ID_TAKE_TO_VIDEO, TakeToVideo},
    {ID_LIVE_VIEW, Run<ToggleLiveView>},
    {ID_LIVE_PREVIEW, Run<ToggleLivePreview>},
    {ID_ONLINE_TOGGLE, Run<ToggleOnLine>},
    {ID_GO_ONLINE, Run<GoOnLine>},
    {ID_PLAY_DIRECT, Run<PlayDirect>},
    {IDC_RUN_STOP, StopPlayout},
    {ID_SHOW_EDIT_EVENT, Run<ShowEditEvent>},
    {ID_SHOW_SEQUENCER_PAGES, RunFrame<&CMainFrame::ShowOnLineState>},
    {ID_REDRAW_EVENT_EDITOR, Run<RedrawEventEditor>},
    {ID_TIMECODE_OFFSET, Run<AskForTimeCodeOffset>},
    {ID_TAKE_EVENT, RunMenuItem<&CMainFrame::OnTakeEvent>},
};

} // namespace

CommandTable PlayoutCommands()
{
    return COMMANDS;
}

// Offers a command to the sequencer's parts in a fixed order: the focus command is dealt with
// here, then the event editor has its turn, and the run panel sees only what the editor turned
// down. FollowEditorCommand therefore runs just for commands the editor accepted.
void RouteToSequencer(const FrameCommand& command)
{
    if (command.id == ID_FOCUS_EDITOR) {
        frame::FocusEditor();
    }
    else if (g_pSeqEventEdit->HandleCommand(command.id, command.code)) {
        FollowEditorCommand(command.id);
    }
    else if (g_pRunPanel) {
        // Going to the next take on-line brings up the on-line pages before the panel acts on it.
        if (command.id == ID_TAKE_NEXT && g_bOnLine)
            g_pMainFrame->ShowOnLineState();
        g_pRunPanel->HandleCommand(command.id, command.code);
    }
}
