// The Run page: its window, keys and commands.
#include "playout/run/RunPanel.h"

#include "platform/board/Zrp.h"
#include "platform/framework/WindowTools.h"
#include "platform/toolkit/TabHost.h"
#include "playout/take/ClockSource.h"
#include "playout/take/Take.h"
#include "shared/Frame.h"

namespace {

constexpr UINT_PTR CLOCK_TIMER = 3;
constexpr UINT CLOCK_PERIOD_MS = 250;

// Sees the keys of the list and of the two search boxes that the page's accelerators leave.
class CRunKeyFilter : public CWnd {
public:
    CRunKeyFilter(CRunPanel& panel, int id) : m_panel{panel}, m_isList{id == IDC_RUN_LIST}
    {
        SubclassDlgItem(id, panel);
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const auto key = static_cast<UINT>(wParam);
        // Asked about Esc, the control claims the key; otherwise the dialog manager would turn it
        // into IDCANCEL and its WM_KEYDOWN would not come here.
        if (message == WM_GETDLGCODE && key == VK_ESCAPE)
            return DLGC_WANTMESSAGE;
        // The key press has already been acted on, so the character that follows it is kept from
        // the control.
        if (message == WM_CHAR && key == VK_ESCAPE)
            return 0;
        if (message == WM_KEYDOWN && OnKey(key, HIWORD(lParam) & KF_EXTENDED))
            return 0;
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    // True when the key is used up.
    bool OnKey(UINT key, bool extended)
    {
        switch (key) {
        case VK_RETURN:
            // The extended flag marks the numeric keypad's Enter, which takes when pressed in a
            // search box. In the list both Enters are used up without effect, and the main Enter
            // in a box goes on to the control.
            if (extended && !m_isList)
                m_panel.OnTake();
            return extended || m_isList;
        case VK_ESCAPE:
            m_panel.Abort();
            return true;
        case VK_SPACE:
            // In a box the space calls StopBoard only with a manual default trigger, and is passed
            // on all the same, so that a label with spaces can be typed.
            if (m_isList || m_panel.m_run.defaultTrigger == TRIGGER_MANUAL)
                StopBoard();
            return m_isList;
        case VK_ADD:
            m_panel.OnTakeNext();
            return true;
        case VK_SUBTRACT:
            m_panel.OnPreview();
            return true;
        default:
            // This serves the search boxes too, so Up, Down, Home and End move the list's
            // selection while the operator is searching.
            return m_panel.OnListKey(key);
        }
    }

    CRunPanel& m_panel;
    const bool m_isList;
};

void AttachPage(CRunPanel& panel, HWND page)
{
    // Attach comes first, since the next two calls find their controls through the panel's window.
    panel.Attach(page);
    panel.OnInitDialog();
    panel.EnableControls();
    const HACCEL keys = LoadAcceleratorsA(ResourceModule(), MAKEINTRESOURCEA(IDR_RUN_KEYS));
    SendMessageA(page, TKM_TABACCEL, reinterpret_cast<WPARAM>(keys), reinterpret_cast<LPARAM>(page));
}

void OnPageCommand(WPARAM wParam, LPARAM lParam)
{
    // The page is a dialog, which turns Esc into this.
    if (LOWORD(wParam) == IDCANCEL)
        g_pRunPanel->Abort();
    else
        frame::Send(WM_COMMAND, wParam, lParam);
}

} // namespace

CRunPanel::CRunPanel()
{
    SetRunState(&m_run);
}

CRunPanel::~CRunPanel()
{
    ReleasePage();
    // Cleared only while it is still this panel's, so that a state set by another since then stays
    // in place.
    if (&CurrentRunState() == &m_run)
        SetRunState(nullptr);
}

bool CRunPanel::OnInitDialog()
{
    g_pRunPanel = this;
    m_nSearchMode = SearchMode::Number;
    for (const int id : {IDC_RUN_LIST, IDC_RUN_NUMBER, IDC_RUN_LABEL})
        m_keyFilters.push_back(std::make_unique<CRunKeyFilter>(*this, id));
    CheckDlgButton(m_hWnd, IDC_RUN_LIVE_UPDATE, m_run.liveUpdate);
    CheckDlgButton(m_hWnd, IDC_RUN_BY_NUMBER, BST_CHECKED);
    FillEventList();
    SetTimer(m_hWnd, CLOCK_TIMER, CLOCK_PERIOD_MS, nullptr);
    return false;
}

// Runs on WM_DESTROY and again from the destructor, hence the tests. g_pRunPanel is cleared first,
// so that the page procedure and the engine's site no longer reach this panel; the timer and the
// key filters go before the window is detached.
void CRunPanel::ReleasePage()
{
    if (g_pRunPanel == this)
        g_pRunPanel = nullptr;
    if (HasWindow())
        KillTimer(m_hWnd, CLOCK_TIMER);
    m_keyFilters.clear();
    Detach();
}

void CRunPanel::OnShown()
{
    FillEventList(false);
    // Posted, not called, so that the search mode is set and its box focused after the show
    // message has been handled.
    Post(WM_COMMAND, m_nSearchMode == SearchMode::Number ? IDC_RUN_BY_NUMBER : IDC_RUN_BY_LABEL);
}

bool CRunPanel::HandleCommand(UINT id, UINT code)
{
    using Handler = void (*)(CRunPanel&);
    // A notification code has 16 bits, so this value cannot match a real one. Its rows answer to a
    // button's click (code 0) and to an accelerator (code 1) alike.
    constexpr UINT ANY = UINT_MAX;
    static constexpr struct {
        UINT id;
        UINT code;
        Handler handler;
    } COMMANDS[] = {
        {IDC_RUN_NUMBER, EN_CHANGE, [](CRunPanel& panel) { panel.OnChangeNumber(); }},
        {IDC_RUN_LABEL, EN_CHANGE, [](CRunPanel& panel) { panel.OnChangeLabel(); }},
        {IDC_RUN_LIST, LBN_SELCHANGE, [](CRunPanel& panel) { panel.OnSelChangeEventList(); }},
        {IDC_RUN_LIST, LBN_DBLCLK, [](CRunPanel& panel) { panel.OnSelChangeEventList(); }},
        {IDC_RUN_PREVIEW, BN_CLICKED, [](CRunPanel& panel) { panel.OnPreview(); }},
        {IDC_RUN_MONITOR, ANY, [](CRunPanel& panel) { panel.OnPreview(); }},
        {IDC_RUN_TAKE, ANY, [](CRunPanel& panel) { panel.OnTake(); }},
        {IDC_RUN_TAKE_NEXT, ANY, [](CRunPanel& panel) { panel.OnTakeNext(); }},
        {IDC_RUN_JOB, ANY, [](CRunPanel& panel) { panel.OnRunJob(); }},
        {IDC_RUN_STOP, ANY, [](CRunPanel& panel) { panel.OnStop(); }},
        {ID_RUN_STOP_AND_CLOSE, ANY, [](CRunPanel& panel) { panel.OnStopAndClose(); }},
        {IDC_RUN_BY_NUMBER, ANY, [](CRunPanel& panel) { panel.SetSearchMode(SearchMode::Number); }},
        {IDC_RUN_BY_LABEL, ANY, [](CRunPanel& panel) { panel.SetSearchMode(SearchMode::Label); }},
        {IDC_RUN_LIVE_UPDATE, ANY,
         [](CRunPanel& panel) { panel.m_run.liveUpdate = IsDlgButtonChecked(panel, IDC_RUN_LIVE_UPDATE); }},
    };
    if (!HasWindow())
        return false;
    bool known = false;
    for (const auto& command : COMMANDS) {
        // The id alone decides the result: EN_SETFOCUS from IDC_RUN_NUMBER runs no handler, yet
        // returns true.
        known = known || command.id == id;
        if (command.id == id && (command.code == ANY || command.code == code))
            command.handler(*this);
    }
    return known;
}

void CRunPanel::EnableControls()
{
    m_run.panelEnabled = g_bOnLine;
    // During a job run the take buttons stay off while Stop stays on. panelEnabled follows
    // g_bOnLine even then, and OnRunJob sets the buttons from it when the run ends.
    EnableTakeButtons(g_bOnLine && !m_run.runJobActive);
    EnableWindow(Item(IDC_RUN_STOP), g_bOnLine);
    EnableWindow(Item(IDC_RUN_NUMBER), g_bOnLine && m_nSearchMode == SearchMode::Number);
    EnableWindow(Item(IDC_RUN_LABEL), g_bOnLine && m_nSearchMode == SearchMode::Label);
}

void CRunPanel::EnableTakeButtons(bool enable) const
{
    for (const int id : {IDC_RUN_TAKE_NEXT, IDC_RUN_TAKE, IDC_RUN_JOB, IDC_RUN_PREVIEW})
        EnableWindow(Item(id), enable);
}

// During a take the wait shows the time, which may be that of another clock.
void CRunPanel::OnTimer(UINT_PTR timerId)
{
    if (timerId == CLOCK_TIMER && !IsTakeInProgress() && IsShown())
        ShowText(IDC_RUN_TIME_CODE, FormatTimeCode(ReadClock()));
}

void CRunPanel::ShowText(int id, const std::string& text) const
{
    if (const HWND display = Item(id); ChangeWindowText(display, text))
        UpdateWindow(display);
}

INT_PTR CALLBACK RunPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        AttachPage(bars::RunPanel(), page);
        return FALSE;
    }
    // Some messages, such as WM_SETFONT, come before WM_INITDIALOG, and others after ReleasePage,
    // when there is no panel to serve them.
    if (!g_pRunPanel)
        return FALSE;
    switch (message) {
    case WM_DESTROY:
        g_pRunPanel->ReleasePage();
        return FALSE;
    case TKM_TABQUERY:
        // A dialog procedure's TRUE only says that the message was handled; the answer itself goes
        // through DWLP_MSGRESULT.
        SetWindowLongPtrA(page, DWLP_MSGRESULT, TRUE);
        return TRUE;
    case TKM_TABSHOW:
        g_pRunPanel->OnShown();
        return TRUE;
    case TKM_TABHIDE:
        // Hiding the page ends a run. OnStop sets abortTake for the take in progress, and
        // stopRequest makes CheckAbort return true for as long as the run goes on; OnRunJob clears
        // it when it starts a new one.
        g_pRunPanel->m_run.stopRequest = true;
        g_pRunPanel->OnStop();
        return TRUE;
    case WM_COMMAND:
        OnPageCommand(wParam, lParam);
        return TRUE;
    case WM_TIMER:
        g_pRunPanel->OnTimer(wParam);
        return TRUE;
    default:
        return FALSE;
    }
}
