#pragma once

#include "job/events/RollEvent.h"

#include <functional>
#include <memory>
#include <ranges>
#include <vector>

// Decides the kind of a new group's first item.
enum GroupType : int {
    GROUP_TYPE_PAGE = 4,
    GROUP_TYPE_DVE = 9,
    GROUP_TYPE_SWITCHER = 10
};

// Where an event is inserted, relative to the group's first selected event.
enum InsertPosition : int {
    INSERT_BEFORE = -1,
    INSERT_AT_END = 0,
    INSERT_AFTER = 1
};

// Tells the operator that the job's limits refuse something.
void ReportNoRoom();

// Called once for each event of a load or a save.
using ProgressStep = std::function<void()>;

// A header event and the items after it. The group owns them and keeps their links and indices: change the chain
// only through its methods. list/JobGroups.h puts groups into the job.
class CEventGroup {
public:
    // A header and one first item, which has no unique id yet.
    CEventGroup(const char* name, int type);
    // A group of nothing but this header.
    explicit CEventGroup(std::unique_ptr<CRollEvent> header);
    CEventGroup(const CEventGroup&) = delete;
    CEventGroup& operator=(const CEventGroup&) = delete;

    // A copy with all its events, in no job.
    std::unique_ptr<CEventGroup> Clone() const;

    // The group stored under that number in the open job database; null when there is none.
    static std::unique_ptr<CEventGroup> Load(int number, const ProgressStep& step);

    // for (CRollEvent* event : group->Events()): all of them, or the items after the header.
    auto Events() const { return m_events | std::views::transform(&std::unique_ptr<CRollEvent>::get); }
    auto Items() const { return Events() | std::views::drop(1); }
    // The event with that index, from 1; null when there is none.
    CRollEvent* EventAt(int index) const;
    CRollEvent* LastEvent() const { return m_events.back().get(); }

    // All events, the header included.
    int Size() const { return static_cast<int>(m_events.size()); }
    // Rows in the event list: only the header's when collapsed.
    int GetEventCount() const { return m_bExpanded ? Size() : 1; }
    int CountComments() const { return m_nComments; }
    int CountRenderable() const { return m_nRenderable; }
    int CountSelectedEvents() const;

    // The next such event after the given one, or from the header on; null when there is none.
    CRollEvent* FindNextEvent(int kind, const CRollEvent* after = nullptr) const;
    CRollEvent* FindNextPlayable(const CRollEvent* after = nullptr) const;
    // Playable, or a comment.
    CRollEvent* FindPlayableEvent(const CRollEvent* after = nullptr) const;
    CRollEvent* FindSelectedEvent(const CRollEvent* after = nullptr) const;

    // The header's trigger; Time Code when it has none.
    int Trigger() const { return m_pFirstEvent->Value(FIELD_TRIGGER, TRIGGER_TIME_CODE); }
    // Sets m_bExpanded and the header's arrow.
    void SetExpanded(bool expanded);
    bool IsModified() const;
    bool HasOnlineChanges() const;

    // The one check of the group's limit. When that many more events do not fit, the operator is told.
    [[nodiscard]] bool CheckRoomFor(int count) const;

    // Each of these marks the group changed, gives a playable event a unique id, leaves it unselected and returns
    // it; null when the group is full or the place is before the header.
    // InsertAt gives the event that index; the others go by the selection and redraw the event list. A copy is of its
    // source's kind: the kind is only for an event made without a source.
    CRollEvent* InsertAt(int index, std::unique_ptr<CRollEvent> event);
    CRollEvent* AddEvent(int position, int kind) { return InsertNewEvent(nullptr, position, kind); }
    CRollEvent* InsertNewEvent(const CRollEvent* source, int position, int kind);
    CRollEvent* InsertEventCopy(int position, CRollEvent* source);

    // Takes items (never the header) out of the group and hands them over, or puts such items in at an index.
    // They keep their ids and on-line files: this is how events move. Ask CheckRoomFor first.
    std::vector<std::unique_ptr<CRollEvent>> TakeEvents(int index, int count);
    void PutEvents(int index, std::vector<std::unique_ptr<CRollEvent>> events);
    // Builds up a group that is not yet in the job: no check, and no id.
    CRollEvent* Append(std::unique_ptr<CRollEvent> event);

    // Gives the group and its events this number, and brings their links and indices up to date.
    void RenumberEvents(int number);

    // Rows and their selection in the event list.
    // Draws the rows after the first `skip` from y down to `bottom`, and returns the y below them.
    int DrawRows(HDC dc, int y, int width, int bottom, int skip);
    // An exclusive click selects its row alone; any other toggles it. The row may be another group's.
    void ClickSelect(const CRollEvent& hit, bool exclusive);
    // Selects the row on a list line, if it is one of this group's, and no other.
    void SelectRange(int targetLine, int headerLine);
    // Pick a cell, by a point in a row as last drawn or in the first selected row, and focus it in the editor.
    void SelectFieldAt(int index, POINT point);
    bool FocusFieldOfKind(FieldKind kind);

    CRollEvent* m_pFirstEvent = nullptr; // the header
    CEventGroup* m_pNext = nullptr;
    int m_nNumber = 0; // from 1; 0 outside the job
    bool m_bChanged = true;
    bool m_bExpanded = true;

private:
    int IndexForInsert(int position, const CRollEvent* fallback) const;
    void Relink(int firstIndex);
    void Count(const CRollEvent& event, int change);
    void HandHeaderDataTo(CRollEvent& event);

    std::vector<std::unique_ptr<CRollEvent>> m_events;
    int m_nComments = 0;
    int m_nRenderable = 0;
};
