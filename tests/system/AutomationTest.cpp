// The automation object as clients meet it: its members, its life, and a real script.

#include "playout/run/RunIds.h"
#include "shared/Commands.h"
#include "tests/system/support/Program.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

constexpr long COMMAND_SEQUENCER = 130;
// Automation's true is -1, not 1, when it is read as a number.
constexpr long SCRIPT_TRUE = -1;

TEST(Automation, MembersHaveFixedIdsAndCheckTheirArguments)
{
    Program program;
    program.Start();
    AutomationClient& client = program.Remote();

    DISPID id = 0;
    // The ids count up from 1 in the order of this list, so a member put in between would shift
    // the later ones. The mixed case shows that names are found whatever their case.
    for (const char* name : {"result", "TAKE", "Setup", "FileIO", "Command", "ShotBoxControl", "StoreCommand",
                             "GetWindow", "cgcontrol", "AppControl"})
        EXPECT_EQ(client.IdOf(name), ++id) << name;
    EXPECT_EQ(client.IdOf("Play"), DISPID_UNKNOWN);

    EXPECT_EQ(client.TryCall("Take").status, DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(client.TryCall("Take", {"soon"}).status, DISP_E_TYPEMISMATCH);
    // 70000 fits a long but is past 65535, the greatest 16-bit number, so it must be refused and
    // not cut down to 4464.
    EXPECT_EQ(client.TryCall("GetWindow", {70000L}).status, DISP_E_OVERFLOW);
    // The text "0" is converted to the number 0, which asks for the frame. A window handle has 32
    // significant bits, so it can travel as a long.
    EXPECT_EQ(client.Call("GetWindow", {"0"}).number, HandleToLong(program.Frame()));
    EXPECT_EQ(client.Call("GetWindow", {6L}).number, 0);
    EXPECT_EQ(client.Call("StoreCommand", {1L, 2L, 3L, "x"}).number, 0);

    // A result put by the client lasts until a command sets its own; the unknown command leaves it
    // empty.
    EXPECT_EQ(client.TryCall("Result", {"mine"}, DISPATCH_PROPERTYPUT).status, S_OK);
    EXPECT_EQ(client.Call("Result").text, "mine");
    EXPECT_EQ(program.Control("xyz take"), 0);
    EXPECT_EQ(client.Call("Result").text, "");

    EXPECT_EQ(client.Call("Command", {COMMAND_SEQUENCER, 0L}).number, SCRIPT_TRUE);
    EXPECT_EQ(client.Call("AppControl", {"get", "sequencerstatus"}).number, 1);
}

TEST(Automation, NumbersAreNeverReadAsPointersAndLongNamesAreRefused)
{
    Program program;
    program.Start();
    // Each id goes in twice, through the Command member and as a posted WM_COMMAND with the same
    // number in lParam. A program that followed 0x1234 as an address would fail, and the Get below
    // would no longer be answered.
    for (const long command : {878, 880, 881, 882, 884, 889, 891, 892, 900, 992, 993, 994, 995, 996, 1422}) {
        EXPECT_EQ(program.Remote().Call("Command", {command, 0x1234L}).number, 0) << command;
        PostMessage(program.Frame(), WM_COMMAND, command, 0x1234);
    }
    const std::string before = program.Get("jobname");
    // The name alone is longer than MAX_PATH, which is 260. The job must keep its old name, and no
    // file with a shortened name may be left in the folder.
    program.Control("file", "saveas", program.File(std::string(300, 'N') + ".TLJ"));
    EXPECT_EQ(program.Get("jobname"), before);
    EXPECT_TRUE(ListFiles(program.Folder(), "NNN*").empty());
}

TEST(Automation, AClientLaunchesTheProgramAndItsLastReleaseEndsIt)
{
    Program program;
    program.Start();
    // The first run has ended before the client is made, so the client needs a process launched
    // for it.
    program.Exit();

    auto client = std::make_unique<AutomationClient>();
    const auto frame = static_cast<HWND>(LongToHandle(client->Call("GetWindow", {0L}).number));
    DWORD processId = 0;
    GetWindowThreadProcessId(frame, &processId);
    // The handle is opened while the process still runs. It stays valid after the process has
    // ended, so it can be waited on, and it keeps the process id from being given to another
    // process.
    const UniqueHandle process{OpenProcess(SYNCHRONIZE, FALSE, processId)};
    ASSERT_TRUE(process);
    EXPECT_EQ(client->Call("CGControl", {"get", "total", ""}).number, 1);

    PostMessage(frame, WM_CLOSE, 0, 0);
    // Closing the window only hides it while a client holds the object, and the object still
    // answers. The release below ends the process.
    EXPECT_EVENTUALLY(IsWindowVisible(frame), FALSE);
    EXPECT_EQ(client->Call("CGControl", {"get", "total", ""}).number, 1);
    client.reset();
    EXPECT_EVENTUALLY(WaitForSingleObject(process.get(), 0), DWORD{WAIT_OBJECT_0});
    EXPECT_FALSE(FileExists(program.File("BOOT.DAT")));
}

TEST(Automation, ServesAProgramThatStartedHidden)
{
    Program program;
    program.Setting("Preferences", "OemShowMaximized", "FALSE");
    program.Start("-S");
    EXPECT_FALSE(IsWindowVisible(program.Frame()));
    program.MakePages({"Unseen", "Also unseen"});
    EXPECT_EQ(program.Get("jobimage"), "00002 00000 Also unseen");
    // The sequencer's list is there before it is ever painted.
    program.Command(ID_WORKSPACE_SEQUENCER);
    program.Control("log", "down");
    // The two pages become three rows. The total is awaited because "log down" posts its command
    // and may return before the row is there.
    EXPECT_EVENTUALLY(program.Get("total"), "3");
}

// The example asks under this caption, with each page on air, whether to take the next.
constexpr const char* SHOW_CAPTION = "Tessaly show";

// Caption and visibility are checked too, since the script host may own other top windows. Null
// means that the question is not up, or not yet.
HWND ShowQuestion(DWORD scriptProcessId)
{
    for (HWND window : TopWindowsOf(scriptProcessId))
        if (IsWindowVisible(window) && WindowText(window) == SHOW_CAPTION)
            return window;
    return nullptr;
}

TEST(Automation, TheExampleScriptBuildsSavesAndPlaysItsShow)
{
    Program program;
    program.Start();
    const std::string script = JoinPath(BuildPath("TESSALY_SOURCE"), "examples\\news-show.vbs");
    const std::string job = program.File("NEWS.TLJ");
    // The quotes keep paths with blanks whole. The string isn't const because CreateProcessA wants
    // a buffer that it may write to.
    std::string line = "cscript //nologo \"" + script + "\" \"" + job + "\" /step";
    STARTUPINFOA startup{sizeof startup};
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started));
    const UniqueHandle show{started.hProcess}, thread{started.hThread};

    // Some script hosts end a failing script quietly and with success, so each page must be seen on air.
    const auto ended = [&] { return WaitForSingleObject(show.get(), 0) == WAIT_OBJECT_0; };
    const std::vector<std::string> pages{"Headlines", "Presenter", "Reporter", "Interview", "Credits"};
    for (int page = 1; page <= std::ssize(pages); ++page) {
        // The wait ends with the question or with the script, so a script that stops early fails
        // at the check below with its page number and not by running out of time.
        HWND question = nullptr;
        Await(Format("page %d on air", page),
              [&] { return (question = ShowQuestion(started.dwProcessId)) != nullptr || ended(); });
        ASSERT_NE(question, nullptr) << "the script ended before page " << page;
        // Pages count from 1 and the vector from 0: page 3 must read "00003 00000 Reporter".
        EXPECT_EQ(program.Get("jobimage"), Format("%05d 00000 ", page) + pages[page - 1]);
        PostMessage(question, WM_COMMAND, IDOK, 0);
        // Until this window is gone, the next round could find it again and take it for the
        // question of the next page.
        Await("the question to go", [&] { return !IsWindow(question); });
    }
    Await("the script to end", ended);

    // The show was saved before it played, and playing it changes nothing, so the program ends without asking.
    program.Exit();
    // After a restart the job can only come from the file that the script saved.
    program.Start();
    program.Control("file", "open", job);
    EXPECT_EQ(program.Get("total"), "5");
    EXPECT_EQ(program.Get("firstjobimage"), "00001 00000 Headlines");
    EXPECT_EQ(program.Get("nextjobimage"), "00002 00000 Presenter");
}

// A client's take that waits for its trigger holds that client's call; the operator's every way out must end it,
// whichever workspace is in front.
TEST(Automation, AWaitingTakeEndsOnStopEscAndRunStopInEveryWorkspace)
{
    constexpr long WAIT_FOR_EVERY_EVENT = 4;
    Program program;
    program.Start();
    program.MakePages({"One", "Two"});
    program.Set("trigger", "manual");
    program.Control("file", "saveas", program.File("WAIT.TLJ"));
    program.Set("online", "on");
    // The run page is there, though not on show, in every workspace.
    HWND status = nullptr;
    // Once a window has the control, the conditional keeps that first find. The loop looks at all
    // top windows, so the page is found wherever it is held.
    Await("the run page", [&] {
        for (const HWND window : TopWindowsOf(program.ProcessId()))
            status = status ? status : FindControl(window, IDC_RUN_STATUS);
        return status != nullptr;
    });

    const std::pair<const char*, std::function<void()>> stops[]{
        {"Stop", [&] { PostMessage(program.Frame(), WM_COMMAND, IDC_RUN_STOP, 0); }},
        {"Esc", [&] { PostMessage(program.Frame(), WM_KEYDOWN, VK_ESCAPE, 1); }},
        {"run stop", [&] { program.Control("run", "stop"); }},
    };
    for (const char* workspace : {"cg", "store", "sequencer"}) {
        for (const auto& [name, stop] : stops) {
            program.Set("module", workspace);
            // Written by the client's thread and read by this one, hence atomic. It is declared
            // before the thread, whose destructor joins, so it is still there when the thread
            // writes to it.
            std::atomic<bool> returned = false;
            // Take holds its caller until it ends, so it gets a thread of its own, which has to
            // set up COM for itself. The temporary client is released at the end of its statement,
            // before CoUninitialize.
            std::jthread client{[&] {
                CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
                AutomationClient{}.TryCall("Take", {WAIT_FOR_EVERY_EVENT});
                returned = true;
                CoUninitialize();
            }};
            // A stop sent before the take waits would have nothing to end, so the status text is
            // awaited first.
            Await("the take to wait for the space bar", [&] { return WindowText(status).starts_with("Waiting"); });
            stop();
            EXPECT_TRUE(WaitUntil([&] { return returned.load(); })) << name << " in " << workspace;
            // Frees a take that the stop missed, so that the test can go on.
            if (!returned)
                PostMessage(program.Frame(), WM_KEYDOWN, VK_SPACE, 1);
        }
    }
}

} // namespace
