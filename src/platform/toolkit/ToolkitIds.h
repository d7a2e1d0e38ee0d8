// The toolkit's own dialogs. Only #defines, so that resource scripts can include it.
#pragma once

#define IDD_TAB_SHEET 22000

#define IDD_FOLDER_PICKER 22001
#define IDD_FOLDER_PICKER_HOOK 22002
#define IDC_FOLDER_PATH 1152
#define IDC_FOLDER_LIST 22010
#define IDC_FOLDER_DRIVE 22011
// For a hook: an empty label, and a hidden list that marks a free place beside it.
#define FOLDER_PICKER_TYPE_LABEL 1089
#define FOLDER_PICKER_TYPE_LIST 1136
