#include "platform/board/playback/Blend.h"

#include <immintrin.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace board {
namespace {

constexpr int WEIGHT_BITS = 8;
// A 16-bit lane holds two 8-bit channels; the odd one is shifted down by this much.
constexpr int ODD_CHANNEL_SHIFT = 8;
constexpr std::size_t AT_ONCE = sizeof(__m128i) / sizeof(Pixel);

// Streamed writes need addresses on this boundary; the loops reach it one pixel at a time.
constexpr std::size_t STREAM_ALIGNMENT = sizeof(__m256i);

void Put(Pixel* out, __m128i value, Writing writing)
{
    auto* target = reinterpret_cast<__m128i*>(out);
    if (writing == Writing::Streamed)
        _mm_stream_si128(target, value);
    else
        _mm_storeu_si128(target, value);
}

// How many of `count` pixels come before the first that a streamed write may start at.
std::size_t PixelsBeforeAlignment(const Pixel* out, std::size_t count, Writing writing)
{
    const std::size_t misalignment = reinterpret_cast<std::uintptr_t>(out) % STREAM_ALIGNMENT;
    if (writing == Writing::Cached || misalignment == 0)
        return 0;
    return std::min(count, (STREAM_ALIGNMENT - misalignment) / sizeof(Pixel));
}

// Does `count` pixels: `one(i)` for those before the first that a streamed write may start at, `many(first)` from
// there, which returns where it stopped, and `one(i)` again for those that it leaves.
template <class One, class Many>
void Sweep(const Pixel* out, std::size_t count, Writing writing, One one, Many many)
{
    const std::size_t head = PixelsBeforeAlignment(out, count, writing);
    for (std::size_t i = 0; i < head; ++i)
        one(i);
    for (std::size_t i = many(head); i < count; ++i)
        one(i);
}

// Works on two channels at a time, each with eight spare bits above it.
Pixel MixOne(Pixel from, Pixel to, unsigned weight)
{
    constexpr Pixel EVEN = 0x00FF00FF;
    const unsigned rest = FULL_WEIGHT - weight;
    const Pixel even = (from & EVEN) * rest + (to & EVEN) * weight;
    const Pixel odd = (from >> 8 & EVEN) * rest + (to >> 8 & EVEN) * weight;
    return (even >> WEIGHT_BITS & EVEN) | (odd & ~EVEN);
}

// MixOne for four pixels; `weights` holds each pixel's weight in both halves of its lane.
void MixFour(const Pixel* from, const Pixel* to, Pixel* out, __m128i weights, Writing writing)
{
    const __m128i evenMask = _mm_set1_epi16(CHANNEL_MAX);
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(FULL_WEIGHT), weights);
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
    const auto weigh = [&](__m128i x, __m128i y) {
        return _mm_add_epi16(_mm_mullo_epi16(x, rest), _mm_mullo_epi16(y, weights));
    };
    const __m128i even = weigh(_mm_and_si128(a, evenMask), _mm_and_si128(b, evenMask));
    const __m128i odd = weigh(_mm_srli_epi16(a, ODD_CHANNEL_SHIFT), _mm_srli_epi16(b, ODD_CHANNEL_SHIFT));
    Put(out, _mm_or_si128(_mm_srli_epi16(even, WEIGHT_BITS), _mm_andnot_si128(evenMask, odd)), writing);
}

// Each pixel from `to` where `chosen` is set, else from `from`.
void PickFour(const Pixel* from, const Pixel* to, Pixel* out, __m128i chosen, Writing writing)
{
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
    Put(out, _mm_or_si128(_mm_and_si128(chosen, b), _mm_andnot_si128(chosen, a)), writing);
}

// Whether each of the eight 16-bit lanes of `lanes` equals that of `value`.
bool IsEvery(__m128i lanes, __m128i value)
{
    constexpr int EVERY_BYTE = 0xFFFF;
    return _mm_movemask_epi8(_mm_cmpeq_epi16(lanes, value)) == EVERY_BYTE;
}

void CopyEight(const Pixel* from, Pixel* out, Writing writing)
{
    const auto* source = reinterpret_cast<const __m128i*>(from);
    Put(out, _mm_loadu_si128(source), writing);
    Put(out + AT_ONCE, _mm_loadu_si128(source + 1), writing);
}

// The same loops eight pixels at a time, for processors that can; each returns how many pixels it did, and the
// narrow loops finish the rest.
bool HasWideVectors()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

constexpr std::size_t WIDE_AT_ONCE = sizeof(__m256i) / sizeof(Pixel);

[[gnu::target("avx2")]] void PutWide(Pixel* out, __m256i value, Writing writing)
{
    auto* target = reinterpret_cast<__m256i*>(out);
    if (writing == Writing::Streamed)
        _mm256_stream_si256(target, value);
    else
        _mm256_storeu_si256(target, value);
}

[[gnu::target("avx2")]] void MixEight(const Pixel* from, const Pixel* to, Pixel* out, __m256i weights, Writing writing)
{
    const __m256i evenMask = _mm256_set1_epi16(CHANNEL_MAX);
    const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(FULL_WEIGHT), weights);
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to));
    const __m256i even = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(a, evenMask), rest),
                                          _mm256_mullo_epi16(_mm256_and_si256(b, evenMask), weights));
    const __m256i odd = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(a, ODD_CHANNEL_SHIFT), rest),
                                         _mm256_mullo_epi16(_mm256_srli_epi16(b, ODD_CHANNEL_SHIFT), weights));
    PutWide(out, _mm256_or_si256(_mm256_srli_epi16(even, WEIGHT_BITS), _mm256_andnot_si256(evenMask, odd)), writing);
}

[[gnu::target("avx2")]] void PickEight(const Pixel* from, const Pixel* to, Pixel* out, __m256i chosen, Writing writing)
{
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to));
    PutWide(out, _mm256_blendv_epi8(a, b, chosen), writing);
}

[[gnu::target("avx2")]] std::size_t MixWide(const Pixel* from, const Pixel* to, Pixel* out, std::size_t first,
                                            std::size_t count, int weight, Writing writing)
{
    const __m256i weights = _mm256_set1_epi16(static_cast<short>(weight));
    std::size_t i = first;
    for (; i + WIDE_AT_ONCE <= count; i += WIDE_AT_ONCE)
        MixEight(from + i, to + i, out + i, weights, writing);
    return i;
}

// Sixteen pixels at a time; their per-pixel lanes come in the order 0-3, 8-11 and 4-7, 12-15 from unpacking,
// and are put back in order.
[[gnu::target("avx2")]] std::size_t MixByOrderWide(const Pixel* from, const Pixel* to, Pixel* out, std::size_t first,
                                                   std::size_t count, const std::int16_t* order, int level,
                                                   int softness, Writing writing)
{
    constexpr std::size_t AT_ONCE_WITH_ORDERS = 2 * WIDE_AT_ONCE;
    constexpr int LOW_HALVES = 0x20;
    constexpr int HIGH_HALVES = 0x31;
    const int up = std::max(WEIGHT_BITS - softness, 0);
    const int down = std::max(softness - WEIGHT_BITS, 0);
    const __m256i levels = _mm256_set1_epi16(static_cast<short>(level));
    const __m256i widths = _mm256_set1_epi16(static_cast<short>(1 << softness));
    std::size_t i = first;
    for (; i + AT_ONCE_WITH_ORDERS <= count; i += AT_ONCE_WITH_ORDERS) {
        const __m256i orders = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(order + i));
        const __m256i passed = _mm256_min_epi16(_mm256_subs_epu16(levels, orders), widths);
        const __m256i arrived = _mm256_cmpeq_epi16(passed, widths);
        const __m256i sided = _mm256_or_si256(arrived, _mm256_cmpeq_epi16(passed, _mm256_setzero_si256()));
        const bool picked = _mm256_movemask_epi8(sided) == -1;
        const __m256i lanes = picked ? arrived : _mm256_srli_epi16(_mm256_slli_epi16(passed, up), down);
        const __m256i low = _mm256_unpacklo_epi16(lanes, lanes);
        const __m256i high = _mm256_unpackhi_epi16(lanes, lanes);
        const __m256i firstEight = _mm256_permute2x128_si256(low, high, LOW_HALVES);
        const __m256i secondEight = _mm256_permute2x128_si256(low, high, HIGH_HALVES);
        if (picked) {
            PickEight(from + i, to + i, out + i, firstEight, writing);
            PickEight(from + i + WIDE_AT_ONCE, to + i + WIDE_AT_ONCE, out + i + WIDE_AT_ONCE, secondEight, writing);
        }
        else {
            MixEight(from + i, to + i, out + i, firstEight, writing);
            MixEight(from + i + WIDE_AT_ONCE, to + i + WIDE_AT_ONCE, out + i + WIDE_AT_ONCE, secondEight, writing);
        }
    }
    return i;
}

} // namespace

void Mix(const Pixel* from, const Pixel* to, Pixel* out, std::size_t count, int weight, Writing writing)
{
    const __m128i weights = _mm_set1_epi16(static_cast<short>(weight));
    Sweep(
        out, count, writing, [&](std::size_t i) { out[i] = MixOne(from[i], to[i], weight); },
        [&](std::size_t first) {
            std::size_t i = HasWideVectors() ? MixWide(from, to, out, first, count, weight, writing) : first;
            for (; i + AT_ONCE <= count; i += AT_ONCE)
                MixFour(from + i, to + i, out + i, weights, writing);
            return i;
        });
}

void MixByOrder(const Pixel* from, const Pixel* to, Pixel* out, std::size_t count, const std::int16_t* order, int level,
                int softness, Writing writing)
{
    const int width = 1 << softness;
    const int up = std::max(WEIGHT_BITS - softness, 0);
    const int down = std::max(softness - WEIGHT_BITS, 0);
    const __m128i levels = _mm_set1_epi16(static_cast<short>(level));
    const __m128i widths = _mm_set1_epi16(static_cast<short>(width));
    const auto passedOf = [&](__m128i orders) { return _mm_min_epi16(_mm_subs_epu16(levels, orders), widths); };
    const auto one = [&](std::size_t i) {
        out[i] = MixOne(from[i], to[i], std::clamp(level - order[i], 0, width) << up >> down);
    };
    Sweep(out, count, writing, one, [&](std::size_t first) {
        std::size_t i =
            HasWideVectors() ? MixByOrderWide(from, to, out, first, count, order, level, softness, writing) : first;
        // Most pixels lie wholly on one side of the edge: each takes the pixel of its side, which is what mixing
        // with a weight of 0 or full gives, and is cheaper.
        for (; i + 2 * AT_ONCE <= count; i += 2 * AT_ONCE) {
            const __m128i passed = passedOf(_mm_loadu_si128(reinterpret_cast<const __m128i*>(order + i)));
            const __m128i arrived = _mm_cmpeq_epi16(passed, widths);
            if (IsEvery(_mm_or_si128(arrived, _mm_cmpeq_epi16(passed, _mm_setzero_si128())), _mm_set1_epi16(-1))) {
                PickFour(from + i, to + i, out + i, _mm_unpacklo_epi16(arrived, arrived), writing);
                PickFour(from + i + AT_ONCE, to + i + AT_ONCE, out + i + AT_ONCE, _mm_unpackhi_epi16(arrived, arrived),
                         writing);
            }
            else {
                const __m128i weights = _mm_srli_epi16(_mm_slli_epi16(passed, up), down);
                MixFour(from + i, to + i, out + i, _mm_unpacklo_epi16(weights, weights), writing);
                MixFour(from + i + AT_ONCE, to + i + AT_ONCE, out + i + AT_ONCE, _mm_unpackhi_epi16(weights, weights),
                        writing);
            }
        }
        return i;
    });
}

void CopyPixels(const Pixel* from, Pixel* out, std::size_t count, Writing writing)
{
    // Beyond this the library's copy is faster; below it, calling it costs more than copying.
    constexpr std::size_t LONG_RUN = 256;
    if (writing == Writing::Cached && count >= LONG_RUN) {
        std::memcpy(out, from, count * sizeof(Pixel));
        return;
    }
    Sweep(
        out, count, writing, [&](std::size_t i) { out[i] = from[i]; },
        [&](std::size_t first) {
            std::size_t i = first;
            for (; i + 2 * AT_ONCE <= count; i += 2 * AT_ONCE)
                CopyEight(from + i, out + i, writing);
            return i;
        });
}

void FinishStreamedWrites()
{
    _mm_sfence();
}

void KeyOver(const Pixel* top, Pixel* out, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (const unsigned alpha = AlphaOf(top[i]); alpha != 0)
            out[i] = top[i] + MixOne(out[i], PIXEL_CLEAR, alpha + (alpha >> 7));
}

} // namespace board
