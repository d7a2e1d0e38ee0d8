// The drag-and-drop protocol of the job strip, the program-channel bar and the shot box. Header only, so that any
// drag source can speak it without linking the store.
#pragma once

#include <windows.h>

struct StoreImageRecord;

inline const UINT g_nJobStripNotify = RegisterWindowMessage("JOBSTRIP_NOTIFY");
inline const UINT g_nProgramStripNotify = RegisterWindowMessage("PROGRAM_STRIP_NOTIFY");
inline const UINT g_uShotBoxStripNotify = RegisterWindowMessage("SHOTBOX_STRIP_NOTIFY");

// wParam of the three messages. lParam is a StripDropInfo unless said otherwise. Any process can send these
// messages, so a receiver honours only records that this process has registered as live.
enum StripNotifyCode : int {
    SNC_QUERYDROP = 11,   // would the receiver take a drop at the point? It also sets the cursor.
    SNC_CLICK_FIRST = 13, // 13 to 19 and SNC_CLICKCHILD first click the child window that the record names
    SNC_DROPSTORE = 15,
    SNC_DROPSCRAPBOOK = 16, // a ScrapbookRecord becomes a new item
    SNC_DROPSTORE_M1 = 17,  // as SNC_DROPSTORE, but the CG editor is given the image code -1
    SNC_DROPSTORE_M2 = 18,  // ... or -2
    SNC_CLICK_LAST = 19,
    SNC_SCRAPBOOKONTILE = 20, // a ScrapbookRecord was dropped on a window of the strip
    SNC_CLICKCHILD = 21,
    SNC_NEWJOBFROMSTORE = 22, // no record: a new job with one item for each selected image
    SNC_CUESTORE = 23,        // no record: the store's selection changed
    SNC_TAKESTORE = 24,       // take the selected image to air
    SNC_SHOWSTORE = 25,       // show it on the channel monitors only
    SNC_TAKERECORD = 26,      // take the StoreImageRecord in lParam to air
    SNC_STORETOEDITOR = 27,   // no record: hand the selected image to the CG editor
};

// Where a drag is, or where it ended. For the job strip, a drop without a window goes after the current item.
struct StripDropInfo {
    HWND window = nullptr;                   // under the cursor, or the control that the drop is meant for
    POINT point{};                           // screen coordinates
    const StoreImageRecord* image = nullptr; // null stands for the store's selection
};
