// The job strip's current item: clicks, the event clipboard and logging the next item.
#include "playout/strip/JobList.h"

#include "editors/cg/CGEditorProc.h"
#include "editors/cg/EditorGlue.h"
#include "job/JobState.h"
#include "job/list/EventClipboard.h"
#include "job/list/JobEvents.h"
#include "job/list/Numbering.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/cgeditor/LayoutQueries.h"
#include "platform/framework/WindowTools.h"
#include "playout/run/RunPanel.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/sequencer/editor/EventEditDlg.h"
#include "playout/strip/StripEditing.h"
#include "playout/take/Take.h"
#include "shared/AppState.h"
#include "shared/Frame.h"
#include "shared/bars/EditorBar.h"

namespace {

// The last index that logging fills before it starts a new group.
constexpr int LAST_LOGGED_INDEX = 998;

// While this holds, cut, copy and paste go to the sequencer's own selection instead of the strip's
// current event.
bool SequencerIsOpen()
{
    return g_pSeqEventEdit && g_apEditorBar[WORKSPACE_SEQUENCER];
}

// The page that is being left takes its length from the event's frames field.
void StoreLengthInLayout()
{
    CRollEvent* event = GetCurrentEvent();
    if (event && event->IsPage() && event->FramesField() && !event->m_pLayout.empty())
        setLayoutDuration(&event->m_pLayout, event->FramesField()->m_nFrames);
}

// Opens a group after the given one and answers its first playable event, or null if no group
// could be made.
CRollEvent* LogIntoNewGroup(const CEventGroup& after, bool afterFullGroup)
{
    CEventGroup* group = InsertGroupAfter("", after.m_nNumber, GROUP_TYPE_PAGE);
    if (!group)
        return nullptr;
    // Just a group that continues a full one gets the time code trigger, and just while subtitles
    // are being generated on-line. Groups opened for another reason keep their trigger.
    if (afterFullGroup && g_bOnlineGenerating && g_bGeneratorImportsSubtitles)
        group->m_pFirstEvent->SetValue(FIELD_TRIGGER, TRIGGER_TIME_CODE);
    return group->FindNextPlayable();
}

CRollEvent* LogAfter(CRollEvent& current)
{
    // From index 997 the next item still goes into the group, at 998; from 998 it goes into a new
    // one.
    const bool full = current.m_nIndex >= LAST_LOGGED_INDEX;
    if (full || current.IsHeader() || (g_dwSequencerFlags & SEQUENCER_DEFAULT_TO_HEADER))
        return LogIntoNewGroup(*current.m_pGroup, full);
    // AddEvent is not told which event to insert after, so the current one is selected first.
    SelectEvent(&current);
    return current.m_pGroup->AddEvent(INSERT_AFTER, EVENT_LAYOUT);
}

} // namespace

// Makes a position current and scrolls it into view. Without redraw the caller has to bring tiles,
// check marks and scroll bar up to date.
void CJobList::SelectItem(int tile, int top, bool redraw)
{
    const int before = m_nFirstVisible;
    MoveTo(tile, top);
    if (!redraw)
        return;
    // The tiles need new pictures just when the view has moved; otherwise the check marks are
    // enough.
    if (m_nFirstVisible != before)
        RefreshTiles();
    UpdateCheckMarks();
    UpdateScrollBar();
}

// Sets the three values together, so that the current item stays the sum of the other two. Nothing
// is limited here: OnTileClicked clamps afterwards.
void CJobList::SetSelection(int tile, int firstVisible, bool updateChecks)
{
    m_nSelTile = tile;
    m_nFirstVisible = firstVisible;
    m_nCurrentItem = tile + firstVisible;
    if (updateChecks)
        UpdateCheckMarks();
}

// True during the strip's own operations, while the job is busy and while a run is going on.
// Callers test it before they change the job.
bool CJobList::IsJobInUse() const
{
    return m_bBusy || IsJobBusy() || (g_pRunPanel && g_pRunPanel->m_run.running);
}

bool CJobList::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) < IDC_STRIP_TILE_FIRST || LOWORD(wParam) > IDC_STRIP_TILE_LAST)
        return CDialogBar::OnCommand(wParam, lParam);
    // The tile's command counts as handled even if the job is in use and OnTileCommand ignores it.
    OnTileCommand(wParam);
    return true;
}

void CJobList::OnTileCommand(WPARAM wParam)
{
    const int tile = LOWORD(wParam) - IDC_STRIP_TILE_FIRST;
    const WORD code = HIWORD(wParam);
    if (IsJobInUse())
        return;
    if (code == BN_CLICKED)
        OnTileClicked(tile);
    else if (code == KTN_BEGINDRAG || code == KTN_BEGINDRAG_CTRL)
        BeginTileDrag(tile, code == KTN_BEGINDRAG_CTRL);
    else if (code == BN_DOUBLECLICKED && LOWORD(wParam) <= IDC_STRIP_TILE_LAST_TAKEN)
        TakeEvent(GetCurrentEvent(), TAKE_MODE_TAKE);
}

void CJobList::OnTileClicked(int tile)
{
    {
        const CWaitCursor wait;
        // Both this and CommitEditors write to the event that is being left, so they come before
        // the selection changes.
        if (g_nWorkspace == WORKSPACE_CG && g_chEdition != 'C')
            StoreLengthInLayout();
        CommitEditors();
        // Tiles count from 0 and positions from 1: tile 0 with four positions scrolled off gives
        // position 5.
        SetSelection(tile + 1, m_nFirstVisible, false);
        // One position past the last line is allowed, for a new page. In a job of 6 lines a click
        // on position 10 selects position 7.
        ClampCurrentItem(CountJobLines() + 1);
        UpdateCheckMarks();
        if (GetCurrentEvent())
            SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
        else {
            // A click on a blank tile starts a new page there.
            SendCGCommand(CGCMD_REFRESH, CGREFRESH_NEW_ITEM);
            SendCGCommand(CGCMD_UPDATE, CGUPDATE_ALWAYS);
            RefreshTiles();
        }
        if (g_nWorkspace == WORKSPACE_ANIMATION)
            SendEffectsCommand(CGCMD_REFRESH);
    }
    frame::UpdateTitle();
    ShowStripItemInList();
    // With live preview on, or Ctrl and Shift held, the clicked event is also set up for preview.
    if (g_bLivePreview || IsCtrlShiftHeld())
        SetupEvent(GetCurrentEvent(), TAKE_MODE_PREVIEW);
}

void CJobList::OnCutEvent(bool refresh)
{
    if (SequencerIsOpen())
        g_pSeqEventEdit->CutSelection();
    else
        CutCurrentEvent(refresh);
}

void CJobList::OnCopyEvent()
{
    if (SequencerIsOpen())
        g_pSeqEventEdit->CopySelection();
    else
        CopyCurrentEvent();
}

void CJobList::OnPasteEvent()
{
    if (SequencerIsOpen())
        g_pSeqEventEdit->PasteSelection();
    else
        PasteAtCurrentEvent();
}

// Logs a new item after the current one and makes it current. If none can be made, the current
// item stays, which NewJobFromStore uses to end its loop.
void CJobList::GoToNextItem(bool cue, bool refreshEditor)
{
    CRollEvent* current = GetCurrentEvent();
    // On a header with the sequencer open, the sequencer's dialog does the logging.
    if (current && current->IsHeader() && SequencerIsOpen()) {
        SelectEvent(current);
        g_pSeqEventEdit->OnLogDown();
        return;
    }

    std::optional<CWaitCursor> wait;
    if (!m_bQuiet)
        wait.emplace();
    if (g_nWorkspace == WORKSPACE_CG && refreshEditor) {
        SendCGCommand(CGCMD_UPDATE, current ? CGUPDATE_IF_EDITED : CGUPDATE_ALWAYS);
        // Read again because the update can create the event that was missing at a blank position.
        current = GetCurrentEvent();
    }
    CRollEvent* next = current ? LogAfter(*current) : nullptr;
    if (!next)
        return;
    MakeEventCurrent(next);
    // A quiet caller refreshes the editor and the tiles itself when it has finished.
    if (m_bQuiet)
        return;
    SendCGCommand(CGCMD_REFRESH, cue ? CGREFRESH_CUE_NEXT : CGREFRESH_NEW_ITEM);
    if (refreshEditor)
        SendCGCommand(CGCMD_UPDATE, CGUPDATE_ALWAYS);
    RefreshTiles();
}
