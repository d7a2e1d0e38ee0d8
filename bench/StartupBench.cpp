// How long the operator waits for an editable page, and what the program costs while nothing happens.

#include "app/Commands.h"
#include "bench/Report.h"
#include "tests/system/support/Program.h"

#include <bit>

namespace {

constexpr int RUNS = 5;
constexpr char EMPTY_PROGRAM[] = "--empty";
constexpr double START_ALLOWANCE_MS = 1000;
constexpr double IDLE_LIMIT_PERCENT = 2;

// The reference: this same file, which then only shows a window.
int RunEmptyProgram()
{
    CreateWindowA("Static", "Empty", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr, nullptr,
                  nullptr);
    for (MSG message; GetMessage(&message, nullptr, 0, 0) > 0;)
        DispatchMessage(&message);
    return 0;
}

void AwaitWindow(DWORD process, const char* title)
{
    const auto shows = [&](HWND window) { return IsWindowVisible(window) && WindowText(window) == title; };
    Await(title, [&] {
        return std::ranges::any_of(TopWindowsOf(process),
                                   [&](HWND window) { return shows(window) || FindDescendant(window, shows); });
    });
}

struct EmptyProgram {
    EmptyProgram()
    {
        std::string line = '"' + ProgramFile() + "\" " + EMPTY_PROGRAM;
        STARTUPINFOA startup{sizeof startup};
        CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr, &startup,
                       &started);
        AwaitWindow(started.dwProcessId, "Empty");
    }
    ~EmptyProgram()
    {
        PostThreadMessage(started.dwThreadId, WM_QUIT, 0, 0);
        WaitForSingleObject(started.hProcess, INFINITE);
        CloseHandle(started.hThread);
        CloseHandle(started.hProcess);
    }
    PROCESS_INFORMATION started{};
};

double ProcessorMilliseconds(HANDLE process)
{
    constexpr double ticksPerMillisecond = 10'000;
    FILETIME unused{}, kernel{}, user{};
    GetProcessTimes(process, &unused, &unused, &kernel, &user);
    return static_cast<double>(std::bit_cast<std::uint64_t>(kernel) + std::bit_cast<std::uint64_t>(user)) /
           ticksPerMillisecond;
}

double PercentOfACore(HANDLE process)
{
    constexpr DWORD settle = 2000;
    constexpr DWORD span = 10'000;
    Sleep(settle);
    const double before = ProcessorMilliseconds(process);
    Sleep(span);
    return 100 * (ProcessorMilliseconds(process) - before) / span;
}

void MeasureStart()
{
    Program program;
    program.Setting("Preferences", "RemoteAccess", "FALSE");
    std::vector<double> ours;
    std::vector<double> empty;
    for (int run = 0; run < RUNS; ++run) {
        std::optional<EmptyProgram> reference;
        empty.push_back(Milliseconds([&] { reference.emplace(); }));
        reference.reset();

        HWND frame = nullptr;
        ours.push_back(Milliseconds([&] {
            program.Launch();
            // The caption names the job once the editor has made it; the answer comes when the editor is free.
            Await("the first job", [&] {
                frame = FindWindow("TessalyFrame", nullptr);
                return IsWindowVisible(frame) && WindowText(frame).find("UNTITLED") != std::string::npos;
            });
            SendMessage(frame, WM_NULL, 0, 0);
        }));
        PostMessage(frame, WM_COMMAND, ID_APP_EXIT, 0);
        program.AwaitEnd();
    }
    const double reference = Percentile(empty, 0.5);
    Report("From start to an editable page", Percentile(ours, 0.5), "ms", "an empty Win32 program", reference,
           reference + START_ALLOWANCE_MS);
}

void MeasureIdle()
{
    const double reference = PercentOfACore(EmptyProgram{}.started.hProcess);
    const auto report = [&](const char* what, const Program& program) {
        Report(what, PercentOfACore(program.Process()), "% core", "an empty Win32 program", reference,
               IDLE_LIMIT_PERCENT);
    };
    Program program;
    program.Start();
    program.MakePages({"One", "Two"});
    program.Control("file", "saveas", program.File("IDLE.TLJ"));
    report("Idle", program);

    program.Command(ID_PLAY_DIRECT);
    Await("the run to wait", [&] { return AllText(program.Frame()).find("Waiting for") != std::string::npos; });
    report("Waiting for a trigger", program);
}

} // namespace

int main(int count, char** arguments)
{
    if (count > 1 && std::string_view{arguments[1]} == EMPTY_PROGRAM)
        return RunEmptyProgram();
    MeasureStart();
    MeasureIdle();
}
