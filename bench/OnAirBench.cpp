// How soon a take reaches the output, how closely a timed run keeps its times and whether a transition keeps every
// frame while the interface is busy, all seen from outside the program as the output window's pixels; and which
// on-line files going on-line writes.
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
constexpr int CHANGED_JOB = 100;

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

// Another client asking the program for its job's size as fast as it answers, until it is told to stop.
class Flood {
public:
    Flood()
        : m_thread{[this] {
              OleInitialize(nullptr);
              Ask();
              OleUninitialize();
          }}
    {
        Await("the other client", [&] { return m_calls > 0 || m_failed; });
    }
    ~Flood()
    {
        m_stop = true;
        m_thread.join();
    }
    Flood(const Flood&) = delete;
    Flood& operator=(const Flood&) = delete;

    long Calls() const { return m_calls; }

private:
    void Ask()
    {
        try {
            AutomationClient client;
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
    std::atomic<long> m_calls = 0;
    std::thread m_thread;
};

struct Dissolve {
    int seen;
    double callsPerSecond;
};

// The steps of a dissolve that one pixel of the output shows while another client keeps the interface busy. Each
// step of a dissolve lights the pixel a little more, so each frame shown is a new value.
Dissolve DissolveUnderLoad()
{
    OnAir onAir{{720, 576, "PAL"}, SHORT_JOB, TRIGGER_MANUAL, DISSOLVE_FRAMES};
    Program& program = onAir.program;
    program.Set("module", "sequencer");
    GoOnline(program);
    program.Set("jobposition", "2");
    const Watch& watch = *onAir.watch;
    const Flood flood;
    const long callsBefore = flood.Calls();
    const auto start = Clock::now();
    program.Control("take");
    COLORREF last = watch.Spot();
    int seen = 0;
    const auto deadline = start + PATIENCE;
    while (last != watch.SpotLit()) {
        if (const COLORREF now = watch.Spot(); now != last) {
            ++seen;
            last = now;
        }
        if (Clock::now() > deadline)
            throw std::runtime_error{"the dissolve did not end"};
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return {seen, static_cast<double>(flood.Calls() - callsBefore) / seconds};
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

} // namespace

int main()
{
    constexpr int LONG_JOB = 10'000;
    for (const Raster& raster : {Raster{720, 576, "PAL"}, Raster{1920, 1080, "1920 x 1080"}}) {
        for (const int pages : {SHORT_JOB, LONG_JOB}) {
            Report(Format("Take to first picture, 99%%, %s, %d pages", raster.name, pages),
                   TakeMilliseconds(raster, pages), "ms", "one frame", FRAME_MS, FRAME_MS);
        }
    }
    const Lateness lateness = TimedRunLateness();
    Report(Format("Timed run of %d pages: worst distance from due", TIMED_PAGES), lateness.worst, "ms", "one frame",
           FRAME_MS, FRAME_MS);
    Report(Format("Timed run of %d pages: last page's distance from due", TIMED_PAGES), lateness.last, "ms",
           "one frame", FRAME_MS, FRAME_MS);
    const Dissolve dissolve = DissolveUnderLoad();
    Report(Format("Frames missed of a %d-frame dissolve, %.0f calls/s", DISSOLVE_FRAMES, dissolve.callsPerSecond),
           DISSOLVE_FRAMES - dissolve.seen, "frames", "frames of the dissolve", DISSOLVE_FRAMES, 0);
    Report(Format("Files written on-line after 1 of %d pages changed", CHANGED_JOB), FilesWrittenForOneChange(),
           "files", "the changed page", 1, 1);
}
