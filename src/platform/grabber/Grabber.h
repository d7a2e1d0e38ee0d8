// The frame grabber: watches program channel 1, holds a frame of it, and hands that to the clipboard, the still store
// or the scrap book. UI thread only.
#pragma once

#include "platform/cgeditor/EditorData.h"
#include "platform/grabber/GrabberIds.h"

#include <windows.h>

// Makes the video window as a child of `view`, which sizes it. CGCMD_HANDOVER puts the picture through `callbacks`.
HWND FG_Init(HWND view, const EditorDataCallbacks& callbacks);
// Destroys the grabber's windows and drops its picture.
void FG_Exit(int code);

// Takes WM_COMMAND with the ids of GrabberIds.h or CGCMD_HANDOVER, and gives 1 for a command that it carried out.
LRESULT FG_Dlg(HWND bar, UINT message, WPARAM wParam, LPARAM lParam);
// WM_INITDIALOG makes a tab host the first child of `bar`; the host's second child is the page with the controls.
LRESULT FG_TabbedDlg(HWND bar, UINT message, WPARAM wParam, LPARAM lParam);
