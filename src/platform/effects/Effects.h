#pragma once

#include "platform/cgeditor/CGCommands.h"
#include "platform/cgeditor/EditorData.h"
#include "platform/effects/EffectsCommands.h"

#include <windows.h>

// The animation editor and the logo composer. UI thread only. The DVE and FX entries are one editor under two names.

// lParam of FXCMD_PLACEPREVIEW: the preview's place in its view, in pixels.
struct FXPreviewPlace {
    int reserved = 0;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// The editor works on the CG editor's page, and reaches the job through it.
// CGCMD_REFRESH and CGCMD_UPDATE work from here on, with or without a window.
void Init_FX_Dll(HWND frame, HINSTANCE instance, const EditorDataCallbacks& callbacks);
void Close_FX_Dll();
// Makes the preview window as a child of `view`, which sizes it.
HWND FX_Init(HINSTANCE instance, HWND view, HWND frame, HMENU menu, HWND palette, HWND statusBar);
// WM_INITDIALOG puts the editor's controls into `bar`; WM_COMMAND gives 1 for a command that it carried out.
LRESULT FX_Dlg(HWND bar, UINT message, WPARAM wParam, LPARAM lParam);
// Destroys the editor's windows.
void FX_Exit(int code);

void Init_DVE_Dll(HWND frame, HINSTANCE instance, const EditorDataCallbacks& callbacks);
void Close_DVE_Dll();
HWND DVE_Init(HINSTANCE instance, HWND view, HWND frame, HMENU menu, HWND palette, HWND statusBar);
LRESULT DVE_Dlg(HWND bar, UINT message, WPARAM wParam, LPARAM lParam);

// Makes the composer's window as a child of `view`, which sizes it. Its windows end with their parents.
HWND LC_Init(HINSTANCE instance, HWND view, HWND frame, HMENU menu, HWND bar, HWND statusBar);
// WM_INITDIALOG puts the composer's controls into `bar`. It also takes WM_COMMAND and the scrap book's notification
// (hit test, drop, add), whose record stays the caller's.
LRESULT LC_Dlg(HWND bar, UINT message, WPARAM wParam, LPARAM lParam);
// Disables the buttons of the logo palette that the composer has no use for.
void LC_BindPalette(HWND palette);
