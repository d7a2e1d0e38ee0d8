// Operations on the events of the whole job: inserting, deleting, selecting, unique ids and change marks.
#pragma once

#include "job/events/EventGroup.h"

#include <unordered_set>

enum JobModifiedState : int {
    JOB_UNCHANGED,
    JOB_CHANGED,
    JOB_ONLINE_FILES_CHANGED
};

JobModifiedState GetJobModifiedState();
void ClearModifiedMarks();

// The change marks of the whole job, taken off while a save writes it: whatever changes meanwhile is marked anew and
// stays marked after the save, and a save that fails puts the marks back on the events that are still there.
class [[nodiscard]] SetAsideMarks {
public:
    SetAsideMarks();
    void PutBack() const;

private:
    struct Marks {
        EventRef event;
        bool changed, stale, groupChanged;
        std::vector<bool> fields;
    };
    std::vector<Marks> m_marked;
};

// Inserts a new event of that kind, or a copy of the source of its own kind, at an InsertPosition in the group with the
// selection, else the current event's, else the last. With `select` it becomes the current event. Null when nothing was
// inserted.
CRollEvent* InsertEvent(int position, int kind, CRollEvent* source, bool select);

// Deletes an item (never a header); the event before it inherits its selection.
void UnlinkEvent(CRollEvent* event);

// Selects this event alone (index 0: the header) and shows it in the event editor.
void SelectEvent(int groupNumber, int index);
void SelectEvent(CRollEvent* event);
// Selects this event alone, and nothing at all for null.
void SelectOnly(const CRollEvent* event);
// Selects the event alone, and moves the job strip and the event list to it.
void MakeEventCurrent(CRollEvent* event);

// The first group after the given one (null: from the start) with a selected event.
CEventGroup* FindGroupWithSelection(const CEventGroup* after = nullptr);
CRollEvent* FirstSelectedEvent();
int CountSelectedEvents();

// Gives the event an id, and with it a render name, that no other event and no on-line file has.
void AssignUniqueEventId(CRollEvent* event);
void AssignUniqueEventIds(const CEventGroup& group);
// The ids of the playable events, and the numbers among their render names.
std::unordered_set<int> EventIdsInUse(const CRollEvent* except = nullptr);
bool IsEventIdInUse(int id, const CRollEvent* except = nullptr);

// CRollEvent::ReleaseOutput for the events of that group and the later ones (null: of all).
void ReleaseEventEditors(const CEventGroup* first = nullptr);
