#include "platform/board/TransitionRenderer.h"

#include "platform/board/Blend.h"

#include <algorithm>
#include <cmath>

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
    enum class Side {
        Old,
        New,
        Edge
    };
    const int softness = m_transition.pattern < SHAPE_COUNT ? HARD_EDGE : SOFT_EDGE;
    const int level = Share(progress, LAST_ORDER + (1 << softness));
    const auto sideOf = [level, passed = level - (1 << softness)](const OrderMap::Run& run) {
        return run.first >= level ? Side::Old : run.last <= passed ? Side::New : Side::Edge;
    };
    const auto pixelOf = [&](auto run) {
        return std::min(static_cast<std::size_t>(run - m_map.runs.begin()) * OrderMap::RUN_LENGTH, out.pixels.size());
    };
    for (auto run = m_map.runs.begin(); run != m_map.runs.end();) {
        const Side side = sideOf(*run);
        const std::size_t start = pixelOf(run);
        run = std::find_if(run + 1, m_map.runs.end(), [&](const OrderMap::Run& next) { return sideOf(next) != side; });
        const std::size_t count = pixelOf(run) - start;
        if (side == Side::Edge)
            MixByOrder(&from.pixels[start], &to.pixels[start], &out.pixels[start], count, &m_map.order[start], level,
                       softness);
        else
            std::copy_n(&(side == Side::Old ? from : to).pixels[start], count, &out.pixels[start]);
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
    if (shape == PUSH_LEFT || shape == PUSH_RIGHT)
        for (int y = 0; y < m_height; ++y)
            Slide(first.Row(y), second.Row(y), m_width, Share(share, m_width), out.Row(y));
    else
        Slide(first.Row(0), second.Row(0), out.pixels.size(),
              static_cast<std::size_t>(Share(share, m_height)) * m_width, out.Row(0));
}

} // namespace board
