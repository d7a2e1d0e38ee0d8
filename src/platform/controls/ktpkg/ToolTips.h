// The one tool-tip window that serves every button of the process.
#pragma once

#include <string>

#include <windows.h>

namespace controls {

// An empty text removes the control's tip.
void SetToolTip(HWND control, const std::string& text);
void EnableToolTips(bool enable);
void DestroyToolTips();

} // namespace controls
