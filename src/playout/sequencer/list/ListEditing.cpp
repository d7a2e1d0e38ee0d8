// Selecting rows with the mouse, and adding and deleting them.
#include "playout/sequencer/list/EventListPanel.h"

#include "editors/cg/CGEditorProc.h"
#include "editors/data/EditorDataCallbacks.h"
#include "job/RowStyle.h"
#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/framework/WindowTools.h"
#include "platform/toolkit/MessageBox.h"
#include "playout/run/RunPanel.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/sequencer/editor/EventEditDlg.h"
#include "playout/take/Take.h"
#include "shared/AppState.h"
#include "shared/Frame.h"

#include <algorithm>

CRollEvent* CEventListPanel::EventAtPoint(POINT point) const
{
    const RECT rows = RowArea();
    return PtInRect(&rows, point) ? ListLineToEvent(m_nTopRow + (point.y - rows.top) / g_nRowHeight + 1) : nullptr;
}

void CEventListPanel::OnLButtonDown(UINT flags, POINT point)
{
    if ((g_pRunPanel && g_pRunPanel->m_run.running) || g_nEditorDataMode != EDITOR_DATA_PLAYABLE)
        return;
    g_pSeqEventEdit->CommitTyping();
    CRollEvent* hit = EventAtPoint(point);
    // Something always stays selected.
    if (!hit || ((flags & MK_CONTROL) && hit->m_bSelected && CountSelectedEvents() == 1))
        return;

    SelectByClick(*hit, flags);
    CRollEvent* current = hit->m_bSelected && !(flags & MK_SHIFT) ? hit : FirstSelectedEvent();
    m_nCursorLine = EventToListLine(current) - m_nTopRow;
    MoveStripTo(current);
    const int selected = CountSelectedEvents();
    current->ShowInEditor(selected);
    // The keys must come to the sequencer even when the cell has no control to give them to.
    if (g_pSeqEventEdit->IsShown())
        frame::FocusEditor();
    if (selected == 1)
        hit->m_pGroup->SelectFieldAt(hit->m_nIndex, point);
    // A click on its arrow has opened or closed the group.
    if (hit->IsHeader())
        MoveStripTo(current);

    UpdateScrollBar();
    Redraw();
    TellFollowers();
    if (g_chEdition == 'C')
        PreviewCurrentEvent();
}

void CEventListPanel::SelectByClick(CRollEvent& hit, UINT flags)
{
    const CRollEvent* anchor = FirstSelectedEvent();
    for (CEventGroup* group : AllGroups())
        group->ClickSelect(hit, !(flags & MK_CONTROL));
    if ((flags & MK_SHIFT) && anchor)
        SelectRange(*anchor, hit);
}

void CEventListPanel::PreviewCurrentEvent() const
{
    if (g_bLiveView || g_bLivePreview)
        SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    if (CRollEvent* event = GetCurrentEvent(); event && g_bLivePreview)
        SetupEvent(event, TAKE_MODE_PREVIEW);
}

void CEventListPanel::SelectRange(const CRollEvent& from, const CRollEvent& to)
{
    const int firstKey = std::min(from.GetKey(), to.GetKey());
    const int lastKey = std::max(from.GetKey(), to.GetKey());
    for (CRollEvent* event : AllEvents()) {
        if (event->GetKey() >= firstKey && event->GetKey() <= lastKey && RowOf(event) == event)
            event->Select(true);
    }
    if (CRollEvent* first = FirstSelectedEvent()) {
        m_nCursorLine = EventToListLine(first) - m_nTopRow;
        MoveStripTo(first);
        first->ShowInEditor();
    }
    Redraw();
}

void CEventListPanel::DeleteGroup(int number, bool quiet)
{
    ::DeleteGroup(number);
    const CEventGroup* successor = FindGroup(std::min(number, CountGroups()));
    if (!successor)
        return;
    g_pFirstGroup->m_pFirstEvent->MarkChanged();
    if (quiet)
        return;
    MakeEventCurrent(successor->m_pFirstEvent);
    ShowChangedJob();
}

CEventGroup* CEventListPanel::InsertGroupAfter(const char* name, int after, int type)
{
    return ShowNewRows(::InsertGroupAfter(name, after, type));
}

CEventGroup* CEventListPanel::ShowNewRows(CEventGroup* group)
{
    if (group)
        ScrollToLine(EventToListLine(RowOf(group->LastEvent())));
    Redraw();
    return group;
}

CRollEvent* CEventListPanel::AddEvent(int position, int kind, bool select)
{
    return InsertEvent(position, kind, nullptr, select);
}

CRollEvent* CEventListPanel::InsertEvent(int position, int kind, CRollEvent* source, bool select)
{
    CRollEvent* event = ::InsertEvent(position, kind, source, select);
    if (event)
        ScrollToLine(EventToListLine(RowOf(event)));
    Redraw();
    return event;
}

void CEventListPanel::DeleteSelectedEvents(int groupNumber, int fromIndex, bool all)
{
    const CEventGroup* group = FindGroup(groupNumber);
    if (!group)
        return;
    CRollEvent* before = nullptr; // the row above the last one deleted, which takes the selection over
    CRollEvent* event = group->FindSelectedEvent(group->EventAt(std::clamp(fromIndex - 1, 1, group->Size())));
    while (event && group->GetEventCount() > 2) {
        before = group->EventAt(event->m_nIndex - 1);
        event->Select(false);
        UnlinkEvent(event);
        event = all ? group->FindSelectedEvent(before) : nullptr;
    }
    if (before && !group->FindSelectedEvent())
        before->Select(true);
    UpdateScrollBar();
    Redraw();
    if (event && !g_bQuiet)
        ToolkitMessageBox(m_hWnd, "Cannot delete last sub-item", g_szCaption, MB_OK);
}
