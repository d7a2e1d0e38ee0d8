#pragma once

#include "platform/base/Bytes.h"

#include <windows.h>

// What a scrap-book record or temporary entry holds.
enum ScrapKind : int {
    SCRAP_NONE = 0,
    SCRAP_PICTURE = 1, // in image
    SCRAP_PAGE = 2,    // a layout in data
    SCRAP_BLOCK = 4,   // a picture in data
    SCRAP_PAINT = 9,   // a numbered paint image in data
    SCRAP_FILE = 10,   // the bytes of a picture file in data
};

// How a dropped record is to be used.
enum ScrapVariant : int {
    SCRAP_DROP_DEFAULT = 0,    // a page replaces the page; a picture is placed as by SCRAP_DROP_AS_PICTURE
    SCRAP_DROP_AS_PICTURE = 1, // placed on the page at its own size
    SCRAP_DROP_AS_PAGE = 2,
    SCRAP_DROP_AS_BACKGROUND = 4, // behind the page
    SCRAP_DROP_AS_INSET = 15,     // on the page, small
};

// An object on its way into or out of the scrap book. The record owns its blocks.
struct ScrapbookRecord {
    int kind = SCRAP_NONE;
    int variant = SCRAP_DROP_DEFAULT;
    HWND window = nullptr; // under the cursor
    POINT point{};         // the cursor, in screen coordinates
    bool accepted = false; // set by the hit test
    Bytes data;            // a page's layout, or another data block
    Bytes image;           // the full picture, a packed DIB
    Bytes picture;         // what the scrap book shows for it, a packed DIB; made from the image when empty
};

// wParam of the registered message below, which the scrap book sends to the main frame. lParam is a ScrapbookRecord
// that is entered in the framework's registry of live message records.
enum ScrapbookNotifyCode : WPARAM {
    SBN_DROP = 1,
    SBN_ADD = 3, // fill the record with the current object and add it
    SBN_HITTEST = 5,
    SBN_IGNORED = 7,
};

constexpr char SCRAPBOOK_NOTIFY_NAME[] = "SCRAPBOOK_NOTIFY";
