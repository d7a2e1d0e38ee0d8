/*
 * Owns the job's groups in g_groups and keeps the linked chain and the group numbers in step with
 * it. Group n is at index n - 1, and each change to the list is followed by Relink. New groups
 * enter through LinkGroup, or through AddGroup when their events need fresh ids; groups leave
 * through DeleteGroup, which notes the ids whose on-line files are to go. Splitting and joining
 * move events without giving them new ids.
 */
#include "job/list/JobGroups.h"

#include "job/JobState.h"
#include "job/Sites.h"
#include "job/files/OnlineFiles.h"
#include "job/list/JobEvents.h"
#include "job/list/Numbering.h"
#include "platform/base/Text.h"

#include <algorithm>

namespace {

GroupList g_groups;

// Brings the chain and the numbers up to date from that group on.
void Relink(int firstNumber)
{
    g_pFirstGroup = FindGroup(1);
    // Starts one group early because the link of the group before the change is out of date too.
    // After an insertion as group 4, group 3 is linked to it and the groups from 4 on are
    // renumbered. The last group gets a null link.
    for (int number = std::max(firstNumber - 1, 1); number <= CountGroups(); ++number) {
        CEventGroup* group = FindGroup(number);
        group->m_pNext = FindGroup(number + 1);
        if (group->m_nNumber != number)
            group->RenumberEvents(number);
    }
    NoteJobRevision();
}

// The job is whole again before the caller lets the group go, since a dying event may call the CG editor.
std::unique_ptr<CEventGroup> UnlinkGroup(int number)
{
    // The number must belong to an existing group; DeleteGroup checks that.
    std::unique_ptr<CEventGroup> group = std::move(g_groups[number - 1]);
    g_groups.erase(g_groups.begin() + (number - 1));
    Relink(number);
    // The removed group can no longer carry a change mark, so the one before it does, or the new
    // first group when group 1 went.
    if (CEventGroup* neighbour = FindGroup(std::max(number - 1, 1)))
        neighbour->m_bChanged = true;
    return group;
}

bool CheckRoomForGroup()
{
    const bool fits = CountGroups() < MAX_GROUPS;
    if (!fits)
        ReportNoRoom();
    return fits;
}

} // namespace

const GroupList& JobGroupList()
{
    return g_groups;
}

std::vector<CRollEvent*> AllEvents()
{
    std::vector<CRollEvent*> events;
    events.reserve(CountAllEvents());
    for (const CEventGroup* group : AllGroups())
        std::ranges::copy(group->Events(), std::back_inserter(events));
    return events;
}

CEventGroup* FindGroup(int number)
{
    return number >= 1 && number <= CountGroups() ? g_groups[number - 1].get() : nullptr;
}

CEventGroup* LastGroup()
{
    return FindGroup(CountGroups());
}

CRollEvent* FindEvent(int groupNumber, int index)
{
    const CEventGroup* group = FindGroup(groupNumber);
    return group ? group->EventAt(index) : nullptr;
}

CRollEvent* FindEventByRenderName(const std::string& renderName)
{
    for (CRollEvent* event : AllEvents()) {
        if (event->IsPlayable() && EqualsNoCase(event->NameField()->GetRenderName(), renderName))
            return event;
    }
    return nullptr;
}

void ReplaceGroups(GroupList groups)
{
    // The old groups now sit in the parameter and die with it, after the new ones are linked.
    groups.swap(g_groups);
    Relink(1);
    ForgetDeletedEventIds();
    // Counted afresh from the new events. Numbers above this value are taken as free without a
    // search, so it must not be lower than one in use.
    CNameField::s_highestNumber = 0;
    for (const CRollEvent* event : AllEvents()) {
        if (const CNameField* name = event->NameField())
            name->RaiseHighestNumber();
    }
}

CEventGroup* LinkGroup(int after, std::unique_ptr<CEventGroup> group)
{
    // Without room the group passed in is destroyed, and the job stays as it was.
    if (!CheckRoomForGroup())
        return nullptr;
    // 0 puts the group first, and a number past the end puts it last.
    after = std::clamp(after, 0, CountGroups());
    CEventGroup* linked = g_groups.insert(g_groups.begin() + after, std::move(group))->get();
    linked->m_bChanged = true;
    Relink(after + 1);
    return linked;
}

CEventGroup* AddGroup(int after, std::unique_ptr<CEventGroup> group)
{
    CEventGroup* added = LinkGroup(after, std::move(group));
    if (added)
        AssignUniqueEventIds(*added);
    return added;
}

CEventGroup* CreateFirstGroup()
{
    // Expects a job without groups, where AddGroup has room. The marks cleared below are those of
    // the whole job.
    CEventGroup* group = AddGroup(0, std::make_unique<CEventGroup>(nullptr, GROUP_TYPE_PAGE));
    group->m_pFirstEvent->Select(true);
    ClearModifiedMarks();
    return group;
}

CEventGroup* CreateGroup(const char* name, int number, int type)
{
    const bool replaces = FindGroup(number) != nullptr;
    if (replaces)
        DeleteGroup(number);
    // Deleting first frees the number and the room. Replacing group 3 of 5 leaves 4, and inserting
    // after 2 gives number 3 again; asking for group 9 of 5 appends a sixth.
    CEventGroup* group = AddGroup(replaces ? number - 1 : CountGroups(), std::make_unique<CEventGroup>(name, type));
    if (group)
        SelectEvent(group->m_pFirstEvent);
    return group;
}

CEventGroup* InsertGroupAfter(const char* name, int after, int type, const CEventGroup* source)
{
    CEventGroup* group = AddGroup(after, source ? source->Clone() : std::make_unique<CEventGroup>(name, type));
    if (group)
        SelectEvent(GetCurrentEvent());
    return group;
}

void DeleteGroup(int number)
{
    if (!FindGroup(number))
        return;
    // Held until the end of the function, so the ids can still be read from the unlinked group.
    const std::unique_ptr<CEventGroup> group = UnlinkGroup(number);
    for (const CRollEvent* event : group->Items()) {
        if (event->IsPlayable())
            AddDeletedEventId(event->NameField()->m_nId);
    }
}

CEventGroup* SplitGroupAt(CRollEvent* event)
{
    CEventGroup* home = event ? event->m_pGroup : nullptr;
    // Splitting at the first playable event would leave the old group with none.
    if (!home || !event->IsPlayable() || event == home->FindNextPlayable())
        return nullptr;
    std::unique_ptr<CRollEvent> header = home->m_pFirstEvent->Clone();
    header->NameField()->SetName("Group");
    header->NameField()->m_bNamedByUser = false;
    // LinkGroup and not AddGroup: the moved events keep their ids and so their on-line files.
    CEventGroup* group = LinkGroup(home->m_nNumber, std::make_unique<CEventGroup>(std::move(header)));
    // Events are taken out only once the new group is in the job, so a full job loses nothing.
    // Splitting a group of 6 at index 4 moves events 4 to 6 to places 2 to 4, behind the new
    // header.
    if (group)
        group->PutEvents(2, home->TakeEvents(event->m_nIndex, home->Size()));
    return group;
}

CEventGroup* JoinWithPreviousGroup(CEventGroup* group)
{
    CEventGroup* previous = group ? FindGroup(group->m_nNumber - 1) : nullptr;
    // The header does not move along, hence one less than the group's size. The first group has no
    // previous one and gives null.
    if (!previous || !previous->CheckRoomFor(group->Size() - 1))
        return nullptr;
    previous->PutEvents(previous->Size() + 1, group->TakeEvents(2, group->Size()));
    // Must come after the move: DeleteGroup then finds only the header, so the moved events' files
    // are not listed for deletion.
    DeleteGroup(group->m_nNumber);
    return previous;
}
