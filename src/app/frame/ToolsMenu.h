#pragma once

#include "job/Environment.h"

#include <windows.h>

/// Replaces the drop-down's content by the workspaces and the bars that the edition offers in that workspace.
void FillToolsMenu(HMENU tools, WorkspaceMode workspace);
