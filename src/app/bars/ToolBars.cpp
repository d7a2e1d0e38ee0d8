/*
 * Builds the button lists of three tool bars. A row is first put together as a plain list of
 * command ids, depending for the main bar on edition, host mode and OEM setting. ButtonsOf then
 * turns each id into a button by looking up its position in a picture table. The order of the
 * buttons is therefore independent of the order of the pictures, but a command needs an entry in
 * the table to get its picture.
 */
#include "app/bars/ToolBars.h"

#include "shared/Commands.h"
#include "shared/Edition.h"

#include <algorithm>
#include <span>

namespace {

using Commands = std::vector<UINT>;
// Stands for a separator within a row, so no real command there may have the id 0.
constexpr UINT GAP = 0;

/// The commands in the order of the pictures in toolbars/editor.svg and toolbars/sequencer.svg.
constexpr UINT EDITOR_PICTURES[] = {ID_FILE_NEW,
                                    ID_FILE_OPEN,
                                    ID_FILE_SAVE,
                                    ID_CUT,
                                    ID_COPY,
                                    ID_PASTE,
                                    ID_ONLINE_TOGGLE,
                                    ID_PLAY_DIRECT,
                                    ID_LIVE_PREVIEW,
                                    ID_TAKE_TO_VIDEO,
                                    ID_WORKSPACE_CG,
                                    ID_WORKSPACE_SEQUENCER,
                                    ID_WORKSPACE_STORE,
                                    ID_WORKSPACE_ANIMATION,
                                    ID_WORKSPACE_FRAME_GRAB,
                                    ID_WORKSPACE_LOGO,
                                    ID_CONTEXT_HELP,
                                    ID_APP_EXIT,
                                    ID_ABOUT,
                                    ID_FONT_MANAGER,
                                    ID_JOB_TOOL_0,
                                    ID_JOB_TOOL_1,
                                    ID_JOB_TOOL_2,
                                    ID_JOB_TOOL_3};
// The position is the picture's index: ID_LOG_UP is 3. An id inserted in the middle shifts the
// pictures of all that follow.
constexpr UINT EVENT_PICTURES[] = {ID_CUT_EVENT, ID_COPY_EVENT,   ID_PASTE_EVENT, ID_LOG_UP,
                                   ID_LOG_DOWN,  ID_CONTRACT_ALL, ID_EXPAND_ALL};

/// Which buttons look pressed is up to the frame's update handlers, so all are push buttons.
std::vector<ToolButton> ButtonsOf(const Commands& commands, std::span<const UINT> pictures)
{
    std::vector<ToolButton> buttons;
    for (const UINT command : commands) {
        // Saving a job borrows the picture of saving a file, index 2 in the editor's table. A
        // command that is not listed would get the table's length as its index, which is past the
        // last picture.
        const auto picture = std::ranges::find(pictures, command == ID_JOB_SAVE ? ID_FILE_SAVE : command);
        // The search finds nothing for a gap either, but its result is not used then.
        buttons.push_back(command == GAP ? ToolButton::Gap()
                                         : ToolButton{command, static_cast<int>(picture - pictures.begin())});
    }
    return buttons;
}

// Appends at the end, so the order of the calls is the order of the buttons.
void AddIf(bool condition, Commands& row, const Commands& commands)
{
    if (condition)
        row.insert(row.end(), commands.begin(), commands.end());
}

Commands StoreEditionRow()
{
    // When the titler test holds as well, the row goes without the animation and logo buttons,
    // whatever the conditions below say.
    const bool full = !IsTitlerEdition();
    Commands row{ID_FILE_NEW,
                 ID_FILE_OPEN,
                 ID_FILE_SAVE,
                 GAP,
                 ID_CUT,
                 ID_COPY,
                 ID_PASTE,
                 GAP,
                 ID_ONLINE_TOGGLE,
                 ID_PLAY_DIRECT,
                 GAP,
                 ID_LIVE_PREVIEW,
                 GAP,
                 ID_TAKE_TO_VIDEO,
                 GAP,
                 ID_WORKSPACE_CG,
                 ID_WORKSPACE_SEQUENCER,
                 ID_WORKSPACE_STORE};
    AddIf(full && EditionHas(EDITION_ANIMATION), row, {ID_WORKSPACE_ANIMATION});
    row.push_back(ID_WORKSPACE_FRAME_GRAB);
    AddIf(full && g_chEdition == 'V', row, {ID_WORKSPACE_LOGO});
    row.push_back(ID_CONTEXT_HELP);
    return row;
}

Commands SequencerEditionRow()
{
    Commands row{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, GAP, ID_CUT, ID_COPY, ID_PASTE, GAP};
    // The gap goes together with its two buttons; otherwise two gaps would stand side by side.
    AddIf(!DeliversOnlineFiles(), row, {ID_ONLINE_TOGGLE, ID_PLAY_DIRECT, GAP});
    row.insert(row.end(), {ID_TAKE_TO_VIDEO, GAP, ID_WORKSPACE_CG, ID_WORKSPACE_SEQUENCER, ID_WORKSPACE_FRAME_GRAB,
                           ID_WORKSPACE_ANIMATION, ID_WORKSPACE_LOGO, ID_CONTEXT_HELP});
    return row;
}

Commands TitlerEditionRow()
{
    const bool gastrel = g_nOemState == OEM_GASTREL;
    // In host mode a single button that saves the job replaces New, Open and Save.
    Commands row = IsHostMode() ? Commands{ID_JOB_SAVE} : Commands{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE};
    row.insert(row.end(), {GAP, ID_CUT, ID_COPY, ID_PASTE, GAP});
    // Host mode drops the button that takes to video, except with this OEM setting, which also
    // gets an Exit button at the end.
    AddIf(!IsHostMode() || gastrel, row, {ID_TAKE_TO_VIDEO, GAP});
    row.push_back(ID_WORKSPACE_CG);
    AddIf(EditionHas(EDITION_ANIMATION), row, {ID_WORKSPACE_ANIMATION});
    row.insert(row.end(), {ID_WORKSPACE_LOGO, GAP, ID_CONTEXT_HELP});
    AddIf(gastrel, row, {GAP, ID_APP_EXIT});
    return row;
}

} // namespace

std::vector<ToolButton> EditorToolButtons()
{
    // Tested first, so an edition that counts as both store and titler gets the store row.
    if (IsStoreEdition())
        return ButtonsOf(StoreEditionRow(), EDITOR_PICTURES);
    return ButtonsOf(IsTitlerEdition() ? TitlerEditionRow() : SequencerEditionRow(), EDITOR_PICTURES);
}

std::vector<ToolButton> ClipboardToolButtons()
{
    // Tool 3 stands before tool 2 here. Each still shows its own picture, because that is found by
    // id and not by place.
    return ButtonsOf({ID_CUT, ID_COPY, ID_PASTE, GAP, ID_ABOUT, GAP, ID_JOB_TOOL_0, ID_JOB_TOOL_1, ID_JOB_TOOL_3,
                      ID_JOB_TOOL_2, ID_FONT_MANAGER},
                     EDITOR_PICTURES);
}

std::vector<ToolButton> EventToolButtons()
{
    // These ids are found only in the sequencer's table; with the editor's table each would get an
    // index past its end.
    return ButtonsOf({ID_CUT_EVENT, ID_COPY_EVENT, ID_PASTE_EVENT, GAP, ID_LOG_UP, ID_LOG_DOWN, GAP, ID_CONTRACT_ALL,
                      ID_EXPAND_ALL, GAP},
                     EVENT_PICTURES);
}
