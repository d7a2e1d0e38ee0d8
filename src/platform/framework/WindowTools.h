#pragma once

#include <windows.h>

#include <string>

inline int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

inline int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

inline RECT RectAt(POINT origin, SIZE size)
{
    return {origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
}

/// Whether the key was down when the message being handled was sent, which is what a click or a command means.
inline bool IsKeyHeld(int key)
{
    return GetKeyState(key) < 0;
}

inline bool IsKeyMessage(const MSG& message)
{
    return message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
}

/// These give an empty rectangle for a missing window.
RECT ClientRectOf(HWND window);
RECT WindowRectOf(HWND window);
/// A child's window rectangle in its parent's client coordinates.
RECT RectInParent(HWND window);

void MoveWindowTo(HWND window, const RECT& rect, bool repaint = true);
std::string WindowTextOf(HWND window);
/// Sets the text only where it differs, so that a control that shows the same is not painted again.
/// Tells whether it did.
bool ChangeWindowText(HWND window, const std::string& text);
/// Centres a top-level window over its owner, or the screen, and keeps it inside the work area.
void CenterOverOwner(HWND window);
/// A string-table entry of the program; empty when there is none.
std::string LoadResourceString(UINT id);
/// One line of it, counted from 0.
std::string ResourceStringLine(UINT id, int line);

/// Shows the hourglass while it lives.
class CWaitCursor {
public:
    CWaitCursor() : m_previous(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor() { SetCursor(m_previous); }

private:
    HCURSOR m_previous;
};
