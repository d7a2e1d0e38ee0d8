// The icon that the program shows on its windows.
#pragma once

#include <windows.h>

// The first icon of the program file, at the size given (ICON_BIG or ICON_SMALL); null when the file has none.
// The system keeps it for the program's life, so it is never destroyed.
HICON ProgramIcon(WPARAM kind);

// Gives a top-level window the program's icon for its caption and the task list, unless it has an icon already.
void GiveProgramIcon(HWND window);
