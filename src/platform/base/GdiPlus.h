#pragma once

// Include this in place of <gdiplus.h>, which needs the headers below before it.
#include <windows.h>
#include <objidl.h>

#include <algorithm>

#include <gdiplus.h>

// Starts GDI+ for the rest of the process. Call it before the first use, from any thread, as often as you like.
void StartGdiPlus();
