/*
 * Blends runs of premultiplied pixels by one weight for all, by a weight for each pixel, or by the
 * top pixel's own alpha. Mix and MixByOrder send four pixels at a time through MixFour and the
 * last few through MixOne, so both must round alike, or the end of a run would look different from
 * the rest.
 */
#include "platform/board/Blend.h"

#include <emmintrin.h>

#include <algorithm>

namespace board {
namespace {

constexpr int WEIGHT_BITS = 8;
constexpr std::size_t AT_ONCE = sizeof(__m128i) / sizeof(Pixel);

// Works on two channels at a time, each with eight spare bits above it.
Pixel MixOne(Pixel from, Pixel to, unsigned weight)
{
    constexpr Pixel EVEN = 0x00FF00FF;
    const unsigned rest = FULL_WEIGHT - weight;
    // The two products add up to 255 * 256 = 65280 at most, so no channel spills into its
    // neighbour. From 0 to 200 at weight 128 gives 25600, and 25600 >> 8 is 100. The odd channels
    // were moved down by 8 beforehand, so their result already lies in place.
    const Pixel even = (from & EVEN) * rest + (to & EVEN) * weight;
    const Pixel odd = (from >> 8 & EVEN) * rest + (to >> 8 & EVEN) * weight;
    return (even >> WEIGHT_BITS & EVEN) | (odd & ~EVEN);
}

// MixOne for four pixels; `weights` holds each pixel's weight in both halves of its lane.
void MixFour(const Pixel* from, const Pixel* to, Pixel* out, __m128i weights)
{
    const __m128i evenMask = _mm_set1_epi16(CHANNEL_MAX);
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(FULL_WEIGHT), weights);
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
    const auto weigh = [&](__m128i x, __m128i y) {
        return _mm_add_epi16(_mm_mullo_epi16(x, rest), _mm_mullo_epi16(y, weights));
    };
    const __m128i even = weigh(_mm_and_si128(a, evenMask), _mm_and_si128(b, evenMask));
    const __m128i odd = weigh(_mm_srli_epi16(a, 8), _mm_srli_epi16(b, 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_or_si128(_mm_srli_epi16(even, WEIGHT_BITS), _mm_andnot_si128(evenMask, odd)));
}

} // namespace

void Mix(const Pixel* from, const Pixel* to, Pixel* out, std::size_t count, int weight)
{
    const __m128i weights = _mm_set1_epi16(static_cast<short>(weight));
    std::size_t i = 0;
    for (; i + AT_ONCE <= count; i += AT_ONCE)
        MixFour(from + i, to + i, out + i, weights);
    for (; i < count; ++i)
        out[i] = MixOne(from[i], to[i], weight);
}

void MixByOrder(const Pixel* from, const Pixel* to, Pixel* out, std::size_t count, const std::int16_t* order, int level,
                int softness)
{
    // Softness 4 gives an edge of 16 values: at level 110 an order of 100 is passed by 10, and 10
    // << 4 is a weight of 160. Softness 10 gives 1024 values, which 2 bits down make 256.
    const int width = 1 << softness;
    const int up = std::max(WEIGHT_BITS - softness, 0);
    const int down = std::max(softness - WEIGHT_BITS, 0);
    const __m128i levels = _mm_set1_epi16(static_cast<short>(level));
    const __m128i widths = _mm_set1_epi16(static_cast<short>(width));
    std::size_t i = 0;
    for (; i + AT_ONCE <= count; i += AT_ONCE) {
        const __m128i orders = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(order + i));
        // Each order is doubled to fill both halves of its pixel's lane. The subtraction stops at
        // 0, so a pixel that the level has not reached keeps weight 0.
        const __m128i passed = _mm_min_epi16(_mm_subs_epu16(levels, _mm_unpacklo_epi16(orders, orders)), widths);
        MixFour(from + i, to + i, out + i, _mm_srli_epi16(_mm_slli_epi16(passed, up), down));
    }
    for (; i < count; ++i)
        out[i] = MixOne(from[i], to[i], std::clamp(level - order[i], 0, width) << up >> down);
}

// A top pixel with alpha 0 leaves `out` as it is. Adding alpha >> 7 turns 255 into 256, so an
// opaque pixel leaves nothing of what lay below.
void KeyOver(const Pixel* top, Pixel* out, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (const unsigned alpha = AlphaOf(top[i]); alpha != 0)
            out[i] = top[i] + MixOne(out[i], PIXEL_CLEAR, alpha + (alpha >> 7));
}

} // namespace board
