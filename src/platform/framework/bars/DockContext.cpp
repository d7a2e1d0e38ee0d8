#include "platform/framework/bars/DockContext.h"

#include "platform/base/Handles.h"
#include "platform/framework/FrameWnd.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/bars/ControlBar.h"
#include "platform/framework/bars/DockBar.h"
#include "platform/framework/bars/MiniDockFrameWnd.h"

#include <algorithm>

namespace framework {
namespace {

constexpr int DOCKING_OUTLINE = 2;
constexpr int FLOATING_OUTLINE = 4;
/// A dock bar that shows no bar has no thickness, and must still be possible to hit.
constexpr int DOCK_REACH = 4;

/// Moves the rectangle no further than it takes to reach the point.
void MoveRectToPoint(RECT& rect, POINT point)
{
    OffsetRect(&rect, point.x - std::clamp(point.x, rect.left, rect.right),
               point.y - std::clamp(point.y, rect.top, rect.bottom));
}

} // namespace

void DragOutline::Show(const RECT& rect, int thickness, HWND owner)
{
    constexpr DWORD exStyle = WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT;
    if (!HasWindow() && !CreateEx(exStyle, nullptr, "", WS_POPUP | WS_DISABLED, rect, owner))
        return;
    UniqueRegion ring{CreateRectRgn(0, 0, Width(rect), Height(rect))};
    const UniqueRegion hole{CreateRectRgn(thickness, thickness, Width(rect) - thickness, Height(rect) - thickness)};
    CombineRgn(ring.get(), ring.get(), hole.get(), RGN_DIFF);
    SetWindowRgn(m_hWnd, ring.release(), TRUE);
    SetWindowPos(m_hWnd, HWND_TOP, rect.left, rect.top, Width(rect), Height(rect), SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

bool DragOutline::OnEraseBkgnd(HDC dc)
{
    const RECT client = ClientRect();
    return FillRect(dc, &client, GetSysColorBrush(COLOR_HIGHLIGHT));
}

CDockContext::CDockContext(CControlBar& bar, POINT screenPoint) : m_bar(bar), m_start(screenPoint), m_last(screenPoint)
{
    const RECT window = bar.WindowRect();
    const bool horizontal = bar.GetBarStyle() & CBRS_ORIENT_HORZ;
    const SIZE turned = bar.CalcFixedLayout(!horizontal);
    // Asking may have changed the bar's own idea of its shape.
    bar.CalcFixedLayout(horizontal);
    m_lying = horizontal ? window : RectAt({window.left, screenPoint.y - Width(window) / 2}, turned);
    m_standing = horizontal ? RectAt({screenPoint.x - Height(window) / 2, window.top}, turned) : window;
    MoveRectToPoint(horizontal ? m_standing : m_lying, screenPoint);
}

void CDockContext::Track()
{
    if (GetCapture())
        return;
    SetCapture(m_bar);
    Step step = Step::GoOn;
    while (step == Step::GoOn && GetCapture() == m_bar.m_hWnd) {
        MSG message{};
        if (GetMessageA(&message, nullptr, 0, 0) <= 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        step = Handle(message);
    }
    m_outline.DestroyWindow();
    if (GetCapture() == m_bar.m_hWnd)
        ReleaseCapture();
    // A mere click leaves the bar alone.
    if (step == Step::Drop && m_bMoved)
        Drop();
}

CDockContext::Step CDockContext::Handle(const MSG& message)
{
    switch (message.message) {
    case WM_MOUSEMOVE:
        Move(message.pt);
        return Step::GoOn;
    case WM_LBUTTONUP:
        Move(message.pt);
        return Step::Drop;
    case WM_RBUTTONDOWN:
        return Step::Cancel;
    case WM_KEYDOWN:
    case WM_KEYUP:
        Move(m_last);
        return message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE ? Step::Cancel : Step::GoOn;
    default:
        DispatchMessageA(&message);
        return Step::GoOn;
    }
}

void CDockContext::Move(POINT screenPoint)
{
    for (RECT* rect : {&m_lying, &m_standing})
        OffsetRect(rect, screenPoint.x - m_last.x, screenPoint.y - m_last.y);
    m_last = screenPoint;
    m_bMoved = m_bMoved || std::abs(m_last.x - m_start.x) > GetSystemMetrics(SM_CXDRAG) ||
               std::abs(m_last.y - m_start.y) > GetSystemMetrics(SM_CYDRAG);
    if (!m_bMoved)
        return;

    m_pTarget = IsKeyHeld(VK_CONTROL) ? nullptr : DockBarUnderDrag();
    if (m_pTarget)
        m_outline.Show(m_pTarget->IsHorizontal() ? m_lying : m_standing, DOCKING_OUTLINE, *m_bar.GetDockSite());
    else
        m_outline.Show(FloatingRect(), FLOATING_OUTLINE, *m_bar.GetDockSite());
}

CDockBar* CDockContext::DockBarUnderDrag() const
{
    for (UINT id = IDW_DOCKBAR_TOP; id <= IDW_DOCKBAR_BOTTOM; ++id) {
        CDockBar* const dockBar = m_bar.GetDockSite()->GetDockBar(id);
        if (!dockBar || !(dockBar->GetSide() & m_bar.GetDockStyle()))
            continue;
        RECT reach = dockBar->WindowRect();
        InflateRect(&reach, DOCK_REACH, DOCK_REACH);
        if (IntersectRect(&reach, &reach, dockBar->IsHorizontal() ? &m_lying : &m_standing))
            return dockBar;
    }
    return nullptr;
}

bool CDockContext::FloatsHorizontally() const
{
    return ((m_bar.GetBarStyle() & CBRS_ORIENT_HORZ) != 0) != IsKeyHeld(VK_SHIFT);
}

RECT CDockContext::FloatingRect() const
{
    return CMiniDockFrameWnd::FrameAround(m_bar, FloatsHorizontally() ? m_lying : m_standing);
}

void CDockContext::Drop()
{
    CFrameWnd& frame = *m_bar.GetDockSite();
    if (!m_pTarget) {
        const RECT floating = FloatingRect();
        frame.FloatControlBar(&m_bar, {floating.left, floating.top},
                              FloatsHorizontally() ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT);
        return;
    }
    RECT rect = m_pTarget->IsHorizontal() ? m_lying : m_standing;
    m_bar.AdjustDropRect(rect, *m_pTarget);
    m_pTarget->DockAt(m_bar, rect);
    frame.RecalcLayout();
    m_bar.OnDocked();
}

} // namespace framework
