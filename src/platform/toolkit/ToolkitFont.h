#pragma once

#include <windows.h>

// The dialog font at a point size. It stays the toolkit's: do not delete it.
HFONT ToolkitFont(int points);
