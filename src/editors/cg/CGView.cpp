#include "editors/cg/CGView.h"

#include "editors/cg/CGEditorProc.h"
#include "editors/cg/CGHostDlg.h"
#include "platform/framework/WindowTools.h"
#include "shared/AppState.h"
#include "shared/Frame.h"
#include "shared/bars/EditorBar.h"

CGView::~CGView()
{
    if (g_pCGView == this)
        g_pCGView = nullptr;
}

void CGView::OnInitialUpdate()
{
    g_pCGView = this;
    auto& host = frame::CGHostDialog();
    host = std::make_unique<CGHostDlg>(m_hWnd);
    if (!host->Create())
        return;
    MoveWindowTo(*host, ClientRect(), false);
    ShowWindow(*host, SW_SHOW);
}

void CGView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    if (!activate) {
        m_bActivating = false;
        CView::OnActivateView(activate, activated, deactivated);
        return;
    }
    if (!g_apEditorBar[WORKSPACE_CG] || m_bActivating)
        return;
    m_bActivating = true;
    if (g_nWorkspace != WORKSPACE_CG)
        frame::SwitchWorkspace(WORKSPACE_CG);
    BringWindowToTop(GetParent(m_hWnd));
    CView::OnActivateView(activate, activated, deactivated);
    frame::SetActiveView(this, false);
    frame::FocusEditor();
}

void CGView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    const auto& host = frame::CGHostDialog();
    if (host && m_bOutsideSizeMove && (type == SIZE_RESTORED || type == SIZE_MAXIMIZED))
        MoveWindowTo(*host, {0, 0, cx, cy});
}

void CGView::OnDraw(HDC dc)
{
    const RECT client = ClientRect();
    FillRect(dc, &client, GetSysColorBrush(COLOR_APPWORKSPACE));
}

void CGView::OnSetFocus(HWND previous)
{
    if (IsShown())
        frame::FocusEditor();
    CView::OnSetFocus(previous);
}

void CGView::OnChar(UINT character, UINT, UINT)
{
    if (const auto& host = frame::CGHostDialog())
        host->Send(WM_CHAR, character, GetCurrentMessage().lParam);
}

bool CGView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CGEditorProc(m_hWnd, WM_COMMAND, wParam, lParam);
    return CView::OnCommand(wParam, lParam);
}
