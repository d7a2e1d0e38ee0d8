// Saves that are cut short, jobs that are damaged and files that are no job, at seeded random places.

#include "tests/system/support/JobFileFixture.h"

#include <map>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;
using Folder = std::map<std::string, Bytes>;

constexpr long REMOTE_OPEN = 1;
constexpr long REMOTE_SAVE = 2;
constexpr long PROMPT_SAVE = 1;
constexpr int PAGES_PER_KILLED_JOB = 200;

// How often each kind of bad input was tried, and how often it cost anything.
class Tally {
public:
    void Count(const std::string& kind, bool lost, const std::string& detail = {})
    {
        auto& [tried, lostAny] = m_counts[kind];
        ++tried;
        lostAny += lost ? 1 : 0;
        EXPECT_FALSE(lost) << kind << ", try " << tried << " " << detail;
    }

    ~Tally()
    {
        for (const auto& [kind, counts] : m_counts)
            std::printf("%s: %d tried, %d lost anything\n", kind.c_str(), counts.first, counts.second);
    }

private:
    std::map<std::string, std::pair<int, int>> m_counts;
};

// How many pixels of the picture are not black.
std::ptrdiff_t Lit(const Picture& picture)
{
    return std::ranges::count_if(picture.pixels, [](Pixel pixel) { return (pixel & 0xFFFFFF) != 0; });
}

// Every file of the folder and its content.
Folder Snapshot(const std::string& folder)
{
    Folder files;
    for (const std::string& name : ListFiles(folder, "*"))
        files[name] = ReadWholeFile(JoinPath(folder, name)).value_or(Bytes{});
    return files;
}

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

    // What the open of a file by one of the ways from outside showed.
    Texts OpenFromOutside(const std::string& path)
    {
        switch (Below(3)) {
        case 0:
            return CallAnswering("FileIO", {REMOTE_OPEN, path, PROMPT_SAVE});
        case 1:
            return CallAnswering("CGControl", {"file", "open", path});
        default:
            PostMessage(program.Frame(), RegisterWindowMessageA("ORISKA_LOAD_NOTIFY"), GlobalAddAtomA(path.c_str()), 0);
            return Settle();
        }
    }

    // A record of an event, and another page's record of the same kind.
    std::pair<DbKey, DbKey> TwoOfAKind(const Records& records)
    {
        std::vector<DbKey> keys;
        for (const auto& [key, data] : records) {
            if (key >= 1'001'000)
                keys.push_back(key);
        }
        const DbKey first = keys[Below(keys.size())];
        std::erase_if(keys, [&](DbKey key) { return key % 1'000 != first % 1'000 || key == first; });
        return {first, keys.empty() ? first : keys[Below(keys.size())]};
    }

    // The program is ended while it saves, saves under another name or goes on-line, now by Windows and now by Linux.
    // Returns the operation's name.
    std::string KillDuring(int round, const std::string& other)
    {
        const std::string generation = Format("Generation %d", round);
        const Clock::time_point start = Clock::now();
        program.Control("file", "save");
        const auto saveTime = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        MarkGeneration(generation);
        // Every way of ending, during every operation, even in a short run.
        const int operation = round % 3;
        const bool byLinux = round % 2 == 0;
        if (operation == 0) {
            program.Post(COMMAND_SAVE);
        }
        else {
            std::jthread client{[target = other, operation] {
                CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
                // The kill may come before the connection.
                try {
                    if (operation == 1)
                        AutomationClient{}.TryCall("CGControl", {"file", "saveas", target});
                    else
                        AutomationClient{}.TryCall("CGControl", {"set", "online", "on"});
                }
                catch (const std::exception&) {
                }
                CoUninitialize();
            }};
            client.detach();
        }
        Sleep(static_cast<DWORD>(Below(saveTime * 5 / 4 + 1)));
        if (byLinux)
            KillFromLinux();
        else
            program.Kill();
        constexpr const char* OPERATIONS[] = {"save", "save as", "going on-line"};
        return Format("kill by %s during %s", byLinux ? "Linux" : "Windows", OPERATIONS[operation]);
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

        program.StartForAutomation();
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

// Whatever is opened that is no job, the program answers, changes no file and still has its job.
TEST_F(JobStress, OpensOfWhatIsNoJobChangeNothing)
{
    const int rounds = IsStressRun() ? 30 : 1;
    const std::string text = program.File("NOTES.TXT");
    const std::string empty = ToUpper(program.File("EMPTY.TLJ"));
    const std::string folder = program.File("FOLDER.TLJ");
    constexpr std::size_t LONG_PATH = 300;
    ASSERT_TRUE(WriteWholeFile(text, AsBytes("Not a job")) && MakeFolders(folder));
    const std::string devices[] = {"COM1", "lpt1.tlj", "\\\\.\\NUL", ToUpper(program.File("CON.TLJ"))};
    const std::pair<std::string, std::function<std::string()>> kinds[] = {
        {"open of a text", [&] { return text; }},
        {"open of the configuration file", [&] { return program.File("tessal.ini"); }},
        {"open of the program", [&] { return program.File("tessaly.exe"); }},
        {"open of an empty file", [&] { return empty; }},
        {"open of a folder", [&] { return folder; }},
        {"open of a device", [&] { return devices[Below(std::size(devices))]; }},
        {"open of a long path", [&] { return program.File(std::string(LONG_PATH, 'L') + ".TLJ"); }},
    };
    Tally tally;
    for (int round = 1; round <= rounds; ++round) {
        for (const auto& [kind, pick] : kinds) {
            SCOPED_TRACE(kind);
            ASSERT_TRUE(WriteWholeFile(empty, {}));
            const std::string path = pick();
            const Folder before = Snapshot(program.Folder());
            OpenFromOutside(path);
            // An empty file is no loss: it may become a job, which the job list then names. A path that names no
            // file may give a new job in place of the unchanged one.
            const std::string name = program.Get("jobname");
            Folder after = Snapshot(program.Folder());
            Folder expected = before;
            for (const auto& [opened, changed] : {std::pair{empty, "EMPTY.TLJ"}, std::pair{empty, "tessal.ini"},
                                                  std::pair{ToUpper(program.File("UNTITLED.TLX")), "UNTITLED.TLX"}}) {
                if (name == opened && after.contains(changed))
                    expected[changed] = after[changed];
            }
            bool lost = after != expected;
            for (const auto& [file, bytes] : after)
                EXPECT_TRUE(expected.contains(file) && expected[file] == bytes) << file << " changed";
            program.Control("file", "open", job);
            lost |= Total() != 2 || PageNames(ReadRecords(job)) != Texts{"One", "Two"};
            tally.Count(kind, lost);
        }
    }
}

// A single record lost, or two pages' records of a kind changed places: the job opens whole, or gives way to its
// backup and keeps its bytes aside.
TEST_F(JobStress, SingleRecordsLostOrSwappedLeaveTheJobOrItsBackupWhole)
{
    constexpr int PAGES = 6;
    const int rounds = IsStressRun() ? 200 : 8;
    CloseJob();
    const Records records = MultiplyFirstPage(ReadRecords(job), PAGES, 3);
    Tally tally;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        Records damaged = records;
        const auto [one, other] = TwoOfAKind(records);
        const bool swapping = Below(2) == 0;
        if (swapping)
            std::swap(damaged[one], damaged[other]);
        else
            damaged.erase(one);
        WriteRecords(job, damaged);
        WriteRecords(backup, records);
        const Bytes written = ReadWholeFile(job).value();

        const bool fellBack = !ReopenJob().empty();
        const int shown = Total();
        // A swapped record may show a group closed, or a page as another kind of item; what counts is what is saved.
        bool lost = (fellBack && !IsKeptAside(written)) || !Run(COMMAND_SAVE).empty();
        const std::size_t saved = PageNames(ReadRecords(job)).size();
        lost |= saved != PAGES;
        tally.Count(swapping ? "records swapped between pages" : "a record deleted", lost,
                    Format("of %u and %u: %s, %d pages shown, %zu saved", one, other, fellBack ? "fell back" : "opened",
                           shown, saved));
        CloseJob();
        for (const std::string& name : ListFiles(program.Folder(), "*.BAD"))
            DeleteFileA(program.File(name).c_str());
    }
}

// Killed while it saves, saves under another name or goes on-line, the program leaves its job or the job's backup
// whole, and the other name holds a whole job or nothing.
TEST_F(JobStress, KillsByWindowsOrLinuxLeaveAWholeJob)
{
    const int rounds = IsStressRun() ? 60 : 3;
    CloseJob();
    WriteRecords(job, MultiplyFirstPage(ReadRecords(job), PAGES_PER_KILLED_JOB));
    const std::string other = ToUpper(program.File("OTHER.TLJ"));
    Tally tally;
    // The files that the program makes at every start, its settings and those of the two jobs may change; no other may.
    const auto outsideTheJobs = [](Folder files) {
        std::erase_if(files, [](const auto& file) {
            const std::string name = ToUpper(file.first);
            return name.starts_with("NEWS.") || name.starts_with("OTHER.") || name.starts_with("UNTITLED.") ||
                   name.starts_with("KILL-PROGRAM") || name.starts_with("TESSAL.") || name == "BOOT.DAT";
        });
        return files;
    };
    const auto whole = [](const std::string& path) {
        try {
            const Texts names = PageNames(ReadRecords(path));
            return names.size() == PAGES_PER_KILLED_JOB && names.front() == names.back();
        }
        catch (const std::exception&) {
            return false;
        }
    };
    const auto openJob = [&] { return CallAnswering("CGControl", {"file", "open", job}); };
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(openJob(), Texts{});
        const Folder before = outsideTheJobs(Snapshot(program.Folder()));
        const std::string kind = KillDuring(round, other);
        program.Start();
        bool lost = outsideTheJobs(Snapshot(program.Folder())) != before || !(whole(job) || whole(backup)) ||
                    (FileExists(other) && !whole(other));
        lost |= !openJob().empty() || Total() != PAGES_PER_KILLED_JOB;
        tally.Count(kind, lost);
        CloseJob();
        DbRemoveFile(other);
    }
}

// Journals of other jobs, cut short or whole, and of junk, beside a job that may have no backup to fall back on: the
// job opens as its own file holds it, and the journal is kept aside.
TEST_F(JobStress, JournalsBesideAJobAreNeverPlayedIntoIt)
{
    const int rounds = IsStressRun() ? 100 : 2;
    constexpr int MOST_PAGES = 30;
    CloseJob();
    const Records first = ReadRecords(job);
    const std::string other = program.File("OTHER.TLJ");
    const std::string journalPath = job + "-journal";
    const std::string kept = job + ".JOURNAL";
    const auto randomPages = [&] { return 1 + static_cast<int>(Below(MOST_PAGES)); };
    Tally tally;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        const int pages = randomPages();
        const Records own = MultiplyFirstPage(first, pages, randomPages());
        WriteRecords(other, MultiplyFirstPage(first, randomPages(), randomPages()));
        const Bytes stranger = ReadWholeFile(other).value();
        const std::pair<const char*, std::function<Bytes()>> kinds[] = {
            {"another job's journal", [&] { return JournalOfPages(stranger); }},
            {"another job's journal, cut short",
             [&] {
                 Bytes journal = JournalOfPages(stranger);
                 journal.resize(1 + Below(journal.size()));
                 return journal;
             }},
            {"a journal of junk",
             [&] {
                 // The header stays, so that the junk is read as pages of the file's size.
                 constexpr std::size_t FILE_HEADER_SIZE = 100;
                 Bytes junk = stranger;
                 std::generate(junk.begin() + FILE_HEADER_SIZE, junk.end(),
                               [&] { return static_cast<std::uint8_t>(Below(256)); });
                 return JournalOfPages(junk);
             }},
        };
        for (const auto& [kind, make] : kinds) {
            WriteRecords(job, own);
            const bool withBackup = Below(2) == 0;
            if (withBackup)
                WriteRecords(backup, first);
            else
                DeleteFileA(backup.c_str());
            const Bytes journal = make();
            ASSERT_TRUE(WriteWholeFile(journalPath, journal));
            const Texts shown = OpenFromOutside(job);
            bool lost = !shown.empty() || Total() != pages;
            CloseJob();
            try {
                lost |= ReadRecords(job) != own;
            }
            catch (const std::exception&) {
                lost = true;
            }
            lost |= FileExists(journalPath) || ReadWholeFile(kept) != journal;
            tally.Count(kind, lost, Format("%d pages, %s backup", pages, withBackup ? "with" : "without"));
            DeleteFileA(kept.c_str());
        }
    }
}

// A save killed by Windows or by Linux leaves its new file and its journal beside the job, which go when the job is
// next opened; the job is whole.
TEST_F(JobStress, AKilledSavesLeftoversGoWhenTheJobIsNextOpened)
{
    const int rounds = IsStressRun() ? 60 : 2;
    CloseJob();
    WriteRecords(job, MultiplyFirstPage(ReadRecords(job), PAGES_PER_KILLED_JOB));
    const std::string leftovers[] = {job + ".SAVING", job + ".SAVING-journal"};
    const auto left = [&] { return std::ranges::any_of(leftovers, FileExists); };
    const auto openJob = [&] { return CallAnswering("CGControl", {"file", "open", job}); };
    Tally tally;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(openJob(), Texts{});
        const Clock::time_point start = Clock::now();
        program.Control("file", "save");
        const auto saveTime = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        MarkGeneration(Format("Generation %d", round));
        program.Post(COMMAND_SAVE);
        Sleep(static_cast<DWORD>(Below(saveTime * 5 / 4 + 1)));
        const bool byLinux = round % 2 == 0;
        if (byLinux)
            KillFromLinux();
        else
            program.Kill();
        const bool leftBehind = left();

        program.Start();
        bool lost = !openJob().empty() || Total() != PAGES_PER_KILLED_JOB || left();
        CloseJob();
        const Texts names = PageNames(ReadRecords(job));
        lost |= names.size() != PAGES_PER_KILLED_JOB || names.front() != names.back();
        tally.Count(Format("kill by %s during a save, %s", byLinux ? "Linux" : "Windows",
                           leftBehind ? "leaving its new file" : "leaving nothing"),
                    lost);
    }
}

// A call of every verb from a second client while the job is saved, saved under another name or opened: its answer
// says whether it was done or waits, and it is done by the time the save or the open has ended. Afterwards the job and
// its file agree.
TEST_F(JobStress, ClientCallsDuringASaveOrAnOpenAreDoneOrWaitAndNoneIsLost)
{
    using Arguments = std::vector<AutomationClient::Argument>;
    const int pages = IsStressRun() ? 1'000 : 150;
    const int rounds = IsStressRun() ? 2 : 1;
    constexpr int START_POSITION = 5;
    enum Waits {
        NEVER,
        FOR_AN_OPEN,
        FOR_BOTH,
    };
    // When a call waits, and what it does to the job once it is done.
    struct ClientCall {
        std::string member;
        Arguments arguments;
        Waits waits = FOR_AN_OPEN;
        int pagesAdded = 0;
        int position = 0; // the current item after it, when it chooses one
        bool setsText = false;
    };
    enum Operation {
        SAVE,
        SAVE_AS,
        OPEN,
        OPERATIONS
    };
    constexpr const char* OPERATION_NAMES[] = {"save", "save as", "open"};
    const std::string notes = program.File("NOTES.TXT");
    ASSERT_TRUE(WriteWholeFile(notes, AsBytes("Not a job")));
    CloseJob();
    WriteRecords(job, MultiplyFirstPage(ReadRecords(job), pages));
    ASSERT_EQ(ReopenJob(), Texts{});
    // The item that findplaylist 00009 chooses.
    program.Control("findplaylist", "", "00009");
    const int found = LeadingInt(program.Get("jobposition"));
    const std::vector<ClientCall> calls{
        {"CGControl", {"set", "jobposition", "7"}, FOR_AN_OPEN, 0, 7},
        {"CGControl", {"set", "text", ""}, FOR_AN_OPEN, 0, 0, true},
        {"CGControl", {"set", "transition", "wipe"}},
        {"CGControl", {"findplaylist", "", "00009"}, FOR_AN_OPEN, 0, found},
        {"CGControl", {"find", "", "17"}},
        {"CGControl", {"move", "down", ""}},
        {"CGControl", {"take", "", ""}},
        {"CGControl", {"setup", "", ""}},
        {"CGControl", {"run", "stop", ""}, NEVER},
        {"CGControl", {"get", "jobposition", ""}, NEVER},
        {"CGControl", {"log", "down", ""}, FOR_BOTH, 1},
        {"CGControl", {"sequencer", "delete", ""}, FOR_BOTH, -1},
        {"CGControl", {"file", "save", ""}, FOR_BOTH},
        {"AppControl", {"log", "down"}, FOR_BOTH, 1},
        {"FileIO", {REMOTE_SAVE, "Save", PROMPT_SAVE}, FOR_BOTH},
        {"Take", {3L}},
    };

    Tally tally;
    int missed = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (std::size_t index = 0; index < calls.size() * OPERATIONS; ++index) {
            const ClientCall& call = calls[index % calls.size()];
            const auto operation = static_cast<Operation>(index / calls.size());
            const std::string text = Format("Client %zu", index);
            Arguments arguments = call.arguments;
            if (call.setsText)
                arguments.back() = text;
            std::string words = call.member;
            for (const AutomationClient::Argument& argument : arguments)
                words += " " + (std::holds_alternative<long>(argument) ? std::to_string(std::get<long>(argument))
                                                                       : std::get<std::string>(argument));
            SCOPED_TRACE(words);
            program.Set("jobposition", std::to_string(START_POSITION));
            // Each call is judged alone, whatever an earlier one did.
            const int expectedPages = Total() + call.pagesAdded;
            const std::string path = program.Get("jobname");
            const std::string target = program.File(Format("ROUND%d.TLJ", round * 100 + static_cast<int>(index)));
            const std::string unfinished = (operation == SAVE_AS ? ToUpper(target) : path) + ".SAVING";

            std::jthread client;
            if (operation == SAVE) {
                program.Post(COMMAND_SAVE);
            }
            else {
                client = std::jthread{[operation, target, notes] {
                    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
                    AutomationClient{}.TryCall("CGControl", {"file", operation == OPEN ? "open" : "saveas",
                                                             operation == OPEN ? notes : target});
                    CoUninitialize();
                }};
            }
            const auto busy = [&] {
                return operation == OPEN ? program.FindDialog("Error opening file!") != nullptr
                                         : FileExists(unfinished);
            };
            Await("the save or the open", busy);
            const AutomationClient::Answer answer = program.Remote().TryCall(call.member, arguments);
            const std::string result = call.member == "CGControl" ? program.Remote().Call("Result").text : "";
            const bool waits = call.waits == FOR_BOTH || (call.waits == FOR_AN_OPEN && operation == OPEN);
            // Read before the save is seen still busy, so that a Save As cannot have opened the job again at its first
            // page in between.
            const std::string position = program.Get("jobposition");
            const bool during = busy();
            if (operation == OPEN)
                program.Answer("Error opening file!", IDOK);
            if (client.joinable())
                client.join();
            ASSERT_EQ(Settle(), Texts{});

            bool lost = answer.status != S_OK;
            if (!during) {
                ++missed;
            }
            else if (waits) {
                // A call that waits is not done yet, and says so.
                lost |= call.member == "CGControl" && !result.starts_with("Waiting");
            }
            else {
                lost |= result.starts_with("Waiting");
                lost |= call.position != 0 && LeadingInt(position) != call.position;
            }
            // A Save As opens the job again at its first page.
            if (call.position != 0 && (waits || operation != SAVE_AS))
                lost |= LeadingInt(program.Get("jobposition")) != call.position;
            lost |= Total() != expectedPages;
            program.Control("file", "save");
            const std::string saved = program.Get("jobname");
            const Texts names = PageNames(ReadRecords(saved));
            lost |= names.size() != static_cast<std::size_t>(expectedPages);
            if (call.setsText)
                lost |= names.size() < START_POSITION || names[START_POSITION - 1] != text;
            if (operation == SAVE_AS && !IsSamePath(path, job)) {
                DbRemoveFile(path);
                DbRemoveFile(WithExtension(path, ".BAK"));
            }
            tally.Count(Format("%s during a %s", words.c_str(), OPERATION_NAMES[operation]), lost,
                        Format("answered %ld \"%s\", %s", answer.number, result.c_str(), during ? "during" : "after"));
        }
    }
    std::printf("%d calls came only after the save had ended\n", missed);
}

// A client's calls while the job goes on-line: a take or a cue airs the operator's page, drawn as it is whether or
// not its file is made yet, a clear clears, and a change of the position or the text, which must hold still while
// every page is rendered, says that it waits and is carried out once going on-line has ended; every page's file is
// made all the same.
TEST_F(JobStress, CallsWhileTheJobGoesOnLineDoWhatTheyAnswer)
{
    constexpr int PAGES = 300;
    constexpr char GENERATOR_TEXT[] = "Moving Pages On Line";
    constexpr long TAKE_AT_ONCE = 3;
    constexpr long CUE = 2;
    const int rounds = IsStressRun() ? 40 : 2;
    CloseJob();
    WriteRecords(job, MultiplyFirstPage(ReadRecords(job), PAGES));
    ASSERT_EQ(ReopenJob(), Texts{});
    program.Set("program", "1");
    const std::string onlineFolder = WithExtension(job, "");
    const auto blank = [&] { return Lit(program.OutputPicture()) == 0; };
    // A page that has come to rest on the output, in place of what it showed before.
    const auto settled = [&](const char* output, Picture& picture, const std::function<void()>& show) {
        const Picture before = program.OutputPicture(output);
        show();
        Await(output, [&] {
            picture = program.OutputPicture(output);
            return Lit(picture) > 0 && picture != before && picture == program.OutputPicture(output);
        });
    };
    Tally tally;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        program.Set("online", "off");
        for (const std::string& name : ListFiles(onlineFolder, "*.PXS"))
            DeleteFileA(JoinPath(onlineFolder, name).c_str());
        // Each round gives its page a text of its own, so that another page on air would show.
        const int position = 1 + static_cast<int>(Below(PAGES));
        const std::string page = std::to_string(position);
        const std::string text = Format("Round %d", round);
        program.Set("jobposition", page);
        program.Set("text", text);
        program.Set("clear");
        Await("the cleared output", blank);
        // The page's text is new, and so is its picture.
        Picture onAir, cued;
        settled("Program 1", onAir, [&] { program.Remote().Call("Take", {TAKE_AT_ONCE}); });
        settled("Preview", cued, [&] { program.Remote().Call("Setup", {CUE}); });
        // The preview shows another page until the first cue while going on-line.
        program.Set("jobposition", std::to_string(position % PAGES + 1));
        program.Remote().Call("Setup", {CUE});
        Await("another page cued", [&] { return program.OutputPicture("Preview") != cued; });
        program.Set("jobposition", page);

        std::jthread goingOnLine{[] {
            CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
            AutomationClient{}.TryCall("CGControl", {"set", "online", "on"});
            CoUninitialize();
        }};
        program.AwaitDialog(GENERATOR_TEXT);
        const auto clear = [&] {
            program.Set("clear");
            Await("the cleared output", blank);
        };
        const auto take = [&] { program.Remote().Call("Take", {TAKE_AT_ONCE}); };
        const auto airsThePage = [&] { return WaitUntil([&] { return program.OutputPicture() == onAir; }); };
        // A change to the job waits until every page is rendered, and so does every call after it: it ends the
        // round's calls, and is carried out once going on-line has ended. Its answer is read before any other call.
        const auto waits = [&] { return program.Remote().Call("Result").text == "Waiting: the job is being rendered"; };
        constexpr char changed[] = "Changed";
        int wanted = position;
        std::string wantedText = text;
        struct Call {
            const char* kind;
            std::function<void()> before, send;
            std::function<bool()> done;
            bool changesJob = false;
        };
        // Each is followed by a take where only the picture shows what it did.
        const Call calls[]{
            {"take", clear, take, airsThePage},
            {"cue",
             {},
             [&] { program.Remote().Call("Setup", {CUE}); },
             [&] { return WaitUntil([&] { return program.OutputPicture("Preview") == cued; }); }},
            {"clear", take, [&] { program.Set("clear"); }, [&] { return WaitUntil(blank); }},
            {"position",
             {},
             [&] { program.Set("jobposition", std::to_string(wanted = 1 + Below(PAGES))); },
             [&] { return waits() && program.Get("jobposition") == page; },
             true},
            {"text", {}, [&] { program.Set("text", wantedText = changed); }, waits, true},
        };
        while (program.FindDialog(GENERATOR_TEXT)) {
            const Call& call = calls[Below(std::size(calls))];
            if (call.before)
                call.before();
            call.send();
            // A call has been served when it returns: what was served after going on-line had ended counts for
            // nothing.
            const bool served = program.FindDialog(GENERATOR_TEXT);
            const bool done = call.done();
            if (served)
                tally.Count(Format("%s while going on-line", call.kind), !done,
                            done ? std::string{}
                                 : Format("on page %s, %td lit on the output and %td on the preview", page.c_str(),
                                          Lit(program.OutputPicture()), Lit(program.OutputPicture("Preview"))));
            if (call.changesJob)
                break;
        }
        goingOnLine.join();
        // A change that waited is carried out once going on-line has ended, before a save that no longer waits.
        Await("a save after the waiting calls", [&] {
            program.Control("file", "save");
            return !program.Remote().Call("Result").text.starts_with("Waiting");
        });
        const std::string shown = program.Get("jobposition");
        const Texts names = PageNames(ReadRecords(job));
        const std::ptrdiff_t files = std::ssize(ListFiles(onlineFolder, "*.PXS"));
        const bool kept = shown == std::to_string(wanted) && names[position - 1] == wantedText;
        tally.Count("going on-line with calls", program.Get("online") != "1" || files != PAGES || !kept,
                    Format("%zd files, at %s, text %s", files, shown.c_str(), names[position - 1].c_str()));
    }
}

} // namespace
