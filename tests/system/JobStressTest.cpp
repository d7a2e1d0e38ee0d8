// Saves that are cut short and jobs that are damaged, at seeded random places.

#include "tests/system/support/JobFileFixture.h"

#include <random>

namespace {

using Clock = std::chrono::steady_clock;

class JobStress : public JobFileFixture {
protected:
    std::size_t Below(std::size_t limit) { return m_random() % limit; }

    // A job is of one generation when its first and its last page both say so.
    void MarkGeneration(const std::string& name)
    {
        for (const int position : {Total(), 1}) {
            program.Set("jobposition", std::to_string(position));
            program.Set("text", name);
        }
    }

    Bytes WithChangedBytes(Bytes file)
    {
        constexpr std::size_t FILE_HEADER_SIZE = 200;
        const std::size_t span = Below(4) == 0 ? FILE_HEADER_SIZE : file.size();
        for (std::size_t count = 1 + Below(8); count > 0; --count)
            file[Below(span)] ^= static_cast<std::uint8_t>(1 + Below(255));
        if (Below(8) == 0)
            file.resize(Below(file.size()));
        return file;
    }

    void MakeHostile(Bytes& record)
    {
        constexpr std::array<std::int32_t, 12> WILD{0, -1, 9, 10, 11, 12, 13, 16, 1000, 65535, INT_MAX, INT_MIN};
        // Sizes, counts and values lie near the start of a record.
        constexpr std::size_t HEAD_WORDS = 18;
        const std::size_t at = 4 * Below(Below(3) == 0 ? record.size() / 4 + 1 : HEAD_WORDS);
        if (Below(6) == 0) {
            record.resize(Below(2 * record.size() + 1), static_cast<std::uint8_t>(Below(256)));
        }
        else if (Below(8) == 0) {
            std::ranges::generate(record, [&] { return static_cast<std::uint8_t>(1 + Below(255)); });
        }
        else if (at + 4 <= record.size()) {
            std::memcpy(&record[at], &WILD[Below(WILD.size())], 4);
        }
    }

    Records WithHostileRecords(Records records)
    {
        for (auto& [key, data] : records) {
            for (std::size_t count = Below(4); count > 0; --count)
                MakeHostile(data);
        }
        std::erase_if(records, [&](const auto&) { return Below(50) == 0; });
        return records;
    }

    void LookAtEveryItem()
    {
        for (int position = 1; position <= Total(); ++position) {
            program.Set("jobposition", std::to_string(position));
            RedrawWindow(program.Frame(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        }
    }

private:
    std::mt19937 m_random{20'260'101};
};

TEST_F(JobStress, AKilledSaveLeavesTheOldJobOrTheNew)
{
    constexpr int PAGES = 200;
    const int rounds = IsStressRun() ? 200 : 4;
    CloseJob();
    WriteRecords(job, MultiplyFirstPage(ReadRecords(job), PAGES));
    ASSERT_EQ(ReopenJob(), Texts{});

    std::string stored = "One";
    int completed = 0;
    int cutShort = 0;
    for (int round = 1; round <= rounds; ++round) {
        const Clock::time_point start = Clock::now();
        program.Control("file", "save");
        const auto saveTime = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        const std::string generation = Format("Generation %d", round);
        MarkGeneration(generation);
        program.Post(COMMAND_SAVE);
        Sleep(static_cast<DWORD>(Below(saveTime * 5 / 4 + 1)));
        program.Kill();
        cutShort += FileExists(job + ".SAVING") ? 1 : 0;

        program.Start();
        ASSERT_EQ(ReopenJob(), Texts{}) << "round " << round;
        ASSERT_EQ(Total(), PAGES);
        const Texts names = PageNames(ReadRecords(job));
        ASSERT_TRUE(names.front() == stored || names.front() == generation) << names.front();
        ASSERT_EQ(names.back(), names.front());
        ASSERT_EQ(PageNames(ReadRecords(backup)).size(), names.size());
        stored = names.front();
        completed += stored == generation ? 1 : 0;
    }
    std::printf("%d kills: %d left the new job and %d the old, %d of them while the new file was being written\n",
                rounds, completed, rounds - completed, cutShort);
}

TEST_F(JobStress, DamagedBytesAreFoundOutOrDoNoHarm)
{
    const int rounds = IsStressRun() ? 500 : 12;
    CloseJob();
    const Records records = ReadRecords(job);
    const Bytes sound = ReadWholeFile(job).value();
    int foundOut = 0;
    for (int round = 1; round <= rounds; ++round) {
        const Bytes damaged = WithChangedBytes(sound);
        ASSERT_TRUE(WriteWholeFile(job, damaged) && WriteWholeFile(backup, sound));
        const bool faulty = !ReopenJob().empty();
        ASSERT_EQ(Total(), 2) << "round " << round;
        CloseJob();
        ASSERT_TRUE(ReadRecords(job) == records) << "round " << round;
        ASSERT_EQ(IsKeptAside(damaged), faulty) << "round " << round;
        for (const std::string& name : ListFiles(program.Folder(), "*.BAD"))
            DeleteFileA(program.File(name).c_str());
        foundOut += faulty ? 1 : 0;
    }
    std::printf("%d damaged files: %d fell back to the backup, the rest still held every record\n", rounds, foundOut);
}

// A lost header or a broken link leaves pages that no chain reaches: such a job is damaged, and gives way to its
// backup. Any other job opens, shows and saves without a word.
TEST_F(JobStress, HostileRecordsOpenShowAndSave)
{
    const int rounds = IsStressRun() ? 500 : 12;
    const auto eventRecords = [](Records all) {
        all.erase(all.begin(), all.lower_bound(1'000'000));
        return all;
    };
    CloseJob();
    const Records records = MultiplyFirstPage(ReadRecords(job), 4, 2);
    int damaged = 0;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        if (round == rounds / 2)
            program.Set("module", "sequencer");
        const Records hostile = WithHostileRecords(records);
        WriteRecords(job, hostile);
        WriteRecords(backup, records);
        const Bytes written = ReadWholeFile(job).value();
        const Texts shown = ReopenJob();
        const bool fellBack = !shown.empty();
        if (fellBack) {
            ASSERT_EQ(shown.size(), 1U);
            ASSERT_NE(shown.front().find("File integrity fault detected."), std::string::npos) << shown.front();
            ASSERT_TRUE(IsKeptAside(written));
        }
        LookAtEveryItem();
        ASSERT_EQ(Run(COMMAND_SAVE), Texts{});
        ASSERT_TRUE(eventRecords(ReadRecords(backup)) == eventRecords(fellBack ? records : hostile));
        CloseJob();
        for (const std::string& name : ListFiles(program.Folder(), "*.BAD"))
            DeleteFileA(program.File(name).c_str());
        damaged += fellBack ? 1 : 0;
    }
    std::printf("%d jobs with hostile records opened, were shown and saved; %d of them were found damaged\n", rounds,
                damaged);
}

} // namespace
