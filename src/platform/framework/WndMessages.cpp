// Turns common messages into calls of CWnd's virtual functions.
#include "platform/framework/Wnd.h"

#include <windowsx.h>

bool CWnd::CrackWindowMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto word = static_cast<UINT>(wParam);
    switch (message) {
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_CLOSE:
        OnClose();
        break;
    case WM_SIZE:
        OnSize(word, LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_MOVE:
        OnMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        break;
    case WM_WINDOWPOSCHANGING:
        OnWindowPosChanging(*reinterpret_cast<WINDOWPOS*>(lParam));
        break;
    case WM_ENTERSIZEMOVE:
        OnEnterSizeMove();
        break;
    case WM_EXITSIZEMOVE:
        OnExitSizeMove();
        break;
    case WM_SHOWWINDOW:
        OnShowWindow(wParam != 0, static_cast<UINT>(lParam));
        break;
    case WM_PAINT:
        OnPaint();
        break;
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam) != 0);
        break;
    case WM_ACTIVATEAPP:
        OnActivateApp(wParam != 0, static_cast<DWORD>(lParam));
        break;
    case WM_SETFOCUS:
        OnSetFocus(reinterpret_cast<HWND>(wParam));
        break;
    case WM_KILLFOCUS:
        OnKillFocus(reinterpret_cast<HWND>(wParam));
        break;
    case WM_TIMER:
        OnTimer(wParam);
        break;
    case WM_SYSCOMMAND:
        OnSysCommand(word, lParam);
        break;
    case WM_INITMENU:
        OnInitMenu(reinterpret_cast<HMENU>(wParam));
        break;
    case WM_MENUSELECT:
        OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
        break;
    default:
        return false;
    }
    return true;
}

bool CWnd::CrackInputMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto word = static_cast<UINT>(wParam);
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_KEYDOWN:
        OnKeyDown(word, LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_KEYUP:
        OnKeyUp(word, LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_CHAR:
        OnChar(word, LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(word, point);
        break;
    case WM_LBUTTONDOWN:
        OnLButtonDown(word, point);
        break;
    case WM_LBUTTONUP:
        OnLButtonUp(word, point);
        break;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(word, point);
        break;
    case WM_RBUTTONDOWN:
        OnRButtonDown(word, point);
        break;
    case WM_RBUTTONUP:
        OnRButtonUp(word, point);
        break;
    case WM_NCLBUTTONDOWN:
        OnNcLButtonDown(word, point);
        break;
    case WM_NCLBUTTONDBLCLK:
        OnNcLButtonDblClk(word, point);
        break;
    case WM_HSCROLL:
        OnHScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        break;
    case WM_VSCROLL:
        OnVScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        break;
    default:
        return false;
    }
    return true;
}

int CWnd::OnCreate(CREATESTRUCT&)
{
    return static_cast<int>(Default());
}

bool CWnd::OnEraseBkgnd(HDC)
{
    return Default() != 0;
}

// clang-format off
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS&) { Default(); }
void CWnd::OnEnterSizeMove() { Default(); }
void CWnd::OnExitSizeMove() { Default(); }
void CWnd::OnShowWindow(bool, UINT) { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnActivate(UINT, HWND, bool) { Default(); }
void CWnd::OnActivateApp(bool, DWORD) { Default(); }
void CWnd::OnSetFocus(HWND) { Default(); }
void CWnd::OnKillFocus(HWND) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnInitMenu(HMENU) { Default(); }
void CWnd::OnMenuSelect(UINT, UINT, HMENU) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnMouseMove(UINT, POINT) { Default(); }
void CWnd::OnLButtonDown(UINT, POINT) { Default(); }
void CWnd::OnLButtonUp(UINT, POINT) { Default(); }
void CWnd::OnLButtonDblClk(UINT, POINT) { Default(); }
void CWnd::OnRButtonDown(UINT, POINT) { Default(); }
void CWnd::OnRButtonUp(UINT, POINT) { Default(); }
void CWnd::OnNcLButtonDown(UINT, POINT) { Default(); }
void CWnd::OnNcLButtonDblClk(UINT, POINT) { Default(); }
void CWnd::OnHScroll(UINT, UINT, HWND) { Default(); }
void CWnd::OnVScroll(UINT, UINT, HWND) { Default(); }
// clang-format on
