// Which event and tool commands the frame offers, by workspace and by the job's current event.
#pragma once

#include "job/Environment.h"

#include <windows.h>

/// What the state of the commands depends on, beside the workspace.
struct CurrentEventFacts {
    bool mayBeDeleted = false; ///< Cut Event would leave the job with an item
    bool isLayout = false;     ///< the current event, or the first playable one of a current group header, is a page
};

/// Enables or greys by command: the event commands of the job drop-down, the tool entries of the Tools drop-down
/// and, where the frame has them, its child windows of the same ids. A null drop-down or frame is left out.
void ApplyEventCommandState(HMENU job, HMENU tools, HWND frame, WorkspaceMode workspace, CurrentEventFacts facts);
