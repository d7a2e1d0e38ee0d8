#include "playout/channels/Monitors.h"

#include "job/events/RollEvent.h"
#include "platform/controls/KTButton.h"
#include "platform/framework/WindowTools.h"
#include "playout/channels/ProgramChannelBar.h"
#include "playout/run/RunPanel.h"
#include "playout/strip/JobList.h"
#include "playout/take/Take.h"
#include "shared/Frame.h"

void ShowOnMonitor(HWND monitor, const CRollEvent& event)
{
    if (!monitor)
        return;
    if (event.m_hThumbnail) {
        SetCtlBitmap(monitor, event.m_hThumbnail.get());
    }
    else if (!event.m_hImage.empty()) {
        UniqueBitmap picture = CJobList::MakeTileBitmap(event.m_hImage, RectAt({}, MONITOR_SIZE));
        SetCtlBitmap(monitor, picture.release(), CTL_ALL_STATES | CTL_TAKE_OVER);
    }
    else if (event.m_nKind == EVENT_SWITCHER) {
        SetCtlBitmap(monitor, nullptr);
    }
    UpdateWindow(monitor);
}

void ShowOrClearMonitor(HWND monitor, const CRollEvent& event)
{
    if (!monitor || event.m_hThumbnail || !event.m_hImage.empty())
        return ShowOnMonitor(monitor, event);
    SetCtlBitmap(monitor, nullptr);
    UpdateWindow(monitor);
}

void ShowOnProgramMonitors(const CRollEvent& event)
{
    const int channels = event.Value(FIELD_CHANNELS);
    CProgramChannelBar& bar = bars::ProgramChannels();
    for (int channel = 0; channel < CProgramChannelBar::MAX_CHANNELS; ++channel) {
        if ((channels ? channels : 1) & 1 << channel)
            ShowOnMonitor(bar.Monitor(channel), event);
    }
    bar.FollowTake(static_cast<unsigned>(channels));
}

void ShowEventPicture(const CRollEvent& event, int mode)
{
    const CRunPanel* panel = EnabledRunPanel();
    if (panel && panel->m_run.liveUpdate && mode >= TAKE_MODE_PREVIEW && mode <= TAKE_MODE_RUNJOB)
        ShowOnMonitor(panel->Item(IDC_RUN_MONITOR), event);
    const CProgramChannelBar& bar = bars::ProgramChannels();
    if (bar.IsPreviewing())
        ShowOnMonitor(bar.Monitor(0), event);
}
