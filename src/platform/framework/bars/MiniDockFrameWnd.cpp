/*
 * Runs the popup frame around one floating bar: it takes its size from the bar and turns caption
 * clicks into dragging or docking. RecalcLayout works outwards, from the bar's fixed layout to the
 * frame, while OnSize works inwards, from the client area to the bar. m_bFitting and m_bSizing
 * keep the two directions from answering each other. Once Forget has cleared the bar pointer, both
 * return at once.
 */
#include "platform/framework/bars/MiniDockFrameWnd.h"

#include "platform/base/Scope.h"
#include "platform/framework/FrameWnd.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/bars/ControlBar.h"

namespace {

constexpr DWORD EX_STYLE = WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;

DWORD StyleFor(const CControlBar& bar)
{
    const DWORD sizing = bar.GetBarStyle() & CBRS_SIZE_DYNAMIC ? WS_THICKFRAME : 0;
    return WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | sizing;
}

} // namespace

RECT CMiniDockFrameWnd::FrameAround(const CControlBar& bar, RECT barRect)
{
    AdjustWindowRectEx(&barRect, StyleFor(bar), FALSE, EX_STYLE);
    return barRect;
}

bool CMiniDockFrameWnd::Create()
{
    // Creating the window can already send size messages; the flag makes OnSize ignore them while
    // m_dockBar has no window yet.
    const ScopedValue fitting{m_bFitting, true};
    return CreateEx(EX_STYLE, nullptr, "", StyleFor(*m_pBar), {}, *m_pBar->GetDockSite()) &&
           m_dockBar.Create(m_hWnd, IDW_DOCKBAR_FLOAT);
}

void CMiniDockFrameWnd::Forget(const CControlBar& bar)
{
    if (m_pBar != &bar)
        return;
    m_pBar = nullptr;
    ShowWindow(m_hWnd, SW_HIDE);
}

void CMiniDockFrameWnd::RecalcLayout()
{
    // While the user drags an edge the fit is put off; OnExitSizeMove makes up for it.
    if (m_bFitting || m_bSizing || !m_pBar)
        return;
    const ScopedValue fitting{m_bFitting, true};
    const CFrameWnd& owner = *m_pBar->GetDockSite();
    if (!m_pBar->IsFloating() || !m_pBar->IsVisible() || !owner.IsShown()) {
        ShowWindow(m_hWnd, SW_HIDE);
        return;
    }
    const RECT inside = RectAt({}, m_pBar->CalcFixedLayout(m_pBar->GetBarStyle() & CBRS_ORIENT_HORZ));
    // The rectangle grows outwards from 0,0, so its left and top turn negative; only its width and
    // height are used below.
    const RECT frame = FrameAround(*m_pBar, inside);
    if (Text() != m_pBar->Text())
        SetWindowTextA(m_hWnd, m_pBar->Text().c_str());
    MoveWindowTo(m_dockBar, inside);
    PlaceBar(*m_pBar, inside);
    // The frame keeps its place and takes no activation. With a minimized owner it is sized but
    // not shown.
    SetWindowPos(m_hWnd, nullptr, 0, 0, Width(frame), Height(frame),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | (IsIconic(owner) ? 0 : SWP_SHOWWINDOW));
}

// A window manager that draws the caption itself sizes the frame without a size-move loop.
void CMiniDockFrameWnd::OnSize(UINT type, int cx, int cy)
{
    // m_bSizing is not tested here, so the bar follows each size reported during a drag.
    if (m_bFitting || type != SIZE_RESTORED || !m_pBar || !m_pBar->IsFloating() ||
        !(m_pBar->GetBarStyle() & CBRS_SIZE_DYNAMIC))
        return;
    MoveWindowTo(m_dockBar, ClientRect());
    m_pBar->OnFloatingResize({cx, cy});
    m_pBar->GetDockSite()->DelayRecalcLayout();
}

void CMiniDockFrameWnd::OnEnterSizeMove()
{
    m_bSizing = true;
    m_pBar->OnFloatingSizeMove(true);
}

void CMiniDockFrameWnd::OnExitSizeMove()
{
    // The flag must fall first, or RecalcLayout would return without fitting the frame.
    m_bSizing = false;
    m_pBar->OnFloatingSizeMove(false);
    RecalcLayout();
}

void CMiniDockFrameWnd::OnClose()
{
    m_pBar->GetDockSite()->ShowControlBar(m_pBar, false, false);
}

void CMiniDockFrameWnd::OnNcLButtonDown(UINT hitTest, POINT screenPoint)
{
    if (hitTest != HTCAPTION)
        return CWnd::OnNcLButtonDown(hitTest, screenPoint);
    // DragControlBar is given client coordinates of the bar, as CToolBar::OnLButtonDown does, but
    // caption messages carry screen coordinates.
    ScreenToClient(*m_pBar, &screenPoint);
    m_pBar->DragControlBar(0, screenPoint);
}

void CMiniDockFrameWnd::OnNcLButtonDblClk(UINT hitTest, POINT screenPoint)
{
    const UINT side = DockBarIdOf(m_pBar->GetDockStyle());
    if (hitTest != HTCAPTION || !side)
        return CWnd::OnNcLButtonDblClk(hitTest, screenPoint);
    m_pBar->GetDockSite()->DockControlBar(m_pBar, side);
    m_pBar->GetDockSite()->RecalcLayout();
    m_pBar->OnDocked();
}

// The keyboard stays with the editor; a control that wants it takes the focus itself.
LRESULT CMiniDockFrameWnd::OnMouseActivate(WPARAM, LPARAM)
{
    return MA_NOACTIVATE;
}

const MessageMap& CMiniDockFrameWnd::GetMessageMap() const
{
    static const MessageMap map{CWnd::GetMessageMap(),
                                {on::Message(WM_MOUSEACTIVATE, &CMiniDockFrameWnd::OnMouseActivate)}};
    return map;
}
