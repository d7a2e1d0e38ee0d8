// Whatever reaches the program, in whatever order, it goes on answering and its job can still be saved.

#include "platform/base/Scope.h"
#include "platform/framework/StandardIds.h"
#include "platform/recorddb/RecordDb.h"
#include "playout/run/RunIds.h"
#include "shared/Commands.h"
#include "tests/system/support/Program.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace {

using Words = std::vector<std::string>;

// Every command and control number that the program's sources name, but those that end it.
std::vector<long> KnownCommands()
{
    // Headers may give one number to several names; the set keeps it once, so it is not picked
    // more often than others.
    std::set<long> ids;
    const auto sources = ToFilesystemPath(JoinPath(BuildPath("TESSALY_SOURCE"), "src"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator{sources}) {
        if (entry.path().extension() != ".h")
            continue;
        std::ifstream file{entry.path()};
        for (std::string line; std::getline(file, line);) {
            std::string keyword, name;
            long id = 0;
            // Takes lines of the form "#define NAME 144" with a plain decimal number. Expressions,
            // text and hexadecimal values do not pass, nor do IDOK and IDCANCEL, which are 1 and
            // 2.
            if (std::istringstream{line} >> keyword >> name >> id && keyword == "#define" && id > IDCANCEL)
                ids.insert(id);
        }
    }
    // Either of these would end the program in the middle of the test, which would look like a
    // crash.
    for (const long ending : {ID_APP_EXIT, ID_DELAYED_EXIT})
        ids.erase(ending);
    return {ids.begin(), ids.end()};
}

// A repeated word is picked more often: "set" makes up 4 of the 13 entries.
const Words VERBS = Split("get set set set set take setup run move sequencer log find findplaylist", " ");
const Words OBJECTS = Split(
    "text layout background name rendername transition direction speed speedvalue wait in out duration board trigger "
    "jobposition online cycle display learnmode previewbutton program clear predefined module folio sort searchstring "
    "searchchar searchgo searchcancel searchsort storeclipboard imagetojob foldertojob framegrab dvewindow total "
    "jobname timecode ltimecode mrulist imagename imagenumber selected firstselected nextselected first next "
    "scrollimage jobimage firstjobimage nextjobimage searchkeywords start advance current stop down up pagedown "
    "pageup delete insert",
    " ");
// Split at bars, because some arguments contain blanks themselves, such as "2 345".
const Words ARGUMENTS = Split("|0|1|2|3|5|8|17|-1|999|2147483647|-2147483648|99999999999999|1e308|nan|on|on|off|home|"
                              "end|cg|sequencer|fx|store|framegrab|logo|wipe|push|comment|timed|manual|gpi|timecode|"
                              "grab|storegrab|00:00:01:00|99:99:99:99|2 345|%s%n|..\\..\\CON|Two\nlines| ",
                              "|");
// Every message that the program registers.
const Words NOTIFICATIONS = Split("JOBSTRIP_NOTIFY PROGRAM_STRIP_NOTIFY SHOTBOX_STRIP_NOTIFY SHOT_BOX_NOTIFY "
                                  "SCRAPBOOK_NOTIFY GMW_NOTIFY EDITOR_NOTIFY KESTO_NOTIFY ORISKA_LOAD_NOTIFY "
                                  "ORISKA_SAVE_NOTIFY",
                                  " ");
const std::vector<WPARAM> KEYS{VK_SPACE, VK_RETURN, VK_ESCAPE, VK_TAB, VK_DELETE, VK_BACK, VK_UP, VK_DOWN,
                               VK_LEFT,  VK_RIGHT,  VK_HOME,   VK_END, VK_PRIOR,  VK_NEXT, 'A',   '7'};

// Plays an operator who answers every dialog at random and now and then stops a run, so that no call waits for ever.
class DialogAnswerer {
public:
    explicit DialogAnswerer(const Program& program) : m_program{program}, m_thread{[this](auto stop) { Run(stop); }} {}
    int Answered() const { return m_answered; }

private:
    // Looks for a dialog every 20 ms. At every 25th look, so about twice a second, it also posts a
    // stop and WM_CANCELMODE, which ends a menu or a mouse drag that would hold up the program.
    // Both are posted, so this thread never waits for the program.
    void Run(const std::stop_token& stop)
    {
        constexpr int LOOKS_BETWEEN_STOPS = 25;
        for (int look = 1; !stop.stop_requested(); ++look) {
            std::this_thread::sleep_for(std::chrono::milliseconds{20});
            // A disabled dialog usually has another one open above it, which must be answered
            // first.
            if (const HWND dialog = m_program.FindDialog(); dialog && IsWindowEnabled(dialog))
                Answer(dialog);
            if (look % LOOKS_BETWEEN_STOPS == 0) {
                PostMessage(m_program.Frame(), WM_COMMAND, IDC_RUN_STOP, 0);
                PostMessage(m_program.Frame(), WM_CANCELMODE, 0, 0);
            }
        }
    }

    void Answer(HWND dialog)
    {
        // Cancel is listed twice and so comes up in 2 of 5 draws, which leaves more questions
        // without effect.
        constexpr int BUTTONS[]{IDOK, IDCANCEL, IDCANCEL, IDYES, IDNO};
        const int id = BUTTONS[m_random() % std::size(BUTTONS)];
        const HWND button = GetDlgItem(dialog, id);
        // If the dialog lacks the drawn button, nothing is posted and the next look draws again.
        // Cancel goes out even without a button, because Escape sends the same command.
        if (button || id == IDCANCEL) {
            PostMessage(dialog, WM_COMMAND, id, reinterpret_cast<LPARAM>(button));
            ++m_answered;
        }
    }

    const Program& m_program;
    std::mt19937 m_random{1};
    // Atomic, because the test reads it while the thread is still counting.
    std::atomic<int> m_answered = 0;
    // Must stay the last member: the thread starts only when the generator and the counter exist,
    // and it is stopped and joined before they are destroyed.
    std::jthread m_thread;
};

// Takes all its choices from one generator, so a seed repeats them as far as the program shows the
// same windows at the same moments.
class Monkey {
public:
    Monkey(Program& program, unsigned seed) : m_program{program}, m_random{seed} {}

    // Returns what it did.
    std::string Act()
    {
        using Action = std::string (Monkey::*)();
        // The repeats are weights: of 11 entries, 3 speak and 2 click, and the other six have one
        // each.
        const std::vector<Action> actions{&Monkey::PostCommand,
                                          &Monkey::CallCommand,
                                          &Monkey::Speak,
                                          &Monkey::Speak,
                                          &Monkey::Speak,
                                          &Monkey::ClickAnywhere,
                                          &Monkey::ClickAnywhere,
                                          &Monkey::PressAnyKey,
                                          &Monkey::SendJunk,
                                          &Monkey::Play,
                                          &Monkey::SpeakDuringFileWork};
        return (this->*Pick(actions))();
    }

private:
    // The list must not be empty, since the remainder of a division by its size is taken.
    template <class Item>
    const Item& Pick(const std::vector<Item>& items)
    {
        return items[m_random() % items.size()];
    }

    // Gives 0 to limit - 1. A limit of 0 counts as 1 and gives 0, as happens for a window without
    // a client area.
    LONG Below(LONG limit) { return static_cast<LONG>(m_random() % std::max<LONG>(limit, 1)); }
    LONG SmallOrWild() { return Below(2) ? Below(20) : static_cast<LONG>(m_random()); }

    // The frame is added after the filter, so there is always a window to pick, even while a
    // dialog has the frame disabled.
    HWND AnyWindow()
    {
        std::vector<HWND> windows = DescendantsOf(m_program.Frame());
        std::erase_if(windows, [](HWND window) { return !IsWindowVisible(window) || !IsWindowEnabled(window); });
        windows.push_back(m_program.Frame());
        return Pick(windows);
    }

    std::string PostCommand()
    {
        const long id = Pick(m_commands);
        PostMessage(m_program.Frame(), WM_COMMAND, id, Below(2) ? 0 : SmallOrWild());
        return Format("posted command %ld", id);
    }

    // Unlike a posted command, this goes through the remote interface; the outcome is ignored,
    // since a refusal is a fair answer to a random command.
    std::string CallCommand()
    {
        const long id = Pick(m_commands);
        m_program.Remote().TryCall("Command", {id, Below(2) ? 0 : SmallOrWild()});
        return Format("called command %ld", id);
    }

    std::string Speak()
    {
        // One argument in twenty is 2000 letters long. The braces fix the order of the draws from
        // left to right, so a seed repeats them.
        const Words words{Pick(VERBS), Pick(OBJECTS), Below(20) ? Pick(ARGUMENTS) : std::string(2000, 'W')};
        m_program.Remote().TryCall("CGControl", {words[0], words[1], words[2]});
        return words[0] + ' ' + words[1] + ' ' + words[2].substr(0, 20);
    }

    // The messages go straight to the window in its own coordinates, so the mouse stays where it
    // is and a covered window can be hit too.
    std::string ClickAnywhere()
    {
        const HWND window = AnyWindow();
        RECT client{};
        GetClientRect(window, &client);
        const LPARAM point = MAKELPARAM(Below(client.right), Below(client.bottom));
        PostMessage(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
        PostMessage(window, WM_LBUTTONUP, 0, point);
        return Format("clicked %s %d", WindowClass(window).c_str(), GetDlgCtrlID(window));
    }

    std::string PressAnyKey()
    {
        const WPARAM key = Pick(KEYS);
        const HWND window = AnyWindow();
        PostMessage(window, WM_KEYDOWN, key, 1);
        return Format("key %zu in %d", key, GetDlgCtrlID(window));
    }

    // A save, a Save As or an open, and calls that reach the program while it is at work on the file.
    std::string SpeakDuringFileWork()
    {
        constexpr UINT FILE_COMMANDS[] = {ID_JOB_SAVE, ID_JOB_SAVE_AS, ID_JOB_OPEN};
        const UINT command = FILE_COMMANDS[Below(std::size(FILE_COMMANDS))];
        // Posted, so that it returns at once and the calls below can arrive during the work or
        // while its dialog is open.
        PostMessage(m_program.Frame(), WM_COMMAND, command, 0);
        std::string said = Format("command %u, then", command);
        for (int call = 0; call < CALLS_DURING_FILE_WORK; ++call)
            said += " / " + Speak();
        return said;
    }

    static constexpr int CALLS_DURING_FILE_WORK = 3;

    // Posted, or sent as a peer sends, which waits for the answer; the dialog answerer ends any question it asks.
    std::string SendJunk()
    {
        const HWND window = Below(2) ? AnyWindow() : m_program.Frame();
        // One time in four it sends a data block, otherwise one of the registered notifications.
        if (Below(4) == 0)
            return SendJunkData(window);
        const std::string& name = Pick(NOTIFICATIONS);
        const LONG code = SmallOrWild();
        const UINT message = RegisterWindowMessage(name.c_str());
        if (Below(2))
            PostMessage(window, message, code, SmallOrWild());
        else
            SendMessageTimeout(window, message, code, SmallOrWild(), SMTO_NORMAL, SEND_PATIENCE_MS, nullptr);
        return Format("%s %ld", name.c_str(), code);
    }

    std::string SendJunkData(HWND window)
    {
        // At most 519 bytes, since MAX_PATH is 260 and Below leaves out its limit. About half of
        // the bytes are capital letters and the rest arbitrary, with no terminator promised.
        constexpr LONG MOST_BYTES = 2 * MAX_PATH;
        std::string bytes(static_cast<std::size_t>(Below(MOST_BYTES)), '\0');
        std::ranges::generate(bytes, [&] { return static_cast<char>(Below(2) ? 'A' + Below(26) : Below(256)); });
        COPYDATASTRUCT copy{static_cast<ULONG_PTR>(SmallOrWild()), static_cast<DWORD>(bytes.size()),
                            bytes.empty() ? nullptr : bytes.data()};
        // WM_COPYDATA has to be sent, because the system lends the receiver a copy of the bytes
        // only during the call.
        SendMessageTimeout(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy), SMTO_NORMAL, SEND_PATIENCE_MS,
                           nullptr);
        return Format("WM_COPYDATA of %zu bytes", bytes.size());
    }

    // One minute, after which a program that hangs is left to the check that follows each action.
    static constexpr UINT SEND_PATIENCE_MS = 60'000;

    // Brings the program back to where most can go wrong: a run of a saved job.
    std::string Play()
    {
        constexpr int TAKES_FOR_EACH_RUN = 8;
        // Seven times in eight this is only a take or a setup; the eighth starts a new run.
        if (Below(TAKES_FOR_EACH_RUN)) {
            const long mode = Below(10);
            m_program.Remote().TryCall(Below(2) ? "Take" : "Setup", {mode});
            return Format("take or setup %ld", mode);
        }
        m_program.Control("file", "saveas", m_program.File("RUN.TLJ"));
        m_program.Control("log", "down");
        m_program.Set("online", "on");
        m_program.Control("run", "start");
        return "started a run";
    }

    Program& m_program;
    std::mt19937 m_random;
    const std::vector<long> m_commands = KnownCommands();
};

// One stop and one save are not enough, because messages posted earlier may still change the job
// or open a dialog. Both are repeated until the job has its new name and no dialog is left, so the
// dialog answerer must still be running.
void ComeToRest(Program& program)
{
    Await("the program to come to rest", [&] {
        program.Control("run", "stop");
        program.Control("file", "saveas", program.File("AFTER.TLJ"));
        return EndsWithNoCase(program.Get("jobname"), "AFTER.TLJ") && !program.FindDialog();
    });
}

TEST(RandomCommands, LeaveAProgramThatAnswersAndAJobThatReopens)
{
    const int count = IsStressRun() ? 20'000 : 600;
    // Without this variable the seed is 1, so ordinary runs make the same choices.
    const char* seed = std::getenv("TESSALY_SEED");
    Program program;
    program.Setting("Board", "Channels", "3");
    program.Start();
    program.MakePages({"One", "Two", "Three"});
    program.Set("trigger", "manual");

    // Compared at the end, because random names and saves must not have touched the program's own
    // file.
    const std::optional<Bytes> programFile = ReadWholeFile(program.File("tessaly.exe"));
    const DialogAnswerer answerer{program};
    Monkey monkey{program, seed ? static_cast<unsigned>(LeadingInt(seed)) : 1};
    // Starts with thirty empty entries, so dropping the first and adding one at the end keeps the
    // length without a special case.
    Words latest(30);
    // Runs however the test is left, also when an ASSERT returns early, and lists the latest
    // actions only after a failure.
    const ScopeExit report{[&] {
        for (const std::string& action : HasFailure() || std::uncaught_exceptions() ? latest : Words{})
            std::printf("  %s\n", action.c_str());
    }};
    for (int done = 0; done < count; ++done) {
        latest.erase(latest.begin());
        latest.push_back(std::to_string(done) + ": " + monkey.Act());
        // Asked after each action, so the last one listed is the one after which the program
        // stopped answering.
        ASSERT_TRUE(Answers(program.Frame()));
    }

    ComeToRest(program);
    const std::string pages = program.Control("get", "total", "job") > 0 ? program.Get("total", "job") : "no pages";
    program.Control("file", "save");
    // Closes the job, so that the file is verified while the program does not have it open, and
    // the total after reopening comes from the file and not from memory.
    program.Control("file", "new");
    EXPECT_TRUE(DbVerify(UniqueDb{DbOpenToRead(program.File("AFTER.TLJ"))}.get()));
    program.Control("file", "open", program.File("AFTER.TLJ"));
    EXPECT_EQ(program.Get("total", "job"), pages);
    // Compared inside EXPECT_TRUE, so a failure does not print the bytes of a whole executable.
    EXPECT_TRUE(ReadWholeFile(program.File("tessaly.exe")) == programFile);
    std::printf("%d random actions, %d answers to dialogs, %s pages at the end\n", count, answerer.Answered(),
                pages.c_str());
}

} // namespace
