#pragma once

#include "job/ValueTables.h"

#include <windows.h>

// Puts the pictures of a PatternPage on a dialog's 32 effect buttons, and enables those that the class offers.
void LoadPatternButtons(HWND dialog, int page, EventKindClass kindClass);

// The number that a page adds to a button's position to make it a pattern number; cuts and reveals add none.
int PatternPageBase(int page);
