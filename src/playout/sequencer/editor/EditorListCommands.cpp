// The sequencer's commands that change the shape of the job.
#include "playout/sequencer/editor/EventEditDlg.h"

#include "editors/cg/CGEditorProc.h"
#include "editors/data/EditorDataCallbacks.h"
#include "job/JobState.h"
#include "job/list/EventClipboard.h"
#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "platform/base/Scope.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/framework/WindowTools.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/sequencer/list/EventListPanel.h"

namespace {

// Logging below this index starts a new group, so that a long job never meets the limit of one.
constexpr int LAST_LOGGING_INDEX = 997;

// Commands that pass this test use g_pEventListPanel without checking it again.
bool MayChangeRows()
{
    return g_pEventListPanel && !IsJobBusy();
}

// Returns false in every case, so that a caller can refuse and report in one expression. The
// message is left out while g_bQuiet is set.
bool RefuseLastItem()
{
    if (!g_bQuiet)
        ShowJobMessage("Cannot delete last item!");
    return false;
}

// A row that only the job strip knows of counts as selected.
CRollEvent* EnsureSelection()
{
    // CurrentRow gives an unselected row only when nothing at all is selected, so this never adds
    // to an existing selection.
    if (CRollEvent* row = CurrentRow(); row && !row->m_bSelected)
        SelectEvent(row);
    // This need not be CurrentRow: with events 3 and 5 of a group selected and 5 in the editor,
    // CurrentRow gives 5 but this gives 3.
    return FirstSelectedEvent();
}

// The first selected event of each group that has one.
std::vector<EventRef> SelectionByGroup()
{
    // References instead of pointers, because callers delete or join groups while they go through
    // the list; they test Get() before each use.
    std::vector<EventRef> firsts;
    for (const CEventGroup* group : AllGroups()) {
        if (const CRollEvent* first = group->FindSelectedEvent())
            firsts.emplace_back(first);
    }
    return firsts;
}

// Deletes what is selected in one group, and notes the row that takes its place. False when that is refused.
bool DeleteFrom(const CRollEvent& first, EventRef& successor)
{
    // Both numbers are copied now, since the deletion below may take the event itself away.
    const int number = first.m_nGroupNumber;
    const int index = first.m_nIndex;
    // Size counts the header, so a group of 2 has a single item left and keeps it. A header takes
    // its whole group along, which needs a second group in the job.
    if (first.IsHeader() ? CountGroups() == 1 : first.m_pGroup->Size() <= 2)
        return RefuseLastItem();
    if (first.IsHeader())
        g_pEventListPanel->DeleteGroup(number, true);
    else
        g_pEventListPanel->DeleteSelectedEvents(number, index, true);
    // Both positions are limited to what is left. After group 3 of 3 is deleted, min(3, 2) picks
    // group 2; after index 5 is deleted from a group that now has 4 rows, row 4 follows.
    if (const CEventGroup* group = FindGroup(std::min(number, CountGroups())))
        successor = EventRef{group->EventAt(std::min(index, group->Size()))};
    return true;
}

void ShowRow(CRollEvent* event)
{
    // Without a row the current one stays, but the windows are still brought up to date.
    if (event)
        MakeEventCurrent(RowOf(event));
    ShowChangedJob();
}

void SetAllExpanded(bool expanded)
{
    g_pSeqEventEdit->ReadEventFields();
    // Taken before the groups change; ShowRow applies RowOf afterwards, so a row in a group now
    // collapsed gives way to its header.
    CRollEvent* row = CurrentRow();
    for (CEventGroup* group : AllGroups())
        group->SetExpanded(expanded);
    ShowRow(row);
}

} // namespace

void CEventEditDlg::OnLogDown()
{
    LogPage(INSERT_AFTER);
}

void CEventEditDlg::OnLogUp()
{
    LogPage(INSERT_BEFORE);
}

// Beside a header, the new page comes in a group of its own.
void CEventEditDlg::LogPage(int position)
{
    if (!MayChangeRows())
        return;
    const CWaitCursor wait;
    ReadEventFields();
    const CRollEvent* anchor = EnsureSelection();
    const bool after = position == INSERT_AFTER;
    const ScopedValue pending{m_logged, EventRef{}};
    CRollEvent* page = nullptr;
    // Index 997 still takes a page after it; from 998 on, logging down opens a new group. Logging
    // up beside an item has no such limit.
    if (!anchor || anchor->IsHeader() || (after && anchor->m_nIndex > LAST_LOGGING_INDEX)) {
        // The group after which the new one goes. At the header of group 3, logging down gives 3
        // and logging up gives 2; 0 stands for the front of the job, and also serves when there is
        // no anchor.
        const int previous = anchor ? anchor->m_nGroupNumber - (after ? 0 : 1) : 0;
        if (const CEventGroup* group = g_pEventListPanel->InsertGroupAfter("", previous, GROUP_TYPE_PAGE))
            page = group->FindNextPlayable();
        m_logged = EventRef{page};
    }
    else
        page = g_pEventListPanel->AddEvent(position, EVENT_LAYOUT, false);
    if (!page)
        return;
    MakeEventCurrent(page);
    SendCGCommand(CGCMD_REFRESH, CGREFRESH_STRUCTURE);
    SendCGCommand(CGCMD_UPDATE, CGUPDATE_ALWAYS);
    ShowChangedJob();
}

void CEventEditDlg::CopySelection()
{
    ReadEventFields();
    if (!EnsureSelection())
        return;
    const CWaitCursor wait;
    // Cleared only once something is known to be selected, so a copy without a selection keeps the
    // old contents.
    g_EventClipboard.Clear();
    for (const CRollEvent* event : SelectedEvents()) {
        // A selected header brings its whole group, so selected events under it are skipped;
        // otherwise they would be copied twice.
        if (event->IsHeader())
            g_EventClipboard.AppendGroup(event->m_pGroup);
        else if (!event->m_pGroup->m_pFirstEvent->m_bSelected)
            g_EventClipboard.AppendEvent(event);
    }
    ShowChangedJob();
}

void CEventEditDlg::CutSelection()
{
    if (!MayChangeRows())
        return;
    const CWaitCursor wait;
    // Copies before anything is deleted; the copy stays in the clipboard even if a deletion is
    // then refused.
    CopySelection();
    EventRef successor;
    for (const EventRef& first : SelectionByGroup()) {
        // The first refusal ends the loop, but groups handled before it stay changed, and the
        // successor noted last becomes the current row.
        if (first.Get() && !DeleteFrom(*first.Get(), successor))
            break;
    }
    ShowRow(successor.Get());
    SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
}

void CEventEditDlg::PasteSelection()
{
    ReadEventFields();
    const CRollEvent* anchor = EnsureSelection();
    if (!anchor || IsJobBusy())
        return;
    const CWaitCursor wait;
    // Groups are pasted only at a header; at an item, the clipboard's contents go in as events.
    if (anchor->IsHeader() && g_EventClipboard.HasGroups())
        g_EventClipboard.PasteGroups(anchor->m_pGroup);
    else
        g_EventClipboard.PasteEvents(anchor);
    ShowChangedJob();
    SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
}

void CEventEditDlg::OnInsertGroupHeader()
{
    if (!MayChangeRows())
        return;
    const CWaitCursor wait;
    ReadEventFields();
    CRollEvent* newHeader = nullptr;
    // SelectedEvents returns a list of its own, so splitting does not disturb the loop. The last
    // header made becomes the current row.
    for (CRollEvent* event : SelectedEvents()) {
        if (const CEventGroup* group = SplitGroupAt(event))
            newHeader = group->m_pFirstEvent;
    }
    ShowRow(newHeader);
}

void CEventEditDlg::OnDeleteGroupHeader()
{
    if (!MayChangeRows())
        return;
    const CWaitCursor wait;
    CRollEvent* joinedHeader = nullptr;
    for (const EventRef& first : SelectionByGroup()) {
        // Only groups whose header is selected are joined to the one before.
        if (!first.Get() || !first.Get()->IsHeader())
            continue;
        if (const CEventGroup* group = JoinWithPreviousGroup(first.Get()->m_pGroup))
            joinedHeader = group->m_pFirstEvent;
    }
    ShowRow(joinedHeader);
}

void CEventEditDlg::OnContractAll()
{
    SetAllExpanded(false);
}

void CEventEditDlg::OnExpandAll()
{
    SetAllExpanded(true);
}

void CEventEditDlg::DeleteCurrentGroup()
{
    const CRollEvent* row = MayChangeRows() ? EnsureSelection() : nullptr;
    // RefuseLastItem is always false, so a job with a single group shows the message and stops
    // here.
    if (!row || (CountGroups() == 1 && !RefuseLastItem()))
        return;
    g_pEventListPanel->DeleteGroup(row->m_nGroupNumber, false);
    SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
}

void CEventEditDlg::ShowSequenceDisplay()
{
    // The mode changes even while there is no list; only the redraw is then skipped.
    g_nEditorDataMode = EDITOR_DATA_PLAYABLE;
    RedrawEventList();
}
