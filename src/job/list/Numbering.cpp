#include "job/list/Numbering.h"

#include "job/Sites.h"
#include "job/list/JobGroups.h"

#include <algorithm>

namespace {

constexpr int FIRST_ITEM_INDEX = 2;

// What a group contributes to a numbering. Groups know these counts, so a walk passes over them whole.
using Share = int (*)(const CEventGroup&);

int Events(const CEventGroup& group)
{
    return group.Size();
}

int ListLines(const CEventGroup& group)
{
    return group.GetEventCount();
}

int JobLines(const CEventGroup& group)
{
    return group.m_bExpanded ? group.Size() - 1 : 1;
}

int StripPositions(const CEventGroup& group)
{
    return group.m_bExpanded ? group.Size() - 1 - group.CountComments() : 1;
}

int RenderableLines(const CEventGroup& group)
{
    return group.m_bExpanded ? group.CountRenderable() : 1;
}

// The shares of the groups before that one; of all of them when it is null or not in the job.
int CountBefore(const CEventGroup* end, Share share)
{
    int count = 0;
    for (const CEventGroup* group = g_pFirstGroup; group && group != end; group = group->m_pNext)
        count += share(*group);
    return count;
}

// The group that holds a position, which becomes the position within it.
const CEventGroup* GroupAt(int& position, Share share)
{
    const CEventGroup* group = g_pFirstGroup;
    for (; group && position > share(*group); group = group->m_pNext)
        position -= share(*group);
    return group;
}

CRollEvent* RowAt(int position, Share share)
{
    const CEventGroup* group = GroupAt(position, share);
    return group ? group->EventAt(position) : nullptr;
}

bool IsInJob(const CRollEvent* event)
{
    return event && event->m_pGroup && event->m_pGroup == FindGroup(event->m_nGroupNumber);
}

bool HasTile(const CRollEvent* item)
{
    return item->m_nKind != EVENT_COMMENT;
}

template <class Predicate>
int CountItemsUpTo(const CRollEvent& event, Predicate counts)
{
    return static_cast<int>(
        std::ranges::count_if(event.m_pGroup->Items() | std::views::take(event.m_nIndex - 1), counts));
}

bool IsListActive()
{
    return g_nWorkspace == WORKSPACE_SEQUENCER && g_pEventListSite;
}

CRollEvent* StripEvent()
{
    return StripPosToEvent(g_pJobStripSite ? g_pJobStripSite->m_nCurrentItem : 1);
}

CRollEvent* ClampedStripEvent()
{
    if (g_pJobStripSite)
        g_pJobStripSite->ClampCurrentItem(CountJobLines() + 1);
    return StripEvent();
}

CRollEvent* CursorEvent()
{
    return ListLineToEvent(g_pEventListSite->m_nTopRow + g_pEventListSite->m_nCursorLine);
}

} // namespace

int CountGroups()
{
    return static_cast<int>(JobGroupList().size());
}

int CountAllEvents()
{
    return CountBefore(nullptr, Events);
}

int CountVisibleRows()
{
    return CountBefore(nullptr, ListLines);
}

int CountJobLines()
{
    return CountBefore(nullptr, JobLines);
}

int CountStripPositions()
{
    return CountBefore(nullptr, StripPositions);
}

int CountRenderableLines()
{
    return CountBefore(nullptr, RenderableLines);
}

int CountRenderableEvents()
{
    return CountBefore(nullptr, [](const CEventGroup& group) { return group.CountRenderable(); });
}

CRollEvent* GetEventByIndex(int n)
{
    return RowAt(n, Events);
}

int EventIndexToListLine(int n)
{
    const CRollEvent* event = GetEventByIndex(n);
    return EventToListLine(event && !event->m_pGroup->m_bExpanded ? event->m_pGroup->m_pFirstEvent : event);
}

CRollEvent* ListLineToEvent(int line)
{
    return RowAt(line, ListLines);
}

int EventToListLine(const CRollEvent* event)
{
    if (!IsInJob(event) || event->m_nIndex > event->m_pGroup->GetEventCount())
        return CountVisibleRows();
    return CountBefore(event->m_pGroup, ListLines) + event->m_nIndex;
}

CRollEvent* StripPosToEvent(int position)
{
    const CEventGroup* group = GroupAt(position, StripPositions);
    if (!group || position < 0)
        return nullptr;
    if (!group->m_bExpanded)
        return position == 1 ? group->m_pFirstEvent : nullptr;
    for (CRollEvent* item : group->Items()) {
        position -= HasTile(item) ? 1 : 0;
        if (position == 0)
            return item;
    }
    return nullptr;
}

int EventToStripPos(const CRollEvent* event)
{
    if (!IsInJob(event))
        return CountStripPositions();
    const CEventGroup* group = event->m_pGroup;
    const int before = CountBefore(group, StripPositions);
    if (group->m_bExpanded)
        return before + std::max(CountItemsUpTo(*event, HasTile), 1);
    return event->IsHeader() || event == group->FindNextPlayable() ? before + 1 : CountStripPositions();
}

int StripPosToListLine(int position)
{
    return EventToListLine(StripPosToEvent(position));
}

int FindRenderableLine(int groupNumber, int index)
{
    const CRollEvent* event = FindEvent(groupNumber, index);
    if (!event)
        return 0;
    const int before = CountBefore(event->m_pGroup, RenderableLines);
    if (!event->m_pGroup->m_bExpanded)
        return before + index - 1;
    const auto renderable = [](const CRollEvent* item) { return IsRenderableKind(item->m_nKind); };
    return event->IsHeader() ? 0 : before + CountItemsUpTo(*event, renderable);
}

CRollEvent* GetCurrentEvent()
{
    CRollEvent* event = StripEvent();
    return event ? event : ClampedStripEvent();
}

CRollEvent* GetCurrentEditEvent()
{
    CRollEvent* event = GetCurrentEvent();
    if (!event || !g_pEventListSite || event->m_nIndex != FIRST_ITEM_INDEX)
        return event;
    CRollEvent* onCursor = CursorEvent();
    return onCursor || !IsListActive() ? onCursor : event;
}

CRollEvent* GetCurrentRollEvent()
{
    if (!IsListActive())
        return GetCurrentEditEvent();
    CRollEvent* onCursor = CursorEvent();
    return onCursor ? onCursor : ClampedStripEvent();
}

CRollEvent* ItemOrFirstPlayable(CRollEvent* event)
{
    return event && event->IsHeader() && event->m_pGroup ? event->m_pGroup->FindNextPlayable() : event;
}
