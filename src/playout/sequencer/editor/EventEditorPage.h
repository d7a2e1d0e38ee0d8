#pragma once

#include <windows.h>

// The procedure of the "Event Editor" tab page (IDD_EVENT_EDITOR_PAGE). It attaches the page to g_pSeqEventEdit,
// commits a control when it is left, and hands every command to the main frame.
INT_PTR CALLBACK EventEditorPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
