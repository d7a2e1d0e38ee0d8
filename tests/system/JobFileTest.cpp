// Saving and opening when things go wrong: whatever happens, the job is not lost.

#include "tests/system/support/JobFileFixture.h"

#include <atomic>
#include <thread>

namespace {

constexpr UINT COMMAND_NEW = 100;
constexpr UINT COMMAND_SAVE_AS = 104;
constexpr UINT COMMAND_OPEN = 108;
constexpr UINT COMMAND_FILE_NEW = 57600;
constexpr UINT COMMAND_SECOND_RECENT_JOB = 231;
constexpr long REMOTE_NEW = 0;
constexpr long REMOTE_OPEN = 1;
constexpr long REMOTE_SAVE = 2;
constexpr long PROMPT_ASK = 0;
constexpr long PROMPT_SAVE = 1;
constexpr char FAULT[] = "File integrity fault detected.";

Bytes Content(const std::string& path)
{
    return ReadWholeFile(path).value_or(Bytes{});
}

// What another program posts to have a job opened.
void PostLoadNotification(HWND frame, const std::string& path)
{
    PostMessage(frame, RegisterWindowMessageA("ORISKA_LOAD_NOTIFY"), GlobalAddAtomA(path.c_str()), 0);
}

UniqueHandle HoldOpen(const std::string& path, DWORD sharing)
{
    return OwnFileHandle(CreateFileA(path.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, 0, nullptr));
}

class JobFile : public JobFileFixture {
protected:
    static void ExpectMessages(const Texts& shown, const Texts& expected)
    {
        ASSERT_EQ(shown.size(), expected.size()) << testing::PrintToString(shown);
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_NE(shown[i].find(expected[i]), std::string::npos) << shown[i];
    }

    void LimitFileSize(const std::string& bytes) { RunSupportScript("limit-file-size.sh", bytes); }

    // With something in its way, a save fails, and so does giving the job up; afterwards the same job is saved whole.
    void ExpectSaveBlockedUntil(const std::function<void()>& unblock, const Texts& reports, const Texts& pages)
    {
        const std::pair before{Content(job), Content(backup)};
        ExpectMessages(Run(COMMAND_SAVE), reports);
        program.Post(COMMAND_NEW);
        program.Answer("Save Changes in " + job, IDYES);
        for (const std::string& report : reports)
            program.Answer(report, IDOK);
        EXPECT_EQ(program.Get("jobname"), job);
        EXPECT_TRUE(before == std::pair(Content(job), Content(backup)));
        EXPECT_EQ(ListFiles(program.Folder(), "NEWS.*").size(), 2U);

        unblock();
        ExpectMessages(Run(COMMAND_SAVE), {});
        EXPECT_EQ(PageNames(ReadRecords(job)), pages);
    }
};

TEST_F(JobFile, AFaultyFileGivesWayToTheSaveBeforeAndItsBytesAreKept)
{
    program.Set("text", "Second save");
    program.Control("file", "save");
    EXPECT_EQ(PageNames(ReadRecords(job)), (Texts{"Second save", "Two"}));
    ASSERT_EQ(PageNames(ReadRecords(backup)), (Texts{"One", "Two"}));
    const Bytes whole = Content(job);
    const Bytes previous = Content(backup);
    const Bytes cut = CopyBytes(ByteView{whole}.first(whole.size() - 100));
    const Bytes text = CopyBytes(AsBytes("Not a job at all"));

    for (const Bytes& faulty : {cut, text, Bytes{}}) {
        CloseJob();
        ASSERT_TRUE(WriteWholeFile(job, faulty) && WriteWholeFile(backup, previous));
        ExpectMessages(ReopenJob(), {FAULT});
        EXPECT_EQ(Total(), 2);
        EXPECT_EQ(PageNames(ReadRecords(job)), (Texts{"One", "Two"}));
        EXPECT_TRUE(IsKeptAside(faulty));
    }

    CloseJob();
    const Bytes cutBackup = CopyBytes(ByteView{previous}.first(previous.size() / 2));
    ASSERT_TRUE(WriteWholeFile(job, cut) && WriteWholeFile(backup, cutBackup));
    ExpectMessages(ReopenJob(), {FAULT, "Backup file integrity fault detected."});
    EXPECT_EQ(program.Get("jobname"), job);
    EXPECT_EQ(Total(), 1);
    EXPECT_TRUE(IsKeptAside(cutBackup));
    EXPECT_EQ(ListFiles(program.Folder(), "*.BAD").size(), 5U);
}

// A journal found beside a job is played into it neither when the job is opened nor when a job is saved under its name:
// another job's would make it that job, and one of junk would destroy it. It is kept aside.
TEST_F(JobFile, AJournalBesideAJobIsKeptAsideAndNeverPlayedIntoIt)
{
    CloseJob();
    const Records eight = MultiplyFirstPage(ReadRecords(job), 8, 3);
    const std::string other = ToUpper(program.File("OTHER.TLJ"));
    WriteRecords(other, MultiplyFirstPage(ReadRecords(job), 4));
    const Bytes otherJob = Content(other);
    // Junk after the header, which still tells the page size.
    constexpr std::size_t FILE_HEADER_SIZE = 100;
    Bytes junk = otherJob;
    for (std::size_t at = FILE_HEADER_SIZE; at < junk.size(); ++at)
        junk[at] = static_cast<std::uint8_t>(at * 7 + at / 251);
    const std::pair<const char*, Bytes> journals[] = {{"another job's journal", JournalOfPages(otherJob)},
                                                      {"a journal of junk", JournalOfPages(junk)}};
    const auto expectKeptAside = [&](const std::string& path, const Bytes& journal) {
        EXPECT_FALSE(FileExists(path + "-journal"));
        EXPECT_EQ(Content(path + ".JOURNAL"), journal);
        DeleteFileA((path + ".JOURNAL").c_str());
    };
    for (const auto& [kind, journal] : journals) {
        SCOPED_TRACE(kind);
        // Without a backup a job that the journal destroyed would be gone.
        WriteRecords(job, eight);
        DeleteFileA(backup.c_str());
        ASSERT_TRUE(WriteWholeFile(job + "-journal", journal));
        ExpectMessages(CallAnswering("CGControl", {"file", "open", job}), {});
        EXPECT_EQ(Total(), 8);
        expectKeptAside(job, journal);

        WriteRecords(other, {});
        ASSERT_TRUE(WriteWholeFile(other + "-journal", journal));
        ExpectMessages(CallAnswering("CGControl", {"file", "saveas", other}), {});
        EXPECT_EQ(program.Get("jobname"), other);
        EXPECT_EQ(Total(), 8);
        CloseJob();
        EXPECT_TRUE(ReadRecords(job) == eight);
        EXPECT_EQ(PageNames(ReadRecords(other)).size(), 8U);
        expectKeptAside(other, journal);
    }
}

// What a killed save leaves beside a job goes when the job is next opened; the same names beside another job, and any
// other name, stay.
TEST_F(JobFile, ASavesLeftoversGoWhenTheJobIsOpened)
{
    CloseJob();
    const Bytes bytes = Content(job);
    const Texts leftovers{"NEWS.TLJ.SAVING", "NEWS.TLJ.SAVING-journal"};
    const Texts others{"OTHER.TLJ.SAVING", "OTHER.TLJ.SAVING-journal", "NEWS.SAVING", "NEWS.TLJ.SAVING.TXT",
                       "NEWS.TLJ.SAVING-journal.1"};
    for (const auto& names : {leftovers, others}) {
        for (const std::string& name : names)
            ASSERT_TRUE(WriteWholeFile(program.File(name), bytes));
    }
    ExpectMessages(ReopenJob(), {});
    EXPECT_EQ(Total(), 2);
    for (const std::string& name : leftovers)
        EXPECT_FALSE(FileExists(program.File(name))) << name;
    for (const std::string& name : others)
        EXPECT_EQ(Content(program.File(name)), bytes) << name;
}

TEST_F(JobFile, AJobTooLargeToCheckIsNeverShownInPart)
{
    CloseJob();
    const Bytes sound = Content(job);
    Records large = MultiplyFirstPage(ReadRecords(job), 6, 2);
    constexpr DbKey UNUSED_KEY = 50;
    large[UNUSED_KEY].resize(16'000'000);
    const Bytes mark = CopyBytes(AsBytes("a mark to find the record by"));
    // A group's header, whose loss the groups after it give away, and the job's editor data, which nothing else shows.
    constexpr DbKey EDITOR_DATA = 5;
    for (const DbKey key : {DbKey{2'001'000}, EDITOR_DATA}) {
        SCOPED_TRACE(key);
        Records records = large;
        Bytes& record = records[key];
        record.resize(std::max(record.size(), mark.size()));
        std::ranges::copy(mark, record.end() - std::ssize(mark));
        WriteRecords(job, records);
        Bytes damaged = Content(job);
        std::ranges::search(damaged, mark).front() ^= 1;
        ASSERT_TRUE(WriteWholeFile(job, damaged) && WriteWholeFile(backup, sound));

        ExpectMessages(ReopenJob(), {FAULT});
        EXPECT_EQ(PageNames(ReadRecords(job)), (Texts{"One", "Two"}));
        EXPECT_TRUE(IsKeptAside(damaged));
        CloseJob();
    }
}

TEST_F(JobFile, ABlockedSaveSaysSoAndLosesNothing)
{
    program.Control("file", "save");
    for (const std::string& locked : {job, backup}) {
        program.Set("text", FileNameOf(locked));
        UniqueHandle lock = HoldOpen(locked, FILE_SHARE_READ | FILE_SHARE_WRITE);
        ExpectSaveBlockedUntil([&] { lock.reset(); }, {"Error writing file"}, {FileNameOf(locked), "Two"});
    }
    // The records report first, in their own words; then Save adds its own.
    program.Set("text", "Disk full");
    LimitFileSize(std::to_string(Content(job).size() / 2));
    ExpectSaveBlockedUntil([&] { LimitFileSize("unlimited"); }, {"Error writing file.", "Error writing file"},
                           {"Disk full", "Two"});

    // Save As leaves it at the records' report, and the job stays where it was.
    const std::string other = ToUpper(program.File("OTHER.TLJ"));
    LimitFileSize(std::to_string(Content(job).size() / 2));
    program.Post(COMMAND_SAVE_AS);
    program.AnswerFileDialog(other);
    ExpectMessages(Settle(), {"Error writing file."});
    LimitFileSize("unlimited");
    EXPECT_EQ(program.Get("jobname"), job);
    EXPECT_FALSE(FileExists(other));
}

// The settings are written again whenever a job is opened or saved under a name. A write that can't be finished, as on
// a full disk or when the program is ended halfway, leaves them as they were, or the next start would find remote
// access and every other setting gone.
TEST_F(JobFile, ASettingsWriteThatFailsLeavesTheSettingsWhole)
{
    const std::string other = ToUpper(program.File("OTHER.TLJ"));
    ASSERT_TRUE(CopyFileA(job.c_str(), other.c_str(), TRUE));
    const std::string settings = program.File("tessal.ini");
    const Bytes before = Content(settings);
    LimitFileSize(std::to_string(before.size() / 2));
    CallAnswering("CGControl", {"file", "open", other});
    LimitFileSize("unlimited");
    EXPECT_TRUE(Content(settings) == before);

    CallAnswering("CGControl", {"file", "open", job});
    EXPECT_EQ(program.Setting("Preferences", "RemoteAccess"), "TRUE");
    EXPECT_EQ(program.Get("jobname"), job);
}

TEST_F(JobFile, AJobWhoseFirstGroupHasNoPictureKeepsAllItsGroups)
{
    CloseJob();
    Records records = MultiplyFirstPage(ReadRecords(job), 3, 1);
    ASSERT_EQ(records.erase(1'000'000) + records.erase(1'002'100), 2U);
    WriteRecords(job, records);
    ExpectMessages(ReopenJob(), {});
    program.Control("file", "save");
    EXPECT_EQ(PageNames(ReadRecords(job)), Texts(3, "One"));
}

// A take that comes while a large job is being saved, by a client or by the keypad's Enter, goes to air while the save
// still runs, whether the save came from the menu or from another client; and the save stores the whole job.
TEST_F(JobFile, ATakeDuringASaveGoesToAirBeforeTheSaveEnds)
{
    constexpr int PAGES = 2'000;
    CloseJob();
    WriteRecords(job, MultiplyFirstPage(ReadRecords(job), PAGES));
    ExpectMessages(ReopenJob(), {});
    ASSERT_EQ(Total(), PAGES);
    const HWND output = program.Output();
    // The file that the save writes beside the job is there until the new job takes the job's name.
    const std::string unfinished = job + ".SAVING";

    // Each starts a save and returns at once; a client's call returns when its save has ended. A wait of the test
    // that fails still lets the client's call end before the program does.
    std::atomic<bool> clientFailed = false;
    const std::function<std::jthread()> saves[] = {
        [&] {
            program.Post(COMMAND_SAVE);
            return std::jthread{};
        },
        [&] {
            return std::jthread{[&] {
                OleInitialize(nullptr);
                try {
                    AutomationClient{}.Call("CGControl", {"file", "save", ""});
                }
                catch (const std::exception&) {
                    clientFailed = true;
                }
                OleUninitialize();
            }};
        },
    };
    const std::function<void()> takes[] = {[&] { program.Control("take"); }, PressKeypadEnter};
    // The board draws on a thread of its own, so the clear reaches the screen some frames after the call returns.
    const Picture blank = ScreenPicture(output);
    for (const auto& save : saves) {
        for (const auto& take : takes) {
            SCOPED_TRACE(Format("save %td, take %td", &save - saves, &take - takes));
            program.Set("clear");
            Await("the clear on air", [&] { return ScreenPicture(output) == blank; });
            std::jthread client = save();
            Await("the save to begin", [&] { return FileExists(unfinished); });
            take();
            ASSERT_TRUE(WaitUntil([&] { return ScreenPicture(output) != blank; })) << "the page on air";
            EXPECT_TRUE(FileExists(unfinished)) << "the take waited for the save";
            Await("the save's end", [&] { return !FileExists(unfinished); });
            if (client.joinable())
                client.join();
            EXPECT_FALSE(clientFailed);
            ExpectMessages(Settle(), {});
        }
    }
    ExpectMessages(ReopenJob(), {});
    EXPECT_EQ(Total(), PAGES);
}

// While a large job is written under another name, a client's edits and its choice of page are carried out at once,
// so that its take airs the page that it chose before the save ends. While a save writes, a call that would add a
// page waits and says so, and so does every call after it; they follow the save in their order. Every edit reaches
// the file.
TEST_F(JobFile, ClientCallsDuringASaveAreCarriedOutOrWaitInOrder)
{
    constexpr int PAGES = 2'000;
    CloseJob();
    WriteRecords(job, MultiplyFirstPage(ReadRecords(job), PAGES));
    ExpectMessages(ReopenJob(), {});
    const std::string other = ToUpper(program.File("OTHER.TLJ"));
    const std::string unfinished = other + ".SAVING";
    const auto result = [&] { return program.Remote().Call("Result").text; };
    const auto settledPicture = [&] {
        Picture shown;
        Await("the take's end", [&] { return std::exchange(shown, program.OutputPicture()) == shown; });
        return shown;
    };
    program.Set("jobposition", "3");
    program.Set("text", "Three");
    program.Remote().Call("Take", {3L});
    const Picture three = settledPicture();
    program.Set("jobposition", "1");
    program.Remote().Call("Take", {3L});
    ASSERT_NE(settledPicture(), three);

    std::thread saveAs{[&] {
        OleInitialize(nullptr);
        AutomationClient{}.Call("CGControl", {"file", "saveas", other});
        OleUninitialize();
    }};
    Await("the save to begin", [&] { return FileExists(unfinished); });
    for (const auto& [object, argument] : {std::pair{"jobposition", "2"}, {"text", "Edited"}, {"jobposition", "3"}}) {
        EXPECT_EQ(program.Set(object, argument), 0);
        EXPECT_EQ(result(), "") << object;
    }
    EXPECT_EQ(program.Get("jobposition"), "3");
    program.Remote().Call("Take", {3L});
    Await("page 3 on air", [&] { return program.OutputPicture() == three; });
    EXPECT_TRUE(FileExists(unfinished)) << "the calls waited for the save";
    saveAs.join();
    ExpectMessages(Settle(), {});
    ASSERT_EQ(program.Get("jobname"), other);
    EXPECT_EQ(PageNames(ReadRecords(other))[1], "Edited");

    // The Save As has put the job back at its first page.
    program.Post(COMMAND_SAVE);
    Await("the save to begin", [&] { return FileExists(unfinished); });
    EXPECT_EQ(program.Control("log", "down"), 0);
    EXPECT_EQ(result(), "Waiting: the job is being saved");
    EXPECT_TRUE(FileExists(unfinished)) << "the call waited for the save";
    EXPECT_EQ(program.Set("text", "Four"), 0);
    EXPECT_TRUE(result().starts_with("Waiting")) << result();
    ExpectMessages(Settle(), {});
    EXPECT_EQ(Total(), PAGES + 1);
    ExpectMessages(Run(COMMAND_SAVE), {});
    const Texts names = PageNames(ReadRecords(other));
    ASSERT_EQ(names.size(), static_cast<std::size_t>(PAGES + 1));
    EXPECT_EQ((Texts{names.begin(), names.begin() + 4}), (Texts{"One", "Four", "Edited", "Three"}));
}

// A name typed without its extension, or with only its dot, is completed to the job's.
TEST_F(JobFile, ATypedNameWithoutItsExtensionOpensTheJob)
{
    for (const char* typed : {"news", "news."}) {
        CloseJob();
        program.Post(COMMAND_OPEN);
        program.AnswerFileDialog(program.File(typed));
        EXPECT_EVENTUALLY(program.Get("jobname"), job) << typed;
        EXPECT_EQ(Total(), 2);
    }
}

TEST_F(JobFile, ALockedFileIsNeitherOpenedNorOverwritten)
{
    const std::string other = program.File("other.tlj");
    ASSERT_TRUE(CopyFileA(job.c_str(), other.c_str(), TRUE));
    const Bytes before = Content(other);
    {
        const UniqueHandle lock = HoldOpen(other, 0);
        program.Post(COMMAND_OPEN);
        program.AnswerFileDialog(other);
        program.Answer("Error opening file!", IDOK);
        program.Post(COMMAND_SAVE_AS);
        program.AnswerFileDialog(other);
        program.Answer("already exists", IDYES);
        program.Answer("is open by another process!", IDOK);
    }
    EXPECT_EQ(program.Get("jobname"), job);
    EXPECT_EQ(Total(), 2);
    EXPECT_TRUE(Content(other) == before);

    // The job's own file is no obstacle.
    program.Set("text", "Changed");
    program.Control("file", "saveas", job);
    program.Control("file", "open", job);
    EXPECT_EQ(PageNames(ReadRecords(job)), (Texts{"Changed", "Two"}));
    EXPECT_EQ(Total(), 2);
}

// The untitled job's file goes at exit, so no job is saved under its name; a long name is kept whole.
TEST_F(JobFile, TheUntitledJobsNameIsRefusedAndALongNameStaysWhole)
{
    const std::string untitled = program.File("UNTITLED.TLX");
    program.Control("file", "saveas", untitled);
    EXPECT_EQ(program.Get("jobname"), job);
    // Typed in the dialog, the name is completed to another one, about which the operator is asked.
    const std::pair<int, std::string> answers[] = {{IDNO, job}, {IDYES, ToUpper(untitled) + "TLJ"}};
    for (const auto& [answer, name] : answers) {
        program.Post(COMMAND_SAVE_AS);
        program.AnswerFileDialog(untitled);
        program.Answer("Reserved file name!", answer);
        EXPECT_EVENTUALLY(program.Get("jobname"), name);
    }

    constexpr std::size_t LONGER_THAN_A_MENU_ENTRY = 150;
    const std::string folder = program.File(std::string(LONGER_THAN_A_MENU_ENTRY, 'F'));
    const std::string deep = ToUpper(JoinPath(folder, "DEEP.TLJ"));
    ASSERT_TRUE(MakeFolders(folder));
    program.Post(COMMAND_SAVE_AS);
    program.AnswerFileDialog(deep);
    EXPECT_EVENTUALLY(program.Get("jobname"), deep);
    EXPECT_FALSE(FileExists(untitled));

    CloseJob();
    ExpectMessages(ReopenJob(), {});
    EXPECT_EQ(program.Get("jobname"), deep);
    EXPECT_EQ(PageNames(ReadRecords(deep)), (Texts{"One", "Two"}));
}

// A file that only came to be by being opened goes when another job is opened or made, but not when the job list
// is left for a recent job.
TEST_F(JobFile, AFileMadeByOpeningOutlivesOnlyTheChoiceOfARecentJob)
{
    const std::string made = ToUpper(program.File("MADE.TLJ"));
    const auto openMade = [&] {
        program.Control("file", "open", made);
        EXPECT_EQ(program.Get("jobname"), made);
        EXPECT_EQ(Total(), 1);
    };
    const std::pair<std::function<void()>, bool> leavings[] = {
        {[&] { program.Control("file", "open", job); }, false},
        {[&] { CloseJob(); }, false},
        {[&] { program.Control("file", "mru2"); }, true},
    };
    for (const auto& [leave, kept] : leavings) {
        openMade();
        leave();
        EXPECT_NE(program.Get("jobname"), made);
        EXPECT_EQ(FileExists(made), kept);
    }
}

TEST_F(JobFile, ARemoteOpenSavesAnUntitledJobUnderAFreeName)
{
    CloseJob();
    program.Set("text", "Untitled work");
    // Clients have always been told FALSE, whatever came of it.
    EXPECT_EQ(program.Remote().Call("FileIO", {REMOTE_OPEN, job, PROMPT_SAVE}).number, 0);
    EXPECT_EQ(PageNames(ReadRecords(job)), (Texts{"One", "Two"}));
    EXPECT_EQ(PageNames(ReadRecords(program.File("00000001.TLJ"))), Texts{"Untitled work"});
    EXPECT_EQ(program.Get("jobname"), job);
    EXPECT_EQ(program.Setting("Job List", "program2"), "&2 " + ToUpper(program.File("00000001.TLJ")));
}

TEST_F(JobFile, AStillsPathOpensItsJobAtItsItem)
{
    program.Control("file", "saveas", "C:\\PXS.TLJ");
    EXPECT_EQ(program.Get("jobname"), "C:\\PXS.TLJ");
    CloseJob();
    program.Exit();
    ASSERT_TRUE(MakeFolders("C:\\PXS") && WriteWholeFile("C:\\PXS\\2.PXS", AsBytes("still")));
    program.Start("C:\\PXS\\2.PXS");
    EXPECT_EVENTUALLY(program.Get("jobname"), "C:\\PXS.TLJ");
    EXPECT_EQ(program.Get("jobposition"), "2");
    // Any other open starts at the first item.
    program.Control("file", "open", "C:\\PXS.TLJ");
    EXPECT_EQ(program.Get("jobposition"), "1");
}

// Neither the file nor the job is touched: a file of another kind is not set aside as a damaged job, nor does a job
// take its place.
TEST_F(JobFile, AFileThatIsNoJobIsRefusedAndStaysAsItWas)
{
    const std::string text = program.File("NOTES.TXT");
    const std::string folder = program.File("FOLDER.TLJ");
    // Beside a job's backup, other bytes would be a job that was overwritten; beside anything else they are not.
    ASSERT_TRUE(WriteWholeFile(text, AsBytes("Not a job at all")) && MakeFolders(folder) &&
                WriteWholeFile(WithExtension(text, ".BAK"), AsBytes("Nor a backup")));
    const std::pair<std::string, bool> opens[] = {
        {text, true},
        {program.File("tessal.ini"), true},
        {program.File("tessaly.exe"), true},
        {program.File("TMPFILE.DAT"), false},
        {folder, true},
    };
    ASSERT_TRUE(WriteWholeFile(program.File("TMPFILE.DAT"), AsBytes("SQLite format 2\nsomething else")));
    for (const auto& [path, byAutomation] : opens) {
        SCOPED_TRACE(path);
        const Bytes before = Content(path);
        const Texts shown = byAutomation ? CallAnswering("FileIO", {REMOTE_OPEN, path, PROMPT_SAVE})
                                         : CallAnswering("CGControl", {"file", "open", path});
        ExpectMessages(shown, {"Error opening file!"});
        EXPECT_EQ(program.Get("jobname"), job);
        EXPECT_EQ(Total(), 2);
        EXPECT_TRUE(Content(path) == before);
        EXPECT_EQ(ListFiles(program.Folder(), "*.BAD"), Texts{});
    }
    EXPECT_TRUE(FolderExists(folder));
}

// A device may never answer whoever reads it, so a path that names one is refused before anything touches it.
TEST_F(JobFile, ADeviceNameIsRefusedAtOnceWhereverItComesFrom)
{
    const std::string devices[] = {"COM1", "lpt1.tlj", ToUpper(program.File("AUX.TLJ")), "\\\\.\\COM1"};
    for (const std::string& device : devices) {
        SCOPED_TRACE(device);
        ExpectMessages(CallAnswering("FileIO", {REMOTE_OPEN, device, PROMPT_SAVE}), {"Error opening file!"});
        ExpectMessages(CallAnswering("CGControl", {"file", "saveas", device}), {"Invalid File Name"});
        PostLoadNotification(program.Frame(), device);
        program.Answer("Error opening file!", IDOK);
        EXPECT_EQ(program.Get("jobname"), job);
        EXPECT_EQ(Total(), 2);

        // A host's path for its titles, which are read and written there.
        COPYDATASTRUCT copy{0, static_cast<DWORD>(device.size() + 1), const_cast<char*>(device.c_str())};
        EXPECT_EQ(SendMessage(program.Frame(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy)), FALSE);
    }
    const std::string titles = program.File("TITLE.");
    COPYDATASTRUCT copy{0, static_cast<DWORD>(titles.size() + 1), const_cast<char*>(titles.c_str())};
    EXPECT_EQ(SendMessage(program.Frame(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy)), TRUE);
    EXPECT_EQ(PageNames(ReadRecords(job)), (Texts{"One", "Two"}));

    // A device as the command line's job: the program starts with the job it would start with anyway.
    program.Exit();
    program.Start("COM1");
    Settle();
    EXPECT_EQ(program.Get("jobname"), job);
}

// Whatever asked for another job, closing the question without an answer leaves the job as it is, edit and all.
TEST_F(JobFile, CancelAtTheSaveQuestionKeepsTheJobAndItsEdit)
{
    const std::string other = ToUpper(program.File("OTHER.TLJ"));
    program.Control("file", "saveas", other);
    const std::pair<const char*, std::function<void()>> requests[] = {
        {"new", [&] { program.Post(COMMAND_FILE_NEW); }},
        {"open", [&] { program.Post(COMMAND_OPEN); }},
        {"recent job", [&] { program.Post(COMMAND_SECOND_RECENT_JOB); }},
        {"load notification", [&] { PostLoadNotification(program.Frame(), program.File("MISSING.TLJ")); }},
    };
    for (const auto& [name, request] : requests) {
        SCOPED_TRACE(name);
        program.Set("text", name);
        request();
        program.Answer("Save Changes in " + other, IDCANCEL);
        EXPECT_EQ(program.Get("jobname"), other);
        program.Control("file", "save");
        EXPECT_EQ(PageNames(ReadRecords(other)), (Texts{name, "Two"}));
    }
    // A client that lets the operator answer.
    program.Set("text", "client");
    std::jthread client{[&] {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        AutomationClient{}.TryCall("FileIO", {REMOTE_NEW, std::string{}, PROMPT_ASK});
        CoUninitialize();
    }};
    program.Answer("Save Changes in " + other, IDCANCEL);
    client.join();
    EXPECT_EQ(program.Get("jobname"), other);
    program.Control("file", "save");
    EXPECT_EQ(PageNames(ReadRecords(other)), (Texts{"client", "Two"}));
    EXPECT_FALSE(FileExists(program.File("MISSING.TLJ")));
}

// A lost record ends its group's chain early. The pages behind it are still in the file, so the job is damaged; and
// the file that holds them is kept, whatever saves follow.
TEST_F(JobFile, PagesThatNoChainReachesMakeTheJobDamaged)
{
    constexpr int PAGES = 20;
    constexpr int PAGES_PER_GROUP = 10;
    constexpr DbKey THIRD_PAGE = 1'004'000;
    constexpr DbKey SECOND_GROUPS_PICTURE = 2'000'000;
    CloseJob();
    const Records whole = MultiplyFirstPage(ReadRecords(job), PAGES, PAGES_PER_GROUP);
    ASSERT_TRUE(whole.contains(SECOND_GROUPS_PICTURE));
    Records lost = whole;
    ASSERT_EQ(lost.erase(THIRD_PAGE), 1U);
    // A picture where a page's header should be reads as an item of no kind that the program knows.
    Records swapped = whole;
    std::swap(swapped.at(THIRD_PAGE), swapped.at(SECOND_GROUPS_PICTURE));
    for (const auto& [damage, cut] : {std::pair{"a lost header", lost}, std::pair{"a swapped header", swapped}}) {
        for (const bool backedUp : {true, false}) {
            SCOPED_TRACE(Format("%s, %s", damage, backedUp ? "backed up" : "no backup"));
            WriteRecords(job, cut);
            const Bytes damaged = Content(job);
            if (backedUp)
                WriteRecords(backup, whole);
            else
                DeleteFileA(backup.c_str());

            ExpectMessages(ReopenJob(), {FAULT});
            EXPECT_EQ(Total(), backedUp ? PAGES : 1);
            for (int save = 0; save < 2; ++save) {
                program.Set("text", Format("Save %d", save));
                ExpectMessages(Run(COMMAND_SAVE), {});
            }
            EXPECT_EQ(PageNames(ReadRecords(job)).size(), static_cast<std::size_t>(backedUp ? PAGES : 1));
            EXPECT_TRUE(IsKeptAside(damaged));
            CloseJob();
            for (const std::string& name : ListFiles(program.Folder(), "*.BAD"))
                DeleteFileA(program.File(name).c_str());
        }
    }
}

// A client's save needs no name, and so the untitled job gets a free one, as the control language's save gives it.
TEST_F(JobFile, AClientsSaveOfTheUntitledJobTakesAFreeName)
{
    CloseJob();
    program.Set("text", "Untitled work");
    ExpectMessages(CallAnswering("FileIO", {REMOTE_SAVE, "Save", PROMPT_SAVE}), {});
    const std::string saved = ToUpper(program.File("00000001.TLJ"));
    EXPECT_EQ(program.Get("jobname"), saved);
    EXPECT_EQ(PageNames(ReadRecords(saved)), Texts{"Untitled work"});
    // Saved once, it is saved under its new name.
    program.Set("text", "Saved again");
    ExpectMessages(CallAnswering("FileIO", {REMOTE_SAVE, "Save", PROMPT_SAVE}), {});
    EXPECT_EQ(PageNames(ReadRecords(saved)), Texts{"Saved again"});
    EXPECT_FALSE(FileExists(program.File("00000002.TLJ")));
}

// On-line files are written in their folder or nowhere, and the operator hears of a root that is gone.
TEST_F(JobFile, AnOnLineRootThatIsGoneIsReportedAndNothingIsWritten)
{
    const std::string root = program.File("ONLINE");
    program.Exit();
    program.Setting("Preferences", "OnlineDirectory", root);
    program.Start();
    program.Control("file", "open", job);
    program.Set("module", "sequencer");
    const std::size_t filesBefore = ListFiles(program.Folder(), "*").size();

    ExpectMessages(CallAnswering("CGControl", {"set", "online", "on"}), {"Invalid Online Output Path"});
    EXPECT_EQ(program.Get("online"), "0");
    EXPECT_FALSE(FolderExists(root));
    EXPECT_FALSE(FolderExists(WithExtension(job, "")));
    EXPECT_EQ(ListFiles(program.Folder(), "*").size(), filesBefore);

    ASSERT_TRUE(MakeFolders(root));
    ExpectMessages(CallAnswering("CGControl", {"set", "online", "on"}), {});
    EXPECT_EQ(program.Get("online"), "1");
    EXPECT_FALSE(ListFiles(JoinPath(root, "NEWS"), "*").empty());
}

} // namespace
