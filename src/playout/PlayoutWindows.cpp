#include "shared/PlayoutWindows.h"

#include "job/events/RollEvent.h"
#include "playout/online/OnlineRender.h"
#include "playout/run/RunPanel.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/sequencer/editor/EventEditDlg.h"
#include "playout/sequencer/list/EventListPanel.h"
#include "playout/shotbox/ShotBoxBar.h"
#include "playout/strip/JobList.h"
#include "shared/Frame.h"

#include <utility>

void playout::RenderOnlineFile(CRollEvent& event)
{
    ::RenderOnlineFile(&event);
}

void playout::UpdateEventDuration(CRollEvent& event, const CTimeCodeField& in, const CTimeCodeField& out,
                                  const CTimeCodeField& duration)
{
    ::UpdateEventDuration(&event, &in, &out, &duration);
}

void playout::RefillRunList()
{
    if (g_pRunPanel && g_pRunPanel->HasWindow())
        g_pRunPanel->FillEventList();
}

void playout::RedrawEventList()
{
    ::RedrawEventList();
}

EventRef playout::TakeLoggedItem()
{
    return std::exchange(g_pSeqEventEdit->m_logged, {});
}

bool playout::HasEventList()
{
    return g_pEventListPanel != nullptr;
}

void playout::DeleteLoggedGroup(int groupNumber)
{
    g_pEventListPanel->DeleteGroup(groupNumber, false);
}

void playout::DeleteLoggedItems(int groupNumber, int fromIndex)
{
    g_pEventListPanel->DeleteSelectedEvents(groupNumber, fromIndex, false);
}

bool playout::IsShotBoxVisible()
{
    return bars::ShotBox().IsVisible();
}

void playout::ShowImageNumber(int number)
{
    bars::ShotBox().ShowImageNumber(number);
}

HWND playout::JobStripWindow()
{
    return bars::JobList();
}
