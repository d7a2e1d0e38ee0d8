/*
 * Copies events and groups to the program's clipboard and pastes clones of them into the job. A
 * cut is a copy followed by a deletion. A paste first checks that everything fits, then inserts
 * the clones one after another and ends in FinishPaste, which renders pages when on-line and makes
 * the last thing pasted current. Calls to the CG editor may change the job, so events are held as
 * EventRef or fetched again across them.
 */
#include "job/list/EventClipboard.h"

#include "job/Sites.h"
#include "job/files/RecordStore.h"
#include "job/list/JobEvents.h"
#include "job/list/Numbering.h"
#include "platform/base/Scope.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/framework/WindowTools.h"

#include <algorithm>

namespace {

// A pasted page has no on-line file yet. Putting it back from the CG editor renders one.
void RenderPasted(const std::vector<EventRef>& pasted)
{
    const ScopedValue hidden{g_bShowEventsInEditor, false};
    for (const EventRef& ref : pasted) {
        CRollEvent* page = ref.Get();
        if (!page || !page->IsPage())
            continue;
        // The pattern is saved around the two editor commands and put back after them. The
        // reference is asked again then, since the event may be gone by that time.
        const int pattern = page->Value(FIELD_PATTERN);
        const ScopedValue callback{g_pCallbackEvent, page};
        SendTitleCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
        SendTitleCommand(CGCMD_UPDATE, CGUPDATE_ALWAYS);
        if (ref.Get())
            page->SetValue(FIELD_PATTERN, pattern);
    }
}

void FinishPaste(const std::vector<EventRef>& pasted, const EventRef& current)
{
    // Rendering comes first because it uses the editor for each page in turn; making the event
    // current afterwards leaves the editor on the right one.
    if (g_bOnLine)
        RenderPasted(pasted);
    MakeEventCurrent(current.Get());
    RedrawEventListSite();
}

// The CG editor may hold changes that the event has not seen yet.
void CommitPage(CRollEvent* event)
{
    event = ItemOrFirstPlayable(event);
    // An event with an empty layout is updated even when nothing was edited; otherwise only edits
    // are worth taking over.
    if (event && g_nWorkspace == WORKSPACE_CG)
        event->SendCommand(CGCMD_UPDATE, event->m_pLayout.empty() ? CGUPDATE_ALWAYS : CGUPDATE_IF_EDITED);
}

bool CutTakesGroup(const CRollEvent& event)
{
    // Taking the only playable event would leave a group with nothing to play, so the group goes
    // as a whole.
    return event.IsHeader() || std::ranges::count_if(event.m_pGroup->Items(), &CRollEvent::IsPlayable) <= 1;
}

void UpdateEventMenu()
{
    if (g_pFrameSite)
        g_pFrameSite->UpdateEventMenu();
}

// Returns the event that was current, or null.
CRollEvent* CopyCurrent(bool forCut)
{
    if (g_chEdition == 'C')
        SendTitleCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    CommitPage(GetCurrentEvent());
    // Fetched again, as the commit above ran editor commands.
    CRollEvent* event = GetCurrentEvent();
    if (!event)
        g_EventClipboard.Clear();
    else if (forCut ? CutTakesGroup(*event) : event->IsHeader())
        g_EventClipboard.CopyGroup(event->m_pGroup);
    else
        g_EventClipboard.CopyEvent(event);
    UpdateEventMenu();
    return event;
}

void ShowEventAfterCut()
{
    if (g_pJobStripSite) {
        g_pJobStripSite->RefreshTiles(0, true);
        g_pJobStripSite->InvalidateTiles();
    }
    const CRollEvent* event = ItemOrFirstPlayable(GetCurrentEvent());
    if (event && event->IsPlayable() && !event->IsPage() && g_pFrameSite)
        g_pFrameSite->ShowSequencer();
    else
        SendTitleCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    UpdateEventMenu();
}

CRollEvent* PasteAnchor()
{
    if (CRollEvent* current = GetCurrentEvent())
        return current;
    if (CRollEvent* selected = FirstSelectedEvent())
        return selected;
    return g_pFirstGroup ? LastGroup()->LastEvent() : nullptr;
}

} // namespace

void CEventClipboard::Clear()
{
    // m_items points into the two owning lists, so all three are emptied together.
    m_items.clear();
    m_groups.clear();
    m_events.clear();
}

void CEventClipboard::CopyGroup(const CEventGroup* group)
{
    Clear();
    AppendGroup(group);
}

void CEventClipboard::AppendGroup(const CEventGroup* group)
{
    if (group)
        std::ranges::copy(m_groups.emplace_back(group->Clone())->Items(), std::back_inserter(m_items));
}

void CEventClipboard::CopyEvent(const CRollEvent* event)
{
    Clear();
    AppendEvent(event);
}

void CEventClipboard::AppendEvent(const CRollEvent* event)
{
    if (event && !event->IsHeader())
        m_items.push_back(m_events.emplace_back(event->Clone()).get());
}

bool CEventClipboard::PasteGroups(const CEventGroup* target)
{
    if (!target || !HasGroups())
        return false;
    GroupList copies;
    for (const auto& group : m_groups)
        copies.push_back(group->Clone());
    for (const auto& event : m_events) {
        // The list is as long as m_groups only while no group for single events has been started.
        // With two copied groups and three single events, the first single event opens a third
        // group and the other two join it; a full group makes the next event open another.
        if (copies.size() == m_groups.size() || copies.back()->Size() == MAX_GROUP_EVENTS)
            copies.push_back(std::make_unique<CEventGroup>(MakeEvent(EVENT_GROUP_HEADER, nullptr, true)));
        copies.back()->Append(event->Clone());
    }
    // Checked before the first group is linked, so a paste is made whole or not at all, and
    // AddGroup below finds room each time.
    if (CountGroups() + std::ssize(copies) > MAX_GROUPS) {
        ReportNoRoom();
        return false;
    }

    std::vector<EventRef> pasted;
    for (const EventNumberBatch batch; auto& copy : copies) {
        copy->SetExpanded(true);
        // The target moves on to the group just added, which keeps the order: two copies pasted
        // after group 3 become groups 4 and 5.
        target = AddGroup(target->m_nNumber, std::move(copy));
        for (const CRollEvent* item : target->Items())
            pasted.emplace_back(item);
    }
    FinishPaste(pasted, EventRef{target->m_pFirstEvent});
    return true;
}

bool CEventClipboard::PasteEvents(const CRollEvent* anchor)
{
    CEventGroup* group = anchor ? anchor->m_pGroup : nullptr;
    // Room is checked for all items at once, so the loop does not stop halfway. The test for an
    // empty list also makes pasted.back() valid below.
    if (!group || m_items.empty() || !group->CheckRoomFor(static_cast<int>(m_items.size())))
        return false;
    group->SetExpanded(true);
    std::vector<EventRef> pasted;
    for (const EventNumberBatch batch; const CRollEvent* item : m_items) {
        // The anchor moves along with the paste: after an anchor at index 3, two items land at 4
        // and 5 in their copied order.
        anchor = group->InsertAt(anchor->m_nIndex + 1, item->Clone());
        pasted.emplace_back(anchor);
    }
    FinishPaste(pasted, pasted.back());
    return true;
}

bool CanDeleteEvent()
{
    const CRollEvent* event = GetCurrentEvent();
    // Only a cut that would take a whole group can be refused; an event with other playable ones
    // beside it can go.
    return event && (!CutTakesGroup(*event) || CountJobLines() != 1);
}

void CutCurrentEvent(bool refresh)
{
    const CWaitCursor wait;
    CRollEvent* event = CopyCurrent(true);
    if (!event)
        return;
    // The copy is already made here, so a refused cut still leaves the event on the clipboard.
    if (!CanDeleteEvent()) {
        if (!g_bQuiet)
            ShowJobMessage("Cannot delete last item!");
        return;
    }
    // Taken before the deletion, after which the event must no longer be used.
    const int position = EventToStripPos(event);
    if (CutTakesGroup(*event))
        DeleteGroup(event->m_nGroupNumber);
    else
        UnlinkEvent(event);
    // CreateFirstGroup clears the change marks, so the mark is set after it; otherwise the emptied
    // job would count as unchanged.
    if (!g_pFirstGroup)
        CreateFirstGroup()->m_bChanged = true;
    // The event that moved up into the freed position becomes current. If the cut was at the end,
    // say position 7 with 6 left, it is position 6.
    MakeEventCurrent(StripPosToEvent(std::min(position, CountStripPositions())));
    if (refresh)
        ShowEventAfterCut();
}

void CopyCurrentEvent()
{
    const CWaitCursor wait;
    CopyCurrent(false);
}

void PasteAtCurrentEvent()
{
    const CWaitCursor wait;
    CommitPage(PasteAnchor());
    // The anchor is looked up a second time because committing the page may have changed the job.
    const CRollEvent* anchor = PasteAnchor();
    if (!anchor)
        return;
    const CEventGroup* group = anchor->m_pGroup;
    // Whole groups are pasted only from the head of a group, its header or first playable event.
    // Elsewhere their items are pasted without headers: behind the header of the anchor's group
    // when no single events were copied, else behind the anchor.
    if (g_EventClipboard.HasGroups() && (anchor->IsHeader() || anchor == group->FindNextPlayable()))
        g_EventClipboard.PasteGroups(group);
    else if (!g_EventClipboard.HasEvents())
        g_EventClipboard.PasteEvents(group->m_pFirstEvent);
    else
        g_EventClipboard.PasteEvents(anchor->IsHeader() && anchor->m_pNext ? anchor->m_pNext : anchor);
    if (g_pJobStripSite)
        g_pJobStripSite->RefreshTiles(0, true);
    SendTitleCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    UpdateEventMenu();
}
