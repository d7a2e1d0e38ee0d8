/*
 * Runs a private copy of the program in a folder of its own and drives it from the test, both
 * through its automation object and through its windows. Launch starts the process, Connect waits
 * until it serves and fetches the frame, and the calls that post to the frame or raise it need
 * that frame. The automation client is made at the first call that needs it and dropped by
 * Disconnect. What the program does in its own time is awaited by polling, often with a check that
 * the process still lives. The destructor ends a program that is still running and reports a crash
 * as a test failure.
 */
#include "tests/system/support/Program.h"

#include <gtest/gtest.h>

#include <dlgs.h>
#include <tlhelp32.h>

#include <stdexcept>

namespace {

constexpr UINT COMMAND_EXIT = 57665;
// The top bit of this exit code is clear, so the destructor does not take a killed program for a
// crash. An access violation, 0xC0000005, has it set.
constexpr DWORD KILLED = 9;
constexpr char OUTPUT_CLASS[] = "TessalyOutput";

// A copy that fails says so here, rather than as a program that will not start.
void CopyOrThrow(const std::string& from, const std::string& to)
{
    if (!CopyFileA(from.c_str(), to.c_str(), FALSE))
        throw std::runtime_error{Format("can't copy %s to %s: error %lu", from.c_str(), to.c_str(), GetLastError())};
}

void CopyProgramFolder(const std::string& to)
{
    const std::string dist = BuildPath("TESSALY_DIST");
    for (const char* pattern : {"*.exe", "*.dll"})
        for (const std::string& name : ListFiles(dist, pattern))
            CopyOrThrow(JoinPath(dist, name), JoinPath(to, name));
    // A build without samples is no error, so the code is left unread.
    std::error_code noSamples;
    std::filesystem::copy(ToFilesystemPath(JoinPath(dist, "samples")), ToFilesystemPath(JoinPath(to, "samples")),
                          noSamples);
    // From the sources, since a run in the build's own folder changes the settings there.
    const std::string settings = JoinPath(BuildPath("TESSALY_SOURCE"), "resources\\dist\\tessal.ini");
    CopyOrThrow(settings, JoinPath(to, "tessal.ini"));
}

// Wine's RPC service goes on offering the class of a killed process. It starts again when it is next needed.
void ForgetKilledServer()
{
    const UniqueHandle snapshot = OwnFileHandle(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32 entry{sizeof entry};
    for (BOOL more = Process32First(snapshot.get(), &entry); more; more = Process32Next(snapshot.get(), &entry)) {
        if (!EqualsNoCase(entry.szExeFile, "rpcss.exe"))
            continue;
        const UniqueHandle service{OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID)};
        // TerminateProcess returns before the process is gone, hence the wait.
        if (TerminateProcess(service.get(), KILLED))
            WaitForSingleObject(service.get(), INFINITE);
    }
}

bool IsDialog(HWND window)
{
    const std::string name = WindowClass(window);
    return IsWindowVisible(window) && (name == "#32770" || name == "K7:DLG");
}

} // namespace

Program::Program()
{
    CopyProgramFolder(Folder());
    // This has to follow the copying, which overwrites the settings file.
    Setting("Preferences", "RemoteAccess", "TRUE");
}

Program::~Program()
{
    if (!m_process)
        return;
    if (IsRunning()) {
        // The dialog left open often explains a failure, so it is printed only when the test
        // failed or an exception is passing through.
        if (const HWND dialog = testing::Test::HasFailure() || std::uncaught_exceptions() ? FindDialog() : nullptr)
            std::printf("The program was showing: %s\n", AllText(dialog).c_str());
        // Letting go of an object in another process may call into that process, so a frame that
        // does not answer is not asked.
        if (Answers(m_frame))
            Disconnect();
        constexpr std::chrono::seconds GRACE{10};
        PostThreadMessage(m_threadId, WM_QUIT, 0, 0);
        if (!WaitUntil([&] { return !IsRunning(); }, GRACE))
            Kill();
    }
    DWORD code = 0;
    if (m_process && GetExitCodeProcess(m_process.get(), &code) && (code & ERROR_SEVERITY_WARNING)) {
        ADD_FAILURE() << Format("the program crashed with 0x%08lx", code);
        ForgetKilledServer();
    }
}

void Program::Setting(const std::string& section, const std::string& key, const std::string& value) const
{
    WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), File("tessal.ini").c_str());
}

// A missing entry reads as empty, and a value is cut after 519 characters.
std::string Program::Setting(const std::string& section, const std::string& key) const
{
    char value[2 * MAX_PATH]{};
    GetPrivateProfileStringA(section.c_str(), key.c_str(), "", value, sizeof value, File("tessal.ini").c_str());
    return value;
}

void Program::Launch(const std::string& arguments)
{
    Disconnect();
    // Connect takes a registered class as the sign that this new process serves, so an entry left
    // by an earlier one must go before the start.
    AutomationClient::Unregister();
    const PROCESS_INFORMATION started =
        StartProcess('"' + File("tessaly.exe") + '"' + (arguments.empty() ? "" : ' ' + arguments), Folder());
    const UniqueHandle thread{started.hThread};
    // The handle stays open after the process ends, which lets the destructor read the exit code.
    m_process.reset(started.hProcess);
    m_processId = started.dwProcessId;
    m_threadId = started.dwThreadId;
    m_frame = nullptr;
}

void Program::Connect()
{
    // The program enters itself in the registry once it serves. Asking sooner would launch a second one.
    Await("the automation server", [&] {
        RequireRunning();
        return AutomationClient::IsRegistered();
    });
    m_frame = Window(ProgramWindow::Frame);
    Await("the CG editor", [&] { return Window(ProgramWindow::CgEditor) != nullptr; });
}

void Program::StartForAutomation(const std::string& arguments)
{
    Launch(arguments);
    Connect();
}

// A program whose frame stays hidden is ready once connected: there is no wait for a splash and
// nothing is brought to the front.
void Program::Start(const std::string& arguments)
{
    StartForAutomation(arguments);
    if (!IsWindowVisible(m_frame))
        return;
    Await("the splash to go", [&] {
        return std::ranges::none_of(TopWindowsOf(m_processId), [](HWND window) {
            return IsWindowVisible(window) && ContainsNoCase(WindowClass(window), "splash");
        });
    });
    BringToFront();
}

void Program::Disconnect()
{
    m_client.reset();
}

// Post uses the stored frame handle, so it still works after the client is gone.
void Program::Exit()
{
    Disconnect();
    Post(COMMAND_EXIT);
    AwaitEnd();
}

void Program::AwaitEnd()
{
    Disconnect();
    Await("the program to end", [&] { return !IsRunning(); });
}

// The client is dropped only after the process has ended, so a hung program can't hold up its
// release. For a process that is already dead the first two steps have no effect, and the rest
// still cleans up.
void Program::Kill()
{
    TerminateProcess(m_process.get(), KILLED);
    WaitForSingleObject(m_process.get(), INFINITE);
    Disconnect();
    ForgetKilledServer();
}

bool Program::IsRunning() const
{
    // A wait of zero only polls: a process handle times out as long as the process runs.
    return m_process && WaitForSingleObject(m_process.get(), 0) == WAIT_TIMEOUT;
}

void Program::RequireRunning() const
{
    if (!IsRunning())
        throw std::runtime_error{"the program has ended"};
}

AutomationClient& Program::Remote()
{
    // Without this check, a new client would launch the registered program in place of the one
    // that ended.
    RequireRunning();
    if (!m_client)
        m_client = std::make_unique<AutomationClient>();
    return *m_client;
}

long Program::Control(const std::string& verb, const std::string& object, const std::string& argument)
{
    return Remote().Call("CGControl", {verb, object, argument}).number;
}

// The text comes from a second call, so no other Control call may come between the two.
std::string Program::Get(const std::string& object, const std::string& argument)
{
    Control("get", object, argument);
    return Remote().Call("Result").text;
}

long Program::Set(const std::string& object, const std::string& argument)
{
    return Control("set", object, argument);
}

// Returns only when the program has answered the call. Post just queues the command, which leaves
// the test free to answer a dialog that the command opens.
void Program::Command(UINT id)
{
    Remote().Call("Command", {static_cast<long>(id), 0L});
}

void Program::Post(UINT id)
{
    PostMessage(m_frame, WM_COMMAND, id, 0);
}

void Program::MakePages(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts) {
        // Compares addresses, not contents, so equal texts still get a page each. The first text
        // goes on the page that is already there: "One" and "Two" need just one new page.
        if (&text != &texts.front()) {
            const int total = LeadingInt(Get("total"));
            Control("log", "down");
            Await("a new page", [&] { return LeadingInt(Get("total")) > total; });
        }
        Set("text", text);
    }
}

HWND Program::Window(ProgramWindow which)
{
    // A window handle has 32 significant bits even in a 64-bit process, so it fits the long that
    // automation returns.
    return static_cast<HWND>(LongToHandle(Remote().Call("GetWindow", {static_cast<long>(which)}).number));
}

HWND Program::Item(int id) const
{
    HWND control = nullptr;
    Await(Format("control %d", id), [&] {
        RequireRunning();
        return std::ranges::any_of(TopWindowsOf(m_processId), [&](HWND window) {
            control = FindControl(window, id);
            // FindControl may return a hidden control or null; both fail here and the search goes
            // on to the next window.
            return IsWindowVisible(control);
        });
    });
    return control;
}

void Program::BringToFront() const
{
    Await("the frame to come to the front", [&] {
        if (GetForegroundWindow() == m_frame)
            return true;
        // Windows may refuse or delay the change, so it is asked for again at each poll and
        // believed only once seen.
        SetForegroundWindow(m_frame);
        return false;
    });
}

// The text may stand in the title or in any control; an empty one matches whichever dialog comes
// first.
HWND Program::FindDialog(const std::string& text) const
{
    for (const HWND window : TopWindowsOf(m_processId))
        if (IsDialog(window) && AllText(window).find(text) != std::string::npos)
            return window;
    return nullptr;
}

HWND Program::AwaitDialog(const std::string& text) const
{
    HWND dialog = nullptr;
    Await("a dialog with \"" + text + '"', [&] {
        RequireRunning();
        dialog = FindDialog(text);
        return dialog != nullptr;
    });
    return dialog;
}

void Program::Answer(const std::string& text, int button) const
{
    const HWND dialog = AwaitDialog(text);
    // Posted, because a sent message would hold the test until the button's handler returns, and
    // that handler may open another dialog.
    PostMessage(dialog, WM_COMMAND, button, reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
    Await("the dialog to close", [&] { return !IsWindowVisible(dialog); });
}

std::pair<HWND, HWND> Program::AwaitFileDialog() const
{
    HWND dialog = nullptr;
    HWND name = nullptr;
    Await("a file dialog", [&] {
        RequireRunning();
        return std::ranges::any_of(TopWindowsOf(m_processId), [&](HWND window) {
            dialog = window;
            name = FindDescendant(window, [](HWND child) {
                // The name field is a combo box or a plain edit box, depending on the style of the
                // dialog.
                return IsWindowVisible(child) && (GetDlgCtrlID(child) == cmb13 || GetDlgCtrlID(child) == edt1);
            });
            return IsDialog(window) && name;
        });
    });
    return {dialog, name};
}

std::string Program::OfferedFileName() const
{
    return WindowText(AwaitFileDialog().second);
}

void Program::AnswerFileDialog(const std::string& path) const
{
    const auto [dialog, name] = AwaitFileDialog();
    SetText(name, path);
    PostMessage(dialog, WM_COMMAND, IDOK, 0);
    // A dialog found while it is still filling itself in may clear the name it was given, and then stays open.
    Await("the file dialog to take " + path, [&] {
        RequireRunning();
        // A disabled dialog has taken the name too: a message box in front of it, such as a
        // question about overwriting, disables its owner.
        if (!IsWindowVisible(dialog) || !IsWindowEnabled(dialog))
            return true;
        if (WindowText(name).empty()) {
            SetText(name, path);
            PostMessage(dialog, WM_COMMAND, IDOK, 0);
        }
        return false;
    });
}

HWND Program::Output(const std::string& title) const
{
    HWND window = nullptr;
    Await("the output window " + title, [&] {
        RequireRunning();
        window = FindWindow(OUTPUT_CLASS, title.c_str());
        return IsWindowVisible(window) != FALSE;
    });
    // ScreenPicture copies what the screen shows, so a window covered at its centre is raised,
    // without moving it or taking the focus.
    if (WindowFromPoint(CentreOf(window)) != window)
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return window;
}
