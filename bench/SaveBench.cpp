// How soon a take reaches the output while the program saves its job, by the operator's command, by a client's call or
// under a new name, beside a take while it does nothing else.
#include "bench/OnAir.h"
#include "bench/Report.h"
#include "platform/base/Files.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace {

constexpr UINT COMMAND_SAVE = 103;
constexpr long FILE_IO_SAVE = 2;
constexpr long FILE_IO_SAVE_AS = 3;
// What a client passes that means its save: one that skips the question leaves the job unsaved.
constexpr long SAVE_WITHOUT_ASKING = 1;
constexpr int IDLE_TAKES = 40;
constexpr int SAVES = 6;
constexpr int MOST_RATIO = 3;

struct Takes {
    double idle, saving;
    size_t takesDuringSaves;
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

// A client of its own that calls FileIO, which answers only when the save is over, so the call waits on a thread of
// its own while the bench takes.
class FileIOCall {
public:
    FileIOCall(long kind, const std::string& name)
        : m_thread{[this, kind, name] {
              OleInitialize(nullptr);
              try {
                  AutomationClient client;
                  m_answered = SUCCEEDED(client.TryCall("FileIO", {kind, name, SAVE_WITHOUT_ASKING}).status);
              }
              catch (const std::exception&) {
              }
              m_ended = true;
              OleUninitialize();
          }}
    {
    }
    ~FileIOCall()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    FileIOCall(const FileIOCall&) = delete;
    FileIOCall& operator=(const FileIOCall&) = delete;

    bool Ended() const { return m_ended; }

    void AwaitAnswer()
    {
        m_thread.join();
        if (!m_answered)
            throw std::runtime_error{"the client's FileIO call failed"};
    }

private:
    std::atomic<bool> m_answered = false;
    std::atomic<bool> m_ended = false;
    std::thread m_thread;
};

// Starts the save of that number without waiting for it, and names the file that it writes until it is done: the file
// that a save writes beside the job is there from its first record to the moment it takes the job's name.
using SaveStarter = std::function<std::string(Program&, int save, std::unique_ptr<FileIOCall>&)>;

std::string SaveByCommand(Program& program, int, std::unique_ptr<FileIOCall>&)
{
    program.Post(COMMAND_SAVE);
    return program.File("ONAIR.TLJ") + ".SAVING";
}

std::string SaveByClient(Program& program, int, std::unique_ptr<FileIOCall>& call)
{
    call = std::make_unique<FileIOCall>(FILE_IO_SAVE, "ONAIR.TLJ");
    return program.File("ONAIR.TLJ") + ".SAVING";
}

// Each time under a name of its own, so that no save replaces a file.
std::string SaveAsByClient(Program& program, int save, std::unique_ptr<FileIOCall>& call)
{
    const std::string path = program.File(Format("SAVEAS%d.TLJ", save));
    call = std::make_unique<FileIOCall>(FILE_IO_SAVE_AS, path);
    return path + ".SAVING";
}

Takes MeasureTakes(int pages, const SaveStarter& startSave)
{
    OnAir onAir{{720, 576, "PAL"}, pages, TRIGGER_MANUAL};
    Program& program = onAir.program;
    Taker taker{onAir, pages};
    std::vector<double> idle;
    for (int take = 0; take < IDLE_TAKES; ++take) {
        taker.Prepare();
        idle.push_back(taker.Take());
    }
    std::vector<double> saving;
    for (int save = 0; save < SAVES; ++save) {
        // Nothing that the save might hold up comes between its start and the first take.
        taker.Prepare();
        std::unique_ptr<FileIOCall> call;
        const std::string unfinished = startSave(program, save, call);
        Await("the save to begin", [&] {
            if (call && call->Ended())
                throw std::runtime_error{"the client's call ended before its save began"};
            return FileExists(unfinished);
        });
        saving.push_back(taker.Take());
        // As many more as the save leaves room for.
        while (FileExists(unfinished)) {
            taker.Prepare();
            saving.push_back(taker.Take());
        }
        if (call)
            call->AwaitAnswer();
    }
    return {Percentile(idle, 0.99), Percentile(saving, 0.99), saving.size()};
}

void ReportTakesDuringSave(int pages)
{
    const Takes takes = MeasureTakes(pages, SaveByCommand);
    Report(Format("Take to first picture during a save, 99%% of %zu, %d pages", takes.takesDuringSaves, pages),
           takes.saving, "ms", "the take of an idle program", takes.idle, MOST_RATIO);
}

// A take may be late by no more than a frame for a save that a client asked for.
void ReportTakesDuringClientSave(const char* how, int pages, const SaveStarter& startSave)
{
    const Takes takes = MeasureTakes(pages, startSave);
    Report(Format("Take to first picture during %s, 99%% of %zu, %d pages", how, takes.takesDuringSaves, pages),
           takes.saving, "ms", "the idle program's take and a frame", takes.idle + FRAME_MS, 1);
}

} // namespace

int main(int count, char** arguments)
{
    constexpr int LONG_JOB = 10'000;
    return RunRows(
        count, arguments,
        {{"save of 1,000 pages", [] { ReportTakesDuringSave(1'000); }, TRIES_UNDER_LOAD},
         {"save of 10,000 pages", [] { ReportTakesDuringSave(LONG_JOB); }, TRIES_UNDER_LOAD},
         {"client's FileIO save", [] { ReportTakesDuringClientSave("a client's FileIO save", LONG_JOB, SaveByClient); },
          TRIES_UNDER_LOAD},
         {"Save As", [] { ReportTakesDuringClientSave("a client's Save As", LONG_JOB, SaveAsByClient); },
          TRIES_UNDER_LOAD}});
}
