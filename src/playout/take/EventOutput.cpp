/*
 * Builds the parameter record that accompanies a setup or take command to the CG editor.
 * TakeParamsOf fills in the event's own settings, then the EventOutput constructor adds where the
 * title comes from: off-line, prerendered memory, preloaded data or a file, the first that
 * applies. The record points to the event and may point into m_path, so both must outlast the
 * command.
 */
#include "playout/take/EventOutput.h"

#include "job/Environment.h"
#include "job/Sites.h"
#include "job/events/RollEvent.h"
#include "job/files/OnlineFiles.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/cgeditor/LayoutQueries.h"

#include <algorithm>
#include <cmath>

void SendEditorPage(UINT command)
{
    if (g_nWorkspace != WORKSPACE_CG)
        SendTitleCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    SendTitleCommand(command);
}

CGTAKEPARAMS TakeParamsOf(CRollEvent& event)
{
    CGTAKEPARAMS params;
    params.pEvent = &event;
    params.nTransitionClass = ClassOfTransition(event.Value(FIELD_TRANSITION));
    const int pattern = event.Value(FIELD_PATTERN);
    params.nPattern = pattern >= PATTERN_KEYED_CUT ? pattern % PATTERNS_PER_PAGE : pattern;
    params.nSize = event.Value(FIELD_SIZE);
    params.nChannelMask = event.Value(FIELD_CHANNELS);
    if (const CFramesField* length = event.FramesField()) {
        // The value of the mode in use goes out positive, the other negative. With 30 frames and
        // speed 2.0, speed mode gives -30 and 2.0, length mode 30 and -2.0. A negative frame count
        // becomes 0.
        const int sign = length->m_bSpeedMode ? -1 : 1;
        params.nFrames = sign * std::max(length->m_nFrames, 0);
        params.dSpeed = -sign * std::abs(length->m_dSpeed);
    }
    return params;
}

EventOutput::EventOutput(CRollEvent& event) : m_params{TakeParamsOf(event)}
{
    if (!g_bOnLine) {
        m_params.nSource = CGTP_OFFLINE;
    }
    else if (event.m_hPrerendered) {
        m_params.nSource = CGTP_FROM_MEMORY;
        m_params.pSource = event.m_hPrerendered;
    }
    else if (event.m_pPreloaded) {
        m_params.nSource = CGTP_FROM_PRELOAD;
        m_params.pSource = event.m_pPreloaded.View().data();
    }
    else {
        ChooseFile(event);
    }
}

void EventOutput::ChooseFile(CRollEvent& event)
{
    const bool stale = IsOnlineFileStale(&event, &m_path);
    if (event.Value(FIELD_SOURCE) == SOURCE_REMOTE) {
        // Staleness does not matter for a remote source. Without a background, m_path stays as the
        // call above left it. The pointer is taken only after this assignment, which could
        // invalidate an earlier one.
        if (std::string background = BackgroundOf(event); !background.empty())
            m_path = std::move(background);
        m_params.nSource = CGTP_FROM_BACKGROUND;
        m_params.pSource = m_path.c_str();
        return;
    }
    // A stale file holds an old title. Without a path the editor draws the page from its layout.
    m_params.nSource = CGTP_FROM_FILE;
    m_params.pSource = stale ? nullptr : m_path.c_str();
    if (stale && event.IsPage())
        event.m_bOnlineStale = true;
}

std::string BackgroundOf(const CRollEvent& event)
{
    return event.m_pLayout.empty() ? std::string{} : getLayoutBackground(&event.m_pLayout);
}
