// The commands and function keys that choose a workspace, and the commands that show and hide the bars.
#include "app/commands/CommandTable.h"

#include "app/TessalyApp.h"
#include "editors/cg/EditorGlue.h"
#include "platform/cgeditor/LayoutQueries.h"
#include "playout/strip/JobList.h"
#include "shared/Commands.h"
#include "shared/Edition.h"
#include "shared/bars/EditorBar.h"

namespace {

// Opens the workspace that belongs to the command id. An id without a workspace, or one this
// edition doesn't offer, ends here with nothing changed: the store needs a store edition, and the
// logo workspace is missing in edition 'C'.
Outcome Switch(const FrameCommand& command)
{
    const std::optional<WorkspaceMode> chosen = WorkspaceOfCommand(command.id);
    if (!chosen)
        return Outcome::Ended;
    const WorkspaceMode workspace = *chosen;
    if ((workspace == WORKSPACE_STORE && !IsStoreEdition()) || (workspace == WORKSPACE_LOGO && g_chEdition == 'C'))
        return Outcome::Ended;
    // The list can't be built while the strip is filling the job, further down this very stack.
    if (workspace == WORKSPACE_SEQUENCER && !g_apEditorBar[workspace] && bars::JobList().m_bBusy)
        frame::Post(WM_COMMAND, command.id);
    else
        g_theApp.SwitchWorkspace(workspace);
    return Outcome::Done;
}

// The handler behind the Go keys. Their ids differ from the workspace commands', so the target is
// a template argument and Switch is given a command made up from it. Switch applies its edition
// checks as well, and its outcome is not used.
template <UINT workspaceCommand>
Outcome Go(const FrameCommand&)
{
    // Animation is offered only for an animation layout, CG at all times, and the rest only
    // outside Toolbund editions. On a Toolbund edition ID_GO_STORE therefore does nothing, even
    // where ID_WORKSPACE_STORE would be accepted.
    const bool offered = workspaceCommand == ID_WORKSPACE_ANIMATION ? GetLayoutType(nullptr) == TITLE_ANIMATION
                         : workspaceCommand == ID_WORKSPACE_CG      ? true
                                                                    : !EditionHas(EDITION_TOOLBUND);
    if (offered)
        Switch({workspaceCommand, 0, 0});
    // Focus goes to the editor after the switch, and also when CG was already in front, so the key
    // always leads back to typing.
    if (workspaceCommand == ID_WORKSPACE_CG)
        frame::FocusEditor();
    return Outcome::Ended;
}

// The workspace commands report Done when they switch, while the Go keys report Ended in every
// case. A new bar needs its own row below to be shown and hidden by its id.
constexpr CommandEntry COMMANDS[] = {
    {ID_WORKSPACE_CG, Switch},
    {ID_WORKSPACE_SEQUENCER, Switch},
    {ID_WORKSPACE_ANIMATION, Switch},
    {ID_WORKSPACE_STORE, Switch},
    {ID_WORKSPACE_FRAME_GRAB, Switch},
    {ID_WORKSPACE_LOGO, Switch},
    {ID_GO_CG, Go<ID_WORKSPACE_CG>},
    {ID_GO_SEQUENCER, Go<ID_WORKSPACE_SEQUENCER>},
    {ID_GO_ANIMATION, Go<ID_WORKSPACE_ANIMATION>},
    {ID_GO_STORE, Go<ID_WORKSPACE_STORE>},
    {ID_GO_FRAME_GRAB, Go<ID_WORKSPACE_FRAME_GRAB>},
    {ID_GO_LOGO, Go<ID_WORKSPACE_LOGO>},

    // A bar's id shows and hides it.
    {IDW_TOOLBAR, RunMenuItem<&CMainFrame::OnBarCommand>},
    {IDW_STATUS_BAR, RunMenuItem<&CMainFrame::OnBarCommand>},
    {IDW_EDIT_DIALOG_BAR, RunMenuItem<&CMainFrame::OnBarCommand>},
    {IDW_JOB_STRIP, RunMenuItem<&CMainFrame::OnBarCommand>},
    {IDW_CG_PALETTE, RunMenuItem<&CMainFrame::OnBarCommand>},
    {IDW_SHOT_BOX, RunMenuItem<&CMainFrame::OnBarCommand>},
    {IDW_LOGO_BAR, RunMenuItem<&CMainFrame::OnBarCommand>},
    {IDW_LOGO_PALETTE, RunMenuItem<&CMainFrame::OnBarCommand>},
    {IDW_FRAME_GRAB_BAR, RunMenuItem<&CMainFrame::OnBarCommand>},
    {IDW_SEQUENCER_TOOLBAR, RunMenuItem<&CMainFrame::OnBarCommand>},
    {IDW_SEQUENCER_BAR, RunMenuItem<&CMainFrame::OnBarCommand>},
    {IDW_PROGRAM_CHANNEL_BAR, RunMenuItem<&CMainFrame::OnBarCommand>},
    {IDW_SCRAP_BOOK_BAR, RunMenuItem<&CMainFrame::OnBarCommand>},
    {IDW_STORE_FOLIO_BAR, RunMenuItem<&CMainFrame::OnBarCommand>},
    {IDW_STORE_PALETTE, RunMenuItem<&CMainFrame::OnBarCommand>},
    {IDW_STORE_INFO_BAR, RunMenuItem<&CMainFrame::OnBarCommand>},
    {IDW_ANIMATION_TOOLBAR, RunMenuItem<&CMainFrame::OnBarCommand>},
    {IDW_ANIMATION_BAR, RunMenuItem<&CMainFrame::OnBarCommand>},
    {IDW_ANIMATION_PALETTE, RunMenuItem<&CMainFrame::OnBarCommand>},
    {IDW_CG_TOOLBAR, RunMenuItem<&CMainFrame::OnBarCommand>},
    {IDW_EDITOR_TOOLBAR, RunMenuItem<&CMainFrame::OnBarCommand>},
};

} // namespace

CommandTable WorkspaceCommands()
{
    return COMMANDS;
}
