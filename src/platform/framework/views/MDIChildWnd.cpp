/*
 * Ties an MDI child window to its view: the view is created, sized and focused along with the
 * frame, and the main frame is told which view is active. Create has to come before the other
 * calls, since it stores the pointers that the handlers use.
 */
#include "platform/framework/views/MDIChildWnd.h"

#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/views/DocTemplate.h"

bool CMDIChildWnd::Create(CMDIFrameWnd& mainFrame, const CMultiDocTemplate& docTemplate, CView& view, const char* title)
{
    // Stored before CreateEx, because WM_CREATE and other messages arrive while that call is
    // running.
    m_pMainFrame = &mainFrame;
    m_pTemplate = &docTemplate;
    m_pView = &view;
    // WS_VISIBLE is left out, so an activation during creation finds the frame hidden and
    // OnMDIActivate ignores it.
    constexpr DWORD style = WS_CHILD | WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    if (!CreateEx(WS_EX_MDICHILD, nullptr, title, style, {CW_USEDEFAULT, 0, 0, 0}, mainFrame.m_hWndMDIClient))
        return false;

    const HICON own = LoadIconA(ResourceModule(), MAKEINTRESOURCEA(docTemplate.ResourceId()));
    // A template without an icon of its own shows the main window's class icon.
    const auto icon =
        own ? reinterpret_cast<LPARAM>(own) : static_cast<LPARAM>(GetClassLongPtrA(mainFrame, GCLP_HICON));
    Send(WM_SETICON, ICON_SMALL, icon);
    return true;
}

void CMDIChildWnd::ActivateFrame(bool maximized)
{
    ShowWindow(m_hWnd, maximized ? SW_SHOWMAXIMIZED : SW_SHOW);
    m_pMainFrame->SetActiveView(m_pView);
}

bool CMDIChildWnd::DestroyWindow()
{
    if (!HasWindow())
        return false;
    // An MDI child is closed through its client window, which keeps track of the children and the
    // active one.
    SendMessageA(m_pMainFrame->m_hWndMDIClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
    return true;
}

LRESULT CMDIChildWnd::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefMDIChildProcA(m_hWnd, message, wParam, lParam);
}

int CMDIChildWnd::OnCreate(CREATESTRUCT& create)
{
    constexpr DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    // A result of -1 makes CreateEx fail, so a view that cannot be created also makes Create
    // return false.
    return CWnd::OnCreate(create) != -1 && m_pView->Create(style, ClientRect(), m_hWnd) ? 0 : -1;
}

void CMDIChildWnd::OnDestroy()
{
    // Closing a frame whose view is not the active one leaves the active view and the menu alone.
    if (m_pMainFrame->GetActiveView() == m_pView) {
        m_pMainFrame->SetActiveView(nullptr, false);
        m_pMainFrame->MDISetMenu(nullptr);
    }
    CWnd::OnDestroy();
}

void CMDIChildWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    // A size message can come before the view has its window, and a minimised frame has no useful
    // client area.
    if (type != SIZE_MINIMIZED && m_pView->HasWindow())
        MoveWindowTo(*m_pView, ClientRect());
}

void CMDIChildWnd::OnSetFocus(HWND previous)
{
    CWnd::OnSetFocus(previous);
    // The base handler may have moved the focus elsewhere, so it is passed on only if the frame
    // still has it.
    if (m_pView->HasWindow() && GetFocus() == m_hWnd)
        SetFocus(*m_pView);
}

LRESULT CMDIChildWnd::OnMDIActivate(WPARAM, LPARAM activated)
{
    // A frame that is still being made, or was put away, must not pull its view to the front.
    const bool shown = GetWindowLongA(m_hWnd, GWL_STYLE) & WS_VISIBLE;
    // Both the frame losing activation and the one gaining it get this message; lParam names the
    // one gaining it.
    if (reinterpret_cast<HWND>(activated) == m_hWnd && shown)
        m_pMainFrame->SetActiveView(m_pView);
    return 0;
}

const MessageMap& CMDIChildWnd::GetMessageMap() const
{
    static const MessageMap map{CWnd::GetMessageMap(), {on::Message(WM_MDIACTIVATE, &CMDIChildWnd::OnMDIActivate)}};
    return map;
}
