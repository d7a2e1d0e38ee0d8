// How the titler reaches a running font manager: through ZFM32.dll, which passes the frame's commands on.
// Only constants, so that the program, the library and the font manager agree without linking each other.
#pragma once

#include <windows.h>

/// The library that the titler loads from its own folder, and its entry under the name that a 32-bit compiler gives
/// a dialog procedure of four arguments.
constexpr char FONT_MANAGER_LIBRARY[] = "ZFM32.dll";
constexpr char FONT_MANAGER_ENTRY[] = "_ZFM_Dlg@16";
/// (the titler's frame, message, wParam, lParam): TRUE when a font manager was told.
using FontManagerProc = INT_PTR(WINAPI*)(HWND, UINT, WPARAM, LPARAM);

/// The property that marks the font manager's window, so that the library finds it among all top-level windows.
constexpr char FONT_MANAGER_PROPERTY[] = "ZFMMGR.FontManager";
/// Registered message posted to that window: wParam the frame's command, lParam the frame's window.
constexpr char FONT_MANAGER_COMMAND_MESSAGE[] = "ZFM_FRAME_COMMAND";

/// The frame's commands that concern the font manager.
constexpr WPARAM FONT_MANAGER_RELOAD_SETTINGS = 894; // the preferences were applied: read tessal.ini again

/// What the font manager keeps in tessal.ini: the face that the operator last looked at.
constexpr char FONT_MANAGER_SECTION[] = "Font Manager";
constexpr char FONT_MANAGER_FACE_KEY[] = "Face";
