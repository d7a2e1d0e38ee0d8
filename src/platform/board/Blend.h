#pragma once

#include "platform/image/Picture.h"

// The inner loops of the output. All pixels here are premultiplied, so their colours are what shows over black.
namespace board {

constexpr int FULL_WEIGHT = 256;

// out = from + (to - from) * weight / FULL_WEIGHT.
void Mix(const Pixel* from, const Pixel* to, Pixel* out, std::size_t count, int weight);

// As Mix, with each pixel's weight rising from 0 to full while `level` passes the `1 << softness` values
// above its entry of `order`.
void MixByOrder(const Pixel* from, const Pixel* to, Pixel* out, std::size_t count, const std::int16_t* order, int level,
                int softness);

// Copies pixels; short runs without the cost of a call to the library.
void CopyPixels(const Pixel* from, Pixel* out, std::size_t count);

// Lays `top` over `out`.
void KeyOver(const Pixel* top, Pixel* out, std::size_t count);

} // namespace board
