/*
 * Works out how much of each pixel a figure covers and blends colours through that. Coverage keeps
 * a grid of floats for one area of a picture: Fill replaces its contents with the inside of
 * outlines, Stroke can only raise values, Blur spreads them and Paint lays a colour on a canvas
 * without changing the grid. So Fill comes first, and a caller who needs both a sharp and a
 * blurred version must copy the grid. PaintBox needs no grid, as the cover of an upright box
 * follows from its edges.
 */
#include "platform/cgeditor/render/Coverage.h"

#include <algorithm>
#include <cmath>

namespace cg {
namespace {

// Fill writes up to two columns beyond the right edge.
constexpr int SPARE_COLUMNS = 2;
constexpr float HALF = 0.5F;

int Rounded(float positive)
{
    return static_cast<int>(positive + HALF); // NOLINT(bugprone-incorrect-roundings): never negative
}

// `colour` at `alpha` over `under`, all with straight alpha.
inline Pixel Over(Pixel under, Pixel colour, unsigned alpha)
{
    // The alpha of `colour` itself is ignored; callers have already worked it into `alpha`.
    if (alpha == 0)
        return under;
    if (alpha == CHANNEL_MAX || AlphaOf(under) == 0)
        return WithAlpha(colour, alpha);
    // What still shows of the pixel below, rounded. With a CHANNEL_MAX of 255, an alpha of 128
    // over an opaque pixel leaves 127, and the total is 255 again.
    const unsigned rest = (AlphaOf(under) * (CHANNEL_MAX - alpha) + CHANNEL_MAX / 2) / CHANNEL_MAX;
    const unsigned total = alpha + rest;
    constexpr unsigned SHIFT = 16;
    // A 16-bit fixed-point weight. `alpha` is not zero here, so neither is the total. The two
    // weights add up to exactly one, so mixing equal colours gives the same colour back.
    const unsigned share = (alpha << SHIFT) / total;
    const auto mix = [&](unsigned top, unsigned bottom) {
        return (top * share + bottom * ((1U << SHIFT) - share) + (1U << (SHIFT - 1))) >> SHIFT;
    };
    return MakePixel(mix(RedOf(colour), RedOf(under)), mix(GreenOf(colour), GreenOf(under)),
                     mix(BlueOf(colour), BlueOf(under)), total);
}

// The colours of `count` pixels from `first` on, along a box that runs from `start` to `end`.
std::vector<Pixel> Blend(Pixel colour, Pixel endColour, int first, int count, float start, float end)
{
    std::vector<Pixel> colours(count);
    for (int i = 0; i < count; ++i) {
        // Taken at the pixel's centre: in a box from 10 to 14, pixel 10 gets 0.125 and pixel 13
        // gets 0.875. Clamping serves edge pixels whose centre lies outside the box. `end` must be
        // greater than `start`.
        const float share = std::clamp((static_cast<float>(first + i) + HALF - start) / (end - start), 0.0F, 1.0F);
        const auto mix = [&](unsigned (*channel)(Pixel)) {
            return Rounded(
                std::lerp(static_cast<float>(channel(colour)), static_cast<float>(channel(endColour)), share));
        };
        colours[i] = MakePixel(mix(RedOf), mix(GreenOf), mix(BlueOf), mix(AlphaOf));
    }
    return colours;
}

// The part of a pixel's width that lies between two edges: 0.75 for pixel 3 and a box from 3.25 to
// 10, and 0 when they do not meet.
float Overlap(int pixel, float start, float end)
{
    return std::max(0.0F, std::min(static_cast<float>(pixel + 1), end) - std::max(static_cast<float>(pixel), start));
}

// The mean of the values up to `radius` places of `step` away.
void Smear(std::vector<float>& values, std::size_t step, int radius)
{
    // Sums are gathered in a copy, since `values` must keep the old numbers until the last
    // distance has been added.
    std::vector<float> sums = values;
    const std::size_t count = values.size();
    for (std::size_t distance = step; distance <= step * radius && distance < count; distance += step) {
        for (std::size_t i = distance; i < count; ++i)
            sums[i] += values[i - distance];
        for (std::size_t i = distance; i < count; ++i)
            sums[i - distance] += values[i];
    }
    // Places beyond the ends count as zero, since the divisor stays the same there. With radius 1,
    // the values 0, 3, 0 become 1, 1, 1; radius 0 changes nothing.
    const float weight = 1.0F / static_cast<float>(2 * radius + 1);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = sums[i] * weight;
}

} // namespace

// The grid starts at zero, so Stroke may be used without Fill. `m_stride` has to be declared
// before `m_values`, whose size is computed from it.
Coverage::Coverage(const PictureArea& area)
    : m_area{area}, m_stride{area.width + SPARE_COLUMNS}, m_values(static_cast<std::size_t>(m_stride) * area.height)
{
}

Segment Coverage::Local(const Segment& segment) const
{
    const auto x = static_cast<float>(m_area.x);
    const auto y = static_cast<float>(m_area.y);
    return {{segment.from.x - x, segment.from.y - y}, {segment.to.x - x, segment.to.y - y}};
}

// Each piece of outline adds, to the pixels it passes, the change of coverage from their left neighbours. A running
// sum along the row then gives the exact area.
void Coverage::Fill(std::span<const Segment> outlines)
{
    std::ranges::fill(m_values, 0.0F);
    for (const Segment& segment : outlines) {
        auto [from, to] = Local(segment);
        // A level piece crosses no row, and its slope would divide by zero.
        if (from.y == to.y)
            continue;
        // Pieces are walked downwards, and the sign keeps their direction. Outlines that run the
        // opposite way thus cancel out, which makes holes.
        const float sign = from.y < to.y ? 1.0F : -1.0F;
        if (sign < 0)
            std::swap(from, to);
        const float slope = (to.x - from.x) / (to.y - from.y);
        const int end = std::min(m_area.height, static_cast<int>(std::ceil(to.y)));
        for (int y = std::max(0, static_cast<int>(std::floor(from.y))); y < end; ++y) {
            // The part of the piece inside this row. Its height is the amount by which coverage
            // changes to the right of it.
            const float top = std::max(static_cast<float>(y), from.y);
            const float bottom = std::min(static_cast<float>(y + 1), to.y);
            AddCrossing(y, from.x + (top - from.y) * slope, from.x + (bottom - from.y) * slope, sign * (bottom - top));
        }
    }
    for (int y = 0; y < m_area.height; ++y) {
        float* row = Row(y);
        float sum = 0;
        for (int x = 0; x < m_stride; ++x) {
            sum += row[x];
            // The sum is negative for outlines of the other direction, and exceeds 1 where figures
            // of the same direction overlap.
            row[x] = std::min(std::abs(sum), 1.0F);
        }
    }
}

void Coverage::AddCrossing(int y, float enter, float leave, float height)
{
    const auto width = static_cast<float>(m_area.width);
    // A crossing left of the area is moved to column 0, so that the row still starts out covered.
    // One to the right lands in column `width`, and its writes there and one further need the
    // spare columns.
    const float left = std::clamp(std::min(enter, leave), 0.0F, width);
    const float right = std::clamp(std::max(enter, leave), 0.0F, width);
    const auto first = static_cast<int>(left);
    const auto last = static_cast<int>(right);
    float* row = Row(y);
    for (int x = first; x <= last; ++x) {
        const float from = std::max(left, static_cast<float>(x));
        const float to = std::min(right, static_cast<float>(x + 1));
        // A slanted piece is shared out over the columns in proportion to the width it passes in
        // each. Within a single column the width may be zero, so the height is taken whole.
        const float share = first == last ? height : height * (to - from) / (right - left);
        // An upright edge at 2.25 with height 1 adds 0.75 to column 2 and 0.25 to column 3, so the
        // running sum reads 0.75 and then 1.
        const float middle = (from + to) / 2 - static_cast<float>(x);
        row[x] += share * (1 - middle);
        row[x + 1] += share * middle;
    }
}

void Coverage::Stroke(std::span<const Segment> segments, float radius, float stretch)
{
    for (const Segment& segment : segments)
        StrokeSegment(Local(segment), radius, stretch);
}

void Coverage::StrokeSegment(Segment segment, float radius, float stretch)
{
    constexpr float TINY = 1e-6F;
    const auto [from, to] = segment;
    // Coverage falls from 1 to 0 over the one pixel centred on the radius. With radius 2, it is 1
    // at distance 1.5, 0.5 at 2 and 0 at 2.5.
    const float reach = radius + HALF;
    const int left = std::max(0, static_cast<int>(std::min(from.x, to.x) - reach * stretch));
    const int right = std::min(m_area.width, static_cast<int>(std::max(from.x, to.x) + reach * stretch) + 1);
    const int top = std::max(0, static_cast<int>(std::min(from.y, to.y) - reach));
    const int bottom = std::min(m_area.height, static_cast<int>(std::max(from.y, to.y) + reach) + 1);

    // Columns are squeezed into row units, so that distances can be measured as if pixels were
    // square.
    const float squeeze = 1 / stretch;
    const Point along{(to.x - from.x) * squeeze, to.y - from.y};
    // TINY keeps a segment without length from dividing by zero; it is then drawn as a dot.
    const float inverseLength = 1 / (along.x * along.x + along.y * along.y + TINY);
    const float strongest = std::min(1.0F, 2 * radius); // a hairline never covers a whole pixel
    for (int y = top; y < bottom; ++y) {
        float* row = Row(y);
        const float dy = static_cast<float>(y) + HALF - from.y;
        for (int x = left; x < right; ++x) {
            const float dx = (static_cast<float>(x) + HALF - from.x) * squeeze;
            // Held between the two ends of the segment, which gives the stroke round caps.
            const float nearest = std::min(std::max((dx * along.x + dy * along.y) * inverseLength, 0.0F), 1.0F);
            const float offX = dx - nearest * along.x;
            const float offY = dy - nearest * along.y;
            // The maximum, not a sum, so that joints between segments do not get darker. Beyond
            // the reach the new value is negative and changes nothing.
            row[x] = std::max(row[x], std::min(reach - std::sqrt(offX * offX + offY * offY), strongest));
        }
    }
}

// Rows run into each other here, which does no harm as the area has a clear margin wider than the radius.
void Coverage::Blur(int radius)
{
    // Averaging along rows and then down columns equals one pass over a square: with radius 1, a
    // single full pixel becomes nine of one ninth.
    Smear(m_values, 1, radius);
    Smear(m_values, m_stride, radius);
}

void Coverage::Paint(Picture& canvas, Pixel colour, int shiftX, int shiftY) const
{
    // The area may begin outside the canvas, so the loops start at 0 while the grid is still
    // indexed from the shifted corner.
    const int left = m_area.x + shiftX;
    const int top = m_area.y + shiftY;
    const int endX = std::min(left + m_area.width, canvas.width);
    const int endY = std::min(top + m_area.height, canvas.height);
    const auto opacity = static_cast<float>(AlphaOf(colour));
    for (int y = std::max(top, 0); y < endY; ++y) {
        const float* values = m_values.data() + static_cast<std::size_t>(y - top) * m_stride;
        Pixel* pixels = canvas.Row(y);
        for (int x = std::max(left, 0); x < endX; ++x)
            pixels[x] = Over(pixels[x], colour, Rounded(values[x - left] * opacity));
    }
}

PictureArea PixelsUnder(const Bounds& bounds, const Picture& canvas, int margin)
{
    const auto clip = [&](float value, int size) {
        // Clamped before the cast, since a float too large for an int must not be converted.
        return static_cast<int>(std::clamp(value, static_cast<float>(-margin), static_cast<float>(size + margin)));
    };
    // Edges are rounded outwards: 2.3 to 5.1 gives left 2 and width 4. Bounds wholly outside have
    // both edges clamped to the same value, so the width is 0.
    const int left = clip(std::floor(bounds.left), canvas.width);
    const int top = clip(std::floor(bounds.top), canvas.height);
    return {left, top, std::max(0, clip(std::ceil(bounds.right), canvas.width) - left),
            std::max(0, clip(std::ceil(bounds.bottom), canvas.height) - top)};
}

void PaintBox(Picture& canvas, const Bounds& box, Pixel colour, Pixel endColour, bool blendsDown)
{
    const PictureArea area = PixelsUnder(box, canvas);
    // Blend divides by the box's width or height, so an empty box must leave before it.
    if (box.Width() <= 0 || box.Height() <= 0)
        return;
    const std::vector<Pixel> colours = blendsDown ? Blend(colour, endColour, area.y, area.height, box.top, box.bottom)
                                                  : Blend(colour, endColour, area.x, area.width, box.left, box.right);
    for (int y = 0; y < area.height; ++y) {
        const float rowCover = Overlap(area.y + y, box.top, box.bottom);
        Pixel* pixels = canvas.Row(area.y + y) + area.x;
        for (int x = 0; x < area.width; ++x) {
            const Pixel here = colours[blendsDown ? y : x];
            // Columns in between are fully covered from side to side. A box from 2.3 to 5.1 covers
            // its four columns by 0.7, 1, 1 and 0.1.
            const bool atEnd = x == 0 || x == area.width - 1;
            const float cover = atEnd ? rowCover * Overlap(area.x + x, box.left, box.right) : rowCover;
            pixels[x] = Over(pixels[x], here, Rounded(cover * static_cast<float>(AlphaOf(here))));
        }
    }
}

} // namespace cg
