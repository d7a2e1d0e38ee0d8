// The frame's slow housekeeping, once a second.
#include "app/frame/MainFrame.h"

#include "app/AppState.h"
#include "app/Commands.h"
#include "app/bars/EditorBar.h"
#include "app/host/HostLink.h"
#include "job/JobState.h"
#include "platform/base/Files.h"
#include "playout/take/ClockSource.h"

namespace {

constexpr UINT_PTR FRAME_TIMER = 2;
constexpr UINT TICK_MILLISECONDS = 1000;

} // namespace

void CMainFrame::StartTimer()
{
    m_nTimerID = SetTimer(m_hWnd, FRAME_TIMER, TICK_MILLISECONDS, nullptr) ? FRAME_TIMER : 0;
}

void CMainFrame::StopTimer()
{
    if (m_nTimerID != 0)
        KillTimer(m_hWnd, std::exchange(m_nTimerID, 0));
}

void CMainFrame::OnTimer(UINT_PTR timerId)
{
    if (!g_bOnLine)
        DropClock();
    if (m_bDestroying)
        return;
    if (timerId == m_nTimerID) {
        OnHostLinkTick();
        PollStartFile();
    }
    if (m_nTicks++ % 2 == 0)
        UpdateTitle();
}

void CMainFrame::PollStartFile()
{
    if (IsHostMode() || g_bJobDelivered || g_szStartFile.empty())
        return;
    const bool free = g_apEditorBar[WORKSPACE_CG] && IsWindowEnabled(m_hWnd) && !IsJobBusy();
    if (free && FileExists(g_szStartFile)) {
        g_bJobDelivered = true;
        Send(WM_COMMAND, ID_OPEN_START_FILE);
    }
}

LRESULT CMainFrame::OnCheckHost(WPARAM, LPARAM)
{
    if (!IsShown() && !m_bClosing)
        OnHostLinkTick();
    return 0;
}
