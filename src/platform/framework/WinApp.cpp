#include "platform/framework/WinApp.h"

#include "platform/base/ProgramIcon.h"
#include "platform/base/Scope.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/print/Printer.h"
#include "platform/framework/views/DocTemplate.h"

#include <commctrl.h>

namespace {

CWinApp* g_pCurrentApp = nullptr;

/// Painting and the caret's blinking change nothing that idle work would have to look at.
bool EarnsIdleTime(const MSG& message)
{
    constexpr UINT caretTimer = 0x118;
    return message.message != WM_PAINT && message.message != caretTimer;
}

// Dialogs, message boxes and the system's own pickers come from classes that have no icon of ours; each gets the
// program's icon as it first comes to the front, when it is whole and shown, so that no window of the program shows
// a stranger's.
LRESULT CALLBACK IconHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE)
        GiveProgramIcon(reinterpret_cast<HWND>(wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

CWinApp* CurrentApp()
{
    return g_pCurrentApp;
}

HWND MainWindow()
{
    return g_pCurrentApp && g_pCurrentApp->m_pMainWnd ? g_pCurrentApp->m_pMainWnd->m_hWnd : nullptr;
}

CWinApp::CWinApp()
{
    g_pCurrentApp = this;
}

CWinApp::~CWinApp()
{
    g_pCurrentApp = nullptr;
}

int CWinApp::Main(HINSTANCE instance, const char* commandLine, int showCommand)
{
    m_hInstance = instance;
    m_strCmdLine = commandLine;
    m_nCmdShow = showCommand;
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const HHOOK iconHook = SetWindowsHookExA(WH_CBT, IconHook, nullptr, GetCurrentThreadId());
    const ScopeExit unhook{[iconHook] { UnhookWindowsHookEx(iconHook); }};

    if (InitInstance())
        Run();
    const int exitCode = ExitInstance();
    CWnd::DetachAll();
    return exitCode;
}

int CWinApp::ExitInstance()
{
    return 0;
}

void CWinApp::Run()
{
    bool wantsIdle = true;
    long idleCount = 0;
    for (MSG message{};;) {
        while (wantsIdle && !PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE))
            wantsIdle = OnIdle(idleCount++);
        if (GetMessageA(&message, nullptr, 0, 0) <= 0)
            return;
        ProcessMessage(message);
        if (EarnsIdleTime(message)) {
            wantsIdle = true;
            idleCount = 0;
        }
    }
}

void CWinApp::ProcessMessage(MSG& message)
{
    if (PreTranslateMessage(&message))
        return;
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

bool CWinApp::OnIdle(long count)
{
    if (count > 0)
        return false;
    for (const auto& docTemplate : m_docTemplates)
        docTemplate->FreeClosedDocuments();
    if (MainWindow())
        m_pMainWnd->OnIdleUpdate();
    return true;
}

bool CWinApp::PreTranslateMessage(MSG* message)
{
    for (HWND window = message->hwnd; window; window = GetParent(window)) {
        CWnd* const object = CWnd::FromHandle(window);
        if (object && object->PreTranslateMessage(message))
            return true;
    }
    return false;
}

void CWinApp::WinHelp(ULONG_PTR, UINT) {}

void CWinApp::AddDocTemplate(std::unique_ptr<CMultiDocTemplate> docTemplate)
{
    m_docTemplates.push_back(std::move(docTemplate));
}

CMultiDocTemplate* CWinApp::GetDocTemplate(size_t index) const
{
    return index < m_docTemplates.size() ? m_docTemplates[index].get() : nullptr;
}

void CWinApp::HideApplication()
{
    ShowWindow(MainWindow(), SW_HIDE);
}

void CWinApp::OnFilePrintSetup()
{
    framework::ShowPrintSetup(MainWindow());
}

const MessageMap& CWinApp::GetMessageMap() const
{
    static const MessageMap map{CCmdTarget::GetMessageMap(),
                                {on::Command(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup)}};
    return map;
}
