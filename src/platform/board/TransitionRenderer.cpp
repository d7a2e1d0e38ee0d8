#include "platform/board/TransitionRenderer.h"

#include "platform/board/Blend.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <span>

#include <emmintrin.h>

namespace board {
namespace {

constexpr int LARGEST_SIZE = 5;
constexpr int PATTERN_COUNT = 2 * SHAPE_COUNT;

// The width of the moving edge in orders, as a power of two. The hard edge is just wide enough not to be jagged.
constexpr int HARD_EDGE = 5;
constexpr int SOFT_EDGE = 11;

// The shapes that a push knows; any other pushes down.
constexpr int PUSH_RIGHT = 3;
constexpr int PUSH_UP = 9;
constexpr int PUSH_LEFT = 11;

Transition Normalised(const Transition& transition)
{
    return {transition.effect, std::max(transition.pattern, 0) % PATTERN_COUNT,
            std::clamp(transition.size, 1, LARGEST_SIZE), 0};
}

int Share(double progress, int whole)
{
    return static_cast<int>(std::lround(progress * whole));
}

// Fills `out` with the end of `leaving`, then the start of `entering`, as if they lay end to end.
void Slide(const Pixel* leaving, const Pixel* entering, std::size_t length, std::size_t distance, Pixel* out)
{
    std::copy_n(entering, distance, std::copy_n(leaving + distance, length - distance, out));
}

// Asks for the cache line that holds `address`. Written out, because the compiler drops the intrinsic from a loop
// that does nothing else.
void Prefetch(const void* address)
{
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(address)));
}

// Asks for the first cache lines of `length` pixels.
void PrefetchStart(const Pixel* pixels, std::size_t length)
{
    constexpr std::size_t LINE = 64 / sizeof(Pixel);
    constexpr std::size_t LINES = 8;
    for (std::size_t at = 0; at < std::min(length, LINES * LINE); at += LINE)
        Prefetch(pixels + at);
}

// The sides of a chunk of the runs of a frame: where each stretch of one side ends, and which runs come next.
class RunScan {
public:
    static constexpr std::size_t CHUNK = 4096;

    RunScan(std::span<const OrderMap::Run> runs, int level, int passed) : m_count{runs.size()}
    {
        SidesOfRuns(runs, level, passed, m_sides.data());
        std::fill(m_sides.begin() + static_cast<std::ptrdiff_t>(m_count), m_sides.end(), Side::Stop);
    }

    Side operator[](std::size_t run) const { return m_sides[run]; }

    // Whether the sides change so often that handling each stretch on its own costs more than working through
    // every pixel of both pictures.
    bool Busy() const
    {
        constexpr std::size_t SHORTEST = 4; // runs in a stretch, on average
        std::size_t changes = 0;
        for (std::size_t at = 0; at + 1 < m_count; at += LOOKAHEAD) {
            const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&m_sides[at]));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&m_sides[at + 1]));
            changes += static_cast<std::size_t>(
                std::popcount(static_cast<unsigned>(~_mm_movemask_epi8(_mm_cmpeq_epi8(here, next)) & 0xFFFF)));
        }
        return changes * SHORTEST > m_count;
    }

    // The first run after `run` that lies on another side, or the count.
    std::size_t EndOf(std::size_t run) const
    {
        constexpr int SAME = 0xFFFF;
        const __m128i side = _mm_set1_epi8(static_cast<char>(m_sides[run]));
        for (std::size_t at = run + 1;; at += LOOKAHEAD) {
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&m_sides[at]));
            if (const int same = _mm_movemask_epi8(_mm_cmpeq_epi8(next, side)); same != SAME)
                return std::min(at + static_cast<std::size_t>(std::countr_one(static_cast<unsigned>(same))), m_count);
        }
    }

    // Hands `fetch` each run up to PREFETCHED beyond `end` that it has not been handed. Long stretches of one
    // side stream well by themselves; many short ones from alternating pictures would each wait for the memory.
    template <class Fetch>
    void Prefetch(std::size_t end, Fetch&& fetch)
    {
        constexpr std::size_t PREFETCHED = 32;
        for (m_fetched = std::max(m_fetched, end); m_fetched < std::min(end + PREFETCHED, m_count); ++m_fetched)
            fetch(m_fetched, m_sides[m_fetched]);
    }

private:
    // How far past the last run the sides are read, and hold Side::Stop.
    static constexpr std::size_t LOOKAHEAD = sizeof(__m128i);

    std::array<Side, CHUNK + LOOKAHEAD> m_sides;
    std::size_t m_count;
    std::size_t m_fetched = 0;
};

} // namespace

TransitionRenderer::TransitionRenderer(const Transition& transition, int width, int height)
    : m_transition{Normalised(transition)}, m_width{width}, m_height{height}
{
    const Effect effect = m_transition.effect;
    if (effect == Effect::Wipe || effect == Effect::Tile || effect == Effect::Louvre)
        m_map = MakeOrderMap(effect, m_transition.pattern % SHAPE_COUNT, m_transition.size, width, height);
}

bool TransitionRenderer::Draws(const Transition& transition, int width, int height) const
{
    return Normalised(transition) == m_transition && width == m_width && height == m_height;
}

void TransitionRenderer::Render(const Picture& from, const Picture& to, double progress, Picture& out) const
{
    progress = std::clamp(progress, 0.0, 1.0);
    if (!m_map.order.empty())
        RenderShape(from, to, progress, out);
    else if (m_transition.effect == Effect::Push)
        RenderPush(from, to, progress, out);
    else if (m_transition.effect == Effect::Dissolve)
        Mix(from.Row(0), to.Row(0), out.Row(0), out.pixels.size(), Share(progress, FULL_WEIGHT));
    else
        out = progress > 0 ? to : from;
}

void TransitionRenderer::RenderShape(const Picture& from, const Picture& to, double progress, Picture& out) const
{
    const int softness = m_transition.pattern < SHAPE_COUNT ? HARD_EDGE : SOFT_EDGE;
    const int level = Share(progress, LAST_ORDER + (1 << softness));
    const std::span<const OrderMap::Run> runs = m_map.runs;
    for (std::size_t first = 0; first < runs.size(); first += RunScan::CHUNK) {
        const std::size_t count = std::min(RunScan::CHUNK, runs.size() - first);
        RunScan scan{runs.subspan(first, count), level, level - (1 << softness)};
        const std::size_t pixels = out.pixels.size();
        const auto pixelOf = [&](std::size_t run) { return std::min((first + run) * OrderMap::RUN_LENGTH, pixels); };
        const Pixel* const sources[] = {from.Row(0), to.Row(0)};
        if (scan.Busy()) {
            const std::size_t start = pixelOf(0);
            MixByOrder(sources[0] + start, sources[1] + start, &out.pixels[start], pixelOf(count) - start,
                       &m_map.order[start], level, softness);
            continue;
        }
        for (std::size_t run = 0; run < count;) {
            const Side side = scan[run];
            const std::size_t end = scan.EndOf(run);
            // Without branches, which would guess wrong as often as the sides alternate: a run that is not on
            // the edge asks for its one picture again in place of the other picture and the order.
            // A run's pixels may straddle two cache lines.
            scan.Prefetch(end, [&](std::size_t ahead, Side next) {
                const std::size_t at = pixelOf(ahead);
                const std::size_t last = pixelOf(ahead + 1) - 1;
                const bool edge = next == Side::Edge;
                const Pixel* const source = sources[next == Side::New];
                const Pixel* const other = edge ? sources[1] : source;
                Prefetch(source + at);
                Prefetch(source + last);
                Prefetch(other + at);
                Prefetch(other + last);
                Prefetch(edge ? static_cast<const void*>(&m_map.order[at]) : source + at);
            });
            const std::size_t start = pixelOf(run);
            const std::size_t length = pixelOf(end) - start;
            if (side == Side::Edge)
                MixByOrder(sources[0] + start, sources[1] + start, &out.pixels[start], length, &m_map.order[start],
                           level, softness);
            else
                CopyPixels(sources[side == Side::New] + start, &out.pixels[start], length);
            run = end;
        }
    }
}

void TransitionRenderer::RenderPush(const Picture& from, const Picture& to, double progress, Picture& out) const
{
    // Pushing right or down is pushing left or up, played backwards with the pictures swapped.
    const int shape = m_transition.pattern % SHAPE_COUNT;
    const bool backwards = shape != PUSH_LEFT && shape != PUSH_UP;
    const Picture& first = backwards ? to : from;
    const Picture& second = backwards ? from : to;
    const double share = backwards ? 1 - progress : progress;
    if (shape == PUSH_LEFT || shape == PUSH_RIGHT) {
        const std::size_t distance = Share(share, m_width);
        for (int y = 0; y < m_height; ++y) {
            // Each row starts two new streams, one in each picture: ask for the next row's starts meanwhile.
            if (y + 1 < m_height) {
                PrefetchStart(first.Row(y + 1) + distance, m_width - distance);
                PrefetchStart(second.Row(y + 1), distance);
            }
            Slide(first.Row(y), second.Row(y), m_width, distance, out.Row(y));
        }
    }
    else {
        Slide(first.Row(0), second.Row(0), out.pixels.size(),
              static_cast<std::size_t>(Share(share, m_height)) * m_width, out.Row(0));
    }
}

} // namespace board
