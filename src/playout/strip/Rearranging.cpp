/*
 * Resolves a strip position to a group and an index, then inserts, moves or copies an event there.
 * Inserting and moving both go through SlotAt, while moving and replacing share MoveToSlot, which
 * corrects the index within one group and removes a group that is left with its header alone.
 * Overwriting moves nothing: the target stays linked where it is and has its content exchanged.
 */
#include "playout/strip/Rearranging.h"

#include "job/list/JobEvents.h"
#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"

namespace {

// The index that an inserted event gets in a group.
struct Slot {
    CEventGroup* group;
    int index;
};

Slot SlotAt(int position, bool before)
{
    // Index 1 belongs to the group's header, so 2 is the first place that an item can have.
    constexpr int FIRST_ITEM = 2;
    const CRollEvent* neighbour = StripPosToEvent(position);
    // Past the last event the slot is the end of the last group: a group of size 5 gives index 6.
    // Without groups the slot's group is null.
    if (!neighbour)
        return {LastGroup(), LastGroup() ? LastGroup()->Size() + 1 : 0};
    CEventGroup* group = neighbour->m_pGroup;
    // Nothing can stand ahead of a header within its group, so "before" means the first item and
    // "after" means the end of the group.
    if (neighbour->IsHeader())
        return {group, before ? FIRST_ITEM : group->Size() + 1};
    return {group, neighbour->m_nIndex + (before ? 0 : 1)};
}

CRollEvent* MoveToSlot(CRollEvent& source, Slot slot)
{
    CEventGroup* home = source.m_pGroup;
    if (home == slot.group) {
        // Taking the source out moves the later items up by one. From index 3 to slot 6 it
        // therefore lands at 5, and slots 3 and 4 both mean its present place.
        if (slot.index > source.m_nIndex)
            --slot.index;
        if (slot.index == source.m_nIndex)
            return nullptr;
    }
    else if (!slot.group->CheckRoomFor(1))
        return nullptr;
    // Room was checked before this, so a full group leaves the source where it was.
    slot.group->PutEvents(slot.index, home->TakeEvents(source.m_nIndex, 1));
    slot.group->SetExpanded(true);
    if (home->Size() == 1)
        DeleteGroup(home->m_nNumber);
    return &source;
}

// The picture, the layout and what the editors and the scrap book keep for the page.
void CopyPage(CRollEvent& target, const CRollEvent& source)
{
    target.m_hImage = source.m_hImage;
    target.m_pLayout = source.m_pLayout;
    target.m_pEditorBlock8 = source.m_pEditorBlock8;
    target.m_pEditorBlock9 = source.m_pEditorBlock9;
    target.m_pszPagePath = source.m_pszPagePath;
    target.m_hPaintList = source.m_hPaintList;
    target.m_szEditorEntry = source.m_szEditorEntry;
    target.m_szPaintEntry = source.m_szPaintEntry;
    target.m_anPaintEntries = source.m_anPaintEntries;
}

// How the page comes on: its transition, pattern and frames, where both events have them.
void CopyEffect(CRollEvent& target, const CRollEvent& source)
{
    for (const FieldKind kind : {FIELD_TRANSITION, FIELD_PATTERN, FIELD_FRAMES}) {
        CEventField* to = target.FindField(kind);
        if (const CEventField* from = source.FindField(kind); from && to) {
            to->CopyValue(*from);
            to->SetModified();
        }
    }
}

void CopyName(CRollEvent& target, const CRollEvent& source)
{
    CNameField* name = target.NameField();
    if (const CNameField* from = source.NameField(); from && name) {
        name->SetName(from->GetPathName());
        name->SetShownName(from->GetName());
        name->m_bNamedByUser = from->m_bNamedByUser;
        name->SetModified();
    }
}

} // namespace

CRollEvent* InsertAtStripPos(std::unique_ptr<CRollEvent> event, int position, bool before)
{
    const Slot slot = SlotAt(position, before);
    CRollEvent* inserted = slot.group ? slot.group->InsertAt(slot.index, std::move(event)) : nullptr;
    if (inserted)
        slot.group->SetExpanded(true);
    return inserted;
}

CRollEvent* MoveToStripPos(CRollEvent& source, int position, bool before)
{
    return MoveToSlot(source, SlotAt(position, before));
}

CRollEvent* OverwriteEvent(CRollEvent& target, const CRollEvent& source)
{
    // The old output and image go before CopyPage overwrites m_hImage with the source's.
    target.ReleaseOutput();
    target.FreeImage();
    CopyPage(target, source);
    CopyEffect(target, source);
    CopyName(target, source);
    target.InvalidateRender();
    target.MarkChanged();
    return &target;
}

CRollEvent* ReplaceEvent(CRollEvent& target, CRollEvent& source)
{
    // Taken down before the unlinking, which shifts the indexes. With the source at 2 and the
    // target at 4, MoveToSlot turns slot 4 into 3, between the target's old neighbours. It answers
    // null if the source has already moved up into the slot, so its result is not used.
    const Slot slot{target.m_pGroup, target.m_nIndex};
    UnlinkEvent(&target);
    MoveToSlot(source, slot);
    return &source;
}
