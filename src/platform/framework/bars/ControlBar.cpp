#include "platform/framework/bars/ControlBar.h"

#include "platform/framework/FrameWnd.h"
#include "platform/framework/bars/DockBar.h"
#include "platform/framework/bars/DockContext.h"

CControlBar::~CControlBar()
{
    LeaveFrame();
}

void CControlBar::InitBar(CFrameWnd& frame, DWORD style, UINT id)
{
    m_pDockSite = &frame;
    m_dwStyle = style;
    m_nId = id;
    SetWindowLongA(m_hWnd, GWL_ID, static_cast<LONG>(id));
    SetWindowLongA(m_hWnd, GWL_STYLE, GetWindowLongA(m_hWnd, GWL_STYLE) | WS_CLIPSIBLINGS);
    frame.AddControlBar(*this);
}

void CControlBar::LeaveFrame()
{
    if (m_pDockBar)
        m_pDockBar->Remove(*this);
    if (m_pDockSite)
        std::exchange(m_pDockSite, nullptr)->RemoveControlBar(*this);
}

void CControlBar::PostNcDestroy()
{
    LeaveFrame();
}

bool CControlBar::IsFloating() const
{
    return m_pDockBar && m_pDockBar->GetId() == IDW_DOCKBAR_FLOAT;
}

int CControlBar::AvailableLength() const
{
    return IsDocked() ? m_pDockBar->Length() : 0;
}

void CControlBar::OnFloatingResize(SIZE) {}

void CControlBar::OnFloatingSizeMove(bool) {}

void CControlBar::AdjustDropRect(RECT&, const CDockBar&) const {}

void CControlBar::DragControlBar(UINT, POINT point)
{
    if (!m_pDockBar)
        return;
    ClientToScreen(m_hWnd, &point);
    framework::CDockContext{*this, point}.Track();
}

void CControlBar::OnLButtonDown(UINT flags, POINT point)
{
    DragControlBar(flags, point);
}

bool CControlBar::PreTranslateMessage(MSG* message)
{
    return m_pDockSite && PreTranslateAfterFrame(message, *m_pDockSite);
}

bool CControlBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!CWnd::OnCommand(wParam, lParam) && m_pDockSite)
        m_pDockSite->Send(WM_COMMAND, wParam, lParam);
    return true;
}
