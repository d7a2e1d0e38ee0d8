#include "platform/board/transitions/TransitionRenderer.h"

#include "platform/board/playback/Blend.h"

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
    CopyPixels(leaving + distance, out, length - distance, Writing::Streamed);
    CopyPixels(entering, out + (length - distance), distance, Writing::Streamed);
}

// Asks for the cache line that holds `address`. Written out, because the compiler drops the intrinsic from a loop
// that does nothing else.
void Prefetch(const void* address)
{
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(address)));
}

constexpr std::size_t CACHE_LINE_BYTES = 64;
constexpr std::size_t PIXELS_PER_LINE = CACHE_LINE_BYTES / sizeof(Pixel);

// Asks for the cache lines of `length` pixels.
void PrefetchPixels(const Pixel* pixels, std::size_t length)
{
    for (std::size_t at = 0; at < length; at += PIXELS_PER_LINE)
        Prefetch(pixels + at);
}

// A chunk of the runs of a frame, cut into stretches that lie on one side of the moving edge.
class RunScan {
public:
    static constexpr std::size_t CHUNK = 4096;

    // `first` is the chunk's first run, and `pixels` the frame's size.
    RunScan(std::span<const OrderMap::Run> runs, std::size_t first, std::size_t pixels, int level, int passed)
    {
        const std::size_t count = runs.size();
        SidesOfRuns(runs, level, passed, m_sides.data());
        std::fill(m_sides.begin() + static_cast<std::ptrdiff_t>(count), m_sides.end(), Side::Stop);
        const auto pixelOf = [&](std::size_t run) {
            return static_cast<std::uint32_t>(std::min((first + run) * OrderMap::RUN_LENGTH, pixels));
        };
        m_starts[0] = pixelOf(0);
        // Where the sides change so often that handling each stretch on its own costs more than reading both
        // pictures straight through, which the processor follows by itself, the chunk is one stretch on the edge.
        constexpr std::size_t SHORTEST = 8; // runs in a stretch, on average
        std::size_t changes = 0;
        for (std::size_t at = 0; at < count; at += LOOKAHEAD)
            changes += static_cast<std::size_t>(std::popcount(ChangesAt(at)));
        m_busy = changes * SHORTEST > count;
        if (m_busy) {
            m_starts[1] = pixelOf(count);
            m_stretchSides[0] = Side::Edge;
            m_count = 1;
            return;
        }
        // A stretch starts at the first run and wherever the side changes; the change to Side::Stop past the
        // last run ends the last stretch.
        m_stretchSides[0] = m_sides[0];
        m_count = 0;
        for (std::size_t at = 0; at < count; at += LOOKAHEAD)
            for (unsigned change = ChangesAt(at); change != 0; change &= change - 1) {
                const std::size_t run = at + 1 + static_cast<std::size_t>(std::countr_zero(change));
                m_starts[++m_count] = pixelOf(run);
                m_stretchSides[m_count] = m_sides[run];
            }
    }

    // The number of stretches, and where each starts and ends, in pixels of the frame.
    std::size_t Count() const { return m_count; }
    std::size_t Start(std::size_t stretch) const { return m_starts[stretch]; }
    std::size_t End(std::size_t stretch) const { return m_starts[stretch + 1]; }
    Side SideOf(std::size_t stretch) const { return m_stretchSides[stretch]; }

    // Whether the chunk is one stretch on the edge because its sides change too often.
    bool Busy() const { return m_busy; }

private:
    // How far past the last run the sides are read, and hold Side::Stop.
    static constexpr std::size_t LOOKAHEAD = sizeof(__m128i);

    // A bit for each of the LOOKAHEAD runs after `at` whose side differs from that of the run before it.
    unsigned ChangesAt(std::size_t at) const
    {
        constexpr unsigned EVERY_RUN = 0xFFFF;
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&m_sides[at]));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&m_sides[at + 1]));
        return ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(here, next))) & EVERY_RUN;
    }

    std::array<Side, CHUNK + LOOKAHEAD> m_sides;
    std::array<std::uint32_t, CHUNK + 1> m_starts;
    std::array<Side, CHUNK + 1> m_stretchSides;
    std::size_t m_count;
    bool m_busy;
};

// Asks for what the stretches of a chunk read, up to a given pixel. The processor follows one stream of reads by
// itself, but not the jumps between the pictures from one stretch to the next, nor the first reads of a stretch.
class StretchPrefetch {
public:
    StretchPrefetch(const RunScan& scan, const Pixel* from, const Pixel* to, const std::int16_t* order)
        : m_scan{scan}, m_from{from}, m_to{to}, m_order{order}
    {
    }

    void UpTo(std::size_t pixel)
    {
        for (; m_stretch < m_scan.Count(); ++m_stretch) {
            const Side side = m_scan.SideOf(m_stretch);
            const std::size_t end = m_scan.End(m_stretch);
            for (m_asked = std::max(m_asked, m_scan.Start(m_stretch)); m_asked < std::min(end, pixel);
                 m_asked += PIXELS_PER_LINE) {
                if (side != Side::New)
                    Prefetch(m_from + m_asked);
                if (side != Side::Old)
                    Prefetch(m_to + m_asked);
                if (side == Side::Edge)
                    Prefetch(m_order + m_asked);
            }
            if (m_asked < end)
                return;
        }
    }

private:
    const RunScan& m_scan;
    const Pixel* m_from;
    const Pixel* m_to;
    const std::int16_t* m_order;
    std::size_t m_stretch = 0;
    std::size_t m_asked = 0; // the first pixel not asked for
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
        Mix(from.Row(0), to.Row(0), out.Row(0), out.pixels.size(), Share(progress, FULL_WEIGHT), Writing::Streamed);
    else
        out = progress > 0 ? to : from;
    FinishStreamedWrites();
}

void TransitionRenderer::RenderShape(const Picture& from, const Picture& to, double progress, Picture& out) const
{
    // Work is done in blocks, each after asking for the memory that lies this far beyond it.
    constexpr std::size_t BLOCK = 1024;
    constexpr std::size_t AHEAD = 2048;
    const int softness = m_transition.pattern < SHAPE_COUNT ? HARD_EDGE : SOFT_EDGE;
    const int level = Share(progress, LAST_ORDER + (1 << softness));
    const std::span<const OrderMap::Run> runs = m_map.runs;
    const Pixel* const sources[] = {from.Row(0), to.Row(0)};
    for (std::size_t first = 0; first < runs.size(); first += RunScan::CHUNK) {
        const RunScan scan{runs.subspan(first, std::min(RunScan::CHUNK, runs.size() - first)), first, out.pixels.size(),
                           level, level - (1 << softness)};
        StretchPrefetch prefetch{scan, sources[0], sources[1], m_map.order.data()};
        for (std::size_t stretch = 0; stretch < scan.Count(); ++stretch) {
            const Side side = scan.SideOf(stretch);
            const std::size_t end = scan.End(stretch);
            for (std::size_t start = scan.Start(stretch); start < end; start += BLOCK) {
                const std::size_t length = std::min(end - start, BLOCK);
                if (!scan.Busy())
                    prefetch.UpTo(start + length + AHEAD);
                if (side == Side::Edge)
                    MixByOrder(sources[0] + start, sources[1] + start, &out.pixels[start], length, &m_map.order[start],
                               level, softness, Writing::Streamed);
                else
                    CopyPixels(sources[side == Side::New] + start, &out.pixels[start], length, Writing::Streamed);
            }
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
            // Each row starts two new streams, one in each picture, which the processor would only pick up
            // after waiting for their first reads: ask for all of the next row meanwhile.
            if (y + 1 < m_height) {
                PrefetchPixels(first.Row(y + 1) + distance, m_width - distance);
                PrefetchPixels(second.Row(y + 1), distance);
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
