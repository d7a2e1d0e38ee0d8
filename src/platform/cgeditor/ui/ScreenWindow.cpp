#include "platform/cgeditor/ui/ScreenWindow.h"

#include "platform/cgeditor/render/Coverage.h"
#include "platform/cgeditor/render/PageRenderer.h"
#include "platform/framework/WindowTools.h"
#include "platform/image/Bitmaps.h"

#include <cmath>

namespace cg {
namespace {

constexpr int DRAG_THRESHOLD = 3;
constexpr int RASTER_SLACK = 2; // pixels
constexpr Pixel GUIDE_SHADE = 0x50000000;
constexpr Pixel SAFE_AREA_COLOUR = 0x70FFFFFF;

void PaintOutline(Picture& canvas, const Bounds& box, Pixel colour)
{
    PaintBox(canvas, {box.left - 1, box.top - 1, box.right + 1, box.top}, colour);
    PaintBox(canvas, {box.left - 1, box.bottom, box.right + 1, box.bottom + 1}, colour);
    PaintBox(canvas, {box.left - 1, box.top, box.left, box.bottom}, colour);
    PaintBox(canvas, {box.right, box.top, box.right + 1, box.bottom}, colour);
}

} // namespace

HWND ScreenWindow::Open(HWND parent, const char* title)
{
    if (HasWindow())
        DestroyWindow();
    Create(nullptr, title, WS_VISIBLE | WS_CLIPSIBLINGS, ClientRectOf(parent), parent, 0);
    Redraw();
    return m_hWnd;
}

void ScreenWindow::Redraw()
{
    m_composed = {};
    Invalidate(false);
}

View ScreenWindow::CurrentView() const
{
    const RECT client = ClientRect();
    View view = FittedView(client.right, client.bottom);
    // A window in the raster's own proportions is meant to show its pixels as they are.
    const View raster = RasterView();
    if (client.bottom > 0 && client.right > 0 &&
        std::abs(MulDiv(client.bottom, raster.width, raster.height) - client.right) <= RASTER_SLACK)
        view = {client.right, client.bottom, raster.aspect};
    view.scroll = m_scroll;
    return view;
}

RECT ScreenWindow::ScreenRect() const
{
    const RECT client = ClientRect();
    const View view = CurrentView();
    return RectAt({(client.right - view.width) / 2, (client.bottom - view.height) / 2}, {view.width, view.height});
}

Point ScreenWindow::ToPage(POINT client) const
{
    const RECT screen = ScreenRect();
    return CurrentView().ToPage(
        {static_cast<float>(client.x - screen.left), static_cast<float>(client.y - screen.top)});
}

const MessageMap& ScreenWindow::GetMessageMap() const
{
    static const MessageMap map{CWnd::GetMessageMap(),
                                {on::Message(WM_CAPTURECHANGED, &ScreenWindow::OnCaptureChanged),
                                 on::Message(WM_SETCURSOR, &ScreenWindow::OnSetCursor)}};
    return map;
}

void ScreenWindow::OnPaint()
{
    const PaintDC dc{m_hWnd};
    const RECT screen = ScreenRect();
    if (m_composed.width != Width(screen) || m_composed.height != Height(screen))
        m_composed = Compose(CurrentView());
    PaintPicture(dc, screen, m_composed);

    const int saved = SaveDC(dc);
    IntersectClipRect(dc, screen.left, screen.top, screen.right, screen.bottom);
    SetViewportOrgEx(dc, screen.left, screen.top, nullptr);
    PaintOverlay(dc);
    RestoreDC(dc, saved);

    ExcludeClipRect(dc, screen.left, screen.top, screen.right, screen.bottom);
    FillRect(dc, &dc.Dirty(), GetSysColorBrush(COLOR_APPWORKSPACE));
}

void ScreenWindow::OnSize(UINT, int, int)
{
    Redraw();
}

void ScreenWindow::OnLButtonDown(UINT keys, POINT point)
{
    SetFocus(m_hWnd);
    m_dragThreshold = RectAt(point, {1, 1});
    InflateRect(&m_dragThreshold, DRAG_THRESHOLD, DRAG_THRESHOLD);
    OnPress(ToPage(point), keys);
}

void ScreenWindow::BeginDrag(DragStep step)
{
    SetCapture(m_hWnd);
    m_drag = std::move(step);
}

void ScreenWindow::OnMouseMove(UINT, POINT point)
{
    if (!m_drag || PtInRect(&m_dragThreshold, point))
        return;
    m_dragThreshold = {};
    m_drag(ToPage(point));
}

void ScreenWindow::OnLButtonUp(UINT, POINT)
{
    if (m_drag)
        ReleaseCapture();
}

LRESULT ScreenWindow::OnCaptureChanged(WPARAM, LPARAM)
{
    if (std::exchange(m_drag, nullptr))
        OnDragEnd();
    return 0;
}

LRESULT ScreenWindow::OnSetCursor(WPARAM, LPARAM)
{
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(m_hWnd, &point);
    SetCursor(LoadCursorA(nullptr, CursorAt(ToPage(point))));
    return TRUE;
}

void DrawFrame(Picture& canvas, const Bounds& bounds, Pixel colour)
{
    const Bounds box{std::round(bounds.left), std::round(bounds.top), std::round(bounds.right),
                     std::round(bounds.bottom)};
    PaintOutline(canvas, box.Grown(1, 1), GUIDE_SHADE);
    PaintOutline(canvas, box, colour);
}

void DrawSafeArea(Picture& canvas, const View& view)
{
    const View screen{view.width, view.height};
    DrawFrame(canvas, screen.ToPixels(Bounds{SAFE_LEFT, SAFE_TOP, SAFE_RIGHT, SAFE_BOTTOM}), SAFE_AREA_COLOUR);
}

} // namespace cg
