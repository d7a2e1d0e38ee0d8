// What commands need of whichever editor the operator is working in.
#pragma once

#include "job/Environment.h"

#include <windows.h>

/// Has the active workspace's editor put what was edited into the job.
void CommitActiveEditor();

/// A command to the editor of a workspace; 0 when that editor has not started, or has no such command.
LRESULT SendToEditor(WorkspaceMode workspace, WPARAM wParam, LPARAM lParam = 0);

/// In the sequencer, a run panel that shows takes the keyboard focus.
void FocusRunPanel();
