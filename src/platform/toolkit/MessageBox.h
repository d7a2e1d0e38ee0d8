#pragma once

#include <string>

#include <windows.h>

// A message box with the system's styles (MB_*) and answers (IDOK, IDCANCEL, IDYES, IDNO). Without an owner it still
// keeps the operator out of the thread's other windows.
int ToolkitMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT style);
