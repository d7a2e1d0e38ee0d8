// Controls and resources of the job strip. Shared with the resources: #defines only.
#pragma once

#define IDD_JOB_STRIP 11086
#define IDC_STRIP_SCROLL 21020
#define IDC_STRIP_TILE_FIRST 18000
#define IDC_STRIP_TILE_LAST 18127
// Tiles past this one take no page to air on a double click.
#define IDC_STRIP_TILE_LAST_TAKEN 18100
#define IDB_STRIP_EMPTY_TILE 11095

// The pictures of the drag cursors; their hot spot is the centre.
#define IDB_STRIP_DRAG_CURSOR 11096
#define IDB_STRIP_BELOW_CURSOR 11099
#define IDB_STRIP_ABOVE_CURSOR 11100
#define IDB_STRIP_LEFT_CURSOR 11101
#define IDB_STRIP_RIGHT_CURSOR 11102
