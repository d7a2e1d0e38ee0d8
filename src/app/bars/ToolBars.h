// The buttons of the frame's plain tool bars.
#pragma once

#include "platform/framework/bars/ToolBar.h"

#include <vector>

/// The bar "Main Toolbar", whose buttons depend on the edition and the OEM setting. Pictures: IDB_EDITOR_TOOLBAR.
std::vector<ToolButton> EditorToolButtons();
/// The small bar that stays hidden unless a client shows it. Pictures: IDB_EDITOR_TOOLBAR.
std::vector<ToolButton> ClipboardToolButtons();
/// The bars of the sequencer and the animation editor. Pictures: IDB_SEQUENCER_TOOLBAR.
std::vector<ToolButton> EventToolButtons();
