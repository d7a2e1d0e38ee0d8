// Commands and window ids that the framework itself knows. Resource scripts include this file.
#pragma once

#define ID_FILE_NEW 57600
#define ID_FILE_OPEN 57601
#define ID_FILE_SAVE 57603
#define ID_FILE_PAGE_SETUP 57605
#define ID_FILE_PRINT_SETUP 57606
#define ID_FILE_PRINT 57607
#define ID_FILE_PRINT_DIRECT 57608
#define ID_FILE_PRINT_PREVIEW 57609
#define ID_WINDOW_ARRANGE 57649
#define ID_WINDOW_CASCADE 57650
#define ID_WINDOW_TILE_HORZ 57651
#define ID_WINDOW_TILE_VERT 57652
#define ID_APP_ABOUT 57664
#define ID_APP_EXIT 57665
#define ID_HELP_INDEX 57666
#define ID_CONTEXT_HELP 57669

// A bar's id is also the command that shows and hides it.
#define IDW_TOOLBAR 59392
#define IDW_STATUS_BAR 59393
#define IDW_DOCKBAR_TOP 59419
#define IDW_DOCKBAR_LEFT 59420
#define IDW_DOCKBAR_RIGHT 59421
#define IDW_DOCKBAR_BOTTOM 59422
#define IDW_DOCKBAR_FLOAT 59423
#define IDW_PANE 59648
#define IDW_FIRST_MDI_CHILD 65280
