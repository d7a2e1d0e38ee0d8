// How soon a take reaches the output, how closely a timed run keeps its times, whether a run leaves the program as
// quick as it found it and whether a transition keeps every frame while the interface is busy, all seen from outside
// the program as the output window's pixels; and which on-line files going on-line writes.
#include "bench/OnAir.h"
#include "bench/Report.h"
#include "job/ValueTables.h"
#include "platform/base/Handles.h"
#include "tests/support/SmallJob.h"
#include "tests/system/support/Program.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <filesystem>
#include <map>
#include <thread>

namespace {

constexpr int TAKES = 100;
constexpr int TIMED_PAGES = 200;
constexpr int SHORT_JOB = 10;
constexpr int DISSOLVE_FRAMES = 50;
constexpr int FLOODING_CLIENTS = 4;
constexpr int ONLINE_PAGES = 200;
constexpr int CHANGED_JOB = 100;
constexpr int PACED_POSITIONS = 40;
constexpr int PACED_TAKES = 200;
constexpr int PAGES_OF_A_SHORT_RUN = 20;
// What a median of tens of calls may drift by on a quiet machine.
constexpr double NOISE = 1.25;

double TakeMilliseconds(const Raster& raster, int pages)
{
    OnAir onAir{raster, pages, TRIGGER_MANUAL};
    Program& program = onAir.program;
    std::vector<double> takes;
    for (int take = 0; take < TAKES; ++take) {
        program.Set("jobposition", std::to_string(1 + take * (pages / 7 + 1) % pages));
        const auto start = Clock::now();
        program.Control("take");
        takes.push_back(
            std::chrono::duration<double, std::milli>(onAir.watch->AwaitChange(onAir.blank) - start).count());
        program.Set("clear");
        Await("the cleared output", [&] { return onAir.watch->Read() == onAir.blank; });
    }
    return Percentile(takes, 0.99);
}

// Off-line the editor shows a take as a cut; on-line it goes to air with its transition.
void GoOnline(Program& program)
{
    program.Set("online", "on");
    Await("the job on-line", [&] { return program.Get("online") == "1"; });
}

struct Lateness {
    double worst, last;
};

// The distance of each page's first picture from its due time, counted from the first page's.
Lateness TimedRunLateness()
{
    OnAir onAir{{720, 576, "PAL"}, TIMED_PAGES, TRIGGER_TIMED};
    Program& program = onAir.program;
    // A run plays the pages' on-line files.
    program.Set("module", "sequencer");
    GoOnline(program);
    program.Set("jobposition", "1");
    program.Control("run", "start");
    std::vector<Clock::time_point> shown;
    std::vector<Pixel> last = onAir.blank;
    while (shown.size() < TIMED_PAGES) {
        const Clock::time_point change = onAir.watch->AwaitChange(last);
        last = onAir.watch->Read();
        // A picture caught half drawn changes once more in the same frame.
        if (shown.empty() || change - shown.back() > std::chrono::duration<double, std::milli>{FRAME_MS / 2})
            shown.push_back(change);
    }
    program.Control("run", "stop");
    Lateness lateness{};
    for (size_t page = 1; page < shown.size(); ++page) {
        const double due = static_cast<double>(page) * TIMED_WAIT_FRAMES * FRAME_MS;
        lateness.last = std::abs(std::chrono::duration<double, std::milli>(shown[page] - shown[0]).count() - due);
        lateness.worst = std::max(lateness.worst, lateness.last);
    }
    return lateness;
}

struct Pace {
    double position, take;
};

// The operator's plainest calls: moving to a page, and taking it to air. Each take starts from a clear output.
Pace MeasurePace(OnAir& onAir, int pages)
{
    Program& program = onAir.program;
    const Watch& watch = *onAir.watch;
    std::vector<double> positions;
    std::vector<double> takes;
    for (int take = 0; take < PACED_TAKES; ++take) {
        program.Set("clear");
        Await("the cleared output", [&] { return watch.Read() == onAir.blank; });
        const std::string page = std::to_string(1 + take * (pages / 7 + 1) % pages);
        const double position = Milliseconds([&] { program.Set("jobposition", page); });
        if (take < PACED_POSITIONS)
            positions.push_back(position);
        const auto start = Clock::now();
        program.Control("take");
        takes.push_back(std::chrono::duration<double, std::milli>(watch.AwaitChange(onAir.blank) - start).count());
    }
    return {Percentile(positions, 0.5), Percentile(takes, 0.5)};
}

// From the CG workspace to the sequencer, on-line, a timed run for some pages, a stop, off-line and back: all that a
// run asks of the operator.
void PlayShortRun(OnAir& onAir)
{
    Program& program = onAir.program;
    program.Set("module", "sequencer");
    GoOnline(program);
    program.Set("jobposition", "1");
    program.Control("run", "start");
    std::vector<Pixel> last = onAir.watch->Read();
    for (int page = 0; page < PAGES_OF_A_SHORT_RUN; ++page) {
        onAir.watch->AwaitChange(last);
        last = onAir.watch->Read();
    }
    program.Control("run", "stop");
    program.Set("online", "off");
    Await("the job off-line", [&] { return program.Get("online") == "0"; });
    program.Set("module", "cg");
}

void ReportPaceAfterRun()
{
    OnAir onAir{{720, 576, "PAL"}, TIMED_PAGES, TRIGGER_TIMED};
    const Pace before = MeasurePace(onAir, TIMED_PAGES);
    PlayShortRun(onAir);
    const Pace after = MeasurePace(onAir, TIMED_PAGES);
    Report(Format("\"set jobposition\" after a run, median of %d", PACED_POSITIONS), after.position, "ms",
           "before the run", before.position, NOISE);
    Report(Format("Take to first picture after a run, median of %d", PACED_TAKES), after.take, "ms", "before the run",
           before.take, NOISE);
}

// Other clients, each asking the program for its job's size as fast as it answers, until they are told to stop.
class Flood {
public:
    explicit Flood(int clients)
    {
        for (int client = 0; client < clients; ++client) {
            m_threads.emplace_back([this] {
                OleInitialize(nullptr);
                Ask();
                OleUninitialize();
            });
        }
        Await("the other clients", [&] { return m_asking == std::ssize(m_threads) || m_failed; });
        Check();
    }
    ~Flood()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }
    Flood(const Flood&) = delete;
    Flood& operator=(const Flood&) = delete;

    // All the clients' calls so far.
    long Calls() const
    {
        Check();
        return m_calls;
    }

private:
    // A client that gave up would make the load lighter than the row says.
    void Check() const
    {
        if (m_failed)
            throw std::runtime_error{"a client's call failed"};
    }

    void Ask()
    {
        try {
            AutomationClient client;
            client.Call("CGControl", {"get", "total", ""});
            ++m_asking;
            while (!m_stop) {
                client.Call("CGControl", {"get", "total", ""});
                client.Call("Result");
                ++m_calls;
            }
        }
        catch (const std::exception&) {
            m_failed = true;
        }
    }

    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_failed = false;
    std::atomic<int> m_asking = 0;
    std::atomic<long> m_calls = 0;
    std::vector<std::thread> m_threads;
};

struct Dissolve {
    int distinct, again;
    double callsPerSecond;
};

// The pictures of a dissolve that one pixel of the output shows while other clients keep the interface busy. Each
// step of a dissolve lights the pixel a little more, so each frame is a value of its own: a frame missed is one value
// too few, and a flicker or a step drawn twice shows a value that was already seen.
Dissolve DissolveUnderLoad()
{
    OnAir onAir{{720, 576, "PAL"}, SHORT_JOB, TRIGGER_MANUAL, DISSOLVE_FRAMES};
    Program& program = onAir.program;
    program.Set("module", "sequencer");
    GoOnline(program);
    program.Set("jobposition", "2");
    const Watch& watch = *onAir.watch;
    const Flood flood{FLOODING_CLIENTS};
    const long callsBefore = flood.Calls();
    const auto start = Clock::now();
    program.Control("take");
    // What the pixel showed before the take, and every change after it.
    std::vector<COLORREF> shown{watch.Spot()};
    const auto deadline = start + PATIENCE;
    while (shown.back() != watch.SpotLit()) {
        if (const COLORREF now = watch.Spot(); now != shown.back())
            shown.push_back(now);
        if (Clock::now() > deadline)
            throw std::runtime_error{"the dissolve did not end"};
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<COLORREF> values = shown;
    std::ranges::sort(values);
    const auto distinct = static_cast<int>(values.size() - std::ranges::unique(values).size());
    return {distinct - 1, static_cast<int>(shown.size()) - distinct,
            static_cast<double>(flood.Calls() - callsBefore) / seconds};
}

// Going on-line with pages that each have a text of their own, so that each must be rendered.
double OnlineMillisecondsPerPage()
{
    OnAir onAir{{720, 576, "PAL"}, ONLINE_PAGES, TRIGGER_MANUAL};
    return Milliseconds([&] { GoOnline(onAir.program); }) / ONLINE_PAGES;
}

// When the file was last written, in the system's ticks. The standard library's file times have whole seconds here,
// and a page is rendered again well within the second of its first render.
std::uint64_t WriteTicks(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA file{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &file))
        throw std::runtime_error{"can't read the time of " + path};
    return std::bit_cast<std::uint64_t>(file.ftLastWriteTime);
}

// The on-line files and when each was last written.
std::map<std::string, std::uint64_t> OnlineFiles(const Program& program)
{
    std::map<std::string, std::uint64_t> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{program.Folder()}) {
        if (entry.is_regular_file() && EqualsNoCase(entry.path().extension().string(), ".PXS"))
            files.emplace(entry.path().string(), WriteTicks(entry.path().string()));
    }
    return files;
}

// How many on-line files going on-line again writes after one page of the job was edited.
int FilesWrittenForOneChange()
{
    OnAir onAir{{720, 576, "PAL"}, CHANGED_JOB, TRIGGER_MANUAL};
    Program& program = onAir.program;
    GoOnline(program);
    program.Set("online", "off");
    const auto before = OnlineFiles(program);
    if (std::ssize(before) != CHANGED_JOB)
        throw std::runtime_error{Format("going on-line wrote %zu files", before.size())};
    program.Set("jobposition", std::to_string(CHANGED_JOB / 2));
    program.Set("text", "Edited page");
    program.Set("jobposition", "1");
    GoOnline(program);
    const auto after = OnlineFiles(program);
    const auto written = std::ranges::count_if(after, [&](const auto& file) {
        const auto old = before.find(file.first);
        return old == before.end() || old->second != file.second;
    });
    // None would meet the limit, but then the edited page goes to air as it was.
    if (written == 0)
        throw std::runtime_error{"going on-line did not render the edited page again"};
    return static_cast<int>(written);
}

constexpr int GOING_ONLINE_PAGES = 2'000;
constexpr int TAKES_BESIDE_GOING_ONLINE = 40;
constexpr int GOING_ONLINE_ROUNDS = 4;
constexpr char GENERATOR_TEXT[] = "Moving Pages On Line";

// From the request to the first changed pixel, starting from a clear output.
double TakeOfCurrentPage(OnAir& onAir)
{
    Program& program = onAir.program;
    program.Set("clear");
    Await("the cleared output", [&] { return onAir.watch->Read() == onAir.blank; });
    const auto start = Clock::now();
    program.Control("take");
    return std::chrono::duration<double, std::milli>(onAir.watch->AwaitChange(onAir.blank) - start).count();
}

// Takes while the program renders every page of the job, beside takes while it does nothing else. Each round starts
// without on-line files, so that every page is rendered again, and from a page that the walk reaches late.
void ReportTakesWhileGoingOnline()
{
    OnAir onAir{{720, 576, "PAL"}, GOING_ONLINE_PAGES, TRIGGER_MANUAL};
    Program& program = onAir.program;
    const auto page = [](int take) { return std::to_string(GOING_ONLINE_PAGES - take * 7 % (GOING_ONLINE_PAGES / 2)); };
    std::vector<double> idle;
    for (int take = 0; take < TAKES_BESIDE_GOING_ONLINE; ++take) {
        program.Set("jobposition", page(take));
        idle.push_back(TakeOfCurrentPage(onAir));
    }
    std::vector<double> goingOnline;
    for (int round = 0; round < GOING_ONLINE_ROUNDS; ++round) {
        program.Set("online", "off");
        for (const auto& entry : std::filesystem::recursive_directory_iterator{program.Folder()}) {
            if (entry.is_regular_file() && EqualsNoCase(entry.path().extension().string(), ".PXS"))
                std::filesystem::remove(entry.path());
        }
        program.Set("jobposition", page(round));
        std::jthread client{[] {
            OleInitialize(nullptr);
            AutomationClient{}.TryCall("CGControl", {"set", "online", "on"});
            OleUninitialize();
        }};
        program.AwaitDialog(GENERATOR_TEXT);
        // A take counts only when going on-line still goes on after its picture.
        for (;;) {
            const double take = TakeOfCurrentPage(onAir);
            if (!program.FindDialog(GENERATOR_TEXT))
                break;
            goingOnline.push_back(take);
        }
    }
    Report(Format("Take to first picture while going on-line, 99%%, %d pages", GOING_ONLINE_PAGES),
           Percentile(goingOnline, 0.99), "ms", "the take of an idle program and a frame",
           Percentile(idle, 0.99) + FRAME_MS, 1);
}

} // namespace

int main(int count, char** arguments)
{
    constexpr int LONG_JOB = 10'000;
    const auto takes = [] {
        for (const Raster& raster : {Raster{720, 576, "PAL"}, Raster{1920, 1080, "1920 x 1080"}}) {
            for (const int pages : {SHORT_JOB, LONG_JOB}) {
                Report(Format("Take to first picture, 99%%, %s, %d pages", raster.name, pages),
                       TakeMilliseconds(raster, pages), "ms", "one frame", FRAME_MS, 1);
            }
        }
    };
    const auto timedRun = [] {
        const Lateness lateness = TimedRunLateness();
        Report(Format("Timed run of %d pages: worst distance from due", TIMED_PAGES), lateness.worst, "ms", "one frame",
               FRAME_MS, 1);
        Report(Format("Timed run of %d pages: last page's distance from due", TIMED_PAGES), lateness.last, "ms",
               "one frame", FRAME_MS, 1);
    };
    const auto dissolve = [] {
        const Dissolve dissolve = DissolveUnderLoad();
        const std::string clients = Format("%d clients at %.0f calls/s", FLOODING_CLIENTS, dissolve.callsPerSecond);
        Report(Format("Distinct frames of a %d-frame dissolve, %s", DISSOLVE_FRAMES, clients.c_str()),
               dissolve.distinct, "frames", "frames of the dissolve", DISSOLVE_FRAMES, 1, 1);
        Report(Format("Frames shown again in a %d-frame dissolve, %s", DISSOLVE_FRAMES, clients.c_str()),
               dissolve.again, "frames", "frames of the dissolve", DISSOLVE_FRAMES, 0);
    };
    const auto online = [] {
        Report(Format("Go on-line with %d pages of their own texts, per page", ONLINE_PAGES),
               OnlineMillisecondsPerPage(), "ms", "ffmpeg drawtext to TGA", OutsideFloor("TESSALY_FLOOR_FFMPEG_TGA_MS"),
               1);
    };
    const auto changed = [] {
        Report(Format("Files written on-line after 1 of %d pages changed", CHANGED_JOB), FilesWrittenForOneChange(),
               "files", "the changed page", 1, 1);
    };
    return RunRows(count, arguments,
                   {{"take", takes, TRIES_UNDER_LOAD},
                    {"timed run", timedRun, TRIES_UNDER_LOAD},
                    {"after a run", ReportPaceAfterRun, TRIES_UNDER_LOAD},
                    {"dissolve", dissolve, TRIES_UNDER_LOAD},
                    {"on-line", online, TRIES_UNDER_LOAD},
                    {"changed page", changed},
                    {"take while going on-line", ReportTakesWhileGoingOnline, TRIES_UNDER_LOAD}});
}
