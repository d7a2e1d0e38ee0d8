// How soon a take reaches the output, and how closely a timed run keeps its times, both seen from outside the program
// as the output window's pixels.
#include "bench/Report.h"
#include "platform/base/Handles.h"
#include "tests/support/SmallJob.h"
#include "tests/system/support/Program.h"

#include <algorithm>
#include <cmath>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double FRAME_MS = 1000.0 / 25;
constexpr int PAGES_PER_GROUP = 500;
constexpr int TAKES = 100;
constexpr int TIMED_PAGES = 200;
constexpr int TIMED_WAIT_FRAMES = 4;
constexpr int LIT = 0x40;

struct Raster {
    int width, height;
    const char* name;
};

// The part of the screen where the pages' text shows, read again and again into the same bitmap.
class Watch {
public:
    Watch(HWND output, const Picture& lit)
    {
        RECT box{lit.width, lit.height, 0, 0};
        for (int y = 0; y < lit.height; ++y) {
            for (int x = 0; x < lit.width; ++x) {
                if (IsLit(lit.At(x, y)))
                    box = {std::min(box.left, LONG{x}), std::min(box.top, LONG{y}), std::max(box.right, LONG{x + 1}),
                           std::max(box.bottom, LONG{y + 1})};
            }
        }
        if (IsRectEmpty(&box))
            throw std::runtime_error{"the page does not show"};
        m_origin = ScreenPoint(output, box.left, box.top);
        m_size = {box.right - box.left, box.bottom - box.top};
        BITMAPINFO format{{sizeof(BITMAPINFOHEADER), m_size.cx, -m_size.cy, 1, sizeof(Pixel) * CHAR_BIT}};
        m_bitmap.reset(CreateDIBSection(m_screen, &format, DIB_RGB_COLORS, &m_bits, nullptr, 0));
        m_memory.emplace(m_screen, m_bitmap.get());
    }

    std::vector<Pixel> Read() const
    {
        BitBlt(*m_memory, 0, 0, m_size.cx, m_size.cy, m_screen, m_origin.x, m_origin.y, SRCCOPY);
        GdiFlush();
        const auto* first = static_cast<const Pixel*>(m_bits);
        return {first, first + static_cast<size_t>(m_size.cx) * m_size.cy};
    }

    // Reads until the screen differs from `before`, and says when it first did.
    Clock::time_point AwaitChange(const std::vector<Pixel>& before) const
    {
        const auto deadline = Clock::now() + PATIENCE;
        while (Read() == before) {
            if (Clock::now() > deadline)
                throw std::runtime_error{"the output did not change"};
        }
        return Clock::now();
    }

private:
    static bool IsLit(Pixel pixel) { return (pixel & 0xFF) > LIT || (pixel >> 8 & 0xFF) > LIT; }

    WindowDC m_screen;
    POINT m_origin{};
    SIZE m_size{};
    UniqueBitmap m_bitmap;
    void* m_bits = nullptr;
    std::optional<MemoryDC> m_memory;
};

// Pages of text of one width, so that each lights the same part of the output.
void WriteJob(const std::string& path, int pages, int trigger)
{
    const SmallJob job;
    for (int page = 0; page < pages; ++page) {
        if (page % PAGES_PER_GROUP == 0)
            SmallJob::AddGroup(trigger);
        SmallJob::AddPage(Format("Page %05d", page + 1)).SetValue(FIELD_WAIT, TIMED_WAIT_FRAMES);
    }
    SmallJob::Write(path);
}

// The program at PAL's frame rate and this raster, with the job open and its first page on air.
struct OnAir {
    OnAir(const Raster& raster, int pages, int trigger)
    {
        program.Setting("Configuration", "ScanMode", "PAL");
        program.Setting("Configuration", "HorzResolution", std::to_string(raster.width));
        program.Setting("Configuration", "VertResolution", std::to_string(raster.height));
        const std::string path = program.File("ONAIR.TLJ");
        WriteJob(path, pages, trigger);
        program.Start();
        program.Control("file", "open", path);
        if (LeadingInt(program.Get("total")) != pages)
            throw std::runtime_error{"the job did not open"};
        const HWND output = program.Output();
        const Picture empty = ScreenPicture(output);
        program.Set("jobposition", "1");
        program.Control("take");
        Picture shown;
        Await("the first page", [&] { return (shown = ScreenPicture(output)) != empty; });
        watch.emplace(output, shown);
        program.Set("clear");
        Await("the cleared output", [&] {
            const std::vector<Pixel> now = watch->Read();
            return std::ranges::none_of(now, [](Pixel pixel) { return (pixel & 0xFFFFFF) != 0; });
        });
        blank = watch->Read();
    }

    Program program;
    std::optional<Watch> watch;
    std::vector<Pixel> blank;
};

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

// The worst distance of a page's first picture from its due time, counted from the first page's.
double TimedRunLateness()
{
    OnAir onAir{{720, 576, "PAL"}, TIMED_PAGES, TRIGGER_TIMED};
    Program& program = onAir.program;
    // A run plays the pages' on-line files.
    program.Set("module", "sequencer");
    program.Set("online", "on");
    Await("the job on-line", [&] { return program.Get("online") == "1"; });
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
    double worst = 0;
    for (size_t page = 1; page < shown.size(); ++page) {
        const double due = static_cast<double>(page) * TIMED_WAIT_FRAMES * FRAME_MS;
        worst =
            std::max(worst, std::abs(std::chrono::duration<double, std::milli>(shown[page] - shown[0]).count() - due));
    }
    return worst;
}

} // namespace

int main()
{
    constexpr int SHORT_JOB = 10;
    constexpr int LONG_JOB = 10'000;
    for (const Raster& raster : {Raster{720, 576, "PAL"}, Raster{1920, 1080, "1920 x 1080"}}) {
        for (const int pages : {SHORT_JOB, LONG_JOB}) {
            Report(Format("Take to first picture, 99%%, %s, %d pages", raster.name, pages),
                   TakeMilliseconds(raster, pages), "ms", "one frame", FRAME_MS, FRAME_MS);
        }
    }
    Report(Format("Timed run of %d pages: worst distance from due", TIMED_PAGES), TimedRunLateness(), "ms", "one frame",
           FRAME_MS, FRAME_MS);
}
