// The job's groups: finding, making, deleting, splitting and joining them.
#pragma once

#include "job/events/EventGroup.h"

#include <memory>
#include <ranges>
#include <vector>

using GroupList = std::vector<std::unique_ptr<CEventGroup>>;

// The head of the chain; null when the job has no group. Kept by the functions here.
inline CEventGroup* g_pFirstGroup = nullptr;

const GroupList& JobGroupList();

// for (CEventGroup* group : AllGroups()), for (CRollEvent* event : AllEvents()); the headers are among the events.
// Neither survives a change of the job: use EventRef where messages are dispatched.
inline auto AllGroups()
{
    return JobGroupList() | std::views::transform(&std::unique_ptr<CEventGroup>::get);
}
std::vector<CRollEvent*> AllEvents();

CEventGroup* FindGroup(int number);
CEventGroup* LastGroup();
CRollEvent* FindEvent(int groupNumber, int index);
CRollEvent* FindEventByRenderName(const std::string& renderName);

// Makes these groups the job, in place of all that it had.
void ReplaceGroups(GroupList groups);
inline void DeleteGroups()
{
    ReplaceGroups({});
}

// Puts a group after the one with that number (0: in front; past the end: last), and changes nothing else.
// Null, with a message, when the job can hold no more groups.
CEventGroup* LinkGroup(int after, std::unique_ptr<CEventGroup> group);
// The same for a new or copied group, whose events get unique ids.
CEventGroup* AddGroup(int after, std::unique_ptr<CEventGroup> group);

// For a job without groups: makes group 1 with one blank page, its header selected and nothing marked changed.
CEventGroup* CreateFirstGroup();

// A new group in place of the one with that number, or at the end when there is none or the number is 0.
// Its header is selected. Null when the job is full.
CEventGroup* CreateGroup(const char* name, int number, int type);

// A new group, or a copy of the source with all its events, after that group. Null when the job is full.
CEventGroup* InsertGroupAfter(const char* name, int after, int type, const CEventGroup* source = nullptr);

void DeleteGroup(int number);

// Moves the event and those after it into a new group, named "Group", that follows theirs and has a copy of its
// header. Null when the event is not playable or is its group's first playable one, or the job is full.
CEventGroup* SplitGroupAt(CRollEvent* event);

// Appends the group's items to the group before it, which is returned, and drops its header.
// Null for the first group, or when the items do not fit.
CEventGroup* JoinWithPreviousGroup(CEventGroup* group);
