/*
 * Clears the pixels near a key colour and thins out those at the edge of its range, in one pass
 * over a picture taken by value.
 */
#include "platform/effects/ColourKey.h"

#include <algorithm>
#include <cstdlib>

namespace fx {
namespace {

constexpr int FULL = CHANNEL_MAX;
constexpr int SOFT_BAND = 64; // of a channel's levels

} // namespace

Picture KeyOut(Picture picture, Pixel colour, int range)
{
    const int reach = range * FULL / 100;
    for (Pixel& pixel : picture.pixels) {
        const auto offset = [&](auto channel) {
            return static_cast<int>(channel(pixel)) - static_cast<int>(channel(colour));
        };
        const int distance = std::max({std::abs(offset(RedOf)), std::abs(offset(GreenOf)), std::abs(offset(BlueOf))});
        const int kept = std::clamp(distance - reach, 0, SOFT_BAND);
        // Takes the key colour's share out of a soft pixel: at a kept of 32 the pixel keeps half
        // its alpha, and its offset from the colour doubles. Called only where kept is above 0, as
        // it divides by it.
        const auto unmixed = [&](auto channel) {
            return std::clamp(static_cast<int>(channel(colour)) + offset(channel) * SOFT_BAND / kept, 0, FULL);
        };
        if (kept == 0)
            pixel = PIXEL_CLEAR;
        else if (kept < SOFT_BAND)
            pixel = MakePixel(unmixed(RedOf), unmixed(GreenOf), unmixed(BlueOf), AlphaOf(pixel) * kept / SOFT_BAND);
    }
    return picture;
}

} // namespace fx
