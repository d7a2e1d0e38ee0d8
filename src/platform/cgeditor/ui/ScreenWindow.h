#pragma once

#include "platform/cgeditor/render/Geometry.h"
#include "platform/framework/Wnd.h"
#include "platform/image/Picture.h"

#include <functional>

namespace cg {

// A child window that shows one video screen, as large as fits, and lets things be dragged on it.
class ScreenWindow : public CWnd {
public:
    // Fills the parent; null on failure.
    HWND Open(HWND parent, const char* title);
    // Has the picture composed again.
    void Redraw();

protected:
    // Called with each point that the mouse passes, in page units.
    using DragStep = std::function<void(Point)>;

    // An opaque picture of the view's size.
    virtual Picture Compose(const View& view) = 0;
    // Drawn over the picture at each paint, with the screen's corner as the origin.
    virtual void PaintOverlay(HDC /*dc*/) {}
    virtual void OnPress(Point point, UINT keys) = 0;
    virtual void OnDragEnd() {}
    virtual LPCSTR CursorAt(Point point) const = 0;

    View CurrentView() const;
    Point ToPage(POINT client) const;
    // Follows the mouse, once it has really moved, until the button is released.
    void BeginDrag(DragStep step);
    bool IsDragging() const { return m_drag != nullptr; }

    const MessageMap& GetMessageMap() const override;
    void OnPaint() override;
    bool OnEraseBkgnd(HDC) override { return true; }
    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDown(UINT keys, POINT point) override;
    void OnLButtonDblClk(UINT keys, POINT point) override { OnLButtonDown(keys, point); }
    void OnMouseMove(UINT keys, POINT point) override;
    void OnLButtonUp(UINT keys, POINT point) override;

    Point m_scroll;

private:
    RECT ScreenRect() const;
    LRESULT OnCaptureChanged(WPARAM, LPARAM);
    LRESULT OnSetCursor(WPARAM, LPARAM);

    Picture m_composed;
    DragStep m_drag;
    RECT m_dragThreshold{}; // empty once the mouse has left it
};

// Guides, in pixels. They show on any background.
void DrawFrame(Picture& canvas, const Bounds& bounds, Pixel colour);
void DrawSafeArea(Picture& canvas, const View& view);

constexpr Pixel SELECTION_COLOUR = 0xFF35B6FF;

} // namespace cg
