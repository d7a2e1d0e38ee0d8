// The frame's dialog templates, pictures and accelerator tables. Shared with the resources: #defines only.
#pragma once

#define IDR_MAINFRAME 128

// The picture strips of the tool bars.
#define IDB_EDITOR_TOOLBAR 128
#define IDB_SEQUENCER_TOOLBAR 11046
#define IDB_CG_TOOLBAR 11087

#define IDD_LOGO_PALETTE 401
#define IDD_SCRAP_BOOK_BAR 11050
#define IDD_STORE_PALETTE 11057
#define IDD_ANIMATION_PALETTE 11063
#define IDD_CG_PALETTE 11091
#define IDD_EMPTY_BAR 11092
#define IDD_RENDER_NAME 12000

// The string of the CG workspace's button in the edition that names that workspace the preview.
#define IDS_PREVIEW_WORKSPACE 21990

#define IDC_SCRAP_BOOK_PLACE 102
#define IDC_RENDER_NAME_PANEL 199
#define IDC_RENDER_NAME_BUTTON_PANEL 101
#define IDC_RENDER_NAME_CURRENT 200
#define IDC_RENDER_NAME_NEW 201

// Accelerator tables of the attribute pages. The first two also serve their workspace's window.
#define IDR_SEQUENCER_KEYS 130
#define IDR_STORE_KEYS 131
#define IDR_STORE_MEMO_KEYS 12001
