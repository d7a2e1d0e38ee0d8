#pragma once

// Stills of one plain colour, by which a test tells what is on air.

#include "tests/system/support/Program.h"

constexpr Pixel STILL_RED = MakePixel(255, 0, 0);
constexpr Pixel STILL_GREEN = MakePixel(0, 255, 0);
constexpr Pixel STILL_BLUE = MakePixel(0, 0, 255);

// Adds a full-screen still to the store, by way of the clipboard.
void AddPlainStill(Program& program, Pixel colour);

// The colour in the middle of a picture, each channel rounded to off or full.
Pixel MiddleColour(const Picture& picture);
Pixel ColourOnAir(const Program& program, const std::string& output = "Program 1");
