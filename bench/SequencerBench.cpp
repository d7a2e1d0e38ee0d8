// What a long job costs the event list and the subtitle export.

#include "bench/Report.h"
#include "job/export/JobExport.h"
#include "playout/sequencer/SequencerIds.h"
#include "shared/Commands.h"
#include "tests/support/SmallJob.h"
#include "tests/system/support/Program.h"

namespace {

constexpr int PAGES_PER_GROUP = 500;
constexpr int LONG_JOB = 10'000;
constexpr int SHORTEST_JOB_THAT_SCROLLS = 50;

void MakeJob(int pages)
{
    DeleteGroups();
    for (int page = 0; page < pages; ++page) {
        if (page % PAGES_PER_GROUP == 0)
            SmallJob::AddGroup(TRIGGER_TIMED);
        SmallJob::AddPage(Format("Subtitle number %d", page));
    }
}

double ExportMilliseconds(int pages)
{
    const ScratchFolder folder;
    MakeJob(pages);
    return MedianMilliseconds(9, [&] {
        if (!ExportEbuFile(folder.File("job.stl"), GetACP(), [] {}))
            throw std::runtime_error{"the export failed"};
    });
}

// Each sample scrolls one line and paints the list at the job's end, where a walk from its start would cost most.
class Scroller {
public:
    explicit Scroller(Program& program) : m_program{program} {}

    void Open(const std::string& path, int pages)
    {
        m_program.Control("file", "open", path);
        // A job that did not open would leave the other one to be measured twice.
        if (LeadingInt(m_program.Get("total")) != pages)
            throw std::runtime_error{"the job did not open"};
        m_program.Command(ID_LAST_EVENT);
    }

    void Sample(std::vector<double>& samples)
    {
        const HWND list = GetParent(m_program.Item(IDC_LIST_SCROLL));
        samples.push_back(Milliseconds([&] {
            m_up = !m_up;
            SendMessage(list, WM_VSCROLL, m_up ? SB_LINEUP : SB_LINEDOWN, 0);
            SendMessage(list, WM_PAINT, 0, 0);
        }));
    }

private:
    Program& m_program;
    bool m_up = false;
};

struct Scrolls {
    double shortJob, longJob;
};

// Both jobs in one program, taken in turns, so that a change in the machine's load meets both alike.
Scrolls ScrollMilliseconds(int shortPages, int longPages)
{
    constexpr int ROUNDS = 6;
    constexpr int SAMPLES_PER_ROUND = 51;
    Program program;
    const std::string shortJob = program.File("SHORT.TLJ");
    const std::string longJob = program.File("LONG.TLJ");
    MakeJob(shortPages);
    SmallJob::Write(shortJob);
    MakeJob(longPages);
    SmallJob::Write(longJob);
    program.Start();
    program.Command(ID_WORKSPACE_SEQUENCER);
    Scroller scroller{program};
    std::vector<double> shortSamples, longSamples;
    for (int round = 0; round < ROUNDS; ++round) {
        for (const auto& [path, pages, samples] :
             {std::tuple{&shortJob, shortPages, &shortSamples}, {&longJob, longPages, &longSamples}}) {
            scroller.Open(*path, pages);
            for (int sample = 0; sample < SAMPLES_PER_ROUND; ++sample)
                scroller.Sample(*samples);
        }
    }
    return {Percentile(shortSamples, 0.5), Percentile(longSamples, 0.5)};
}

} // namespace

int main(int count, char** arguments)
{
    const SmallJob job;
    const auto export10k = [] {
        // Ten times the pages, and a little for the longer file.
        constexpr double MOST_GROWTH = 12;
        const double shortExport = ExportMilliseconds(LONG_JOB / 10);
        Report(std::string{"STL export of 10,000 pages"} + IN_THE_BENCH, ExportMilliseconds(LONG_JOB), "ms",
               "1,000 pages", shortExport, MOST_GROWTH);
    };
    const auto scroll = [] {
        // A screenful costs the same whatever the job's length.
        constexpr double MOST_GROWTH = 1.5;
        const Scrolls scrolls = ScrollMilliseconds(SHORTEST_JOB_THAT_SCROLLS, LONG_JOB);
        Report("scrolling and painting the event list, 10,000 events", scrolls.longJob, "ms", "50 events",
               scrolls.shortJob, MOST_GROWTH);
    };
    return RunRows(count, arguments,
                   {{"export", export10k, TRIES_UNDER_LOAD}, {"event list", scroll, TRIES_UNDER_LOAD}});
}
