#include "playout/online/OnlineGenerator.h"

#include "editors/cg/CGEditorProc.h"
#include "job/JobState.h"
#include "job/Sites.h"
#include "job/files/OnlineFiles.h"
#include "job/list/JobEvents.h"
#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/controls/KTButton.h"
#include "platform/framework/Dialog.h"
#include "platform/framework/WindowTools.h"
#include "platform/scrapbook/Scrapbook.h"
#include "platform/store/Store.h"
#include "platform/toolkit/MessageBox.h"
#include "playout/online/FileDelivery.h"
#include "playout/online/GeneratorIds.h"
#include "playout/online/Preparation.h"
#include "playout/run/QueuedInput.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/take/EventOutput.h"
#include "shared/AppState.h"
#include "shared/Frame.h"
#include "shared/WindowUtilities.h"

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

constexpr UINT WM_GENERATOR_STEP = WM_USER + 10;
constexpr std::chrono::milliseconds PROGRESS_PERIOD{100};
constexpr char IMAGE_WARNING_CAPTION[] = "Pictavo";

CRollEvent* FirstPlayableFrom(const CEventGroup* group)
{
    for (; group; group = group->m_pNext) {
        if (CRollEvent* first = group->FindNextPlayable())
            return first;
    }
    return nullptr;
}

// Handles one event for each step message, so that the operator can stop it between two.
class COnlineSaveDlg : public CDialog {
public:
    explicit COnlineSaveDlg(GeneratorMode mode)
        : CDialog{mode == GeneratorMode::RenderForSave ? "ONLINE_SAVING" : "ONLINE_SAVE", frame::Window()},
          m_operatorEvent{GetCurrentEvent()}
    {
    }
    ~COnlineSaveDlg() override { Repost(m_heldCommands); }

    bool OnInitDialog() override;
    void OnOK() override {}
    // The question is put by the next step, so that no step runs behind it.
    void OnCancel() override { m_bCancelAsked = true; }

    // The operator's own current event, which the walk only borrows to show how far it has come. What would move it is
    // held back or refused meanwhile, as every change of the job is.
    CRollEvent* OperatorEvent() const { return m_operatorEvent.Get(); }

    bool m_bImportEnding = false; // asked to stop: the import ends when it next reaches the end of the job
    bool m_bStopped = false;
    std::vector<RenderedFile> m_files;

private:
    const MessageMap& GetMessageMap() const override;
    bool IsStep(const MSG& message) const { return message.hwnd == m_hWnd && message.message == WM_GENERATOR_STEP; }
    LRESULT OnStep(WPARAM, LPARAM);
    void ShowProgress(CRollEvent& event);
    void Process(CRollEvent& event);
    bool Render(CRollEvent& event, const std::string& path, bool stale);
    void CheckImage(CRollEvent& event);
    bool Ask(const std::string& question, const char* caption) const;
    CRollEvent* NextAfter(CRollEvent& event) const;
    void PollCancel();
    void Sort(MSG& message);
    void ServeBetweenPages();
    bool TakeQueuedMessage();
    void ServeAsOperatorLeftIt(MSG& message);

    EventRef m_event;
    EventRef m_operatorEvent;
    std::vector<MSG> m_heldCommands;
    Clock::time_point m_lastShown;
    bool m_bPageIsWalks = false; // the CG editor holds a page that the walk loaded
    bool m_bInStep = false;
    bool m_bStepMissed = false;
    bool m_bCancelAsked = false;
    bool m_bNoImageWarnings = false;
};

COnlineSaveDlg* g_pOnlineSaveDlg = nullptr;

const MessageMap& COnlineSaveDlg::GetMessageMap() const
{
    static const MessageMap map{CDialog::GetMessageMap(), {on::Message(WM_GENERATOR_STEP, &COnlineSaveDlg::OnStep)}};
    return map;
}

bool COnlineSaveDlg::OnInitDialog()
{
    CRollEvent* first = FirstPlayableFrom(g_pFirstGroup);
    if (g_bGeneratorImportsSubtitles) {
        SetWindowTextA(m_hWnd, "Subtitle Import");
        SetDlgItemTextA(m_hWnd, IDC_GENERATOR_TEXT, "Importing Subtitle Text");
        first = ItemOrFirstPlayable(GetCurrentEvent());
        if (first)
            first->m_pGroup->m_pFirstEvent->SetValue(FIELD_TRIGGER, TRIGGER_TIME_CODE);
    }
    else if (g_bGeneratorUpdatesLayouts) {
        SetWindowTextA(m_hWnd, "Update Layouts");
        SetDlgItemTextA(m_hWnd, IDC_GENERATOR_TEXT, "Updating Job Layouts");
    }
    m_event = EventRef{first};
    m_heldCommands = RemoveQueuedMessages(WM_COMMAND);
    Post(WM_GENERATOR_STEP);
    return true;
}

LRESULT COnlineSaveDlg::OnStep(WPARAM, LPARAM)
{
    // A call served between two pages may wait for something, and serve the next step meanwhile.
    if (m_bInStep) {
        m_bStepMissed = true;
        return 0;
    }
    const ScopedValue inStep{m_bInStep, true};
    PollCancel();
    if (m_event.Get() && !m_bStopped)
        ShowProgress(*m_event.Get());
    if (m_event.Get() && !m_bStopped)
        Process(*m_event.Get());
    m_event = EventRef{m_event.Get() && !m_bStopped ? NextAfter(*m_event.Get()) : nullptr};
    PollCancel();
    if (m_event.Get() && !m_bStopped) {
        Post(WM_GENERATOR_STEP);
        ServeBetweenPages();
        if (std::exchange(m_bStepMissed, false))
            Post(WM_GENERATOR_STEP);
    }
    else {
        EndDialog(IDOK);
    }
    return 0;
}

// Painting costs more than rendering a page, so most pages pass unseen.
void COnlineSaveDlg::ShowProgress(CRollEvent& event)
{
    if (Clock::now() - m_lastShown < PROGRESS_PERIOD)
        return;
    const int line = FindRenderableLine(event.m_nGroupNumber, event.m_nIndex);
    const int total = g_bGeneratorImportsSubtitles ? line : CountRenderableEvents();
    SetDlgItemInt(m_hWnd, IDC_GENERATOR_CURRENT, line, FALSE);
    SetDlgItemInt(m_hWnd, IDC_GENERATOR_TOTAL, total, FALSE);
    SetCtlBarLevel(Item(IDC_GENERATOR_METER), GetSysColor(COLOR_HIGHLIGHT), CTL_ALL_STATES,
                   CtlLevelWord(line * 100 / std::max(total, 1)));
    ShowWindow(m_hWnd, SW_SHOW);
    MakeEventCurrent(&event);
    m_bPageIsWalks = true;
    // A take that comes meanwhile waits for no more than one window's painting.
    frame::RecalcLayout();
    for (MSG paint; PeekMessageA(&paint, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE);) {
        if (paint.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(paint.wParam));
            break;
        }
        DispatchMessageA(&paint);
        ServeBetweenPages();
    }
    m_lastShown = Clock::now();
}

void COnlineSaveDlg::Process(CRollEvent& event)
{
    const ScopedValue target{g_pCallbackEvent, &event};
    // This also has the page laid out afresh, in the modes that do so.
    std::string path;
    const bool stale = IsOnlineFileStale(&event, &path);
    event.m_bOnlineStale = event.m_bOnlineStale || stale;

    const bool prepared = event.m_hPrerendered || event.m_pPreloaded || event.m_nOnlineState == ONLINE_RENDERED;
    const bool wanted = (!prepared || event.m_bOnlineStale) && (!g_bGeneratorUpdatesLayouts || g_bOnLine);
    const EventRef processed{&event};
    m_bPageIsWalks = m_bPageIsWalks || wanted || g_bGeneratorUpdatesLayouts;
    const bool failed = wanted && !Render(event, path, stale);
    if (stale && !failed && DeliversOnlineFiles())
        m_files.push_back({path, processed});
}

bool COnlineSaveDlg::Render(CRollEvent& event, const std::string& path, bool stale)
{
    const int source = event.Value(FIELD_SOURCE);
    if (source == SOURCE_REMOTE) {
        CheckImage(event);
        return true;
    }
    if (stale || source == SOURCE_MEMORY)
        event.SendCommand(CGCMD_REFRESH, CGREFRESH_RENDER);
    StartPreparation(event);
    return FinishPreparation(event, path, stale);
}

void COnlineSaveDlg::CheckImage(CRollEvent& event)
{
    const std::string image = BackgroundOf(event);
    while (!image.empty() && m_event.Get() && !CheckRemoteBackground(event, image)) {
        if (m_bNoImageWarnings || SB_InScrapBook(image))
            return;
        if (!Ask(Format("The image %s is unavailable. Retry?\n", StoreBaseName(image).c_str()),
                 IMAGE_WARNING_CAPTION)) {
            m_bNoImageWarnings = !Ask("Continue displaying messages?", IMAGE_WARNING_CAPTION);
            return;
        }
    }
}

bool COnlineSaveDlg::Ask(const std::string& question, const char* caption) const
{
    return ToolkitMessageBox(m_hWnd, question, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// An import logs new pages at the end of the job until it is stopped: the operator watches it fill them.
CRollEvent* COnlineSaveDlg::NextAfter(CRollEvent& event) const
{
    CRollEvent* next = event.m_pGroup->FindNextPlayable(&event);
    next = next ? next : FirstPlayableFrom(event.m_pGroup->m_pNext);
    if (next || !g_bGeneratorImportsSubtitles || m_bImportEnding)
        return next;

    event.m_pGroup->SetExpanded(true);
    MakeEventCurrent(&event);
    const ScopedValue quiet{frame::QuietLoad(), true};
    frame::LogEvent();
    CRollEvent* logged = ItemOrFirstPlayable(GetCurrentEvent());
    return logged == &event ? nullptr : logged;
}

// The step messages keep all input waiting, so it is looked for here. Commands for the program are held back until
// the job is ready for them, but for those that go to air, which are served between two pages.
void COnlineSaveDlg::PollCancel()
{
    for (const UINT kind : {WM_COMMAND, WM_LBUTTONDOWN, WM_KEYDOWN}) {
        for (MSG& message : RemoveQueuedMessages(kind))
            Sort(message);
    }
    if (std::exchange(m_bCancelAsked, false) && m_event.Get() && !m_bStopped)
        m_bStopped = Ask("Are You Sure", "Abort Show");
}

// A client's call or a take that came in while a page was rendered is served before the next page, as the operator
// left the program: their current event and its page in the CG editor, so that a take airs the operator's page and
// not the one that the walk has reached. The walk loads each page afresh before it renders it.
void COnlineSaveDlg::ServeBetweenPages()
{
    while (TakeQueuedMessage()) {
    }
}

// A click anywhere or Esc asks whether to stop; other keys are dropped. A command that goes to air is served, one
// for the dialog may stop it, and the others are held back.
void COnlineSaveDlg::Sort(MSG& message)
{
    switch (message.message) {
    case WM_LBUTTONDOWN:
        OnCancel();
        return;
    case WM_KEYDOWN:
        if (message.wParam == VK_ESCAPE)
            OnCancel();
        return;
    case WM_COMMAND:
        break;
    default:
        ServeAsOperatorLeftIt(message);
        return;
    }
    const UINT id = LOWORD(message.wParam);
    if (message.hwnd == frame::Window() && frame::IsOnAirCommand(id))
        ServeAsOperatorLeftIt(message);
    else if (message.hwnd != m_hWnd)
        m_heldCommands.push_back(message);
    else if (id == IDCANCEL)
        OnCancel();
}

// Serves the first message waiting ahead of the next step; false when there is none.
bool COnlineSaveDlg::TakeQueuedMessage()
{
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_POSTMESSAGE) || IsStep(message))
        return false;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE))
        return false;
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    if (IsStep(message)) {
        Post(WM_GENERATOR_STEP);
        return false;
    }
    Sort(message);
    return true;
}

void COnlineSaveDlg::ServeAsOperatorLeftIt(MSG& message)
{
    if (CRollEvent* event = m_operatorEvent.Get()) {
        // The progress display moves the current event, and so may what it left waiting.
        const bool moved = GetCurrentEvent() != event;
        if (moved)
            MakeEventCurrent(event);
        // An import takes its next page from the one in the editor.
        if ((std::exchange(m_bPageIsWalks, false) || moved) && !g_bGeneratorImportsSubtitles)
            SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    }
    DispatchMessageA(&message);
}

// The walk has left another page in the editor, where it must not stay.
void ReturnTo(CRollEvent* event, bool restoreView)
{
    if (event && restoreView)
        MakeEventCurrent(event);
    else if (event)
        g_pJobStripSite->SelectItem(EventToStripPos(event), 0, false);
    SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    g_pJobStripSite->RefreshTiles(0, true);
    RedrawEventList();
}

} // namespace

bool RunOnlineGenerator(GeneratorMode mode, bool restoreView)
{
    if (g_pOnlineSaveDlg)
        return false;
    const bool importing = mode == GeneratorMode::ImportSubtitles;
    const ScopedValue saving{g_bSaving, true};
    const ScopedValue generating{g_bOnlineGenerating, true};
    const ScopedValue noRenderOnEdit{g_bRenderOnEdit, false};
    COnlineSaveDlg dialog{mode};
    {
        const ScopedValue running{g_pOnlineSaveDlg, &dialog};
        const ScopedValue updates{g_bGeneratorUpdatesLayouts, importing || mode == GeneratorMode::UpdateLayouts};
        const ScopedValue imports{g_bGeneratorImportsSubtitles, importing};
        const OnlineFolderListing listing;
        CG_HoldDisplays(true);
        const ScopeExit release{[] { CG_HoldDisplays(false); }};
        if (dialog.DoModal() != IDOK)
            return false;
    }
    if (dialog.m_bStopped)
        g_bOnLine = false;
    DeliverOnlineFiles(dialog.m_files);
    const CWaitCursor wait;
    ReturnTo(ItemOrFirstPlayable(dialog.OperatorEvent()), restoreView);
    return !dialog.m_bStopped;
}

void StopOnlineGenerator()
{
    if (g_pOnlineSaveDlg)
        g_pOnlineSaveDlg->m_bImportEnding = true;
}
