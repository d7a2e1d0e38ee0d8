// The windows as the play-out engine sees them: the run panel, the job strip, the event list, the channel bar, the
// host link and the frame.
#include "playout/channels/Monitors.h"
#include "playout/channels/ProgramChannelBar.h"
#include "playout/run/RunPanel.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/sequencer/editor/EventEditDlg.h"
#include "playout/sequencer/list/EventListPanel.h"
#include "playout/strip/JobList.h"
#include "playout/take/PlayoutSite.h"
#include "shared/AppState.h"
#include "shared/Frame.h"
#include "shared/HostLink.h"
#include "shared/WindowUtilities.h"

#include <vector>

namespace {

// A value outside the list falls in with Status, so some control's id comes back whatever is
// passed in.
int ReadoutId(RunReadout readout)
{
    switch (readout) {
    case RunReadout::TimeCode:
        return IDC_RUN_TIME_CODE;
    case RunReadout::Elapsed:
        return IDC_RUN_ELAPSED;
    case RunReadout::TimeLeft:
        return IDC_RUN_TIME_LEFT;
    case RunReadout::Status:
    default:
        return IDC_RUN_STATUS;
    }
}

CJobList& Strip()
{
    return bars::JobList();
}

// The run page can come and go while the site stays, so g_pRunPanel is looked at afresh on each
// call that needs it. Without a panel, texts and selections are dropped, the read-out window is
// null and CheckAbort reports no stop.
class EngineSite final : public PlayoutSite {
public:
    // The static object below registers itself here. Copies are barred, since a copy's destructor
    // would clear the pointer while the original still lives.
    EngineSite() { g_pPlayoutSite = this; }
    ~EngineSite() { g_pPlayoutSite = nullptr; }
    EngineSite(const EngineSite&) = delete;
    EngineSite& operator=(const EngineSite&) = delete;

    bool HasRunPanel() const override { return g_pRunPanel != nullptr; }

    void ShowRunText(RunReadout readout, const std::string& text) override
    {
        if (g_pRunPanel)
            g_pRunPanel->ShowText(ReadoutId(readout), text);
    }

    HWND RunReadoutWindow(RunReadout readout) const override
    {
        return g_pRunPanel ? g_pRunPanel->Item(ReadoutId(readout)) : nullptr;
    }

    void SelectLineOf(const CRollEvent* event) override
    {
        if (g_pRunPanel)
            g_pRunPanel->SelectLineOf(event);
    }

    void SyncSelection() override
    {
        if (g_pRunPanel)
            g_pRunPanel->SyncSelection();
    }

    bool CheckAbort() override { return g_pRunPanel && g_pRunPanel->CheckAbort(); }

    void FreezeDisplays(bool frozen) override
    {
        if (frozen)
            Freeze();
        else
            Thaw();
    }

    // The :: picks the free function; without it the member would call itself.
    void ShowOnProgramMonitors(const CRollEvent& event) override { ::ShowOnProgramMonitors(event); }
    void ShowEventPicture(const CRollEvent& event, int mode) override { ::ShowEventPicture(event, mode); }

    void ShowTakeResult(const CRollEvent* lastEvent, bool fromHeader) override
    {
        Strip().RefreshTiles();
        if (fromHeader)
            return;
        CProgramChannelBar& bar = bars::ProgramChannels();
        // An open event list is brought to the strip's item. Without one, the last event goes to
        // the monitor of the bar's current channel, and a null event leaves monitor and bar as
        // they are.
        if (g_pEventListPanel) {
            ShowStripItemInList();
        }
        else if (lastEvent) {
            ShowOrClearMonitor(bar.Monitor(bar.m_nChannel), *lastEvent);
            bar.FollowTake(static_cast<unsigned>(bar.m_nChannelMask));
        }
    }

    bool ReturnTitlesToHost() override
    {
        // False tells the caller that there is no host and that nothing was returned.
        if (!IsHostMode())
            return false;
        ::ReturnTitlesToHost(g_nOemState == OEM_BRONTEL ? TitleScope::Changed : TitleScope::Current);
        return true;
    }

    bool IsEditorClockRunning() const override { return g_pSeqEventEdit && g_pSeqEventEdit->m_bLiveClock; }
    int SystemDelay() const override { return g_nSystemDelay; }
    void DispatchWaitingMessages() override { PumpAllMessages(); }

private:
    // WM_SETREDRAW also shows and hides, so only what is on show is touched. A take inside another's wait freezes
    // what is still on show, and gives back only that.
    void Freeze()
    {
        // Every call adds an entry, even an empty one, so that each Thaw undoes its own Freeze. An
        // inner Freeze finds WS_VISIBLE already gone from both windows and records none, and its
        // Thaw leaves them frozen for the outer one.
        std::vector<HWND>& windows = m_frozen.emplace_back();
        for (const HWND window : {Strip().m_hWnd, g_pEventListPanel ? g_pEventListPanel->m_hWnd : nullptr}) {
            // A null window, as when there is no event list, has style 0 and is passed over.
            if (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) {
                SendMessageA(window, WM_SETREDRAW, FALSE, 0);
                windows.push_back(window);
            }
        }
    }

    void Thaw()
    {
        if (m_frozen.empty())
            return;
        for (const HWND window : m_frozen.back()) {
            SendMessageA(window, WM_SETREDRAW, TRUE, 0);
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        }
        m_frozen.pop_back();
        // Turning redraw on sets WS_VISIBLE again, so a strip that reports itself not visible has
        // to be hidden once more.
        if (!Strip().IsVisible())
            ShowWindow(Strip(), SW_HIDE);
    }

    std::vector<std::vector<HWND>> m_frozen;
} g_engineSite;

} // namespace
