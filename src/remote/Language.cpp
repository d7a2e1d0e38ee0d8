#include "remote/Language.h"

#include "editors/cg/CGEditorProc.h"
#include "job/list/Numbering.h"
#include "platform/base/Text.h"
#include "platform/cgeditor/CGCommands.h"
#include "playout/run/RunPanel.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/shotbox/ShotBoxBar.h"
#include "playout/strip/JobList.h"
#include "shared/Commands.h"
#include "shared/Frame.h"

#include <algorithm>

std::optional<int> NumberArgument(std::string_view argument)
{
    if (argument.empty() || argument.front() < '0' || argument.front() > '9')
        return std::nullopt;
    return LeadingInt(argument);
}

void SendFrameCommand(UINT command)
{
    frame::Send(WM_COMMAND, command);
}

void PostFrameCommand(UINT command)
{
    frame::Post(WM_COMMAND, command);
}

HWND BarWindow(UINT barId)
{
    const CControlBar* bar = bars::Find(barId);
    return bar ? bar->m_hWnd : nullptr;
}

HWND RunPanelWindow()
{
    return g_pRunPanel ? g_pRunPanel->m_hWnd : nullptr;
}

bool EnterShotNumber(const std::string& text)
{
    return bars::ShotBox().EnterNumber(text);
}

void GoToItem(int position)
{
    SendCGCommand(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
    // The place just past the last item is where a new page goes.
    bars::JobList().SelectItem(std::clamp(position, 1, CountStripPositions() + 1));
    if (GetCurrentEvent()) {
        SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    }
    else {
        SendCGCommand(CGCMD_REFRESH, CGREFRESH_STRUCTURE);
        SendCGCommand(CGCMD_UPDATE, CGUPDATE_ALWAYS);
    }
    ShowStripItemInList();
}
