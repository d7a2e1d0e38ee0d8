// The keys that move through the job and extend the selection. They stop on items and on collapsed groups.
#include "playout/sequencer/editor/EventEditDlg.h"

#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/sequencer/list/EventListPanel.h"

namespace {

CRollEvent* FirstStop(const CEventGroup* group)
{
    return group ? RowOf(group->EventAt(std::min(2, group->Size()))) : nullptr;
}

CRollEvent* LastStop(const CEventGroup* group)
{
    return group ? RowOf(group->LastEvent()) : nullptr;
}

CRollEvent* StopBefore(const CRollEvent& row)
{
    return row.m_nIndex > 2 ? row.m_pGroup->EventAt(row.m_nIndex - 1) : LastStop(FindGroup(row.m_nGroupNumber - 1));
}

CRollEvent* StopAfter(const CRollEvent& row)
{
    return row.m_pNext && row.m_pGroup->m_bExpanded ? row.m_pNext : FirstStop(row.m_pGroup->m_pNext);
}

// The row from which a key moves, once what was typed is safe in it. Null while there is no list or no row.
CRollEvent* StartingRow()
{
    if (!g_pEventListPanel)
        return nullptr;
    g_pSeqEventEdit->ReadEventFields();
    return RowOf(CurrentRow());
}

void MoveTo(CRollEvent* row)
{
    if (row)
        MakeEventCurrent(row);
}

// The last row of the unbroken selection that goes from this one upwards (-1) or downwards (1).
CRollEvent* EndOfRun(CRollEvent* row, int direction)
{
    for (int line = EventToListLine(row) + direction;; line += direction) {
        CRollEvent* next = line > 0 ? ListLineToEvent(line) : nullptr;
        if (!next || !next->m_bSelected)
            return row;
        row = next;
    }
}

void SelectFrom(const CRollEvent& anchor, CRollEvent* end)
{
    if (!end)
        return;
    SelectEvent(end);
    g_pEventListPanel->SelectRange(anchor, *end);
    g_pEventListPanel->ScrollToLine(EventToListLine(end));
}

} // namespace

void CEventEditDlg::GoToFirstEvent()
{
    if (StartingRow())
        MoveTo(FirstStop(g_pFirstGroup));
}

void CEventEditDlg::GoToLastEvent()
{
    if (StartingRow())
        MoveTo(LastStop(LastGroup()));
}

void CEventEditDlg::SelectPreviousEvent()
{
    if (const CRollEvent* row = StartingRow())
        MoveTo(StopBefore(*row));
}

void CEventEditDlg::SelectNextEvent()
{
    if (const CRollEvent* row = StartingRow())
        MoveTo(StopAfter(*row));
}

void CEventEditDlg::ExtendSelectionUp()
{
    if (CRollEvent* row = StartingRow())
        SelectFrom(*EndOfRun(row, 1), StopBefore(*EndOfRun(row, -1)));
}

void CEventEditDlg::ExtendSelectionDown()
{
    if (CRollEvent* row = StartingRow())
        SelectFrom(*EndOfRun(row, -1), StopAfter(*EndOfRun(row, 1)));
}

void CEventEditDlg::ExtendSelectionToFirst()
{
    if (const CRollEvent* row = StartingRow())
        SelectFrom(*row, FirstStop(g_pFirstGroup));
}

void CEventEditDlg::ExtendSelectionToLast()
{
    if (const CRollEvent* row = StartingRow())
        SelectFrom(*row, LastStop(LastGroup()));
}
