#include "playout/sequencer/CurrentEvent.h"

#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "playout/sequencer/editor/EventEditDlg.h"
#include "playout/sequencer/list/EventListPanel.h"
#include "shared/MenuState.h"

CRollEvent* ShownEvent()
{
    const int key = g_pSeqEventEdit->m_nShownEventKey;
    const auto groupSpan = static_cast<int>(EventKey(1, 0));
    const auto eventSpan = static_cast<int>(EventKey(0, 1));
    return key < 0 ? nullptr : FindEvent(key / groupSpan, key % groupSpan / eventSpan);
}

CRollEvent* CurrentRow()
{
    if (CRollEvent* shown = ShownEvent(); shown && shown->m_bSelected)
        return shown;
    CRollEvent* selected = FirstSelectedEvent();
    return selected ? selected : GetCurrentEditEvent();
}

void ShowCurrentRowInEditor()
{
    if (CRollEvent* event = CurrentRow())
        event->ShowInEditor();
}

std::vector<CRollEvent*> SelectedEvents()
{
    std::vector<CRollEvent*> events = AllEvents();
    std::erase_if(events, [](const CRollEvent* event) { return !event->m_bSelected; });
    return events;
}

CRollEvent* RowOf(CRollEvent* event)
{
    return event && !event->m_pGroup->m_bExpanded ? event->m_pGroup->m_pFirstEvent : event;
}

void ShowStripItemInList()
{
    if (!g_pJobStripSite)
        return;
    if (g_pEventListPanel)
        g_pEventListPanel->EnsureVisible(StripPosToListLine(g_pJobStripSite->m_nCurrentItem));
    else
        // The list makes the strip's item the selected one. Until the sequencer is first opened there is no list,
        // and a selection left behind (the first header, after a job is opened) would have a take play its group.
        SelectOnly(GetCurrentEvent());
}

void RedrawEventList()
{
    if (g_pEventListPanel)
        g_pEventListPanel->Redraw();
}

void MoveStripTo(const CRollEvent* event)
{
    if (event && g_pJobStripSite)
        g_pJobStripSite->SelectItem(EventToStripPos(event), 0, true);
}

void ShowChangedJob()
{
    if (g_pEventListPanel)
        g_pEventListPanel->UpdateScrollBar();
    RedrawEventList();
    if (g_pJobStripSite)
        g_pJobStripSite->RefreshTiles(0, true);
    ShowCurrentRowInEditor();
    UpdateEventCommands(g_nWorkspace);
}
