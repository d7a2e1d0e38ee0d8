#include "platform/cgeditor/ui/EditorWindow.h"

#include "platform/cgeditor/Studio.h"
#include "platform/cgeditor/TitleType.h"
#include "platform/cgeditor/page/Templates.h"
#include "platform/cgeditor/render/Coverage.h"
#include "platform/cgeditor/ui/ClipboardCommands.h"
#include "platform/cgeditor/ui/OperatorCommands.h"
#include "platform/cgeditor/ui/Workbench.h"
#include "platform/image/PictureOps.h"

#include <cmath>

namespace cg {
namespace {

using Gesture = PageEditor::Gesture;

constexpr UINT_PTR CARET_TIMER = 1;
constexpr float REACH_PIXELS = 5;
constexpr float HANDLE_PIXELS = 3; // from its middle
constexpr float SNAP_DISTANCE = 12;
constexpr float WHEEL_STEP = 120;
constexpr Pixel HIGHLIGHT = WithAlpha(SELECTION_COLOUR, 100);
constexpr POINT HANDLES[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};

PageEditor& Editor()
{
    return TheStudio().editor;
}

Point HandlePoint(const Bounds& box, POINT handle)
{
    return {box.left + box.Width() * static_cast<float>(handle.x + 1) / 2,
            box.top + box.Height() * static_cast<float>(handle.y + 1) / 2};
}

Bounds Around(Point point, float distance)
{
    return Bounds{point.x, point.y, point.x, point.y}.Grown(distance, distance);
}

// What must be added so that an end of the span, or its middle, meets the screen's or the safe area's.
float SnapShift(float low, float high, float screen, float safeLow)
{
    for (const float shift :
         {safeLow - low, screen - safeLow - high, (screen - low - high) / 2, 0 - low, screen - high}) {
        if (std::abs(shift) < SNAP_DISTANCE)
            return shift;
    }
    return 0;
}

Point SnapShift(const Bounds& box)
{
    return {SnapShift(box.left, box.right, PAGE_WIDTH, SAFE_LEFT),
            SnapShift(box.top, box.bottom, PAGE_HEIGHT, SAFE_TOP)};
}

POINT Snapped(Point point)
{
    const Point shift = SnapShift(Around(point, 0));
    return {std::lround(point.x + shift.x), std::lround(point.y + shift.y)};
}

// Moves one end (-1 or 1) of a span to `to`; the other end stays.
void DragEnd(int& start, int& length, int end, int to)
{
    const int fixed = end < 0 ? start + length : start;
    if (end != 0)
        length = std::max(SHAPE_WIDTHS.low, (to - fixed) * end);
    if (end < 0)
        start = fixed - length;
}

Shape Resized(const Shape& before, POINT handle, POINT to)
{
    Shape shape = before;
    DragEnd(shape.x, shape.width, handle.x, to.x);
    DragEnd(shape.y, shape.height, handle.y, to.y);
    // A picture keeps its proportions when a corner is dragged.
    if (!shape.picture.empty() && handle.x != 0 && handle.y != 0) {
        shape.height = MulDiv(shape.width, before.height, before.width);
        shape.y = handle.y < 0 ? before.y + before.height - shape.height : before.y;
    }
    return shape;
}

void HighlightSelectedText(Picture& canvas, const View& view, const TextLayout& layout)
{
    const auto [first, last] = Editor().SelectedRange();
    for (const Row& row : layout.Rows()) {
        const TextPosition from = std::max(first, TextPosition{row.line, row.first});
        const TextPosition to = std::min(last, TextPosition{row.line, row.first + row.Count()});
        if (from < to) {
            const Bounds part{row.stops[from.column - row.first], row.top, row.stops[to.column - row.first],
                              row.bottom};
            PaintBox(canvas, view.ToPixels(part), HIGHLIGHT);
        }
    }
}

std::optional<Bounds> CaretBounds()
{
    const PageEditor& editor = Editor();
    if (editor.ActiveLayer() != Layer::Text)
        return std::nullopt;
    return editor.LayoutOf(*editor.SelectedBlock()).CaretAt(editor.Caret());
}

} // namespace

const MessageMap& EditorWindow::GetMessageMap() const
{
    static const MessageMap map{
        ScreenWindow::GetMessageMap(),
        {on::Message(WM_CUT, &EditorWindow::OnClipboard), on::Message(WM_COPY, &EditorWindow::OnClipboard),
         on::Message(WM_PASTE, &EditorWindow::OnClipboard), on::Message(WM_MOUSEWHEEL, &EditorWindow::OnMouseWheel),
         on::Message(WM_GETDLGCODE, &EditorWindow::OnGetDlgCode)}};
    return map;
}

void EditorWindow::Follow()
{
    Point scroll = m_scroll;
    if (const std::optional<Bounds> caret = CaretBounds()) {
        scroll.x = std::max(caret->right - SAFE_RIGHT, std::min(scroll.x, caret->left - SAFE_LEFT));
        scroll.y = std::max(caret->bottom - SAFE_BOTTOM, std::min(scroll.y, caret->top - SAFE_TOP));
    }
    ScrollTo(scroll);
    RestartCaret();
}

// Only a roll or a crawl is longer than the screen. The boxes of a crawl stand still, so they are edited unscrolled.
void EditorWindow::ScrollTo(Point scroll)
{
    const Page& page = Editor().CurrentPage();
    m_scroll = {};
    if (page.type == TITLE_ROLL)
        m_scroll.y = std::clamp<float>(scroll.y, 0, Y_POSITIONS.high);
    if (page.type == TITLE_CRAWL && Editor().ActiveLayer() == Layer::Text)
        m_scroll.x = std::max(scroll.x, 0.0F);
    Redraw();
}

LRESULT EditorWindow::OnMouseWheel(WPARAM wParam, LPARAM)
{
    const float step = WHEEL_STEP * static_cast<float>(-GET_WHEEL_DELTA_WPARAM(wParam)) / WHEEL_DELTA;
    const Bounds extent = ScrollingExtent(Editor().CurrentPage(), CurrentView().aspect);
    ScrollTo(
        {std::min(m_scroll.x + step, extent.right - SAFE_LEFT), std::min(m_scroll.y + step, extent.bottom - SAFE_TOP)});
    return 0;
}

Picture EditorWindow::Compose(const View& view)
{
    Picture canvas = TheStudio().Backdrop(view);
    DrawOver(canvas, TheStudio().document.Render(view));
    if (TheWorkbench().ShowsSafeArea())
        DrawSafeArea(canvas, view);
    DrawSelection(canvas, view);
    return canvas;
}

void EditorWindow::DrawSelection(Picture& canvas, const View& view) const
{
    const PageEditor& editor = Editor();
    if (const Shape* shape = editor.SelectedShape()) {
        const Bounds box = view.ToPixels(BoundsOf(*shape));
        DrawFrame(canvas, box, SELECTION_COLOUR);
        for (const Handle handle : HANDLES) {
            const Point middle = HandlePoint(box, handle);
            const Bounds square = Around({std::round(middle.x), std::round(middle.y)}, HANDLE_PIXELS);
            PaintBox(canvas, square, PIXEL_WHITE);
            DrawFrame(canvas, square, SELECTION_COLOUR);
        }
    }
    else if (const TextBlock* block = editor.SelectedBlock(); block && block->HasText()) {
        const TextLayout layout = editor.LayoutOf(*block);
        DrawFrame(canvas, view.ToPixels(layout.Extent().Grown(TEXT_FRAME_MARGIN, 0)), SELECTION_COLOUR);
        if (editor.ActiveLayer() == Layer::Text)
            HighlightSelectedText(canvas, view, layout);
    }
}

// White with a black rim, so that it shows on any picture.
void EditorWindow::PaintOverlay(HDC dc)
{
    const std::optional<Bounds> caret = m_caretLit ? CaretBounds() : std::nullopt;
    if (!caret)
        return;
    const Bounds place = CurrentView().ToPixels(*caret).Grown(2, 0);
    RECT rect{std::lround(place.left), std::lround(place.top), std::lround(place.right), std::lround(place.bottom)};
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&rect, -1, -1);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

void EditorWindow::RestartCaret()
{
    m_caretLit = HasWindow() && GetFocus() == m_hWnd;
    if (m_caretLit)
        SetTimer(m_hWnd, CARET_TIMER, GetCaretBlinkTime(), nullptr);
    Invalidate(false);
}

void EditorWindow::OnTimer(UINT_PTR)
{
    m_caretLit = !m_caretLit;
    Invalidate(false);
}

void EditorWindow::OnSetFocus(HWND)
{
    RestartCaret();
    TheWorkbench().ShowHint();
}

void EditorWindow::OnKillFocus(HWND)
{
    KillTimer(m_hWnd, CARET_TIMER);
    m_caretLit = false;
    Invalidate(false);
}

void EditorWindow::OnKeyDown(UINT key, UINT, UINT)
{
    RunKey(key);
}

void EditorWindow::OnChar(UINT character, UINT, UINT)
{
    TheWorkbench().Type(static_cast<char>(character));
}

LRESULT EditorWindow::OnClipboard(WPARAM, LPARAM)
{
    const UINT message = GetCurrentMessage().message;
    if (message == WM_PASTE)
        Paste(Editor(), m_hWnd);
    else if (Copy(Editor(), m_hWnd) && message == WM_CUT)
        Editor().Delete(CaretMove::Right);
    return 0;
}

float EditorWindow::Reach() const
{
    return REACH_PIXELS / CurrentView().ScaleY();
}

bool EditorWindow::IsOnBlockFrame(Point point) const
{
    const TextBlock* block = Editor().SelectedBlock();
    if (!block || !block->HasText() || Editor().BlockAt(point, 0) != NO_OBJECT)
        return false;
    return Editor().LayoutOf(*block).Extent().Grown(2 * Reach(), Reach()).Holds(point);
}

std::optional<EditorWindow::Handle> EditorWindow::HandleAt(Point point) const
{
    if (const Shape* shape = Editor().SelectedShape()) {
        for (const Handle handle : HANDLES) {
            if (Around(HandlePoint(BoundsOf(*shape), handle), Reach()).Holds(point))
                return handle;
        }
    }
    return std::nullopt;
}

LPCSTR EditorWindow::CursorAt(Point point) const
{
    if (Editor().ActiveLayer() == Layer::Text)
        return IsOnBlockFrame(point) ? IDC_SIZEALL : IDC_IBEAM;
    if (const std::optional<Handle> handle = HandleAt(point)) {
        if (handle->x == 0 || handle->y == 0)
            return handle->x == 0 ? IDC_SIZENS : IDC_SIZEWE;
        return handle->x == handle->y ? IDC_SIZENWSE : IDC_SIZENESW;
    }
    const bool onObject = Editor().BlockAt(point, 0) != NO_OBJECT || Editor().ShapeAt(point) != NO_OBJECT;
    return onObject ? IDC_SIZEALL : IDC_CROSS;
}

void EditorWindow::OnPress(Point point, UINT keys)
{
    if (Editor().ActiveLayer() == Layer::Text)
        PressOnTextLayer(point, keys & MK_SHIFT);
    else
        PressOnDrawLayer(point);
}

void EditorWindow::OnDragEnd()
{
    Editor().EndGesture();
}

void EditorWindow::OnLButtonDblClk(UINT keys, POINT point)
{
    if (Editor().BlockAt(ToPage(point), 0) == NO_OBJECT)
        return OnLButtonDown(keys, point);
    Editor().SetLayer(Layer::Text);
    Editor().ExtendSelection(ToPage(point));
    Editor().SelectWord();
}

void EditorWindow::PressOnTextLayer(Point point, bool extend)
{
    PageEditor& editor = Editor();
    if (!extend && IsOnBlockFrame(point))
        return BeginMove(point);

    int block = editor.BlockAt(point, 0);
    if (block == NO_OBJECT)
        block = editor.BlockAt(point, 2 * Reach());
    if (extend)
        editor.ExtendSelection(point);
    else if (block != NO_OBJECT)
        editor.SelectText(block, editor.LayoutOf(editor.CurrentPage().blocks[block]).PositionAt(point));
    else
        editor.StartBlock(point);
    BeginDrag([](Point to) { Editor().ExtendSelection(to); });
}

void EditorWindow::PressOnDrawLayer(Point point)
{
    PageEditor& editor = Editor();
    if (const std::optional<Handle> handle = HandleAt(point))
        return BeginResize(*handle);
    if (const int block = editor.BlockAt(point, 0); block != NO_OBJECT)
        editor.SelectText(block, {});
    else
        editor.SelectShape(editor.ShapeAt(point));
    if (editor.SelectedBounds())
        BeginMove(point);
    else
        BeginNewBox(point);
}

void EditorWindow::BeginMove(Point from)
{
    const Bounds start = Editor().SelectedBounds().value_or(Bounds{});
    BeginDrag([from, start, moved = POINT{}](Point to) mutable {
        const Point way{to.x - from.x, to.y - from.y};
        const Point snap =
            SnapShift({start.left + way.x, start.top + way.y, start.right + way.x, start.bottom + way.y});
        const POINT wanted{std::lround(way.x + snap.x), std::lround(way.y + snap.y)};
        Editor().MoveBy(wanted.x - moved.x, wanted.y - moved.y, Gesture::Dragging);
        moved = wanted;
    });
}

void EditorWindow::BeginResize(Handle handle)
{
    BeginDrag([handle, before = *Editor().SelectedShape()](Point to) {
        Editor().Reshape([&](Shape& shape) { shape = Resized(before, handle, Snapped(to)); }, Gesture::Dragging);
    });
}

void EditorWindow::BeginNewBox(Point from)
{
    BeginDrag([first = Snapped(from)](Point to) {
        if (!Editor().SelectedShape())
            Editor().AddShape(DefaultBox(), Gesture::Dragging);
        const POINT last = Snapped(to);
        Editor().Reshape(
            [&](Shape& box) {
                box.x = std::min(first.x, last.x);
                box.y = std::min(first.y, last.y);
                box.width = std::abs(last.x - first.x);
                box.height = std::abs(last.y - first.y);
            },
            Gesture::Dragging);
    });
}

} // namespace cg
