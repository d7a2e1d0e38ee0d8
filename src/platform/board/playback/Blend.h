#pragma once

#include "platform/image/Picture.h"

// The inner loops of the output. All pixels here are premultiplied, so their colours are what shows over black.
namespace board {

constexpr int FULL_WEIGHT = 256;

// How a loop writes its pixels. A frame of output is written once and read only by a later stage: writing it past
// the cache spares reading in each line of it before overwriting it, and leaves the cache to the pictures read.
enum class Writing {
    Cached,
    Streamed,
};

// out = from + (to - from) * weight / FULL_WEIGHT.
void Mix(const Pixel* from, const Pixel* to, Pixel* out, std::size_t count, int weight, Writing writing);

// As Mix, with each pixel's weight rising from 0 to full while `level` passes the `1 << softness` values
// above its entry of `order`.
void MixByOrder(const Pixel* from, const Pixel* to, Pixel* out, std::size_t count, const std::int16_t* order, int level,
                int softness, Writing writing);

// Copies pixels; short runs without the cost of a call to the library.
void CopyPixels(const Pixel* from, Pixel* out, std::size_t count, Writing writing);

// Orders the streamed writes before any later write, such as the one that hands the frame to another thread.
// Fencing once a frame is drawn, rather than after each stretch of it, keeps short stretches cheap.
void FinishStreamedWrites();

// Lays `top` over `out`.
void KeyOver(const Pixel* top, Pixel* out, std::size_t count);

} // namespace board
