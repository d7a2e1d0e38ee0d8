#pragma once

#include <windows.h>

// The one way to the CG editor, and the command procedure of every CG page. The window is ignored. Until the editor
// has started, messages are dropped and answered with 0.
LRESULT CGEditorProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// CGEditorProc with WM_COMMAND.
LRESULT SendCGCommand(UINT command, LPARAM lParam = 0);

// Has the editor put its page before the current event changes: always, unless the event already holds a page and
// is unchanged, in which case only an edit is put.
void CommitEditorPage();

// To the editor's attribute pages; the window is the Edit Dialog bar's.
int SendToCGTabbedDlg(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Set while the editor renders a page to a file.
extern bool g_bRenderInProgress;
// The title type that the host editor asked for; negative when it asked for none.
extern int g_nHostTitleType;
