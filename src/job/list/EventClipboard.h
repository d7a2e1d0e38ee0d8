#pragma once

#include "job/list/JobGroups.h"

// The program's own clipboard for events and whole groups. It holds copies, which a paste leaves in place.
// (Splitting and joining groups need no clipboard: see JobGroups.h.)
class CEventClipboard {
public:
    void Clear();
    // Copy empties the clipboard first; Append never does.
    void CopyGroup(const CEventGroup* group);
    void AppendGroup(const CEventGroup* group);
    void CopyEvent(const CRollEvent* event);
    void AppendEvent(const CRollEvent* event);

    bool HasEvents() const { return !m_events.empty(); }
    bool HasGroups() const { return !m_groups.empty(); }

    // Each pastes in order, makes the last thing pasted current and, on-line, has the CG editor render the pages.
    // False when there is nothing to paste or no room for it.
    // The copied groups go after the target group; single events copied along with them follow as a group.
    bool PasteGroups(const CEventGroup* target);
    // Everything copied goes after the anchor, the items of copied groups without their headers.
    bool PasteEvents(const CRollEvent* anchor);

private:
    GroupList m_groups;
    std::vector<std::unique_ptr<CRollEvent>> m_events;
    std::vector<const CRollEvent*> m_items; // of both kinds, in the order in which they were copied
};

inline CEventClipboard g_EventClipboard;

// The job strip's Cut, Copy and Paste Event. They act on the whole group when the current event is a header;
// Cut also takes the group along with its only playable event.
bool CanDeleteEvent();
void CutCurrentEvent(bool refresh = true);
void CopyCurrentEvent();
void PasteAtCurrentEvent();
