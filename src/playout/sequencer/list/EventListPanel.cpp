// The event list's window: its life, its scrolling and its current line.
#include "playout/sequencer/list/EventListPanel.h"

#include "job/JobState.h"
#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "platform/framework/WindowTools.h"
#include "playout/run/RunPanel.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/sequencer/SequencerIds.h"
#include "playout/sequencer/editor/EventEditDlg.h"
#include "playout/shotbox/ShotBoxBar.h"
#include "shared/Frame.h"

#include <algorithm>

namespace {

// Posted, so that the times follow a change once for many edits, and also while the frame is hidden and never paints.
constexpr UINT WM_CATCH_UP = WM_APP + 1;

constexpr int WHEEL_ROWS = 3;

} // namespace

CEventListPanel::CEventListPanel(HWND parent)
{
    Create("ROLL_CGMAIN", parent);
    g_pEventListSite = g_pEventListPanel = this;
    if (CRollEvent* current = GetCurrentEvent())
        EnsureVisible(EventToListLine(current));
    Redraw();
}

CEventListPanel::~CEventListPanel()
{
    g_pEventListSite = g_pEventListPanel = nullptr;
}

const MessageMap& CEventListPanel::GetMessageMap() const
{
    static const MessageMap map{CDialog::GetMessageMap(),
                                {
                                    on::Message(WM_CATCH_UP, &CEventListPanel::OnCatchUp),
                                    on::Message(WM_MOUSEWHEEL, &CEventListPanel::OnMouseWheel),
                                }};
    return map;
}

bool CEventListPanel::OnInitDialog()
{
    m_cxDesign = std::max(Width(ClientRect()), 1);
    LayoutControls();
    return false;
}

void CEventListPanel::Redraw()
{
    Invalidate(false);
    if (!m_bCatchUpPosted)
        m_bCatchUpPosted = Post(WM_CATCH_UP);
}

LRESULT CEventListPanel::OnCatchUp(WPARAM, LPARAM)
{
    m_bCatchUpPosted = false;
    UpdateTimes();
    return 0;
}

// Other workspaces leave the times alone: there a client may have set times that the triggers would not give.
void CEventListPanel::UpdateTimes()
{
    if (g_nWorkspace != WORKSPACE_SEQUENCER || g_bLoadingJob || m_nTimesRevision == JobRevision())
        return;
    g_pSeqEventEdit->RecalcTimes();
    g_pSeqEventEdit->ShowTimes();
    m_nTimesRevision = JobRevision();
    Invalidate(false);
}

void CEventListPanel::OnSize(UINT /*type*/, int /*cx*/, int /*cy*/)
{
    const int line = m_nTopRow + m_nCursorLine;
    const bool lineWasInView = m_nCursorLine >= 1 && m_nCursorLine <= m_nVisibleRows;
    LayoutControls();
    // A list that now fits goes back to its top first.
    UpdateScrollBar();
    if (lineWasInView)
        ScrollToLine(line);
    UpdateScrollBar();
    Invalidate(false);
}

int CEventListPanel::LastTopRow() const
{
    return std::max(CountVisibleRows() - std::max(m_nVisibleRows, 1), 0);
}

void CEventListPanel::UpdateScrollBar()
{
    if (m_nTopRow > 0 && CountVisibleRows() < m_nVisibleRows)
        ReturnToTop();
    ScrollTo(m_nTopRow);
}

// Once every row fits again, the list and the job strip start again from their first line.
void CEventListPanel::ReturnToTop()
{
    if (g_pJobStripSite)
        g_pJobStripSite->SelectItem(1, 0, true);
    m_nTopRow = 0;
    m_nCursorLine = 1;
    EnsureVisible(1);
    Invalidate(false);
}

// The current line stays on its event, in view or not.
void CEventListPanel::ScrollTo(int topRow)
{
    const int lastTopRow = LastTopRow();
    topRow = std::clamp(topRow, 0, lastTopRow);
    if (topRow != m_nTopRow)
        Invalidate(false);
    m_nCursorLine += std::exchange(m_nTopRow, topRow) - topRow;

    const int page = std::max(m_nVisibleRows, 1);
    // Every change of the current event comes here, in the other workspaces too, and a scroll bar paints itself at
    // once for each new value, even where another workspace covers it. Uncovering it paints it afresh.
    const std::tuple shown{lastTopRow, page, topRow};
    if (std::exchange(m_shownScroll, shown) == shown)
        return;
    const SCROLLINFO info{
        sizeof info, SIF_ALL | SIF_DISABLENOSCROLL, 1, lastTopRow + page, static_cast<UINT>(page), topRow + 1, 0};
    SetScrollInfo(Item(IDC_LIST_SCROLL), SB_CTL, &info, g_nWorkspace == WORKSPACE_SEQUENCER);
}

void CEventListPanel::ScrollToLine(int line)
{
    ScrollTo(std::clamp(m_nTopRow, line - std::max(m_nVisibleRows, 1), line - 1));
}

// The current line is a place in the view: scrolling carries other rows past it, and only at the ends of the list
// does it move itself. The selection stays as it was.
void CEventListPanel::OnVScroll(UINT code, UINT position, HWND /*scrollBar*/)
{
    const int page = std::max(m_nVisibleRows, 1);
    const int lastTopRow = LastTopRow();
    int top = m_nTopRow;
    int cursor = m_nCursorLine;
    // At the top of the list the current line goes up instead.
    const auto up = [&](int rows) {
        if (top > 0)
            top = std::max(top - rows, 0);
        else
            cursor = std::max(cursor - 1, 1);
    };
    switch (code) {
    case SB_LINEUP:
        up(1);
        break;
    case SB_LINEDOWN:
        top = std::min(top + 1, lastTopRow);
        break;
    case SB_PAGEUP:
        up(page);
        break;
    case SB_PAGEDOWN:
        top = std::min(top + page, lastTopRow);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        top = std::clamp(static_cast<int>(position) - 1, 0, lastTopRow);
        break;
    case SB_TOP:
        top = 0;
        cursor = 1;
        break;
    case SB_BOTTOM:
        top = lastTopRow;
        cursor = page;
        break;
    default:
        return;
    }
    if (top == m_nTopRow && cursor == m_nCursorLine)
        return;
    m_nTopRow = top;
    m_nCursorLine = cursor;
    UpdateScrollBar();
    Invalidate(false);
}

LRESULT CEventListPanel::OnMouseWheel(WPARAM wParam, LPARAM)
{
    ScrollTo(m_nTopRow - GET_WHEEL_DELTA_WPARAM(wParam) * WHEEL_ROWS / WHEEL_DELTA);
    return TRUE;
}

void CEventListPanel::EnsureVisible(int line, int offset, bool redraw)
{
    const bool inSequencer = g_nWorkspace == WORKSPACE_SEQUENCER;
    if (inSequencer)
        g_pSeqEventEdit->ReadEventFields();
    // In the other workspaces the job strip alone says what is current.
    const int target = inSequencer ? line + offset : EventToListLine(GetCurrentEvent());
    int headerLine = 1;
    for (CEventGroup* group : AllGroups()) {
        group->SelectRange(target, headerLine);
        headerLine += group->GetEventCount();
    }
    m_nCursorLine = target - m_nTopRow;
    // A group's first item brings its header into view with it.
    if (const CRollEvent* event = ListLineToEvent(target); event && event->m_nIndex == 2)
        ScrollToLine(target - 1);
    ScrollToLine(target);
    if (!redraw)
        return;
    if (inSequencer) {
        Redraw();
        ShowCurrentRowInEditor();
    }
    TellFollowers();
}

// The run panel and the shot box show the current event too.
void CEventListPanel::TellFollowers() const
{
    if (g_nWorkspace == WORKSPACE_SEQUENCER && g_pRunPanel)
        g_pRunPanel->SelectCurrentEvent();
    if (g_chEdition == 'C' && bars::ShotBox().IsShown())
        bars::ShotBox().ShowImageNumber();
}
