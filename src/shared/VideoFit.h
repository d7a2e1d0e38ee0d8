#pragma once

#include <windows.h>

/// Turns the wanted size of a video window into one that has the display aspect and fits both the raster and `limit`.
/// `client` is the present size, by which a wider window is told from a taller one. Unless the child frames are
/// maximised, the height includes a caption.
void CalcAspectFitSize(int& cx, int& cy, const RECT& client, const RECT& limit);
