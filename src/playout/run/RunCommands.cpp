// The Run page's buttons: cueing, taking, running and stopping.
#include "platform/framework/LiveRecord.h"
#include "playout/run/RunPanel.h"

#include "editors/cg/CGEditorProc.h"
#include "job/JobState.h"
#include "job/events/EventGroup.h"
#include "job/list/Numbering.h"
#include "platform/base/Scope.h"
#include "platform/board/Zrp.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/cgeditor/TakeParams.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/bars/ToolBar.h"
#include "platform/image/PictureLoader.h"
#include "platform/store/Store.h"
#include "platform/toolkit/Pickers.h"
#include "platform/toolkit/TabHost.h"
#include "playout/run/QueuedInput.h"
#include "playout/take/Take.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/Frame.h"

namespace {

constexpr WPARAM EVENT_EDITOR_TAB = 0;

// The header that the operator has chosen in place of the current event, or null.
CRollEvent* ChosenHeader()
{
    CRollEvent* current = GetCurrentEvent();
    if (!current || current->IsHeader())
        return current;
    CRollEvent* header = current->m_pGroup->m_pFirstEvent;
    return header->m_bSelected && !current->m_bSelected ? header : nullptr;
}

CRollEvent* NextPlayableInJob(const CRollEvent& event)
{
    CRollEvent* next = event.m_pGroup->FindNextPlayable(&event);
    for (const CEventGroup* group = event.m_pGroup->m_pNext; !next && group; group = group->m_pNext)
        next = group->FindNextPlayable();
    return next;
}

// After a whole group comes the next group: its header where that has a row of its own.
CRollEvent* NextAfterGroup(const CEventGroup& group)
{
    const CEventGroup* next = group.m_pNext;
    if (!next)
        return nullptr;
    CRollEvent* first = next->FindNextPlayable();
    return first && !next->m_bExpanded ? first : next->m_pFirstEvent;
}

void TakePictureFile()
{
    constexpr int DEPTH_WITH_KEY = 32;
    Bytes dib;
    PictureSourceRecord source;
    PictureTargetRecord target{
        .width = g_nHorzResolution, .height = g_nVertResolution, .depth = DEPTH_WITH_KEY, .dib = &dib};
    if (PickImage(GetActiveWindow(), source, target, nullptr) != PICTURE_OK)
        return;
    const UniqueGlobal picture = CopyToGlobal(dib);
    const CGTAKEPARAMS params{.pPicture = picture.get()};
    SendCGCommand(CGCMD_LOADIMAGE, LiveRecord{params});
}

bool IsStopCommand(const MSG& message)
{
    const UINT id = LOWORD(message.wParam);
    return id == IDC_RUN_STOP || (id == IDCANCEL && HIWORD(message.wParam) == BN_CLICKED);
}

// A stop releases the run's hold on the store at once, and the run's end then has none left to release; a stop
// outside a run leaves the holds of others, such as a print, alone.
void ReleaseStore(bool& held)
{
    if (std::exchange(held, false))
        StoreResumeThreads();
}

} // namespace

// That board is busy with the contact, and takes no other order.
bool CRunPanel::IsWaitingForContact() const
{
    return g_nBoardType == BOARD_TYPE_5200 && m_run.runJobActive && m_run.trigger == TRIGGER_GPI;
}

void CRunPanel::OnPreview()
{
    if (IsWaitingForContact())
        return;
    if (g_nBoardType == BOARD_TYPE_5200)
        StopBoard();
    if (CRollEvent* event = SelectedEvent())
        SetupEvent(event, TAKE_MODE_PREVIEW);
    FocusSearchEdit(true);
}

void CRunPanel::OnTake()
{
    if (IsKeyHeld(VK_CONTROL) && !ChosenHeader())
        TakePictureFile();
    else
        TakeCurrent();
}

void CRunPanel::TakeCurrent()
{
    CRollEvent* header = ChosenHeader();
    if (!header && IsKeyHeld(VK_SHIFT))
        ZRP(ZRP_CONTROL, ZRP_RESET, 0);
    if (CRollEvent* event = header ? header : GetCurrentEvent())
        TakeEvent(event, TAKE_MODE_TAKE);
    FocusSearchEdit(true);
}

void CRunPanel::OnTakeNext()
{
    if (IsWaitingForContact())
        return;
    const CRollEvent* header = ChosenHeader();
    const EventRef taken{header ? header : SelectedEvent()};
    TakeCurrent();
    // A run moves the selection itself.
    const CRollEvent* from = taken.Get();
    if (!from || !from->m_pGroup || m_run.running || !HasWindow())
        return;
    if (CRollEvent* next = from->IsHeader() ? NextAfterGroup(*from->m_pGroup) : NextPlayableInJob(*from))
        MoveOnTo(*next, !(header && next->IsHeader()));
}

void CRunPanel::MoveOnTo(CRollEvent& next, bool cue)
{
    SelectLineOf(&next);
    SyncSelection();
    ShowSelectionInBoxes();
    if (cue && g_nBoardType != BOARD_TYPE_5200)
        OnPreview();
}

void CRunPanel::OnRunJob()
{
    StopBoard();
    if (m_run.runJobActive || IsJobBusy())
        return;
    CRollEvent* first = SelectedEvent();
    if (first && !first->IsPlayable())
        first = first->m_pGroup->FindPlayableEvent(first);
    {
        const ScopedValue active{m_run.runJobActive, true};
        const ScopedValue running{m_run.running, true};
        StoreSuspendThreads();
        m_run.storeHeld = true;
        const ScopeExit resume{[this] { ReleaseStore(m_run.storeHeld); }};
        m_run.stopRequest = false;
        m_run.cycle = IsDlgButtonChecked(m_hWnd, IDC_RUN_CYCLE);
        if (IsShown())
            SetFocus(Item(IDC_RUN_FOCUS_HOLDER));
        EnableTakeButtons(false);
        if (first)
            TakeEvent(first, TAKE_MODE_RUNJOB);
    }
    EnableTakeButtons(m_run.panelEnabled);
    FocusSearchEdit(false);
}

void CRunPanel::OnStop()
{
    m_run.abortTake = true;
    StopBoard();
    FocusSearchEdit(false);
    if (!DeliversOnlineFiles())
        bars::EditorTools().EnableButton(ID_PLAY_DIRECT, true);
    ReleaseStore(m_run.storeHeld);
}

void CRunPanel::OnStopAndClose()
{
    OnStop();
    SendMessageA(bars::SequencerTabs(), TKM_TABSELECT, EVENT_EDITOR_TAB, TRUE);
}

void CRunPanel::Abort()
{
    AbortTake();
}

// Other commands stay queued for the next wait. Clicks and keys are dropped: nothing can serve them now.
bool CRunPanel::CheckAbort()
{
    std::vector<MSG> commands = RemoveQueuedMessages(WM_COMMAND);
    bool stop = std::erase_if(commands, IsStopCommand) > 0;
    Repost(commands);
    for (const MSG& click : RemoveQueuedMessages(WM_LBUTTONDOWN))
        stop = stop || click.hwnd == Item(IDC_RUN_STOP) || (m_run.running && click.hwnd == Item(IDC_RUN_JOB));
    if (stop)
        OnStop();

    for (const MSG& key : RemoveQueuedMessages(WM_KEYDOWN)) {
        if (key.wParam == VK_ESCAPE)
            Abort();
        // A space bar before its wait has begun is dropped, so that a double press or a bouncing key cannot put the
        // next page on air early: that page waits for a press of its own.
        else if (key.wParam == VK_SPACE && m_run.defaultTrigger == TRIGGER_MANUAL)
            StopBoard();
    }
    return m_run.abortTake || (m_run.stopRequest && m_run.running) || IsQuitWaiting();
}
