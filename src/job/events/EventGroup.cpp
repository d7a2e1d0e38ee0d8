/*
 * Holds a group's events in a vector that owns them and, over the same objects, in a chain of
 * m_pNext links that the finders walk. Append, PutEvents and TakeEvents change the vector, adjust
 * the tallies through Count and then call Relink from the first place that moved. Relink renews
 * links, indices and group numbers and notes a new job revision. Insertions by the operator go
 * through InsertAt, which adds the limit check and the unique id, while Load builds a group from
 * its records with Append alone.
 */
#include "job/events/EventGroup.h"

#include "job/JobState.h"
#include "job/Sites.h"
#include "job/files/RecordStore.h"
#include "job/list/JobEvents.h"
#include "job/list/Numbering.h"

#include <algorithm>
#include <optional>

namespace {

// A type other than DVE or switcher, known or not, starts the group with a page.
EventKind FirstItemKind(int groupType)
{
    return groupType == GROUP_TYPE_DVE ? EVENT_DVE : groupType == GROUP_TYPE_SWITCHER ? EVENT_SWITCHER : EVENT_LAYOUT;
}

// An index above the limit reads as a missing record, so the loop in Load stops there however long
// the stored chain claims to be.
std::optional<EventHeaderBlock> ReadEventHeader(int group, int index)
{
    const Bytes record = index <= MAX_GROUP_EVENTS ? g_pRecordStore->ReadRecord(EventKey(group, index)) : Bytes{};
    return record.empty() ? std::nullopt : std::optional{UnpackEventHeader(record)};
}

// A record at an item's place whose kind is none of the program's is another record that has come there, and the
// chain ends before it as at a lost one, so that the job shows as damaged instead of losing a page in silence.
bool IsKnownKind(int kind)
{
    // Relies on the kinds lying in one unbroken range. A kind numbered outside these ends would
    // stop Load at its first item.
    return kind >= EVENT_HEADER_LAYOUT && kind <= EVENT_EXTERNAL_DVE;
}

// The search begins behind `after`, so passing the last hit back in steps through all matches.
// Without it the search begins at `first`, which is the header and can itself match.
template <class Predicate>
CRollEvent* FindFrom(CRollEvent* first, const CRollEvent* after, Predicate matches)
{
    CRollEvent* event = after ? after->m_pNext : first;
    while (event && !matches(*event))
        event = event->m_pNext;
    return event;
}

} // namespace

void ReportNoRoom()
{
    if (!g_bQuiet)
        ShowJobMessage("You cannot have more than 1000 items per group header. "
                       "Add another group header to add more images.",
                       MB_ICONEXCLAMATION);
}

CEventGroup::CEventGroup(const char* name, int type) : CEventGroup{MakeEvent(EVENT_GROUP_HEADER, name, true)}
{
    Append(MakeEvent(FirstItemKind(type)));
}

CEventGroup::CEventGroup(std::unique_ptr<CRollEvent> header)
{
    // The pointer stays good when the vector grows, since only the unique_ptrs move and not the
    // events. TakeEvents never removes the header.
    m_pFirstEvent = Append(std::move(header));
    m_bExpanded = m_pFirstEvent->Value(FIELD_EXPAND, 1) != 0;
}

std::unique_ptr<CEventGroup> CEventGroup::Clone() const
{
    auto copy = std::make_unique<CEventGroup>(m_pFirstEvent->Clone());
    copy->SetExpanded(m_bExpanded);
    for (const CRollEvent* item : Items())
        copy->Append(item->Clone());
    return copy;
}

std::unique_ptr<CEventGroup> CEventGroup::Load(int number, const ProgressStep& step)
{
    const std::optional<EventHeaderBlock> stored = ReadEventHeader(number, 1);
    if (!stored)
        return nullptr;
    const int headerKind = stored->kind == EVENT_HEADER_LAYOUT ? EVENT_HEADER_LAYOUT : EVENT_GROUP_HEADER;
    auto group = std::make_unique<CEventGroup>(MakeEvent(headerKind, nullptr, true));
    // The number has to be set before the header loads, because the key of its working block is
    // made from the group number.
    group->RenumberEvents(number);
    group->m_pFirstEvent->Load(*stored);
    // The constructor read this before the stored fields were loaded, so it is read again.
    group->m_bExpanded = group->m_pFirstEvent->Value(FIELD_EXPAND, 1) != 0;

    for (bool more = true; more;) {
        const std::optional<EventHeaderBlock> next = ReadEventHeader(number, group->Size() + 1);
        if (!next || !IsKnownKind(next->kind))
            break;
        // Appending comes before loading, since it gives the item the group number and index under
        // which its records lie.
        CRollEvent* item = group->Append(MakeEvent(next->kind));
        item->Load(*next);
        // Has to follow Load, which overwrites the item's blocks with what is stored.
        group->HandHeaderDataTo(*item);
        more = next->hasNext;
        if (step)
            step();
    }
    // Only the header could be read. The group still gets an empty page, so that it has an item as
    // a new group does.
    if (group->Size() == 1)
        group->HandHeaderDataTo(*group->Append(MakeEvent(EVENT_LAYOUT)));
    return group;
}

// What an editor gave the header while the group had no such event belongs to the first one that lacks it.
void CEventGroup::HandHeaderDataTo(CRollEvent& event)
{
    // The swap leaves the header's block empty, so the next page that lacks one does not receive
    // the same data.
    if (event.IsPage() && event.m_pLayout.empty())
        event.m_pLayout.swap(m_pFirstEvent->m_pLayout);
    if ((event.IsPage() || event.m_nKind == EVENT_DVE) && event.m_hImage.empty())
        event.m_hImage.swap(m_pFirstEvent->m_hImage);
}

// Relink counts on null at both ends: index 0 has no predecessor to update, and Size() + 1 ends
// the chain.
CRollEvent* CEventGroup::EventAt(int index) const
{
    return index >= 1 && index <= Size() ? m_events[index - 1].get() : nullptr;
}

int CEventGroup::CountSelectedEvents() const
{
    return static_cast<int>(std::ranges::count_if(m_events, &CRollEvent::m_bSelected));
}

CRollEvent* CEventGroup::FindNextEvent(int kind, const CRollEvent* after) const
{
    return FindFrom(m_pFirstEvent, after, [kind](const CRollEvent& event) { return event.m_nKind == kind; });
}

CRollEvent* CEventGroup::FindNextPlayable(const CRollEvent* after) const
{
    return FindFrom(m_pFirstEvent, after, [](const CRollEvent& event) { return event.IsPlayable(); });
}

CRollEvent* CEventGroup::FindPlayableEvent(const CRollEvent* after) const
{
    return FindFrom(m_pFirstEvent, after,
                    [](const CRollEvent& event) { return event.IsPlayable() || event.m_nKind == EVENT_COMMENT; });
}

CRollEvent* CEventGroup::FindSelectedEvent(const CRollEvent* after) const
{
    return FindFrom(m_pFirstEvent, after, [](const CRollEvent& event) { return event.m_bSelected; });
}

void CEventGroup::SetExpanded(bool expanded)
{
    m_bExpanded = expanded;
    m_pFirstEvent->SetValue(FIELD_EXPAND, expanded ? 1 : 0);
}

bool CEventGroup::IsModified() const
{
    return std::ranges::any_of(m_events, &CRollEvent::IsModified);
}

bool CEventGroup::HasOnlineChanges() const
{
    return std::ranges::any_of(m_events, &CRollEvent::m_bOnlineStale);
}

// Size() counts the header, which therefore takes one of the MAX_GROUP_EVENTS places.
bool CEventGroup::CheckRoomFor(int count) const
{
    const bool fits = count <= MAX_GROUP_EVENTS - Size();
    if (!fits)
        ReportNoRoom();
    return fits;
}

CRollEvent* CEventGroup::InsertAt(int index, std::unique_ptr<CRollEvent> event)
{
    // A bad index or a null event is refused before the room check, so the operator sees no
    // message for it. A refused event is destroyed with the parameter.
    if (index <= 1 || !event || !CheckRoomFor(1))
        return nullptr;
    CRollEvent* inserted = event.get();
    inserted->m_bSelected = false;
    HandHeaderDataTo(*inserted);
    std::vector<std::unique_ptr<CRollEvent>> events;
    events.push_back(std::move(event));
    PutEvents(index, std::move(events));
    if (inserted->IsPlayable())
        AssignUniqueEventId(inserted);
    return inserted;
}

// 0 when the position names no place.
int CEventGroup::IndexForInsert(int position, const CRollEvent* fallback) const
{
    const CRollEvent* selected = FindSelectedEvent();
    switch (position) {
    case INSERT_BEFORE:
        // With nothing selected the event goes to the end. With the header selected this gives 1,
        // which InsertAt refuses.
        return selected ? selected->m_nIndex : Size() + 1;
    case INSERT_AT_END:
        return Size() + 1;
    case INSERT_AFTER:
        // Goes behind the selected event, else behind the fallback if it belongs to this group,
        // else directly behind the header. A selected event at 3 gives 4; with neither, the result
        // is 2.
        return 1 + (selected ? selected->m_nIndex : fallback && fallback->m_pGroup == this ? fallback->m_nIndex : 1);
    default:
        return 0;
    }
}

CRollEvent* CEventGroup::InsertNewEvent(const CRollEvent* source, int position, int kind)
{
    const CRollEvent* current = g_pJobStripSite ? StripPosToEvent(g_pJobStripSite->m_nCurrentItem) : nullptr;
    CRollEvent* inserted = InsertAt(IndexForInsert(position, current), source ? source->Clone() : MakeEvent(kind));
    RedrawEventListSite();
    return inserted;
}

CRollEvent* CEventGroup::InsertEventCopy(int position, CRollEvent* source)
{
    CRollEvent* copy = source ? InsertAt(IndexForInsert(position, source), source->Clone()) : nullptr;
    if (copy && g_pEventListSite)
        g_pEventListSite->CopyEditorData(copy, source);
    RedrawEventListSite();
    return copy;
}

std::vector<std::unique_ptr<CRollEvent>> CEventGroup::TakeEvents(int index, int count)
{
    if (index <= 1 || index > Size() || count <= 0)
        return {};
    const auto first = m_events.begin() + (index - 1);
    // The count is cut to what is left: with 5 events, index 4 and count 10, min(10, 2) takes the
    // last two.
    const auto last = first + std::min(count, Size() - index + 1);
    // The parentheses matter: braces would deduce a vector of two iterators. The moved-from places
    // hold null until the erase, so EventAt must not be used in between.
    std::vector taken(std::make_move_iterator(first), std::make_move_iterator(last));
    m_events.erase(first, last);
    for (const auto& event : taken) {
        Count(*event, -1);
        event->m_pNext = nullptr;
        // The event leaves with no group and number 0, but remembers its old index.
        event->MoveTo(nullptr, 0, event->m_nIndex);
    }
    Relink(index);
    return taken;
}

void CEventGroup::PutEvents(int index, std::vector<std::unique_ptr<CRollEvent>> events)
{
    // Keeps the header first and leaves no gap: 0 becomes 2, and anything too large becomes the
    // place after the last event.
    index = std::clamp(index, 2, Size() + 1);
    // Counted before the insertion, which moves the pointers out of `events`. None of them may be
    // null.
    for (const auto& event : events)
        Count(*event, 1);
    m_events.insert(m_events.begin() + (index - 1), std::make_move_iterator(events.begin()),
                    std::make_move_iterator(events.end()));
    Relink(index);
}

CRollEvent* CEventGroup::Append(std::unique_ptr<CRollEvent> event)
{
    Count(*event, 1);
    m_events.push_back(std::move(event));
    Relink(Size());
    return LastEvent();
}

// Keeps the tallies in step so that they can be read without walking the group. The kind of an
// event must not change while it is in a group, or its removal would be subtracted from the wrong
// tally.
void CEventGroup::Count(const CRollEvent& event, int change)
{
    m_nComments += event.m_nKind == EVENT_COMMENT ? change : 0;
    m_nRenderable += IsRenderableKind(event.m_nKind) ? change : 0;
}

// Brings the links and places up to date from that index on. The event before it has a new successor.
void CEventGroup::Relink(int firstIndex)
{
    if (CRollEvent* before = EventAt(firstIndex - 1)) {
        before->m_pNext = EventAt(firstIndex);
        // The stored header of an event says whether another follows, so the predecessor has to be
        // saved again when its successor changes.
        before->m_bChanged = true;
    }
    for (int index = firstIndex; index <= Size(); ++index) {
        EventAt(index)->m_pNext = EventAt(index + 1);
        EventAt(index)->MoveTo(this, m_nNumber, index);
    }
    m_bChanged = true;
    NoteJobRevision();
}

void CEventGroup::RenumberEvents(int number)
{
    // Set before Relink, which passes m_nNumber on to each event.
    m_nNumber = number;
    Relink(1);
}
