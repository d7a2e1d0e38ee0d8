#include "app/children/WorkspaceFrame.h"

#include "app/TessalyApp.h"
#include "app/children/FramePlacement.h"
#include "editors/cg/CGView.h"
#include "editors/grab/FrameView.h"
#include "platform/framework/WindowTools.h"
#include "shared/AppState.h"
#include "shared/Frame.h"
#include "shared/bars/EditorBar.h"

bool g_bNotInSizeMove = true;

namespace {

constexpr UINT SYSTEM_COMMAND_MASK = 0xFFF0;

WorkspaceMode HomeWorkspace()
{
    return g_chEdition == 'C' ? WORKSPACE_STORE : WORKSPACE_CG;
}

/// What a child frame's caption and borders add to its client area.
SIZE ChromeSize()
{
    RECT chrome{};
    AdjustWindowRectEx(&chrome, WS_CHILD | WS_OVERLAPPEDWINDOW, FALSE, WS_EX_WINDOWEDGE);
    return {Width(chrome), Height(chrome)};
}

void RemoveCloseItem(HMENU systemMenu)
{
    DeleteMenu(systemMenu, SC_CLOSE, MF_BYCOMMAND);
    for (int position = 0; position < GetMenuItemCount(systemMenu); ++position) {
        if (GetMenuState(systemMenu, position, MF_BYPOSITION) & MF_SEPARATOR) {
            DeleteMenu(systemMenu, position, MF_BYPOSITION);
            return;
        }
    }
}

} // namespace

bool CWorkspaceFrame::IsHomeWorkspace() const
{
    return m_nWorkspace == HomeWorkspace();
}

bool CWorkspaceFrame::IsRestored() const
{
    return !IsZoomed(m_hWnd) && !IsIconic(m_hWnd);
}

bool CWorkspaceFrame::OpensMaximized() const
{
    return g_nLayoutViewSysCmd == SC_MAXIMIZE;
}

RECT CWorkspaceFrame::DefaultPlacement(const RECT& freeArea) const
{
    return freeArea;
}

void CWorkspaceFrame::AdjustClientSize(SIZE&) const {}

bool CWorkspaceFrame::PreCreateWindow(CREATESTRUCT& create)
{
    if (m_nWorkspace == WORKSPACE_CG)
        LoadMaximizedState();
    frame::RecalcLayout();
    const RECT freeArea = frame::FreeClientRect();
    m_rcPlacement = LoadFramePlacement(m_viewKey, freeArea).value_or(DefaultPlacement(freeArea));
    create.x = m_rcPlacement.left;
    create.y = m_rcPlacement.top;
    create.cx = Width(m_rcPlacement);
    create.cy = Height(m_rcPlacement);
    return true;
}

int CWorkspaceFrame::OnCreate(CREATESTRUCT& create)
{
    if (IsHomeWorkspace())
        RemoveCloseItem(GetSystemMenu(m_hWnd, FALSE));
    return CMDIChildWnd::OnCreate(create);
}

// Only now does the view hold what the size has to suit.
void CWorkspaceFrame::ActivateFrame(bool maximized)
{
    MoveWindowTo(m_hWnd, m_rcPlacement);
    CMDIChildWnd::ActivateFrame(maximized);
}

void CWorkspaceFrame::OnDestroy()
{
    const bool editorStarted = g_apEditorBar[m_nWorkspace] != nullptr;
    g_apEditorBar[m_nWorkspace].reset();
    if (editorStarted)
        EndEditor();
    CMDIChildWnd::OnDestroy();
}

void CWorkspaceFrame::OnClose()
{
    if (m_nWorkspace == WORKSPACE_CG && IsHomeWorkspace())
        return;
    // A maximised frame hands its state to the next one, and must still show for that.
    if (!IsZoomed(m_hWnd))
        ShowWindow(m_hWnd, SW_HIDE);
    g_theApp.SwitchWorkspace(m_nWorkspace == WORKSPACE_CG ? WORKSPACE_STORE : WORKSPACE_CG);
    ShowWindow(m_hWnd, SW_HIDE);
}

void CWorkspaceFrame::OnWindowPosChanging(WINDOWPOS& position)
{
    CMDIChildWnd::OnWindowPosChanging(position);
    if ((position.flags & SWP_NOSIZE) || !IsRestored())
        return;
    const SIZE chrome = ChromeSize();
    SIZE client{position.cx - chrome.cx, position.cy - chrome.cy};
    if (client.cx <= 0 || client.cy <= 0)
        return;
    AdjustClientSize(client);
    position.cx = client.cx + chrome.cx;
    position.cy = client.cy + chrome.cy;
}

void CWorkspaceFrame::RememberPlacement()
{
    const RECT placement = RectInParent(m_hWnd);
    if (!IsShown() || !IsRestored() || !GetActiveView()->m_bOutsideSizeMove || EqualRect(&placement, &m_rcPlacement))
        return;
    m_rcPlacement = placement;
    SaveFramePlacement(m_viewKey, placement);
}

LRESULT CWorkspaceFrame::OnWindowPosChanged(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    RememberPlacement();
    return result;
}

void CWorkspaceFrame::OnEnterSizeMove()
{
    GetActiveView()->m_bOutsideSizeMove = false;
}

void CWorkspaceFrame::OnExitSizeMove()
{
    GetActiveView()->m_bOutsideSizeMove = true;
    RememberPlacement();
    RefitView(GetActiveView());
}

void CWorkspaceFrame::RefitView(CView* view)
{
    if (!view || !view->IsShown())
        return;
    const RECT client = view->ClientRect();
    view->Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    RedrawWindow(*view, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CWorkspaceFrame::OnSysCommand(UINT command, LPARAM lParam)
{
    const UINT kind = command & SYSTEM_COMMAND_MASK;
    if (kind != SC_MINIMIZE && kind != SC_MAXIMIZE && kind != SC_RESTORE)
        return CMDIChildWnd::OnSysCommand(command, lParam);

    const bool wasMaximized = std::exchange(g_nLayoutViewSysCmd, kind) == SC_MAXIMIZE;
    if (kind != SC_MINIMIZE)
        SaveMaximizedState(m_viewKey);
    CMDIChildWnd::OnSysCommand(command, lParam);
    // These two skip their resizing while another workspace covers them.
    if (wasMaximized && kind != SC_MAXIMIZE) {
        RefitView(g_pCGView);
        RefitView(g_pFrameView);
    }
}

void CWorkspaceFrame::OnNcLButtonDblClk(UINT, POINT)
{
    Post(WM_SYSCOMMAND, SC_MAXIMIZE);
}

const MessageMap& CWorkspaceFrame::GetMessageMap() const
{
    static const MessageMap map{CMDIChildWnd::GetMessageMap(),
                                {on::Message(WM_WINDOWPOSCHANGED, &CWorkspaceFrame::OnWindowPosChanged)}};
    return map;
}
