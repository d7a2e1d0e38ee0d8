// Counted loading of the libraries that hold the custom controls and the colour picker.
#pragma once

#include <optional>

#include <windows.h>

// What the register entries of the libraries expect, so that a library of another release is not used by mistake.
constexpr int CONTROL_LIBRARY_CODE = 0x4B54;
constexpr int COLOR_PICKER_CODE = 0x5449;

// Loads a library from the program folder.
HMODULE REGLoadLibrary(const char* fileName);

// Registers "KTBtn", "KTWnd" and "KTPos": both libraries or neither. Call it before the first dialog is made.
BOOL LoadCustomControlDlls();
void UnloadCustomControlDlls();

BOOL LoadButtonControlDll(int code);
void UnloadButtonControlDll();
BOOL LoadPositionControlDll(int code);
void UnloadPositionControlDll();

// A load counts even when it fails, so every call needs its unload.
BOOL LoadColorPicker();
void UnloadColorPicker();

// Lets the operator choose a colour. Nothing on Cancel, or when the picker's library is missing.
std::optional<COLORREF> PickColor(HWND owner, COLORREF initial);
