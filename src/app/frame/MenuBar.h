// A workspace's menu bar, fitted once to the edition, the OEM setting and the workspace.
#pragma once

#include "job/Environment.h"

#include <windows.h>

#include <string_view>

/// The drop-down with exactly this title in `menu`, and where it stands there.
[[nodiscard]] HMENU FindDropDown(HMENU menu, std::string_view title, int* position = nullptr);
/// The drop-down of the event commands, under whichever title the edition gives it.
[[nodiscard]] HMENU FindJobDropDown(HMENU bar);
/// Fills "&Tools" and adds, removes and renames what the edition and the OEM setting call for.
void FitMenuBar(HMENU bar, WorkspaceMode workspace);
