#include "app/frame/EventCommandState.h"

#include "shared/Commands.h"

#include <string_view>

namespace {

/// The tool commands, in the order of the letters of ToolStates.
constexpr UINT TOOL_COMMANDS[] = {ID_JOB_TOOL_0, ID_JOB_TOOL_1,   ID_JOB_TOOL_2, ID_JOB_TOOL_4,
                                  ID_JOB_TOOL_5, ID_FONT_MANAGER, ID_JOB_TOOL_7};

/// One letter per tool command: E enabled, G greyed, L enabled only for a layout, - left as it is.
struct ToolStates {
    WorkspaceMode workspace;
    std::string_view entries;
    std::string_view windows;
};

// The animation workspace leaves them all as they are.
constexpr ToolStates TOOL_STATES[] = {
    {WORKSPACE_CG, "EEEEEEE", "EEEEEEE"},    {WORKSPACE_SEQUENCER, "----G--", "-------"},
    {WORKSPACE_STORE, "LEEEGEE", "LEEEGEE"}, {WORKSPACE_FRAME_GRAB, "LEEEGEE", "LEEEGEE"},
    {WORKSPACE_LOGO, "LEEEGEE", "LEEGGEE"},
};

/// Null for '-'.
const bool* StateOf(char letter, bool isLayout)
{
    static constexpr bool enabled = true, greyed = false;
    switch (letter) {
    case 'E':
        return &enabled;
    case 'G':
        return &greyed;
    case 'L':
        return isLayout ? &enabled : &greyed;
    default:
        return nullptr;
    }
}

void EnableItem(HMENU menu, UINT id, bool enabled)
{
    if (menu)
        EnableMenuItem(menu, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void EnableChild(HWND frame, UINT id, bool enabled)
{
    if (const HWND child = frame ? GetDlgItem(frame, static_cast<int>(id)) : nullptr)
        EnableWindow(child, enabled);
}

void ApplyToolStates(HMENU tools, HWND frame, WorkspaceMode workspace, bool isLayout)
{
    // The frame's tool windows go together: without the first there are none to set.
    const bool hasToolWindows = frame && GetDlgItem(frame, ID_JOB_TOOL_0);
    for (const ToolStates& row : TOOL_STATES) {
        if (row.workspace != workspace)
            continue;
        for (size_t tool = 0; tool < std::size(TOOL_COMMANDS); ++tool) {
            if (const bool* enabled = StateOf(row.entries[tool], isLayout))
                EnableItem(tools, TOOL_COMMANDS[tool], *enabled);
            if (const bool* enabled = StateOf(row.windows[tool], isLayout); enabled && hasToolWindows)
                EnableChild(frame, TOOL_COMMANDS[tool], *enabled);
        }
    }
}

} // namespace

void ApplyEventCommandState(HMENU job, HMENU tools, HWND frame, WorkspaceMode workspace, CurrentEventFacts facts)
{
    for (const UINT id : {ID_LOG_EVENT, ID_LOG_PAGE_UP, ID_CONTRACT_ALL, ID_EXPAND_ALL})
        EnableItem(job, id, true);
    EnableChild(frame, ID_JOB_TOOL_1, true);
    EnableItem(tools, ID_JOB_TOOL_1, true);

    const bool editsJob = workspace == WORKSPACE_CG || workspace == WORKSPACE_SEQUENCER || workspace == WORKSPACE_STORE;
    EnableItem(job, ID_CUT_EVENT, editsJob && facts.mayBeDeleted);
    EnableItem(job, ID_COPY_EVENT, editsJob);
    EnableItem(job, ID_PASTE_EVENT, editsJob);
    // In the sequencer its own event editor logs.
    if (workspace == WORKSPACE_SEQUENCER) {
        EnableItem(job, ID_LOG_EVENT, false);
        EnableItem(job, ID_LOG_PAGE_UP, false);
    }
    ApplyToolStates(tools, frame, workspace, facts.isLayout);
}
