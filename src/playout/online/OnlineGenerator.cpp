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
        : CDialog{mode == GeneratorMode::RenderForSave ? "ONLINE_SAVING" : "ONLINE_SAVE", frame::Window()}
    {
    }
    ~COnlineSaveDlg() override { Repost(m_heldCommands); }

    bool OnInitDialog() override;
    void OnOK() override {}
    // The question is put by the next step, so that no step runs behind it.
    void OnCancel() override { m_bCancelAsked = true; }

    bool m_bImportEnding = false; // asked to stop: the import ends when it next reaches the end of the job
    bool m_bStopped = false;
    std::vector<RenderedFile> m_files;

private:
    const MessageMap& GetMessageMap() const override;
    LRESULT OnStep(WPARAM, LPARAM);
    void ShowProgress(CRollEvent& event);
    void Process(CRollEvent& event);
    bool Render(CRollEvent& event, const std::string& path, bool stale);
    void CheckImage(CRollEvent& event);
    bool Ask(const std::string& question, const char* caption) const;
    CRollEvent* NextAfter(CRollEvent& event) const;
    void PollCancel();

    EventRef m_event;
    std::vector<MSG> m_heldCommands;
    Clock::time_point m_lastShown;
    bool m_bInStep = false;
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
    if (m_bInStep)
        return 0;
    const ScopedValue inStep{m_bInStep, true};
    PollCancel();
    if (m_event.Get() && !m_bStopped)
        ShowProgress(*m_event.Get());
    if (m_event.Get() && !m_bStopped)
        Process(*m_event.Get());
    m_event = EventRef{m_event.Get() && !m_bStopped ? NextAfter(*m_event.Get()) : nullptr};
    PollCancel();
    if (m_event.Get() && !m_bStopped)
        Post(WM_GENERATOR_STEP);
    else
        EndDialog(IDOK);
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
    PumpPaintMessages();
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
// the job is ready for them.
void COnlineSaveDlg::PollCancel()
{
    for (const MSG& command : RemoveQueuedMessages(WM_COMMAND)) {
        if (command.hwnd != m_hWnd)
            m_heldCommands.push_back(command);
        else if (LOWORD(command.wParam) == IDCANCEL)
            OnCancel();
    }
    if (!RemoveQueuedMessages(WM_LBUTTONDOWN).empty())
        OnCancel();
    for (const MSG& key : RemoveQueuedMessages(WM_KEYDOWN)) {
        if (key.wParam == VK_ESCAPE)
            OnCancel();
    }
    if (std::exchange(m_bCancelAsked, false) && m_event.Get() && !m_bStopped)
        m_bStopped = Ask("Are You Sure", "Abort Show");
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
    const EventRef returnEvent{ItemOrFirstPlayable(GetCurrentEvent())};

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
    ReturnTo(returnEvent.Get(), restoreView);
    return !dialog.m_bStopped;
}

void StopOnlineGenerator()
{
    if (g_pOnlineSaveDlg)
        g_pOnlineSaveDlg->m_bImportEnding = true;
}
