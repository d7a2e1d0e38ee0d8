#pragma once

#include "platform/cgeditor/render/Geometry.h"

#include <compare>
#include <vector>

namespace cg {

// A place between two characters of a block.
struct TextPosition {
    int line = 0;
    int column = 0;

    auto operator<=>(const TextPosition&) const = default;
};

// A line, or as much of it as fits before it wraps. In page units.
struct Row {
    int line = 0;
    int first = 0;            // its first column
    std::vector<float> stops; // where each character starts, and where the last one ends
    float top = 0;
    float baseline = 0;
    float bottom = 0;

    int Count() const { return static_cast<int>(stops.size()) - 1; }
    Bounds Extent() const { return {stops.front(), top, stops.back(), bottom}; }
};

// Where a block's characters lie. Lines wrap at the margin; those of a crawl follow each other in one row.
class TextLayout {
public:
    TextLayout(const TextBlock& block, int titleType, float aspect);

    const std::vector<Row>& Rows() const { return m_rows; }
    Bounds Extent() const;

    std::size_t RowOf(TextPosition position) const;
    // A box without width, as high as the row.
    Bounds CaretAt(TextPosition position) const;
    TextPosition PositionAt(Point point) const;
    TextPosition PositionInRow(std::size_t row, float x) const;

private:
    void Stack(const TextBlock& block);
    void Chain(const TextBlock& block, float stretch);

    std::vector<Row> m_rows;
};

// The page's block as it is drawn: one that has a box to keep to (TextBoxOf) has its text made as much smaller as
// that needs, so that however long the operator types it, it never leaves the panel that it stands on.
TextBlock ShownBlock(const Page& page, std::size_t index, float aspect);

} // namespace cg
