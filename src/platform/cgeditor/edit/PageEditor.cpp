// The history and the selection. The changes themselves are in PageEdits.cpp.

#include "platform/cgeditor/edit/PageEditor.h"

#include "platform/cgeditor/render/PageRenderer.h"

#include <algorithm>
#include <cmath>

namespace cg {
namespace {

// Each entry is a full State, the page with its selection, so this bounds the memory the history
// takes: pushing the 101st drops the oldest.
constexpr std::size_t UNDO_DEPTH = 100;
constexpr int CENTRE_SNAP = PAGE_WIDTH / 16;  // a click this near the middle starts centred text
constexpr int MIDDLE_SNAP = PAGE_HEIGHT / 16; // and this near it, text about the page's middle

template <class List>
int CountOf(const List& list)
{
    return static_cast<int>(list.size());
}

TextPosition EndOf(const TextBlock& block)
{
    return {CountOf(block.lines) - 1, CountOf(block.lines.back().text)};
}

TextPosition Within(const TextBlock& block, TextPosition position)
{
    // Limiting the line first makes the lookup of that line's text valid. With the lines "abcd"
    // and "xy", {5, 0} becomes {1, 2}, while {0, 9} passes this step and has its column cut to 4
    // by the next.
    position = std::min(position, EndOf(block));
    return {position.line, std::min(position.column, CountOf(block.lines[position.line].text))};
}

// A block without text lasts only while the caret is in it. Erases the others, or with `keepSelected` false all of
// them, and gives where the selected block now stands: NO_OBJECT when it went.
int DropProvisionalBlocks(std::vector<TextBlock>& blocks, int selected, bool keepSelected)
{
    // Runs from the back so that an erase does not shift the blocks still to be looked at.
    for (int i = CountOf(blocks) - 1; i >= 0; --i) {
        if (blocks[i].provisional && (i != selected || !keepSelected)) {
            blocks.erase(blocks.begin() + i);
            // With block 3 selected, erasing block 1 makes it 2, and erasing block 3 itself leaves
            // NO_OBJECT. NO_OBJECT is below every index, so it stays as it is.
            selected = i == selected ? NO_OBJECT : selected - (i < selected ? 1 : 0);
        }
    }
    return selected;
}

} // namespace

PageEditor::PageEditor()
{
    // On the text layer a page without blocks gets its provisional one here, so the caret has a
    // place before anything is opened. No listener is set yet.
    Settle();
}

void PageEditor::Open(Page page)
{
    // Replaces the selection along with the page but keeps the layer. The history goes too, or an
    // undo would bring back the former page.
    m_now = {};
    m_now.page = std::move(page);
    m_undo.clear();
    m_redo.clear();
    Moved();
}

void PageEditor::Amend(const std::function<void(Page&)>& change)
{
    // Leaves the undo and redo lists and the running gesture alone. Settle is still needed, as the
    // change may have removed what was selected.
    change(m_now.page);
    Settle();
}

void PageEditor::Edit(const std::function<void(Page&)>& change, Gesture gesture)
{
    // Copied before the change, because a change may also move the caret and the selection, as
    // Type does. Undo then brings back both.
    State before = m_now;
    change(m_now.page);
    // A change that leaves the page equal, such as a move stopped by the edge of a range, adds no
    // undo step and keeps the redo list.
    if (m_now.page != before.page) {
        // Typing "abc" stores the page once, before the "a". The other two keys find Typing
        // already running and store nothing, so one undo takes back all three.
        if (gesture == Gesture::None || gesture != m_gesture)
            m_undo.push_back(std::move(before));
        if (m_undo.size() > UNDO_DEPTH)
            m_undo.pop_front();
        m_redo.clear();
        m_gesture = gesture;
    }
    Settle();
}

void PageEditor::Travel(std::deque<State>& from, std::deque<State>& to)
{
    if (from.empty())
        return;
    // The current state goes onto the other list and the newest of this one takes its place.
    // Entries only change lists, so travelling cannot push the two together over UNDO_DEPTH.
    to.push_back(std::exchange(m_now, std::move(from.back())));
    from.pop_back();
    // The layer is not part of a State, so the restored selection has to be fitted to the layer
    // that is active now.
    Moved();
}

void PageEditor::Settle()
{
    std::vector<TextBlock>& blocks = m_now.page.blocks;
    // Indexes past the end must go first, since the code below and the Selected functions use them
    // without checking.
    if (m_now.shape >= CountOf(m_now.page.shapes) || m_layer == Layer::Text)
        m_now.shape = NO_OBJECT;
    if (m_now.block >= CountOf(blocks))
        m_now.block = NO_OBJECT;

    // Comes before the choice of a block for the text layer, because it may take away the last
    // one. On the draw layer even the selected block goes when it has no text.
    m_now.block = DropProvisionalBlocks(blocks, m_now.block, m_layer != Layer::Draw);
    if (m_layer == Layer::Text && m_now.block == NO_OBJECT) {
        if (blocks.empty()) {
            // The block is put in the list before it is centred, so that LayoutOf finds it there.
            // It enters no history of its own.
            TextBlock& block = blocks.emplace_back(DefaultBlock());
            block.provisional = true;
            CentreVertically(block);
        }
        m_now.block = 0;
        m_now.caret = m_now.anchor = {0, CountOf(blocks.front().lines.front().text)};
    }
    if (const TextBlock* block = SelectedBlock()) {
        // An undo or an edit can leave the caret or the anchor beyond the text that is there now.
        m_now.caret = Within(*block, m_now.caret);
        m_now.anchor = Within(*block, m_now.anchor);
    }
    // Comes last, so that the listener finds a selection that fits the page.
    if (onChange)
        onChange();
}

void PageEditor::Moved()
{
    // Typing after a caret move thus begins a new undo step, even though it is the same kind of
    // gesture.
    EndGesture();
    Settle();
}

// The pointer leads into the page's list, so it must not be kept across a change that adds,
// removes or reorders blocks.
const TextBlock* PageEditor::SelectedBlock() const
{
    return m_now.block == NO_OBJECT ? nullptr : &m_now.page.blocks[m_now.block];
}

const Shape* PageEditor::SelectedShape() const
{
    return m_now.shape == NO_OBJECT ? nullptr : &m_now.page.shapes[m_now.shape];
}

std::optional<Bounds> PageEditor::SelectedBounds() const
{
    if (const Shape* shape = SelectedShape())
        return BoundsOf(*shape);
    if (const TextBlock* block = SelectedBlock())
        return LayoutOf(*block).Extent();
    return std::nullopt;
}

TextLayout PageEditor::LayoutOf(const TextBlock& block) const
{
    // The caret and the selection go where the text is drawn.
    const std::vector<TextBlock>& blocks = m_now.page.blocks;
    const float aspect = RasterView().aspect;
    // Compares addresses, as two blocks with the same content would be mixed up by value. A block
    // that is not in the page's list, such as a copy, is laid out as given.
    const auto found = std::ranges::find(blocks, &block, [](const TextBlock& each) { return &each; });
    return {found != blocks.end() ? ShownBlock(m_now.page, static_cast<std::size_t>(found - blocks.begin()), aspect)
                                  : block,
            m_now.page.type, aspect};
}

std::pair<TextPosition, TextPosition> PageEditor::SelectedRange() const
{
    if (const TextBlock* block = SelectedBlock(); block && m_layer == Layer::Draw)
        return {{}, EndOf(*block)};
    // The caret may stand before or after the anchor; this puts them in order.
    return std::minmax(m_now.caret, m_now.anchor);
}

std::wstring PageEditor::SelectedText() const
{
    const TextBlock* block = SelectedBlock();
    const auto [first, last] = SelectedRange();
    std::wstring text;
    for (int line = first.line; block && line <= last.line; ++line) {
        const std::wstring& whole = block->lines[line].text;
        // The end is cut before the start, so that both columns count from the start of the line.
        // For columns 1 to 3 of "title" this gives "tit", and the next step "it".
        const std::wstring part = line == last.line ? whole.substr(0, last.column) : whole + L"\r\n";
        text += part.substr(line == first.line ? first.column : 0);
    }
    return text;
}

TextStyle PageEditor::CurrentStyle() const
{
    const TextBlock* block = SelectedBlock();
    return block ? block->lines[SelectedRange().first.line].style : TextStyle{};
}

int PageEditor::BlockAt(Point point, float margin) const
{
    // Later objects lie in front, so the search starts at the last. When nothing is hit the index
    // ends at -1, which is NO_OBJECT.
    int index = CountOf(m_now.page.blocks) - 1;
    while (index >= 0 && !LayoutOf(m_now.page.blocks[index]).Extent().Grown(margin, margin).Holds(point))
        --index;
    return index;
}

int PageEditor::ShapeAt(Point point) const
{
    int index = CountOf(m_now.page.shapes) - 1;
    while (index >= 0 && !BoundsOf(m_now.page.shapes[index]).Holds(point))
        --index;
    return index;
}

void PageEditor::SetLayer(Layer layer)
{
    m_layer = layer;
    Moved();
}

void PageEditor::Select(int block, int shape)
{
    // An index past the end is dropped by Settle, which Moved calls.
    m_now.block = block;
    m_now.shape = shape;
    Moved();
}

void PageEditor::SelectShape(int shape)
{
    Select(NO_OBJECT, shape);
}

void PageEditor::SelectText(int block, TextPosition position)
{
    // Set before Select, whose Settle then brings the position inside the newly selected block.
    m_now.caret = m_now.anchor = position;
    Select(block, NO_OBJECT);
}

void PageEditor::SelectWord()
{
    if (const TextBlock* block = SelectedBlock()) {
        const std::wstring& text = block->lines[m_now.caret.line].text;
        const std::size_t column = m_now.caret.column;
        // In "red blue" at column 5, the last space before the caret is at 3, so the word starts
        // at 4. Without a space, the not-found value plus 1 wraps to 0. The search for the end
        // likewise falls back to the length, 8.
        m_now.anchor = {m_now.caret.line, static_cast<int>(text.substr(0, column).rfind(L' ') + 1)};
        m_now.caret.column = static_cast<int>(std::min(text.find(L' ', column), text.size()));
        Moved();
    }
}

void PageEditor::SelectAll()
{
    if (const TextBlock* block = SelectedBlock()) {
        m_now.anchor = {};
        m_now.caret = EndOf(*block);
        Moved();
    }
}

void PageEditor::SelectLine(int block, int line)
{
    // Block and line must exist, as the text is looked up before Settle checks anything.
    m_now.anchor = {line, 0};
    m_now.caret = {line, CountOf(m_now.page.blocks[block].lines[line].text)};
    Select(block, NO_OBJECT);
}

// Empty lines only keep their neighbours apart, and are passed over.
void PageEditor::SelectNeighbourLine(int step)
{
    std::vector<std::pair<int, int>> lines;
    for (int block = 0; block < CountOf(m_now.page.blocks); ++block) {
        for (int line = 0; line < CountOf(m_now.page.blocks[block].lines); ++line) {
            if (!m_now.page.blocks[block].lines[line].text.empty())
                lines.emplace_back(block, line);
        }
    }
    if (lines.empty())
        return;
    // The list is in order as built. A caret on an empty line is not in it, and both ends of the
    // range are then the place where it would be.
    const auto [here, after] = std::ranges::equal_range(lines, std::pair{m_now.block, m_now.caret.line});
    // With three entries and the caret on the first, a step back gives 0 + 3 - 1 = 2, the last
    // one; going on from the last wraps to the first.
    const auto next = step > 0 ? after - lines.begin() : here - lines.begin() + CountOf(lines) - 1;
    const auto [block, line] = lines[next % CountOf(lines)];
    SelectLine(block, line);
}

void PageEditor::SelectNeighbour(int step)
{
    if (m_layer == Layer::Text)
        return SelectNeighbourLine(step);
    const int blocks = CountOf(m_now.page.blocks);
    const int objects = blocks + CountOf(m_now.page.shapes);
    if (objects == 0)
        return;
    // Blocks are numbered first and shapes after them: with 2 blocks, shape 0 is number 2.
    const int current = m_now.shape == NO_OBJECT ? m_now.block : blocks + m_now.shape;
    // Twice the count keeps the sum from going negative: with one object and none selected, a step
    // back gives (-1 - 1 + 2) % 1 = 0.
    const int next = (current + step + 2 * objects) % objects;
    Select(next < blocks ? next : NO_OBJECT, next < blocks ? NO_OBJECT : next - blocks);
}

void PageEditor::StartBlock(Point point)
{
    // Read before the new block is selected, so that it takes over the style of the text the caret
    // is leaving.
    const TextStyle style = CurrentStyle();
    const int x = X_POSITIONS.Clamp(std::lround(point.x));
    const bool centred = std::abs(x - PAGE_WIDTH / 2) < CENTRE_SNAP;
    TextBlock& block =
        m_now.page.blocks.emplace_back(TextBlock{.x = centred ? PAGE_WIDTH / 2 : x,
                                                 .y = Y_POSITIONS.Clamp(std::lround(point.y) - style.size / 2),
                                                 .alignment = centred ? Alignment::Centre : Alignment::Left,
                                                 .lines = {{style}},
                                                 .provisional = true});
    if (std::abs(point.y - PAGE_HEIGHT / 2.0F) < MIDDLE_SNAP)
        CentreVertically(block);
    // Not made through Edit, so an empty start adds no undo step. Settle also drops the
    // provisional block that was left and corrects this index.
    SelectText(CountOf(m_now.page.blocks) - 1, {});
}

TextPosition PageEditor::Step(CaretMove move) const
{
    // Callers must make sure that a block is selected.
    const TextBlock& block = *SelectedBlock();
    const TextLayout layout = LayoutOf(block);
    const auto [line, column] = m_now.caret;
    const std::size_t row = layout.RowOf(m_now.caret);
    const float x = layout.CaretAt(m_now.caret).left;
    switch (move) {
    case CaretMove::Left:
        if (column == 0)
            return line == 0 ? m_now.caret : TextPosition{line - 1, CountOf(block.lines[line - 1].text)};
        return {line, column - 1};
    case CaretMove::Right:
        // At the end of the last line the next line does not exist, and the minimum brings the
        // caret back to the block's end.
        if (column == CountOf(block.lines[line].text))
            return std::min(TextPosition{line + 1, 0}, EndOf(block));
        return {line, column + 1};
    case CaretMove::Up:
        // Up and Down go by the rows of the layout and aim for the caret's present distance from
        // the left.
        return row == 0 ? m_now.caret : layout.PositionInRow(row - 1, x);
    case CaretMove::Down:
        return row + 1 == layout.Rows().size() ? m_now.caret : layout.PositionInRow(row + 1, x);
    case CaretMove::RowStart:
        return {line, layout.Rows()[row].first};
    case CaretMove::RowEnd:
        return layout.PositionInRow(row, layout.Rows()[row].stops.back());
    case CaretMove::BlockStart:
        return {};
    case CaretMove::BlockEnd:
        break;
    }
    return EndOf(block);
}

void PageEditor::MoveCaret(CaretMove move, bool extend)
{
    if (!SelectedBlock())
        return;
    const auto [first, last] = SelectedRange();
    // With columns 1 to 3 selected, Left goes to 1 and Right to 3 instead of one step on from the
    // caret.
    const bool collapses = !extend && first != last && (move == CaretMove::Left || move == CaretMove::Right);
    m_now.caret = !collapses ? Step(move) : move == CaretMove::Left ? first : last;
    if (!extend)
        m_now.anchor = m_now.caret;
    Moved();
}

void PageEditor::ExtendSelection(Point point)
{
    if (const TextBlock* block = SelectedBlock()) {
        // The anchor stays where it was, so the selection runs from there to the point.
        m_now.caret = LayoutOf(*block).PositionAt(point);
        Moved();
    }
}

} // namespace cg
