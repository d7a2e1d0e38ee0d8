// Every command of every workspace comes through here: from menus, keys, bars, the program itself and other programs.
// It goes to the frame's tables or else the framework's routing, and then to the editor of the active workspace.
#include "app/commands/CommandTable.h"

#include "app/TessalyApp.h"
#include "app/commands/ActiveEditor.h"
#include "app/commands/CommandIndex.h"
#include "app/frame/MainFrame.h"
#include "job/JobState.h"
#include "platform/base/Scope.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/framework/bars/DockBar.h"
#include "platform/store/StoreIds.h"
#include "playout/channels/ProgramChannelBar.h"
#include "playout/run/RunIds.h"
#include "playout/strip/JobList.h"
#include "remote/WaitingCalls.h"
#include "shared/Commands.h"
#include "shared/Frame.h"
#include "shared/HostLink.h"

#include <algorithm>

namespace {

const CommandIndex<CommandEntry>& Commands()
{
    static const CommandTable tables[] = {FileCommands(),      EditingCommands(), PlayoutCommands(),
                                          WorkspaceCommands(), StoreCommands(),   SettingsCommands()};
    static const CommandIndex<CommandEntry> index{tables};
    return index;
}

/// A save, a load and the generator serve messages as they walk the job. Nearly every command would change the job,
/// its current event or the editor's page under them, so only what they need gets through, and the ways off air.
bool IsServedWhileJobIsBusy(UINT id)
{
    constexpr UINT served[] = {CGCMD_GENERATOR,    CGCMD_IMAGEREQUEST,     ID_QUERY_IMAGE_NAME,
                               ID_APP_DEACTIVATED, ID_HAND_OVER_FILE_LIST, ID_SHOW_SEQUENCER_PAGES,
                               ID_EDITOR_STARTED,  ID_CLEAR_OUTPUT,        IDC_RUN_STOP};
    return std::ranges::find(served, id) != std::end(served) || (!IsPlayoutHeld() && frame::IsOnAirCommand(id));
}

/// Any process can send the frame a command; the editors honour a record in it only while a LiveRecord vouches for it.
bool RouteToActiveEditor(const FrameCommand& command)
{
    switch (g_nWorkspace) {
    case WORKSPACE_CG:
        return RouteToCGEditor(command) != 0;
    case WORKSPACE_ANIMATION:
        return SendToEditor(g_nWorkspace, command.WParam(), command.lParam) != 0;
    case WORKSPACE_SEQUENCER:
        RouteToSequencer(command);
        return false;
    case WORKSPACE_STORE:
        RouteToStore(command);
        return false;
    default:
        SendToEditor(g_nWorkspace, command.WParam(), command.lParam);
        return false;
    }
}

} // namespace

bool frame::IsOnAirCommand(UINT id)
{
    constexpr UINT onAir[] = {ID_TAKE_TO_VIDEO,  ID_SETUP_EVENT,  ID_SETUP_EVENT_KEY,
                              IDC_RUN_TAKE_NEXT, ID_CLEAR_OUTPUT, IDC_RUN_STOP};
    return std::ranges::find(onAir, id) != std::end(onAir);
}

std::optional<UINT> CommandServedTwice()
{
    return Commands().SharedId();
}

bool CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const FrameCommand command{LOWORD(wParam), HIWORD(wParam), lParam};
    // A save or an open is a command: the clients' calls that waited for it go on once it is done.
    const ScopeExit waitingCalls{RunWaitingCalls};
    if (m_bDestroying || g_bPostingFileList || (IsJobBusy() && !IsServedWhileJobIsBusy(command.id)))
        return false;

    // The editor's request for a picture is no choice of the operator's.
    if (m_bContextHelpMode && command.id != CGCMD_IMAGEREQUEST) {
        m_bContextHelpMode = false;
        if (command.id != ID_APP_DEACTIVATED) {
            m_nHelpContext = command.id == ID_CONTEXT_HELP ? 0 : static_cast<int>(command.id);
            ShowCommandPrompt(m_nHelpContext);
            g_theApp.WinHelp(command.id, HELP_CONTEXT);
        }
        return CMDIFrameWnd::OnCommand(wParam, lParam);
    }

    if (const CommandEntry* entry = Commands().Find(command.id)) {
        if (const Outcome outcome = entry->run(command); outcome != Outcome::PassOn)
            return outcome == Outcome::Done;
    }
    else if (command.id >= IDC_STRIP_TILE_FIRST && command.id <= IDC_STRIP_TILE_LAST) {
        m_wndJobList->OnTileCommand(wParam);
        return false;
    }
    else if (command.code > 1 || !m_wndProgramStrips->HandleCommand(command.id)) {
        CMDIFrameWnd::OnCommand(wParam, lParam);
    }
    return RouteToActiveEditor(command);
}

/// A bar's id shows and hides it. False for any other command.
bool CMainFrame::OnBarCommand(UINT id)
{
    if (!OnBarCheck(id))
        return false;
    const CControlBar& bar = *GetControlBar(id);
    if (bar.IsVisible() && bar.IsDocked()) {
        if (bar.GetDockBar()->GetId() == IDW_DOCKBAR_BOTTOM)
            RedockBottomBars();
        RecalcBarLayout();
    }
    return true;
}
