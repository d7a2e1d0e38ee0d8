// The Registry Manager's two questions: an item's position and name, and what to do about a taken position.
#pragma once

#include <windows.h>

#include <string>

// The noun for one item of the category being managed.
extern std::string g_szCategoryNoun;

constexpr WORD REGEDIT_RENAME = 1;

// The parameter of RegEditDlg.
struct RegistryEditBlock {
    WORD flags = 0; // REGEDIT_RENAME, RDF_FIXED_POSITION and the RDF_ZERO flags
    WORD position = 0;
    char* name = nullptr; // a buffer of 64
};

constexpr int CONFLICT_NEW_ITEM = 1;
constexpr int CONFLICT_CURRENT_ITEM = 2;

// The parameter of ResolveDlg.
struct RegistryConflictBlock {
    int mode = 0;
    int position = 0;
    int other = 0; // where a swap would put the item in the way; negative when there is no such place
};

enum RegistryResolution {
    RESOLVE_CANCEL = -1,
    RESOLVE_SWAP = 0,
    RESOLVE_OVERWRITE = 1
};

// Asks for a position and a name, starting from the given ones. Returns the name's length, or 0 when given up.
int RegistryEditItem(HWND parent, WORD* position, char* name, WORD flags);

RegistryResolution RegistryResolveConflict(HWND parent, int mode, int position, int other);

// A string of the registry's module with the arguments formatted into it.
std::string RegistryFormatMessage(UINT id, ...);

// The dialog procedures of "REG_ITEM" and "REG_RESOLVE", exported for other programs.
extern "C" INT_PTR CALLBACK RegEditDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
extern "C" INT_PTR CALLBACK ResolveDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
