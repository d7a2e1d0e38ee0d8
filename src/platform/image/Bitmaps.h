#pragma once

#include "platform/base/Handles.h"
#include "platform/image/Picture.h"

#include <windows.h>

// An opaque 32-bit DIB section of the picture laid over `background`; null for an empty picture.
UniqueBitmap BitmapFromPicture(const Picture& picture, Pixel background = PIXEL_BLACK);

// The pixels of any GDI bitmap, with its alpha when it has some.
Picture PictureFromBitmap(HBITMAP bitmap);

// Paints the picture's colours, stretched to `area`. Alpha is ignored: flatten a keyed picture first.
void PaintPicture(HDC dc, const RECT& area, const Picture& picture);
