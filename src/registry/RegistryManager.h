// The Registry Manager: browses one category and adds, updates, renames, deletes and loads its items. It does not
// know what the data means: the owner window supplies and receives it through WM_REGISTRY_NOTIFY.
#pragma once

#include "registry/RegistryFile.h"

#include <windows.h>

// Sent to the owner. wParam is a RegistryNotifyCode, lParam points to a RegistryRequest.
constexpr UINT WM_REGISTRY_NOTIFY = WM_USER + 0x120;

enum RegistryNotifyCode : WPARAM {
    RNC_SUPPLYDATA = 1, // fill in the data for Add or Update; answering 0 cancels
    RNC_LOADED,         // the data is the owner's from now on
    RNC_CLOSING,        // a non-zero answer keeps the dialog open
    RNC_INIT,           // the owner may set a position to select
    RNC_ADDED,
    RNC_UPDATED,
    RNC_DELETED,
    RNC_RENAME_OLD,
    RNC_RENAME_NEW,
};

// Where a request's data came from, and whether its user releases it.
constexpr DWORD RRF_HEAP = 1;
constexpr DWORD RRF_GLOBAL = 2;
constexpr DWORD RRF_FREE = 4;
constexpr DWORD RRF_DATABASE = 8;

constexpr WORD REGISTRY_NO_POSITION = 0xFFFF;

struct RegistryRequest {
    HWND dialog = nullptr;
    DWORD dataFlags = 0;
    WORD category = 0;
    WORD position = 0;
    int size = 0;
    void* data = nullptr; // a global-memory handle with RRF_GLOBAL
    char name[64] = {};
};

// Releases the request's data as its flags say, and forgets it.
void RegistryReleaseData(RegistryRequest& request);

constexpr DWORD RDF_HIDE_ADD = 0x1;
constexpr DWORD RDF_HIDE_UPDATE = 0x2;
constexpr DWORD RDF_HIDE_RENAME = 0x4;
constexpr DWORD RDF_HIDE_DELETE = 0x8;
constexpr DWORD RDF_FIXED_POSITION = 0x10;
constexpr DWORD RDF_HIDE_LOAD = 0x20;
constexpr DWORD RDF_DBLCLK_LOAD = 0x40;
constexpr DWORD RDF_RETURN_ITEM = 0x80; // Load hands the item to the caller and ends the dialog
constexpr DWORD RDF_DEFAULT_LOAD = 0x100;
constexpr DWORD RDF_LOAD_ON_OK = 0x400;
constexpr DWORD RDF_BACKUP_FAILED = 0x800;
constexpr DWORD RDF_ZERO_ADD = 0x1000; // this and the next three allow their operation on position 0
constexpr DWORD RDF_ZERO_UPDATE = 0x2000;
constexpr DWORD RDF_ZERO_RENAME = 0x4000;
constexpr DWORD RDF_ZERO_DELETE = 0x8000;
constexpr DWORD RDF_NO_CONFIRM = 0x40000;
constexpr DWORD RDF_KEEP_CANCEL = 0x10000000;
constexpr DWORD RDF_EDITABLE = 0x20000000;
constexpr DWORD RDF_MODELESS = 0x40000000; // the block came from malloc, and the dialog frees it
constexpr DWORD RDF_STARTED = 0x80000000;

constexpr DWORD RDF_HIDE_EDITING = RDF_HIDE_ADD | RDF_HIDE_UPDATE | RDF_HIDE_RENAME | RDF_HIDE_DELETE;
constexpr DWORD RDF_ZERO_ANY = RDF_ZERO_ADD | RDF_ZERO_UPDATE | RDF_ZERO_RENAME | RDF_ZERO_DELETE;
// Only the list, Load and Cancel.
constexpr WORD RDF_PICKER = RDF_HIDE_EDITING | RDF_DBLCLK_LOAD | RDF_RETURN_ITEM | RDF_DEFAULT_LOAD;

// The parameter of RegistryDlg.
struct RegistryDialogBlock {
    RegistryRequest* request = nullptr; // receives the item with RDF_RETURN_ITEM
    DWORD flags = 0;
    HWND owner = nullptr;
    WORD category = 0;
};

constexpr int REGISTRY_ERROR_NO_FILE = -100;
constexpr int REGISTRY_ERROR_NO_REQUEST = -101;

// Runs the manager modally: 1 after OK or a returned item, 0 after Cancel, else a REGISTRY_ERROR.
int RegistryShowDialog(HWND owner, WORD category, WORD flags, RegistryRequest* request);

// The dialog procedure of "REG_MAIN", exported for other programs.
extern "C" INT_PTR CALLBACK RegistryDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
