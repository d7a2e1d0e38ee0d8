// The small pictures that the cells of all rows share.
#pragma once

#include <windows.h>

// The picture of a pattern number, or null when it has none. It is lent, and lives until FreeCellBitmaps.
HBITMAP GetCellBitmap(int pattern);

// Pictures are made on first use; this releases them all.
void FreeCellBitmaps();

// The width that the event list allows for the source column.
constexpr int SOURCE_COLUMN_WIDTH = 22;
