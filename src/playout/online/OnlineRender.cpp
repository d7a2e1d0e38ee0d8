/*
 * Prepares one event after an edit and keeps its neighbour's times in step. RenderOnlineFile runs
 * the shared preparation steps around a check of the event's file, with a flag that turns nested
 * calls away. UpdateEventDuration sets the event's length, then moves the end of the playable
 * event before it.
 */
#include "playout/online/OnlineRender.h"

#include "editors/cg/EditorGlue.h"
#include "job/Sites.h"
#include "job/files/OnlineFiles.h"
#include "job/list/JobGroups.h"
#include "platform/base/Scope.h"
#include "platform/cgeditor/LayoutQueries.h"
#include "playout/online/Preparation.h"
#include "playout/take/EventOutput.h"

namespace {

bool g_bInRenderOnline = false;

// Searches downwards from the item before `index` and stops at 2, so item 1 is never returned:
// index 5 tries 4, 3 and 2.
CRollEvent* LastPlayableBefore(const CEventGroup& group, int index)
{
    while (--index > 1) {
        if (CRollEvent* event = group.EventAt(index); event->IsPlayable())
            return event;
    }
    return nullptr;
}

// In the event's group, or else in the one before it.
CRollEvent* PreviousPlayable(const CRollEvent& event)
{
    if (!event.m_pGroup)
        return nullptr;
    if (CRollEvent* previous = LastPlayableBefore(*event.m_pGroup, event.m_nIndex))
        return previous;
    // Size() + 1 makes the search begin at the last item. Only this one group is tried; if nothing
    // in it is playable, there is no previous event.
    const CEventGroup* group = FindGroup(event.m_nGroupNumber - 1);
    return group ? LastPlayableBefore(*group, group->Size() + 1) : nullptr;
}

// The wait takes up the difference, so that working the job's times out again keeps the new end.
void EndAt(CRollEvent& event, PackedTimeCode end)
{
    if (!event.FindField(FIELD_IN) || !event.FindField(FIELD_OUT))
        return;
    const PackedTimeCode start = event.Value(FIELD_IN);
    // Starting at frame 0 with 80 frames of length, a new end at frame 120 gives a wait of 40.
    // Without a wait or frames field the old end stays, and only the duration below is worked out
    // again.
    if (event.FindField(FIELD_WAIT) && event.FramesField() && event.Value(FIELD_OUT) != end) {
        event.SetValue(FIELD_OUT, end);
        event.SetValue(FIELD_WAIT, TimeCodeToFrames(end) - TimeCodeToFrames(start) - event.Value(FIELD_FRAMES));
    }
    event.SetValue(FIELD_DURATION, TimeCodeSubtract(event.Value(FIELD_OUT), start));
}

} // namespace

void RenderOnlineFile(CRollEvent* event)
{
    if (g_bInRenderOnline || !event || !IsRenderableKind(event->m_nKind))
        return;
    const ScopedValue rendering{g_bInRenderOnline, true};
    const ScopedValue target{g_pCallbackEvent, event};
    StartPreparation(*event);

    std::string path;
    const bool stale = IsOnlineFileStale(event, &path);
    // Only ever raised here: an event already marked stale stays so even if its file is current.
    event->m_bOnlineStale = event->m_bOnlineStale || stale;
    const std::string background = BackgroundOf(*event);
    if (event->Value(FIELD_SOURCE) == SOURCE_REMOTE && !background.empty())
        CheckRemoteBackground(*event, background);
    else
        FinishPreparation(*event, path, stale || !event->m_hPrerendered);
}

void UpdateEventDuration(CRollEvent* event, const CTimeCodeField* in, const CTimeCodeField*,
                         const CTimeCodeField* duration)
{
    if (CFramesField* length = event->FramesField()) {
        length->m_nFrames = TimeCodeToFrames(duration->GetValue());
        length->m_dSpeed = SpeedOfFrames(length->m_nFrames);
        if (!event->m_pLayout.empty())
            setLayoutDuration(&event->m_pLayout, length->m_nFrames);
        setLayoutDuration(nullptr, length->m_nFrames);
    }
    // Runs for events without a frames field too, since their start may have moved as well.
    if (CRollEvent* previous = PreviousPlayable(*event))
        EndAt(*previous, in->GetValue());
}
