// A scrolling row of pictures that answers its dialog as a single-selection list box does.
#pragma once

#include <windows.h>

// Builds the strip over a "KTBtn" placeholder; its id is the placeholder's plus 1. The pictures are the program's
// bitmaps from the first id to the last, or to the first gap.
void CreateIconStrip(HWND dialog, int placeholderId, int firstBitmap, int lastBitmap, int selected);
