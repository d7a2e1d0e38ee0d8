#pragma once

#include <windows.h>

namespace cg {

// A command of a menu, the tool bar or the palette; `code` is a control's notification. False when it is not ours.
bool RunOperatorCommand(UINT id, UINT code = 0);

// A key that makes no character. False when it means nothing to the editor.
bool RunKey(UINT key);

} // namespace cg
