// The small pictures that the cells of all rows share.
#pragma once

#include "platform/base/Handles.h"

#include <windows.h>

// The picture of a pattern number, or null when it has none. It is lent, and lives until FreeCellBitmaps.
HBITMAP GetCellBitmap(int pattern);

// Pictures are made on first use; this releases them all.
void FreeCellBitmaps();

// The width of the symbols below.
constexpr int SYMBOL_WIDTH = 22;

// Each is centred in its cell. The symbols take the text colour; a lit one is filled with it.
void DrawPatternPicture(HDC dc, const RECT& cell, int pattern);
void DrawExpandArrow(HDC dc, const RECT& cell, bool expanded);
void DrawSourceSymbol(HDC dc, const RECT& cell, int source, bool lit);

// The bitmap resource that stands for the picture of a DVE event that has none.
constexpr char MISSING_DVE_BITMAP[] = "ERRORDVE";

// The thumbnail of a DVE event that has no picture; null when the program's resources lack it.
UniqueBitmap MakeMissingDvePicture();
