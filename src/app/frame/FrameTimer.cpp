// The frame's slow housekeeping, once a second.
#include "app/frame/MainFrame.h"

#include "job/JobState.h"
#include "platform/base/Files.h"
#include "playout/take/ClockSource.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/HostLink.h"
#include "shared/bars/EditorBar.h"

namespace {

constexpr UINT TICK_MILLISECONDS = 1000;

} // namespace

void CMainFrame::StartTimer()
{
    StopTimer();
    m_nTimerID = ChooseFrameTimerId(
        [this](int id) { return SetTimer(m_hWnd, static_cast<UINT_PTR>(id), TICK_MILLISECONDS, nullptr) != 0; });
}

void CMainFrame::StopTimer()
{
    if (m_nTimerID != NO_FRAME_TIMER)
        KillTimer(m_hWnd, static_cast<UINT_PTR>(std::exchange(m_nTimerID, NO_FRAME_TIMER)));
}

void CMainFrame::OnTimer(UINT_PTR timerId)
{
    if (!g_bOnLine)
        DropClock();
    if (m_bDestroying)
        return;
    if (m_nTimerID > 0 && timerId == static_cast<UINT_PTR>(m_nTimerID)) {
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
