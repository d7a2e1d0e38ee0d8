#pragma once

#include "platform/cgeditor/render/TextLayout.h"

#include <deque>
#include <functional>
#include <optional>

namespace cg {

enum class Layer {
    Text,
    Draw
};
enum class VerticalPlace {
    Top,
    Middle,
    Bottom
};
enum class CaretMove {
    Left,
    Right,
    Up,
    Down,
    RowStart,
    RowEnd,
    BlockStart,
    BlockEnd
};

constexpr int NO_OBJECT = -1;
// How far the frame round a selected text block stands left and right of its letters, in page units.
constexpr int TEXT_FRAME_MARGIN = 18;

// The page being edited with its selection and its history, apart from any window. On the text layer the caret is
// always in a block; on the draw layer a shape, a whole block or nothing is selected.
class PageEditor {
public:
    // Changes of one gesture that follow each other are undone together.
    enum class Gesture {
        None,
        Typing,
        Dragging,
        Setting
    };

    PageEditor();

    // Called after every change of the page or of the selection.
    std::function<void()> onChange;

    // Starts afresh with another page.
    void Open(Page page);
    // Changes settings of the page that the job already holds: this cannot be undone.
    void Amend(const std::function<void(Page&)>& change);
    // Any change that can be undone. It may add and remove objects.
    void Edit(const std::function<void(Page&)>& change, Gesture gesture = Gesture::None);
    void EndGesture() { m_gesture = Gesture::None; }
    void Undo() { Travel(m_undo, m_redo); }
    void Redo() { Travel(m_redo, m_undo); }

    const Page& CurrentPage() const { return m_now.page; }
    Layer ActiveLayer() const { return m_layer; }
    const TextBlock* SelectedBlock() const;
    const Shape* SelectedShape() const;
    std::optional<Bounds> SelectedBounds() const;
    TextLayout LayoutOf(const TextBlock& block) const;
    // Halfway between the block's top and bottom; whether that is the page's middle; the move that makes it so.
    float MiddleOf(const TextBlock& block) const;
    bool IsAboutTheMiddle(const TextBlock& block) const;
    void CentreVertically(TextBlock& block) const;
    TextPosition Caret() const { return m_now.caret; }
    // The first and last position; all of the block on the draw layer.
    std::pair<TextPosition, TextPosition> SelectedRange() const;
    std::wstring SelectedText() const;
    TextStyle CurrentStyle() const;

    // The front-most object at a point; blocks count with a margin around them.
    int BlockAt(Point point, float margin) const;
    int ShapeAt(Point point) const;

    void SetLayer(Layer layer);
    void SelectShape(int shape);
    void SelectText(int block, TextPosition position);
    void SelectWord();
    void SelectAll();
    void SelectLine(int block, int line);
    // Selects the next (1) or previous (-1) line of the text layer, or object of the draw layer.
    void SelectNeighbour(int step);
    // Puts the caret where no text is yet.
    void StartBlock(Point point);
    void MoveCaret(CaretMove move, bool extend);
    void ExtendSelection(Point point);

    // Replaces the selected text.
    void Type(std::wstring_view text);
    // Deletes the selection; without one, the character before or after the caret.
    void Delete(CaretMove side);
    void DeleteObject();

    // These act on the selected lines, block or shape, and do nothing when there is none.
    void EditBlock(const std::function<void(TextBlock&)>& change, Gesture gesture = Gesture::None);
    void Restyle(const std::function<void(TextStyle&)>& change, Gesture gesture = Gesture::None);
    void Reshape(const std::function<void(Shape&)>& change, Gesture gesture = Gesture::None);
    void MoveBy(int dx, int dy, Gesture gesture);
    void Align(Alignment alignment);
    void Place(VerticalPlace place);
    void Resize(double factor);
    // One place towards the front (1) or the back (-1).
    void Reorder(int step);

    void AddShape(Shape shape, Gesture gesture = Gesture::None);

private:
    struct State {
        Page page;
        int block = NO_OBJECT;
        int shape = NO_OBJECT;
        TextPosition caret;
        TextPosition anchor;
    };

    void Travel(std::deque<State>& from, std::deque<State>& to);
    void Select(int block, int shape);
    // Makes the selection valid again and tells the listener.
    void Settle();
    void Moved();
    TextPosition Step(CaretMove move) const;
    void SelectNeighbourLine(int step);

    State m_now;
    Layer m_layer = Layer::Text;
    Gesture m_gesture = Gesture::None;
    std::deque<State> m_undo;
    std::deque<State> m_redo;
};

} // namespace cg
