// The frame's caption, focus, activation and placement.
#include "app/frame/MainFrame.h"

#include "app/TessalyApp.h"
#include "app/dialogs/SplashWnd.h"
#include "editors/bars/PaletteBars.h"
#include "editors/cg/CGHostDlg.h"
#include "job/JobState.h"
#include "job/files/JobPaths.h"
#include "platform/board/Zrp.h"
#include "platform/framework/WindowTools.h"
#include "playout/run/RunPanel.h"
#include "playout/sequencer/list/RollView.h"
#include "playout/take/Take.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/Configuration.h"
#include "shared/bars/EditorBar.h"

namespace {

constexpr UINT SYSTEM_COMMAND_MASK = 0xFFF0;

} // namespace

void CMainFrame::UpdateTitle()
{
    const std::string product = GetProductTitle();
    g_szCaption = product + " - ";
    const std::string job = IsUntitledJobPath(g_szJobPath) ? UNTITLED_JOB_TITLE : g_szJobPath;
    const std::string title = IsHostMode() ? product + ' ' : g_szCaption + job;
    // A maximised child adds its own title to the caption.
    if (title == m_szTitle && Text().starts_with(title))
        return;
    m_szTitle = title;
    SetWindowText(m_hWnd, title.c_str());
}

LRESULT CMainFrame::OnSetText(WPARAM, LPARAM text)
{
    const auto* const title = reinterpret_cast<const char*>(text);
    return title && *title != '\0' && *title != ' ' ? Default() : 0;
}

void CMainFrame::FocusEditor()
{
    if (g_nWorkspace == WORKSPACE_STORE || !IsShown())
        return;
    const auto& editor = g_apEditorBar[WORKSPACE_CG];
    SetFocus(g_nWorkspace == WORKSPACE_CG && editor ? editor->m_hWndEditor : m_hWnd);
}

void CMainFrame::ShowFrame(bool show)
{
    if (!show) {
        ShowWindow(m_hWnd, SW_HIDE);
        return;
    }
    if (m_pCGHostDlg)
        m_pCGHostDlg->StartEditor();
    ShowWindow(m_hWnd, SW_SHOWNORMAL);
    SetForegroundWindow(m_hWnd);
    StartTimer();
}

void CMainFrame::ShowSplash()
{
    if (IsHostMode() && g_theApp.m_bNoSplash)
        return;
    CSplashWnd::EnableSplashScreen(g_bRecovered, true);
    CSplashWnd::ShowSplashScreen(this);
}

void CMainFrame::OnActivateApp(bool active, DWORD thread)
{
    const bool sharesBoard = (g_dwOemFlags & OEM_FLAG_KEEP_BOARD) == 0;
    if (m_bDestroying) {
        // The editors and the board may be gone.
    }
    else if (!active) {
        if (!m_bClosing)
            SendToAllEditors(WM_COMMAND, ID_APP_DEACTIVATED, 0);
        if (sharesBoard) {
            SetupEvent(nullptr, TAKE_MODE_PLAIN);
            ZRP(ZRP_CLOSE, 0, 0);
        }
    }
    else if (sharesBoard ? g_apEditorBar[WORKSPACE_CG] != nullptr : g_nOemState == OEM_HARVEL) {
        if (sharesBoard)
            SetupEvent(nullptr, TAKE_MODE_PLAIN);
        ZRP(ZRP_OPEN, 0, 0);
    }
    CMDIFrameWnd::OnActivateApp(active, thread);
}

// After a dialog or another program, typing goes on where it was.
void CMainFrame::OnActivate(UINT state, HWND, bool minimized)
{
    if (state == WA_INACTIVE) {
        m_hwndLastFocus = GetFocus();
    }
    else if (!minimized && !m_bClosing) {
        if (IsChild(m_hWnd, m_hwndLastFocus) && IsWindowVisible(m_hwndLastFocus))
            SetFocus(m_hwndLastFocus);
        else
            FocusEditor();
    }
}

void CMainFrame::OnSize(UINT type, int cx, int cy)
{
    if (m_bPlacementReady)
        g_bOemShowMaximized = type == SIZE_MAXIMIZED || type == SIZE_MINIMIZED;
    CMDIFrameWnd::OnSize(type, cx, cy);
    RememberPlacement();
}

void CMainFrame::OnMove(int x, int y)
{
    CMDIFrameWnd::OnMove(x, y);
    RememberPlacement();
}

void CMainFrame::RememberPlacement()
{
    if (!m_bPlacementReady || IsZoomed(m_hWnd) || IsIconic(m_hWnd))
        return;
    const RECT place = WindowRect();
    g_display.x = place.left;
    g_display.y = place.top;
    g_display.width = Width(place);
    g_display.height = Height(place);
}

void CMainFrame::OnExitSizeMove()
{
    if (m_wndScrapBookBar->IsDocked())
        DockBarBelow(*m_wndScrapBookBar, nullptr, -1);
}

void CMainFrame::OnChar(UINT character, UINT, UINT)
{
    // In the other workspaces the page is out of sight, and must not be typed into.
    if (m_pCGHostDlg && g_nWorkspace == WORKSPACE_CG)
        m_pCGHostDlg->Send(WM_CHAR, character, GetCurrentMessage().lParam);
}

void CMainFrame::OnSysCommand(UINT command, LPARAM lParam)
{
    if ((command & SYSTEM_COMMAND_MASK) != SC_MINIMIZE || !m_bMinimizeLocked)
        CMDIFrameWnd::OnSysCommand(command, lParam);
}

LRESULT CMainFrame::OnHelpInfo(WPARAM, LPARAM)
{
    g_theApp.WinHelp(0, HELP_CONTEXT);
    return TRUE;
}

bool CMainFrame::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYUP && g_nWorkspace == WORKSPACE_SEQUENCER) {
        // In the attribute pages Tab moves between the fields.
        if (message->wParam == VK_TAB && m_pRollList && GetFocus() == m_hWnd)
            SetFocus(*m_pRollList);
        m_dlgRunPanel->Send(WM_KEYUP, message->wParam, message->lParam);
    }
    return CMDIFrameWnd::PreTranslateMessage(message);
}
