// How soon a take reaches the output while the program saves its job, beside a take while it does nothing else.
#include "bench/OnAir.h"
#include "bench/Report.h"
#include "platform/base/Files.h"

namespace {

constexpr UINT COMMAND_SAVE = 103;
constexpr int IDLE_TAKES = 40;
constexpr int SAVES = 6;
constexpr int MOST_RATIO = 3;

struct Takes {
    double idle, saving;
};

double SinceMilliseconds(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// From the request to the first changed pixel, starting from a clear output.
class Taker {
public:
    explicit Taker(OnAir& onAir, int pages) : m_onAir{onAir}, m_pages{pages} {}

    void Prepare()
    {
        Program& program = m_onAir.program;
        program.Set("clear");
        Await("the cleared output", [&] { return m_onAir.watch->Read() == m_onAir.blank; });
        program.Set("jobposition", std::to_string(1 + m_prepared++ * (m_pages / 7 + 1) % m_pages));
    }

    double Take()
    {
        const auto start = Clock::now();
        m_onAir.program.Control("take");
        return SinceMilliseconds(start, m_onAir.watch->AwaitChange(m_onAir.blank));
    }

private:
    OnAir& m_onAir;
    const int m_pages;
    int m_prepared = 0;
};

Takes MeasureTakes(int pages)
{
    OnAir onAir{{720, 576, "PAL"}, pages, TRIGGER_MANUAL};
    Program& program = onAir.program;
    Taker taker{onAir, pages};
    std::vector<double> idle;
    for (int take = 0; take < IDLE_TAKES; ++take) {
        taker.Prepare();
        idle.push_back(taker.Take());
    }
    // The file that a save writes beside the job is there from its first record to the moment it takes the job's name.
    const std::string unfinished = program.File("ONAIR.TLJ") + ".SAVING";
    std::vector<double> saving;
    for (int save = 0; save < SAVES; ++save) {
        // Nothing that the save might hold up comes between its start and the first take.
        taker.Prepare();
        program.Post(COMMAND_SAVE);
        Await("the save to begin", [&] { return FileExists(unfinished); });
        saving.push_back(taker.Take());
        // As many more as the save leaves room for.
        while (FileExists(unfinished)) {
            taker.Prepare();
            saving.push_back(taker.Take());
        }
    }
    return {Percentile(idle, 0.99), Percentile(saving, 0.99)};
}

void ReportTakesDuringSave(int pages)
{
    const Takes takes = MeasureTakes(pages);
    Report(Format("Take to first picture during a save, 99%%, %d pages", pages), takes.saving, "ms",
           "the take of an idle program", takes.idle, MOST_RATIO);
}

} // namespace

int main(int count, char** arguments)
{
    return RunRows(count, arguments,
                   {{"save of 1,000 pages", [] { ReportTakesDuringSave(1'000); }},
                    {"save of 10,000 pages", [] { ReportTakesDuringSave(10'000); }}});
}
