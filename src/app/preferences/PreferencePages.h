// The procedures of the program's own preference pages, for TabSheet::AddPage.
#pragma once

#include "shared/PageIds.h"

#include <windows.h>

INT_PTR CALLBACK GeneralPrefsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SequencerPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AnimationPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

// Asks whether a changed OEM setting is really wanted. FALSE without a main frame.
BOOL ConfirmOemChange();

// The module that holds the pages and their bindings.
HINSTANCE GetSettingsPageInstance();
