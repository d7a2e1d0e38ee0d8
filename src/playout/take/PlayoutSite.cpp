/*
 * Gives the play-out engine a site and a run state to work with whether or not there are windows.
 * Neither accessor needs a null check: without a site, calls land in NoPlayoutSite, which answers
 * false, null or zero, and without a state handed over, g_ownRunState serves.
 */
#include "playout/take/PlayoutSite.h"

#include "playout/take/RunState.h"

namespace {

// Without windows a take goes out at once, and nothing is shown.
class NoPlayoutSite final : public PlayoutSite {
public:
    bool HasRunPanel() const override { return false; }
    void ShowRunText(RunReadout, const std::string&) override {}
    HWND RunReadoutWindow(RunReadout) const override { return nullptr; }
    void SelectLineOf(const CRollEvent*) override {}
    void SyncSelection() override {}
    bool CheckAbort() override { return false; }
    void FreezeDisplays(bool) override {}
    void ShowOnProgramMonitors(const CRollEvent&) override {}
    void ShowEventPicture(const CRollEvent&, int) override {}
    void ShowTakeResult(const CRollEvent*, bool) override {}
    bool ReturnTitlesToHost() override { return false; }
    bool IsEditorClockRunning() const override { return false; }
    int SystemDelay() const override { return 0; }
    void DispatchWaitingMessages() override {}
};

RunState g_ownRunState;
RunState* g_pRunState = &g_ownRunState;

} // namespace

void SetRunState(RunState* state)
{
    // Nothing is copied on a switch: the engine's own state comes back with the values it last
    // had.
    g_pRunState = state ? state : &g_ownRunState;
}

RunState& CurrentRunState()
{
    return *g_pRunState;
}

PlayoutSite& CurrentPlayoutSite()
{
    static NoPlayoutSite none;
    // The pointer is read on each call, so a site that goes away during a take is replaced from
    // the next call on.
    return g_pPlayoutSite ? *g_pPlayoutSite : none;
}

bool IsRunPanelEnabled()
{
    return CurrentPlayoutSite().HasRunPanel() && CurrentRunState().panelEnabled;
}

void ShowLiveStatus(const char* text)
{
    if (IsRunPanelEnabled() && CurrentRunState().liveUpdate)
        CurrentPlayoutSite().ShowRunText(RunReadout::Status, text);
}
