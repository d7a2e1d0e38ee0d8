/*
 * Short-circuit evaluation keeps a command that FG_Dlg reports as handled from CDockingBar.
 */
#include "editors/grab/FrameGrabBar.h"

#include "platform/grabber/Grabber.h"

bool CFrameGrabBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    return FG_Dlg(m_hWnd, WM_COMMAND, wParam, lParam) || CDockingBar::OnCommand(wParam, lParam);
}
