#pragma once

#include "platform/image/Picture.h"

// Resamples to exactly width x height. Clear pixels lend no colour to their neighbours.
Picture ScalePicture(const Picture& picture, int width, int height);

// As ScalePicture, but keeps the shape: the picture is centred and the margins are clear.
Picture FitPicture(const Picture& picture, int width, int height);

// Lays `top` over `canvas` with its corner at (x, y), clipped, and faded by `opacity` (0 to 255).
void DrawOver(Picture& canvas, const Picture& top, int x = 0, int y = 0, unsigned opacity = CHANNEL_MAX);

// Lays the picture over a plain colour, which leaves it opaque.
void Flatten(Picture& picture, Pixel background);

// Converts between straight alpha and colours already multiplied by it (GDI+'s PixelFormat32bppPARGB).
void Premultiply(std::span<Pixel> pixels);
void Unpremultiply(std::span<Pixel> pixels);

// Many writers of 32-bit pixels leave the fourth byte at zero. A picture with no alpha at all is made opaque.
void AssumeOpaqueWithoutAlpha(Picture& picture);
