#include "platform/cgeditor/render/TextLayout.h"

#include "platform/cgeditor/TitleType.h"
#include "platform/cgeditor/page/Templates.h"
#include "platform/cgeditor/render/Typeface.h"

#include <cmath>
#include <limits>

namespace cg {
namespace {

// In ems, and the same for every face, so that changing the font does not move the lines.
constexpr float LINE_HEIGHT = 1.2F;
constexpr float BASELINE_BELOW_MIDDLE = 0.35F;
constexpr float CRAWL_GAP = 1.5F;

constexpr int NARROWEST_COLUMN = PAGE_WIDTH / 4;

float RowHeight(const TextStyle& style)
{
    return static_cast<float>(style.size * style.spacing) * LINE_HEIGHT / 100;
}

// Lines stay inside the safe title area, or as near to the far edge as the block is to its own.
float WrapWidth(const TextBlock& block)
{
    const int toRight = std::max(SAFE_RIGHT, PAGE_WIDTH - std::max(block.x, 0)) - block.x;
    const int toLeft = block.x - std::min(SAFE_LEFT, PAGE_WIDTH - std::min(block.x, PAGE_WIDTH));
    const int width = block.alignment == Alignment::Left    ? toRight
                      : block.alignment == Alignment::Right ? toLeft
                                                            : 2 * std::min(toLeft, toRight);
    return static_cast<float>(std::max(width, NARROWEST_COLUMN));
}

std::vector<float> MeasureLine(const Line& line, float stretch)
{
    Typeface& typeface = Typeface::For(line.style);
    const float em = static_cast<float>(line.style.size) * stretch;
    std::vector<float> stops{0};
    for (std::size_t i = 0; i < line.text.size(); ++i) {
        const float kerning = i + 1 < line.text.size() ? typeface.Kerning(line.text[i], line.text[i + 1]) : 0;
        stops.push_back(stops.back() + std::max(0.0F, typeface.GlyphOf(line.text[i]).advance + kerning) * em);
    }
    return stops;
}

// The column at which the row from `first` ends: after the last blank that fits, else inside the word.
std::size_t FindBreak(const std::wstring& text, const std::vector<float>& stops, std::size_t first, float width)
{
    std::size_t afterBlank = first;
    for (std::size_t i = first; i < text.size(); ++i) {
        if (text[i] == L' ')
            afterBlank = i + 1;
        else if (stops[i + 1] - stops[first] > width && i > first)
            return afterBlank > first ? afterBlank : i;
    }
    return text.size();
}

void MoveTo(Row& row, float left, float top, const TextStyle& style)
{
    const float shift = left - row.stops.front();
    for (float& stop : row.stops)
        stop += shift;
    row.top = top;
    row.bottom = top + RowHeight(style);
    row.baseline = (row.top + row.bottom) / 2 + BASELINE_BELOW_MIDDLE * static_cast<float>(style.size);
}

// Blanks at the end of a row don't count when it is aligned.
float InkWidth(const Row& row, const std::wstring& text)
{
    int count = row.Count();
    while (count > 0 && text[row.first + count - 1] == L' ')
        --count;
    return row.stops[count] - row.stops.front();
}

float DistanceTo(float value, float low, float high)
{
    return std::max({low - value, value - high, 0.0F});
}

// A crawl runs on along its bar, so only its height must fit.
bool FitsInto(const TextBlock& block, int titleType, float aspect, const TextBox& box)
{
    const Bounds extent = TextLayout{block, titleType, aspect}.Extent();
    const bool across = titleType == TITLE_CRAWL ||
                        (extent.left >= static_cast<float>(box.left) && extent.right <= static_cast<float>(box.right));
    return across && extent.top >= static_cast<float>(box.top) && extent.bottom <= static_cast<float>(box.bottom);
}

constexpr int WHOLE_SIZE = 1000; // in thousandths

// Each line's text at this many thousandths of its size, with its edge and shadow to scale; never nothing.
TextBlock AtScale(TextBlock block, int thousandths)
{
    for (Line& line : block.lines) {
        TextStyle& style = line.style;
        style.size = std::max(style.size * thousandths / WHOLE_SIZE, 1);
        style.edge = style.edge * thousandths / WHOLE_SIZE;
        style.shadow = style.shadow * thousandths / WHOLE_SIZE;
    }
    return block;
}

} // namespace

TextLayout::TextLayout(const TextBlock& block, int titleType, float aspect)
{
    const bool crawls = titleType == TITLE_CRAWL;
    const float stretch = UnitStretch(aspect);
    const float width = crawls ? std::numeric_limits<float>::max() : WrapWidth(block);
    for (std::size_t index = 0; index < block.lines.size(); ++index) {
        const Line& line = block.lines[index];
        const std::vector<float> stops = MeasureLine(line, stretch);
        std::size_t first = 0;
        do {
            const std::size_t end = FindBreak(line.text, stops, first, width);
            m_rows.push_back({static_cast<int>(index), static_cast<int>(first), {&stops[first], &stops[end] + 1}});
            first = end;
        } while (first < line.text.size());
    }
    if (crawls)
        Chain(block, stretch);
    else
        Stack(block);
}

void TextLayout::Stack(const TextBlock& block)
{
    auto top = static_cast<float>(block.y);
    if (block.growsUp) {
        for (const Row& row : m_rows)
            top -= RowHeight(block.lines[row.line].style);
    }
    const float share = static_cast<float>(block.alignment) / 2; // of the width that lies left of x
    for (Row& row : m_rows) {
        const Line& line = block.lines[row.line];
        MoveTo(row, static_cast<float>(block.x) - share * InkWidth(row, line.text), top, line.style);
        top = row.bottom;
    }
}

void TextLayout::Chain(const TextBlock& block, float stretch)
{
    const float height = RowHeight(block.lines.front().style);
    const float middle = static_cast<float>(block.y) + (block.growsUp ? -height : height) / 2;
    float left = SAFE_LEFT;
    for (Row& row : m_rows) {
        const TextStyle& style = block.lines[row.line].style;
        MoveTo(row, left, middle - RowHeight(style) / 2, style);
        left = row.stops.back() + CRAWL_GAP * static_cast<float>(style.size) * stretch;
    }
}

TextBlock ShownBlock(const Page& page, std::size_t index, float aspect)
{
    const TextBlock& block = page.blocks.at(index);
    const std::optional<TextBox> box = TextBoxOf(page, index);
    if (!box || FitsInto(block, page.type, aspect, *box))
        return block;
    // The largest scale that fits: a smaller text fits a box as well, since its rows are lower and wrap later.
    int fits = 0;
    int tooLarge = WHOLE_SIZE;
    while (tooLarge - fits > 1) {
        const int middle = (fits + tooLarge) / 2;
        (FitsInto(AtScale(block, middle), page.type, aspect, *box) ? fits : tooLarge) = middle;
    }
    return AtScale(block, std::max(fits, 1));
}

Bounds TextLayout::Extent() const
{
    Bounds extent = m_rows.front().Extent();
    for (const Row& row : m_rows)
        extent = extent.Joined(row.Extent());
    return extent;
}

std::size_t TextLayout::RowOf(TextPosition position) const
{
    const auto after = std::ranges::upper_bound(m_rows, position, {}, [](const Row& row) {
        return TextPosition{row.line, row.first};
    });
    return after - m_rows.begin() - 1;
}

Bounds TextLayout::CaretAt(TextPosition position) const
{
    const Row& row = m_rows[RowOf(position)];
    const float x = row.stops[std::min(position.column - row.first, row.Count())];
    return {x, row.top, x, row.bottom};
}

TextPosition TextLayout::PositionAt(Point point) const
{
    const auto nearest = std::ranges::min_element(m_rows, {}, [&](const Row& row) {
        return std::pair{DistanceTo(point.y, row.top, row.bottom),
                         DistanceTo(point.x, row.stops.front(), row.stops.back())};
    });
    return PositionInRow(nearest - m_rows.begin(), point.x);
}

TextPosition TextLayout::PositionInRow(std::size_t index, float x) const
{
    const Row& row = m_rows[index];
    // The end of a wrapped row is the start of the next one.
    const bool wraps = index + 1 < m_rows.size() && m_rows[index + 1].line == row.line;
    const auto nearest = std::min_element(row.stops.begin(), row.stops.end() - (wraps ? 1 : 0),
                                          [&](float a, float b) { return std::abs(a - x) < std::abs(b - x); });
    return {row.line, row.first + static_cast<int>(nearest - row.stops.begin())};
}

} // namespace cg
