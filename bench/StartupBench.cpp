// How long the operator waits for an editable page, and what the program costs while nothing happens.

#include "bench/Report.h"
#include "shared/Commands.h"
#include "tests/system/support/Program.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <ranges>

namespace {

constexpr int RUNS = 5;
constexpr char EMPTY_PROGRAM[] = "--empty";
// Loading the job, its fonts and its libraries, which an empty program has none of: about a second beyond an empty
// program's start here.
constexpr double MOST_START_RATIO = 7;
// A program that nothing asks anything of may use up to that share of a core, which an empty program never reaches.
constexpr double ONE_CORE_PERCENT = 100;
constexpr double MOST_IDLE_SHARE = 0.02;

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

// Wine answers GetProcessTimes for another process with no user time at all, so the figures come from Linux's own
// account of the process, which Wine shows as drive Z.
constexpr char LINUX_PROCESSES[] = "Z:\\proc\\";

std::string LinuxFile(const std::string& path)
{
    std::ifstream file{path, std::ios::binary};
    return {std::istreambuf_iterator<char>{file}, {}};
}

// The Linux process of this Wine prefix that runs with these arguments.
std::string FindLinuxProcess(const std::vector<std::string>& arguments)
{
    const auto prefixOf = [](const std::string& process) {
        for (const std::string& entry : Split(LinuxFile(LINUX_PROCESSES + process + "\\environ"), std::string{'\0'})) {
            if (entry.starts_with("WINEPREFIX="))
                return entry;
        }
        return std::string{};
    };
    const std::string ours = prefixOf("self");
    const auto matches = [&](const std::string& process) {
        const std::vector<std::string> words =
            Split(LinuxFile(LINUX_PROCESSES + process + "\\cmdline"), std::string{'\0'});
        return words.size() >= arguments.size() &&
               std::ranges::equal(arguments, words | std::views::take(arguments.size()), EqualsNoCase) &&
               prefixOf(process) == ours;
    };
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA((std::string{LINUX_PROCESSES} + "*").c_str(), &found);
    std::string process;
    for (bool more = search != INVALID_HANDLE_VALUE; more && process.empty(); more = FindNextFileA(search, &found)) {
        if (std::isdigit(static_cast<unsigned char>(found.cFileName[0])) && matches(found.cFileName))
            process = found.cFileName;
    }
    FindClose(search);
    if (process.empty() || ours.empty())
        throw std::runtime_error{"can't find the Linux process of " + arguments.front()};
    return process;
}

// User and system time, from the fields after the command's name in its stat file.
double ProcessorMilliseconds(const std::string& process)
{
    constexpr size_t USER_TIME = 11;
    constexpr size_t SYSTEM_TIME = 12;
    constexpr double MILLISECONDS_PER_TICK = 10;
    const std::string stat = LinuxFile(LINUX_PROCESSES + process + "\\stat");
    const std::vector<std::string> fields = Split(stat.substr(stat.rfind(')') + 1), " ");
    return MILLISECONDS_PER_TICK * (std::stod(fields.at(USER_TIME)) + std::stod(fields.at(SYSTEM_TIME)));
}

double PercentOfACore(const std::vector<std::string>& arguments)
{
    constexpr DWORD settle = 2000;
    constexpr DWORD span = 10'000;
    Sleep(settle);
    const std::string process = FindLinuxProcess(arguments);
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
           MOST_START_RATIO);
}

void MeasureIdle()
{
    const double empty = [] {
        const EmptyProgram empty;
        return PercentOfACore({ProgramFile(), EMPTY_PROGRAM});
    }();
    const auto report = [&](const std::string& what, const Program& program) {
        Report(Format("%s (an empty program: %.2f%%)", what.c_str(), empty),
               PercentOfACore({program.File("tessaly.exe")}), "% core", "one core", ONE_CORE_PERCENT, MOST_IDLE_SHARE);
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
    return RunRows(count, arguments, {{"start", MeasureStart, TRIES_UNDER_LOAD}, {"idle", MeasureIdle}});
}
