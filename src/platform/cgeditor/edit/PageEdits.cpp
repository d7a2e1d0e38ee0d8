// The changes that the operator makes to a page.

#include "platform/cgeditor/edit/PageEditor.h"

#include <cmath>

namespace cg {
namespace {

// Returns the position after the new text. The last line keeps its style when some of its text is left.
TextPosition Replace(TextBlock& block, TextPosition first, TextPosition last, std::wstring_view text)
{
    // Copies, because these lines are erased below, and the two may be one and the same line.
    const Line head = block.lines[first.line];
    const Line tail = block.lines[last.line];
    std::vector<Line> lines;
    for (std::wstring& part : SplitLines(text))
        lines.push_back({head.style, std::move(part)});
    // Must come before the end is worked out, so that its column counts the text kept in front.
    // Replacing columns 1 to 3 of "title" by "a" and "b" on two lines gives "ta" and "ble", with
    // the end at {1, 1}.
    lines.front().text.insert(0, head.text, 0, first.column);

    const TextPosition end{first.line + static_cast<int>(lines.size()) - 1, static_cast<int>(lines.back().text.size())};
    // Here nothing stands before the rest of the last line, as after deleting from the start of
    // one line into the middle of another.
    if (end.column == 0 && last.column < static_cast<int>(tail.text.size()))
        lines.back().style = tail.style;
    lines.back().text.append(tail.text, last.column);

    const auto gap = block.lines.erase(block.lines.begin() + first.line, block.lines.begin() + last.line + 1);
    block.lines.insert(gap, lines.begin(), lines.end());
    // Typing makes a block lasting, and deleting its last character makes it provisional again, so
    // that Settle removes it once the caret leaves.
    block.provisional = !block.HasText();
    return end;
}

// Of the three places along an axis, where something of this length starts.
int StartAt(int place, int low, int high, int length)
{
    // Places 0, 1 and 2 are the low end, the middle and the high end. Between 100 and 700, a
    // length of 200 starts at 100, 300 or 500.
    return low + (high - low - length) * place / 2;
}

// Never the same value, so that small sizes can grow too.
int Scaled(int value, double factor)
{
    // A size of 4 at factor 1.1 is 4.4, which rounding would turn back into 4; this gives 5.
    return static_cast<int>(factor > 1 ? std::ceil(value * factor) : std::floor(value * factor));
}

template <class List>
void Shift(List& list, int& index, int step)
{
    // At either end of the list nothing moves. Otherwise the index goes along, so that the same
    // object stays selected.
    if (index != NO_OBJECT && index + step >= 0 && index + step < static_cast<int>(list.size())) {
        std::swap(list[index], list[index + step]);
        index += step;
    }
}

} // namespace

float PageEditor::MiddleOf(const TextBlock& block) const
{
    const Bounds extent = LayoutOf(block).Extent();
    return (extent.top + extent.bottom) / 2;
}

// A block about the page's middle stays there as lines come and go, growing up and down alike, so that it keeps
// clear of the bottom of the safe area as long as it can.
bool PageEditor::IsAboutTheMiddle(const TextBlock& block) const
{
    // Positions are whole numbers, so a centred block can miss the exact middle by a fraction.
    constexpr float ROUNDING = 1;
    return !block.growsUp && std::abs(MiddleOf(block) - PAGE_HEIGHT / 2.0F) <= ROUNDING;
}

void PageEditor::CentreVertically(TextBlock& block) const
{
    // Measures the block as it is now, so changes to its text must be made first.
    block.y += static_cast<int>(std::lround(PAGE_HEIGHT / 2.0F - MiddleOf(block)));
}

void PageEditor::EditBlock(const std::function<void(TextBlock&)>& change, Gesture gesture)
{
    if (!SelectedBlock())
        return;
    Edit(
        [&](Page& page) {
            TextBlock& block = page.blocks[m_now.block];
            change(block);
            // Clamped inside the edit, so that pushing against the limit leaves the page equal and
            // adds no undo step.
            block.x = X_POSITIONS.Clamp(block.x);
            block.y = Y_POSITIONS.Clamp(block.y);
        },
        gesture);
}

void PageEditor::Type(std::wstring_view text)
{
    // Taken before the edit, which moves the caret and the anchor.
    const auto range = SelectedRange();
    // Single characters and deletions join the typing gesture; longer text is an undo step of its
    // own.
    EditBlock(
        [&](TextBlock& block) {
            // Has to be asked before the text changes, since added or removed lines shift the
            // middle.
            const bool aboutTheMiddle = IsAboutTheMiddle(block);
            m_now.caret = m_now.anchor = Replace(block, range.first, range.second, text);
            if (aboutTheMiddle)
                CentreVertically(block);
        },
        text.size() <= 1 ? Gesture::Typing : Gesture::None);
}

void PageEditor::Delete(CaretMove side)
{
    if (m_layer == Layer::Draw)
        return DeleteObject();
    // Selects the one character to delete, or the break between two lines. At the block's edge
    // Step gives the caret itself, and nothing is deleted.
    if (m_now.caret == m_now.anchor)
        m_now.anchor = Step(side);
    if (m_now.caret != m_now.anchor)
        Type({});
}

void PageEditor::DeleteObject()
{
    Edit([&](Page& page) {
        if (SelectedShape())
            page.shapes.erase(page.shapes.begin() + m_now.shape);
        if (SelectedBlock())
            page.blocks.erase(page.blocks.begin() + m_now.block);
        // Cleared only after both erases, which still need the indexes.
        m_now.block = m_now.shape = NO_OBJECT;
    });
}

void PageEditor::Restyle(const std::function<void(TextStyle&)>& change, Gesture gesture)
{
    const auto range = SelectedRange();
    EditBlock(
        [&](TextBlock& block) {
            // Styles belong to lines, so a line is restyled whole even when only part of it is
            // selected.
            for (int line = range.first.line; line <= range.second.line; ++line)
                change(block.lines[line].style);
        },
        gesture);
}

void PageEditor::Reshape(const std::function<void(Shape&)>& change, Gesture gesture)
{
    if (!SelectedShape())
        return;
    Edit(
        [&](Page& page) {
            Shape& shape = page.shapes[m_now.shape];
            change(shape);
            shape.x = X_POSITIONS.Clamp(shape.x);
            shape.y = Y_POSITIONS.Clamp(shape.y);
            shape.width = SHAPE_WIDTHS.Clamp(shape.width);
            shape.height = SHAPE_HEIGHTS.Clamp(shape.height);
        },
        gesture);
}

void PageEditor::MoveBy(int dx, int dy, Gesture gesture)
{
    // One function serves shapes and blocks; whichever is not selected is passed over by the calls
    // below.
    const auto move = [&](auto& object) {
        object.x += dx;
        object.y += dy;
    };
    Reshape(move, gesture);
    EditBlock(move, gesture);
}

void PageEditor::Align(Alignment alignment)
{
    const int place = static_cast<int>(alignment);
    Reshape([&](Shape& shape) { shape.x = StartAt(place, SAFE_LEFT, SAFE_RIGHT, shape.width); });
    // A block's x is the point its text is aligned to, so it is placed with a length of 0.
    EditBlock([&](TextBlock& block) {
        block.alignment = alignment;
        // The block's frame, not its first letter, meets the safe area's frame from inside.
        block.x = StartAt(place, SAFE_LEFT + TEXT_FRAME_MARGIN, SAFE_RIGHT - TEXT_FRAME_MARGIN, 0);
    });
}

void PageEditor::Place(VerticalPlace where)
{
    const int place = static_cast<int>(where);
    Reshape([&](Shape& shape) { shape.y = StartAt(place, SAFE_TOP, SAFE_BOTTOM, shape.height); });
    EditBlock([&](TextBlock& block) {
        // Set before the layout is measured. At the bottom the height counts as 0, so y lands on
        // SAFE_BOTTOM itself and the text stands above it.
        block.growsUp = where == VerticalPlace::Bottom;
        const int height = block.growsUp ? 0 : std::lround(LayoutOf(block).Extent().Height());
        block.y = StartAt(place, SAFE_TOP, SAFE_BOTTOM, height);
    });
}

void PageEditor::Resize(double factor)
{
    Restyle([&](TextStyle& style) { style.size = TEXT_SIZES.Clamp(Scaled(style.size, factor)); });
    Reshape([&](Shape& shape) {
        const int width = SHAPE_WIDTHS.Clamp(Scaled(shape.width, factor));
        const int height = SHAPE_HEIGHTS.Clamp(Scaled(shape.height, factor));
        // The exchange stores the new width and returns the old, and half the growth comes off x,
        // so the middle stays: from 100 to 110, x goes down by 5. The clamped width is used, so a
        // shape at its limit does not drift.
        shape.x -= (width - std::exchange(shape.width, width)) / 2;
        shape.y -= (height - std::exchange(shape.height, height)) / 2;
    });
}

void PageEditor::Reorder(int step)
{
    Edit([&](Page& page) {
        Shift(page.shapes, m_now.shape, step);
        Shift(page.blocks, m_now.block, step);
    });
}

void PageEditor::AddShape(Shape shape, Gesture gesture)
{
    Edit(
        [&](Page& page) {
            // The size before the push is the index the new shape will have. On the text layer
            // Settle drops this selection again.
            m_now.shape = static_cast<int>(page.shapes.size());
            if (m_layer == Layer::Draw)
                m_now.block = NO_OBJECT;
            page.shapes.push_back(std::move(shape));
        },
        gesture);
}

} // namespace cg
