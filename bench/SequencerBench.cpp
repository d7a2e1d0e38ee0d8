// What a long job costs the event list and the subtitle export.

#include "app/Commands.h"
#include "bench/Report.h"
#include "job/export/JobExport.h"
#include "playout/sequencer/SequencerIds.h"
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

// At the job's end, where a walk from its start would cost most.
double ScrollMilliseconds(int pages)
{
    Program program;
    MakeJob(pages);
    SmallJob::Write(program.File("JOB.TLJ"));
    program.Start();
    program.Control("file", "open", program.File("JOB.TLJ"));
    program.Command(ID_WORKSPACE_SEQUENCER);
    program.Command(ID_LAST_EVENT);
    const HWND list = GetParent(program.Item(IDC_LIST_SCROLL));
    bool up = false;
    return MedianMilliseconds(201, [&] {
        up = !up;
        SendMessage(list, WM_VSCROLL, up ? SB_LINEUP : SB_LINEDOWN, 0);
        SendMessage(list, WM_PAINT, 0, 0);
    });
}

} // namespace

int main(int count, char** arguments)
{
    const SmallJob job;
    const auto export10k = [] {
        // Ten times the pages, and a little for the longer file.
        constexpr double MOST_GROWTH = 12;
        const double shortExport = ExportMilliseconds(LONG_JOB / 10);
        Report("STL export of 10,000 pages", ExportMilliseconds(LONG_JOB), "ms", "1,000 pages", shortExport,
               MOST_GROWTH);
    };
    const auto scroll = [] {
        // A screenful costs the same whatever the job's length.
        constexpr double MOST_GROWTH = 1.5;
        const double shortScroll = ScrollMilliseconds(SHORTEST_JOB_THAT_SCROLLS);
        Report("scrolling and painting the event list, 10,000 events", ScrollMilliseconds(LONG_JOB), "ms", "50 events",
               shortScroll, MOST_GROWTH);
    };
    return RunRows(count, arguments, {{"export", export10k}, {"event list", scroll}});
}
