#include "platform/framework/MDIFrameWnd.h"

#include "platform/framework/WinApp.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/views/DocTemplate.h"

namespace {

/// The buttons that a maximised child adds to the menu bar send their system commands as WM_COMMAND.
bool IsChildSystemCommand(UINT message, WPARAM wParam)
{
    return message == WM_COMMAND && LOWORD(wParam) >= SC_SIZE && LOWORD(wParam) <= SC_RESTORE;
}

} // namespace

CMDIFrameWnd::~CMDIFrameWnd()
{
    if (CurrentApp() && CurrentApp()->m_pMainWnd == this)
        CurrentApp()->m_pMainWnd = nullptr;
}

bool CMDIFrameWnd::LoadFrame(UINT resourceId, DWORD style)
{
    if (CurrentApp())
        CurrentApp()->m_pMainWnd = this;
    return CFrameWnd::LoadFrame(resourceId, style);
}

bool CMDIFrameWnd::OnCreateClient(CREATESTRUCT&)
{
    m_hMenuDefault = GetMenu(m_hWnd);
    CLIENTCREATESTRUCT client{nullptr, IDW_FIRST_MDI_CHILD};
    constexpr DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | MDIS_ALLCHILDSTYLES;
    m_hWndMDIClient = CreateWindowExA(0, "MDICLIENT", nullptr, style, 0, 0, 0, 0, m_hWnd,
                                      reinterpret_cast<HMENU>(IDW_PANE), ResourceModule(), &client);
    return m_hWndMDIClient != nullptr;
}

// The system destroys the menu that a window shows, and a template's menu is not its to destroy.
void CMDIFrameWnd::OnDestroy()
{
    MDISetMenu(nullptr);
    CFrameWnd::OnDestroy();
}

void CMDIFrameWnd::SetActiveView(CView* view, bool notify)
{
    CMDIChildWnd* const child = view ? view->GetParentFrame() : nullptr;
    // The child's activation comes back here.
    if (notify && child && child != MDIGetActive())
        SendMessageA(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child->m_hWnd), 0);
    if (child)
        MDISetMenu(child->GetDocTemplate()->Menu());
    CFrameWnd::SetActiveView(view, notify);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const
{
    const auto active = reinterpret_cast<HWND>(SendMessageA(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
    return dynamic_cast<CMDIChildWnd*>(FromHandle(active));
}

void CMDIFrameWnd::MDISetMenu(HMENU menu)
{
    const HMENU shown = menu ? menu : m_hMenuDefault;
    if (shown == GetMenu(m_hWnd))
        return;
    SendMessageA(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(shown), 0);
    DrawMenuBar(m_hWnd);
}

bool CMDIFrameWnd::PreTranslateMessage(MSG* message)
{
    if (!IsKeyMessage(*message))
        return false;
    const CMDIChildWnd* const child = MDIGetActive();
    const HACCEL accelerators = child ? child->GetDocTemplate()->Accelerators() : nullptr;
    return (accelerators && TranslateAcceleratorA(m_hWnd, accelerators, message)) ||
           CFrameWnd::PreTranslateMessage(message) || TranslateMDISysAccel(m_hWndMDIClient, message);
}

LRESULT CMDIFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsChildSystemCommand(message, wParam))
        return DefaultProc(message, wParam, lParam);
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

LRESULT CMDIFrameWnd::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefFrameProcA(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

void CMDIFrameWnd::OnArrangeWindows(UINT id)
{
    if (id == ID_WINDOW_ARRANGE)
        SendMessageA(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0);
    else if (id == ID_WINDOW_CASCADE)
        SendMessageA(m_hWndMDIClient, WM_MDICASCADE, 0, 0);
    else
        SendMessageA(m_hWndMDIClient, WM_MDITILE, id == ID_WINDOW_TILE_HORZ ? MDITILE_HORIZONTAL : MDITILE_VERTICAL, 0);
}

const MessageMap& CMDIFrameWnd::GetMessageMap() const
{
    static const MessageMap map{
        CFrameWnd::GetMessageMap(),
        {on::CommandRange(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnArrangeWindows)}};
    return map;
}
