// Runs of a job on air, as the viewer sees them: the pictures on the three program outputs and their order.

#include "platform/base/Handles.h"
#include "platform/image/Dib.h"
#include "playout/channels/ChannelIds.h"
#include "playout/run/RunIds.h"
#include "playout/shotbox/ShotBoxIds.h"
#include "playout/strip/StripIds.h"
#include "shared/Commands.h"
#include "tests/support/SmallJob.h"
#include "tests/system/support/Program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ranges>
#include <set>
#include <thread>
#include <tuple>

namespace {

constexpr int CHANNELS = 3;
// Each page has a colour of its own and goes to one channel, the channels taken in turn.
constexpr Pixel COLOURS[]{MakePixel(255, 0, 0),   MakePixel(0, 255, 0),   MakePixel(0, 0, 255),
                          MakePixel(255, 255, 0), MakePixel(0, 255, 255), MakePixel(255, 0, 255)};
constexpr int PAGES = std::ssize(COLOURS);
constexpr Pixel EDITED = MakePixel(255, 255, 255);
// Time enough for the run to reach a page's wait before the page is due.
constexpr int LEAD_SECONDS = 4;
// A second at 25 frames a second: the job's times follow from the pages' lengths.
constexpr int FRAMES_PER_PAGE = 25;
// A page is seen a little late at times, so the next may seem early by as much.
constexpr int MOST_EARLY_MS = 1000 - 250;

constexpr int ChannelOf(int page)
{
    return page % CHANNELS;
}

// What the outputs show once this many pages have gone to air: each the last of its own.
std::vector<Pixel> Expected(int pagesOnAir)
{
    std::vector<Pixel> shown(CHANNELS, PIXEL_BLACK);
    for (int page = 0; page < pagesOnAir; ++page)
        shown[ChannelOf(page)] = COLOURS[page];
    return shown;
}

using Clock = std::chrono::steady_clock;

// Follows ExpectEveryPageInTurn: pages that the clock brings come a second apart, however quickly the outputs could
// follow. A page came after the last look that did not see it yet and before the look that saw it, so two pages came
// at most as far apart as the look that saw the second and the last one that missed the first: a slow look on a busy
// machine can only widen that.
class SecondApart {
public:
    void operator()(int pagesOnAir, std::optional<Clock::time_point> notYet)
    {
        const Clock::time_point seen = Clock::now();
        if (m_previousNotYet) {
            EXPECT_GE(seen - *m_previousNotYet, std::chrono::milliseconds{MOST_EARLY_MS}) << "page " << pagesOnAir;
        }
        m_previousNotYet = notYet;
    }

private:
    std::optional<Clock::time_point> m_previousNotYet;
};

class OnAir : public testing::Test, public SmallJob {
protected:
    void SetUp() override
    {
        program.Setting("Board", "Channels", std::to_string(CHANNELS));
        program.Start();
    }

    std::string Still(Pixel colour)
    {
        const std::string path = program.File(Format("still %06x.bmp", colour & 0xFFFFFF));
        if (!WriteWholeFile(path, DibToBmpFile(EncodeDib(Picture{64, 48, colour}, 24))))
            throw std::runtime_error{"can't write " + path};
        return path;
    }

    // One group, its pages a second long each, opened and put on-line.
    // With a first in time, the pages come in a second apart from then.
    void OpenJob(int trigger, std::optional<PackedTimeCode> firstIn = {})
    {
        AddGroup(trigger);
        AddPages(firstIn);
        const std::string path = program.File("ON AIR.TLJ");
        Write(path);
        program.Control("file", "open", path);
        // The run panel is the sequencer's.
        program.Set("module", "sequencer");
        program.Set("online", "on");
    }

    // The pages of the last group, each a second long and in a colour of its own.
    void AddPages(std::optional<PackedTimeCode> firstIn = {})
    {
        for (int page = 0; page < PAGES; ++page) {
            CRollEvent& event = AddEvent(EVENT_LAYOUT, FRAMES_PER_PAGE);
            cg::Page layout;
            layout.background = Still(COLOURS[page]);
            event.m_pLayout = cg::EncodeLayout(layout);
            event.NameField()->SetName(Format("Page %d", page + 1));
            event.SetValue(FIELD_CHANNELS, 1 << ChannelOf(page));
            event.SetValue(FIELD_DURATION, PackTimeCode(0, 0, 1, 0));
            if (firstIn)
                event.SetValue(FIELD_IN, TimeCodeAdd(*firstIn, PackTimeCode(0, 0, page, 0)));
        }
    }

    std::vector<Pixel> Shown() const
    {
        std::vector<Pixel> shown;
        for (int channel = 0; channel < CHANNELS; ++channel) {
            // Off the middle, where a page's text would be.
            const Picture picture = program.OutputPicture(Format("Program %d", channel + 1));
            shown.push_back(picture.At(picture.width / 4, picture.height / 4) | PIXEL_BLACK);
        }
        return shown;
    }

    // How many pages the outputs show to have gone to air; -1 for a picture that is none of those.
    int PagesOnAir() const
    {
        const std::vector<Pixel> shown = Shown();
        for (int pages = PAGES; pages >= 0; --pages) {
            if (shown == Expected(pages))
                return pages;
        }
        return -1;
    }

    void ClearOutputs()
    {
        for (int channel = 1; channel <= CHANNELS; ++channel) {
            program.Set("program", std::to_string(channel));
            program.Set("clear");
        }
        EXPECT_EVENTUALLY(PagesOnAir(), 0);
    }

    // From the first page, on outputs cleared beforehand.
    void StartRun()
    {
        ClearOutputs();
        program.Set("jobposition", "1");
        program.Control("run", "start");
    }

    void AwaitRunWaiting() const
    {
        Await("the run to wait", [&] { return WindowText(program.Item(IDC_RUN_STATUS)).starts_with("Waiting"); });
    }

    void PressSpaceBar() const { PostMessage(program.Frame(), WM_KEYDOWN, VK_SPACE, 1); }

    // Watches the outputs until the last page is on air. Each page must be seen, and none before its forerunner.
    // The function hears each page as it is seen, with the time of a look that did not see it on air yet, when there
    // was one.
    void ExpectEveryPageInTurn(
        const std::function<void(int pagesOnAir, std::optional<Clock::time_point> notYet)>& afterEach = {})
    {
        int seen = 0;
        std::optional<Clock::time_point> notYet;
        while (seen < PAGES) {
            int now = -1;
            Clock::time_point look;
            const bool moved = WaitUntil([&] {
                look = Clock::now();
                now = PagesOnAir();
                if (now == seen)
                    notYet = look;
                return now > seen || (now >= 0 && now < seen);
            });
            ASSERT_TRUE(moved) << "stuck after page " << seen;
            ASSERT_EQ(now, seen + 1) << "after page " << seen;
            seen = now;
            if (afterEach)
                afterEach(seen, notYet);
            // The look that saw this page did not see the next one yet.
            notYet = look;
        }
    }

    // The pages' on-line files, each by name with what it holds.
    std::map<std::string, Bytes> OnlineFiles() const
    {
        std::map<std::string, Bytes> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator{program.Folder()}) {
            if (entry.is_regular_file() && EqualsNoCase(entry.path().extension().string(), ".PXS"))
                files.emplace(entry.path().filename().string(), ReadWholeFile(entry.path().string()).value_or(Bytes{}));
        }
        return files;
    }

    // Whether the first channel shows more than the page's plain background, as a page with text does.
    bool ShowsText(int page) const
    {
        return std::ranges::any_of(program.OutputPicture().pixels,
                                   [&](Pixel pixel) { return (pixel | PIXEL_BLACK) != COLOURS[page]; });
    }

    Program program;
};

TEST_F(OnAir, EveryTriggerPlaysThePagesInTurnOnTheirChannels)
{
    const struct {
        int trigger;
        const char* name;
    } runs[]{
        {TRIGGER_MANUAL, "Manual"},       {TRIGGER_GPI, "GPI"},           {TRIGGER_TIMED, "Timed"},
        {TRIGGER_TIME_CODE, "Time Code"}, {TRIGGER_PC_CLOCK, "PC Clock"},
    };
    for (const auto& [trigger, name] : runs) {
        SCOPED_TRACE(name);
        program.Control("file", "new");
        DeleteGroups();
        // Opening the job starts its clock at 00:00:00:00.
        const PackedTimeCode lead = PackTimeCode(0, 0, LEAD_SECONDS, 0);
        SYSTEMTIME now;
        GetLocalTime(&now);
        if (trigger == TRIGGER_TIME_CODE)
            OpenJob(trigger, lead);
        else if (trigger == TRIGGER_PC_CLOCK)
            OpenJob(trigger, TimeCodeAdd(PackTimeCode(now.wHour, now.wMinute, now.wSecond, 0), lead));
        else
            OpenJob(trigger);
        StartRun();

        const bool byKey = trigger == TRIGGER_MANUAL || trigger == TRIGGER_GPI;
        // The operator presses the space bar when the run asks for it.
        const auto pressWhenAsked = [&] {
            if (!byKey)
                return;
            AwaitRunWaiting();
            PressSpaceBar();
        };
        SecondApart secondApart;
        pressWhenAsked();
        ExpectEveryPageInTurn([&](int pagesOnAir, std::optional<Clock::time_point> notYet) {
            if (!byKey)
                secondApart(pagesOnAir, notYet);
            if (pagesOnAir < PAGES)
                pressWhenAsked();
        });
        program.Control("run", "stop");
        EXPECT_EVENTUALLY(IsWindowEnabled(program.Item(IDC_RUN_JOB)), TRUE);
        program.Set("online", "off");
    }
}

// A second space bar that comes before the next page's wait has begun is dropped, so that a double press or a
// bouncing key cannot put that page on air early: it waits for a press of its own.
TEST_F(OnAir, ASpaceBarBeforeAPagesWaitHasBegunDoesNotTakeIt)
{
    constexpr int FIRST_PAGE_LINE = 1; // after the group's header
    OpenJob(TRIGGER_MANUAL);
    StartRun();
    AwaitRunWaiting();
    const HWND list = program.Item(IDC_RUN_LIST);
    const HWND status = program.Item(IDC_RUN_STATUS);
    const auto line = [&] { return SendMessage(list, LB_GETCURSEL, 0, 0); };
    PressSpaceBar();
    PressSpaceBar();
    Await("the run to wait after the first page",
          [&] { return line() > FIRST_PAGE_LINE && WindowText(status).starts_with("Waiting"); });
    EXPECT_EQ(line(), FIRST_PAGE_LINE + 1);
    EXPECT_EVENTUALLY(PagesOnAir(), 1);

    PressSpaceBar();
    EXPECT_EVENTUALLY(PagesOnAir(), 2);
    program.Control("run", "stop");
    program.Set("online", "off");
}

// With Cycle the job starts over after its last page, which has its whole second on air first.
TEST_F(OnAir, ACycledTimedRunGivesTheLastPageItsTimeBeforeStartingOver)
{
    OpenJob(TRIGGER_TIMED);
    program.Set("cycle", "on");
    StartRun();
    ExpectEveryPageInTurn();
    const auto lastOnAir = std::chrono::steady_clock::now();
    // The first page comes back on its channel, over the fourth.
    Await("the job to start over", [&] { return Shown()[ChannelOf(0)] == COLOURS[0]; });
    EXPECT_GE(std::chrono::steady_clock::now() - lastOnAir, std::chrono::milliseconds{MOST_EARLY_MS});
    program.Control("run", "stop");
}

// Take Next on a timed group's header plays the whole group, each page a second after the one before, whatever was
// stopped earlier.
TEST_F(OnAir, TakeNextOnATimedHeaderPlaysItsWholeGroup)
{
    OpenJob(TRIGGER_TIMED);
    ClearOutputs();
    program.Control("run", "stop");
    // The header has the first line of the run list.
    const HWND list = program.Item(IDC_RUN_LIST);
    SendMessage(list, LB_SETCURSEL, 0, 0);
    SendMessage(GetParent(list), WM_COMMAND, MAKEWPARAM(IDC_RUN_LIST, LBN_SELCHANGE), LPARAM(list));
    program.Control("run", "current");
    ExpectEveryPageInTurn(SecondApart{});
}

// Each line of the run list ends in its event's in time, drawn whole. The line begins with the event's number and ends
// with the time's frames, both a "0" here, so its first and last columns of ink look alike unless the time is cut.
TEST_F(OnAir, TheRunListDrawsEachInTimeWhole)
{
    OpenJob(TRIGGER_MANUAL);
    const HWND list = program.Item(IDC_RUN_LIST);
    constexpr int FIRST_PAGE_LINE = 1;
    RECT line{};
    ASSERT_NE(SendMessage(list, LB_GETITEMRECT, FIRST_PAGE_LINE, LPARAM(&line)), LB_ERR);
    // The number of pixels of ink in each column of the line.
    const auto inkColumns = [&] {
        const Picture picture = ScreenPicture(list);
        std::vector<int> ink;
        if (picture.width == 0)
            return ink;
        const Pixel background = picture.At(0, line.top);
        for (int x = 0; x < picture.width; ++x) {
            int count = 0;
            for (int y = line.top; y < std::min<int>(line.bottom, picture.height); ++y)
                count += picture.At(x, y) != background;
            if (count > 0)
                ink.push_back(count);
        }
        return ink;
    };
    const auto endsAlike = [&] {
        const std::vector<int> ink = inkColumns();
        return !ink.empty() && ink.front() == ink.back();
    };
    EXPECT_EVENTUALLY(endsAlike(), true) << testing::PrintToString(inkColumns());
}

// The run list's lines are texts that anyone can read from the list: an event's number, its label indented below its
// header's, and after a tab its in time; a line without a name is labelled by its number. A header that nobody named
// shows "Group" in its row, and one that was named "Group" reads so here too.
TEST_F(OnAir, TheRunListHasALineOfTextForEveryEvent)
{
    const PackedTimeCode in = PackTimeCode(0, 0, 5, 0);
    AddGroup(TRIGGER_TIME_CODE, "News");
    AddPage("Intro").SetValue(FIELD_IN, in);
    AddEvent(EVENT_LAYOUT).SetValue(FIELD_IN, in);
    ASSERT_EQ(AddGroup(TRIGGER_TIME_CODE).NameField()->GetName(), "Group");
    AddPage("Outro").SetValue(FIELD_IN, in);
    AddGroup(TRIGGER_TIME_CODE, "Group");
    AddPage("End").SetValue(FIELD_IN, in);
    const std::string path = program.File("LINES.TLJ");
    Write(path);
    program.Control("file", "open", path);
    program.Set("module", "sequencer");
    program.Set("online", "on");

    const HWND list = program.Item(IDC_RUN_LIST);
    const std::vector<std::string> lines{
        "00000  News\t",
        "00001             Intro\t00:00:05:00",
        "00002            Item 00002\t00:00:05:00",
        "01000  Group 01000\t",
        "01001             Outro\t00:00:05:00",
        "02000  Group\t",
        "02001             End\t00:00:05:00",
    };
    EXPECT_EVENTUALLY(ListBoxLines(list), lines);

    // A line's label and number go into the search boxes.
    for (const auto& [line, label, number] : {std::tuple{2, "Item 00002", "00002"}, {3, "Group 01000", "01000"}}) {
        SendMessage(list, LB_SETCURSEL, line, 0);
        SendMessage(GetParent(list), WM_COMMAND, MAKEWPARAM(IDC_RUN_LIST, LBN_SELCHANGE), LPARAM(list));
        EXPECT_EVENTUALLY(WindowText(program.Item(IDC_RUN_LABEL)), label);
        EXPECT_EQ(WindowText(program.Item(IDC_RUN_NUMBER)), number);
    }
}

// Off-line the run page is filled only once it is shown, so a job opened meanwhile has its own lines there, also when
// it has as many as the job before.
TEST_F(OnAir, TheRunListShowsTheJobOpenedWhileOffLine)
{
    OpenJob(TRIGGER_MANUAL);
    program.Set("online", "off");
    DeleteGroups();
    AddGroup(TRIGGER_MANUAL);
    std::vector<std::string> labels;
    for (int page = 1; page <= PAGES; ++page)
        labels.push_back(AddPage(Format("Other %d", page)).NameField()->GetName());
    const std::string path = program.File("OTHER.TLJ");
    Write(path);
    program.Control("file", "open", path);
    program.Set("online", "on");

    // What follows each page's number, up to its in time.
    const auto pageLabels = [&] {
        std::vector<std::string> shown;
        for (const std::string& line : ListBoxLines(program.Item(IDC_RUN_LIST)) | std::views::drop(1)) {
            const std::size_t label = line.find_first_not_of(' ', line.find(' '));
            shown.push_back(line.substr(label, line.rfind('\t') - label));
        }
        return shown;
    };
    EXPECT_EVENTUALLY(pageLabels(), labels);
}

// Each label of the run panel fits its box on one line, in the panel's type, so none is wrapped out of sight.
TEST_F(OnAir, TheRunPanelsLabelsFitTheirBoxes)
{
    OpenJob(TRIGGER_MANUAL);
    const HWND panel = GetParent(program.Item(IDC_RUN_LIST));
    const WindowDC screen;
    // The type that the panel's template names.
    constexpr int TYPE_POINTS = 8;
    LOGFONTA type{.lfHeight = -MulDiv(TYPE_POINTS, GetDeviceCaps(screen, LOGPIXELSY), 72),
                  .lfFaceName = "MS Shell Dlg 2"};
    const UniqueFont font{CreateFontIndirectA(&type)};
    const ScopedSelect selected{screen, font.get()};
    std::set<std::string> labels;
    for (const HWND label : DescendantsOf(panel)) {
        const std::string text = WindowText(label);
        if (WindowClass(label) != "Static" || text.empty())
            continue;
        labels.insert(text);
        SIZE extent{};
        GetTextExtentPoint32A(screen, text.c_str(), static_cast<int>(text.size()), &extent);
        RECT box{};
        GetClientRect(label, &box);
        EXPECT_LE(extent.cx, box.right) << text;
    }
    for (const char* label :
         {"Time Code:", "Elapsed Time:", "Time Left:", "Free RAM:", "Status:", "PREVIEW", "Preview Output", "Run"})
        EXPECT_TRUE(labels.contains(label)) << label;
    EXPECT_EQ(WindowText(program.Item(IDC_RUN_TAKE_NEXT)), "Take ");
}

// A roll has left its channel empty once it has gone by, and the channel's monitor, which shows what is on air, is
// emptied with it.
TEST_F(OnAir, AProgramMonitorEmptiesWithItsChannelOnceARollHasGoneBy)
{
    constexpr const char* CREDIT_ROLL = "3";
    constexpr long TAKE_ONE_EVENT = 3;
    // Whether anything is drawn inside the frame that a monitor draws round its picture.
    const auto inked = [](const Picture& picture) {
        constexpr int FRAME = 4;
        for (int y = FRAME; y < picture.height - FRAME; ++y) {
            for (int x = FRAME; x < picture.width - FRAME; ++x) {
                if (picture.At(x, y) != picture.At(FRAME, FRAME))
                    return true;
            }
        }
        return false;
    };
    program.Set("layout", CREDIT_ROLL);
    program.Set("text", "The Evening News\nMaren Holt");
    program.Set("speed", std::to_string(3 * FRAMES_PER_PAGE));
    const HWND monitor = program.Item(IDC_CHANNEL_MONITOR_FIRST);
    program.Remote().Call("Take", {TAKE_ONE_EVENT});
    EXPECT_EVENTUALLY(inked(ScreenPicture(monitor)), true) << "the roll, while it goes by";
    EXPECT_EVENTUALLY(inked(program.OutputPicture()), false) << "Program 1, once the roll has gone by";
    EXPECT_EVENTUALLY(inked(ScreenPicture(monitor)), false);
}

// A label longer than its box shows its start, in either search mode, so that the operator knows the page.
TEST_F(OnAir, TheRunPanelsLabelBoxShowsTheStartOfALongLabel)
{
    OpenJob(TRIGGER_MANUAL);
    const std::string label = "Tonight's Headlines from the harbour, the hills and the islands";
    // The run list takes its lines from the job as it goes on-line.
    program.Set("online", "off");
    program.Set("jobposition", "1");
    program.Set("name", label);
    program.Set("online", "on");
    const HWND list = program.Item(IDC_RUN_LIST);
    const HWND box = program.Item(IDC_RUN_LABEL);
    for (const int mode : {IDC_RUN_BY_NUMBER, IDC_RUN_BY_LABEL}) {
        SCOPED_TRACE(mode);
        SendMessage(GetParent(list), WM_COMMAND, MAKEWPARAM(mode, BN_CLICKED), LPARAM(program.Item(mode)));
        constexpr int FIRST_PAGE_LINE = 1;
        SendMessage(list, LB_SETCURSEL, FIRST_PAGE_LINE, 0);
        SendMessage(GetParent(list), WM_COMMAND, MAKEWPARAM(IDC_RUN_LIST, LBN_SELCHANGE), LPARAM(list));
        EXPECT_EVENTUALLY(WindowText(box), label);
        // The first character that the box shows.
        EXPECT_EQ(SendMessage(box, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    }
}

// While the run waits for the space bar the operator sees its time pass.
TEST_F(OnAir, TheTimeReadoutsCountOnScreenWhileARunWaitsForTheSpaceBar)
{
    OpenJob(TRIGGER_MANUAL);
    StartRun();
    AwaitRunWaiting();
    for (const int id : {IDC_RUN_TIME_CODE, IDC_RUN_ELAPSED}) {
        const HWND readout = program.Item(id);
        const std::string text = WindowText(readout);
        const Picture shown = ScreenPicture(readout);
        EXPECT_EVENTUALLY(WindowText(readout) != text && ScreenPicture(readout) != shown, true) << id;
    }
    program.Control("run", "stop");
}

// Without Live Update a run holds the play list still, and gives it back as the operator had it, on show or hidden,
// also when the run is stopped in a wait.
TEST_F(OnAir, ARunWithoutLiveUpdateLeavesThePlayListAsItWas)
{
    OpenJob(TRIGGER_MANUAL);
    const HWND liveUpdate = program.Item(IDC_RUN_LIVE_UPDATE);
    SendMessage(liveUpdate, BM_CLICK, 0, 0);
    ASSERT_EQ(SendMessage(liveUpdate, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    const HWND strip = program.Item(IDW_JOB_STRIP);
    const HWND status = program.Item(IDC_RUN_STATUS);
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        if ((IsWindowVisible(strip) != FALSE) != shown)
            program.Command(IDW_JOB_STRIP);
        ASSERT_EVENTUALLY(IsWindowVisible(strip) != FALSE, shown);
        StartRun();
        AwaitRunWaiting();
        PressSpaceBar();
        EXPECT_EVENTUALLY(PagesOnAir(), 1);
        AwaitRunWaiting();
        program.Control("run", "stop");
        EXPECT_EVENTUALLY(WindowText(status), std::string{"Ready..."});
        EXPECT_EQ(IsWindowVisible(strip) != FALSE, shown);
    }
}

// A client may change the job while a run waits for the operator: once the page that it waits for is gone, the run
// ends, and the program goes on serving.
TEST_F(OnAir, AJobChangedDuringAWaitEndsTheRun)
{
    const struct {
        const char* verb;
        const char* object;
        const char* totalAfter;
    } changes[]{
        // A new job holds one blank page.
        {"file", "new", "1"},
        {"sequencer", "delete", "5"},
    };
    for (const auto& [verb, object, totalAfter] : changes) {
        SCOPED_TRACE(verb);
        program.Control("file", "new");
        DeleteGroups();
        OpenJob(TRIGGER_MANUAL);
        StartRun();
        AwaitRunWaiting();
        PressSpaceBar();
        EXPECT_EVENTUALLY(PagesOnAir(), 1);
        AwaitRunWaiting();

        // The run page need not stay on show.
        const HWND status = program.Item(IDC_RUN_STATUS);
        program.Control(verb, object);
        EXPECT_EVENTUALLY(WindowText(status), std::string{"Ready..."});
        EXPECT_EQ(program.Get("total"), totalAfter);
        // Nothing more goes to air.
        PressSpaceBar();
        program.Set("online", "off");
        EXPECT_EQ(PagesOnAir(), 1);
    }
}

TEST_F(OnAir, AnEditMadeOnLineGoesToAir)
{
    OpenJob(TRIGGER_MANUAL);
    program.Set("jobposition", "2");
    program.Set("background", Still(EDITED));
    program.Control("take", "");
    EXPECT_EVENTUALLY(Shown()[ChannelOf(1)], EDITED);
    program.Set("jobposition", "1");
    program.Control("take", "");
    EXPECT_EVENTUALLY(Shown()[ChannelOf(0)], COLOURS[0]);
    EXPECT_EQ(Shown()[ChannelOf(1)], EDITED);
}

// The pages' files were rendered before the edits, which must not go to air as they were.
TEST_F(OnAir, PagesEditedOffLineAreRenderedAgainAndGoToAirAsEdited)
{
    // Two pages of the first channel, whose output no bar covers: one typed on, one given its text by automation.
    constexpr int TYPED = 3;
    constexpr int SET = 0;
    static_assert(ChannelOf(TYPED) == 0 && ChannelOf(SET) == 0);
    OpenJob(TRIGGER_MANUAL);
    program.Set("online", "off");
    const std::map<std::string, Bytes> before = OnlineFiles();
    ASSERT_EQ(std::ssize(before), PAGES);

    program.Set("module", "cg");
    program.Set("jobposition", std::to_string(TYPED + 1));
    const HWND editor = program.Window(ProgramWindow::CgEditor);
    Await("the editor's focus", [&] { return FocusBeside(editor) == editor; });
    TypeText("Typed");
    // The click waits behind the keys, and moving to another page puts the typed one into its event.
    Click(program.Item(IDC_STRIP_TILE_FIRST + SET));
    Await("the other page", [&] { return program.Get("jobposition") == std::to_string(SET + 1); });
    program.Set("text", "Set");
    program.Set("jobposition", std::to_string(TYPED + 1));
    program.Set("module", "sequencer");
    program.Set("online", "on");
    Await("the job on-line", [&] { return program.Get("online") == "1"; });

    const std::map<std::string, Bytes> after = OnlineFiles();
    ASSERT_EQ(std::ssize(after), PAGES);
    EXPECT_EQ(std::ranges::count_if(after, [&](const auto& file) { return before.at(file.first) != file.second; }), 2);
    for (const int page : {SET, TYPED}) {
        SCOPED_TRACE(page);
        program.Set("jobposition", std::to_string(page + 1));
        program.Control("take", "");
        EXPECT_EVENTUALLY(Shown()[0], COLOURS[page]);
        EXPECT_TRUE(ShowsText(page));
    }
}

// A page whose background comes from elsewhere has it checked as the job goes on-line. The question names the image
// by the file that it came from, which is what the operator has to find, and not by the store's name for it.
TEST_F(OnAir, AnUnavailableBackgroundIsNamedByTheFileItCameFrom)
{
    const std::string source = "Q:\\gone\\Opening.pxa";
    AddGroup(TRIGGER_MANUAL);
    CRollEvent& event = AddEvent(EVENT_LAYOUT, FRAMES_PER_PAGE);
    cg::Page layout;
    layout.background = "store:7\\" + source;
    event.m_pLayout = cg::EncodeLayout(layout);
    event.SetValue(FIELD_SOURCE, SOURCE_REMOTE);
    const std::string path = program.File("REMOTE.TLJ");
    Write(path);
    program.Control("file", "open", path);

    program.Post(ID_ONLINE_TOGGLE);
    program.AwaitDialog("The image " + source + " is unavailable. Retry?");
    EXPECT_FALSE(program.FindDialog("store:"));
    program.Answer("The image " + source + " is unavailable. Retry?", IDNO);
    program.Answer("Continue displaying messages?", IDNO);
    EXPECT_EVENTUALLY(program.Get("online"), "1");
}

// Taken from the CG workspace, an effect without a picture of its own leaves the channel's monitor blank: the page
// that it showed before is no longer what is on air.
TEST_F(OnAir, AnEffectWithoutAPictureClearsTheMonitorOfThePageBefore)
{
    const auto monitor = [&] {
        const Picture shown = ScreenPicture(program.Item(IDC_CHANNEL_MONITOR_FIRST));
        return shown.At(shown.width / 2, shown.height / 2);
    };
    AddGroup(TRIGGER_MANUAL);
    const int effects[]{EVENT_DVE, EVENT_SWITCHER};
    for (const int kind : effects) {
        CRollEvent& page = AddEvent(EVENT_LAYOUT, FRAMES_PER_PAGE);
        cg::Page layout;
        layout.background = Still(COLOURS[0]);
        page.m_pLayout = cg::EncodeLayout(layout);
        page.m_hImage = DibToBmpFile(EncodeDib(Picture{64, 48, COLOURS[0]}, 24));
        AddEvent(kind);
    }
    const std::string path = program.File("EFFECTS.TLJ");
    Write(path);
    program.Control("file", "open", path);
    program.Set("online", "on");
    Await("the job on-line", [&] { return program.Get("online") == "1"; });

    for (int position = 1; position <= 2 * std::ssize(effects); ++position) {
        SCOPED_TRACE(position);
        program.Set("jobposition", std::to_string(position));
        program.Control("take", "");
        EXPECT_EVENTUALLY(monitor(), position % 2 ? COLOURS[0] : PIXEL_BLACK);
    }
}

// Off-line in the CG workspace, before the sequencer has ever been opened, every way of picking the second page and
// taking it puts that page on air, and only that one.
TEST_F(OnAir, TheSecondPagePickedBeforeTheSequencerIsOpenedIsTheOneTaken)
{
    AddGroup(TRIGGER_MANUAL);
    AddPages();
    const std::string path = program.File("CG TAKE.TLJ");
    Write(path);
    program.Control("file", "open", path);
    const HWND secondTile = program.Item(IDC_STRIP_TILE_FIRST + 1);
    // The shot box, turned to the play list and without a number, takes the current item.
    if (!IsWindowVisible(FindControl(program.Frame(), IDC_SHOT_NUMBER)))
        program.Command(IDW_SHOT_BOX);
    const HWND source = program.Item(IDC_SHOT_SOURCE);
    if (!IsChecked(source))
        SendMessage(GetParent(source), WM_COMMAND, IDC_SHOT_SOURCE, 0);
    ASSERT_EVENTUALLY(IsChecked(source), true);
    const struct {
        const char* name;
        std::function<void()> pickAndTake;
    } ways[]{
        {"tile and Take to Video",
         [&] {
             Click(secondTile);
             program.Command(ID_TAKE_TO_VIDEO);
         }},
        {"position and take",
         [&] {
             program.Set("jobposition", "2");
             program.Control("take", "");
         }},
        {"tile and keypad Enter",
         [&] {
             Click(secondTile);
             PressKeypadEnter();
         }},
        {"tile and the shot box's Take",
         [&] {
             Click(secondTile);
             Click(program.Item(IDC_SHOT_CLEAR));
             Click(program.Item(IDC_SHOT_TAKE));
         }},
    };
    // Each pick starts from another page, by a click of its own. The clicks go to other tiles by turns, as two on one
    // tile would be a double click, which takes.
    int startTile = 0;
    for (const auto& [name, pickAndTake] : ways) {
        SCOPED_TRACE(name);
        ClearOutputs();
        startTile = startTile == 0 ? 2 : 0;
        Click(program.Item(IDC_STRIP_TILE_FIRST + startTile));
        Await("the page to start from", [&] { return program.Get("jobposition") == std::to_string(startTile + 1); });
        pickAndTake();
        EXPECT_EVENTUALLY(Shown()[ChannelOf(1)], COLOURS[1]);
        EXPECT_EQ(Shown(), (std::vector<Pixel>{PIXEL_BLACK, COLOURS[1], PIXEL_BLACK}));
    }
}

// Every label of a dialog shows its text whole on one line, in the dialog font of the templates.
void ExpectLabelsFit(HWND dialog)
{
    const HDC screen = GetDC(nullptr);
    const HFONT font = CreateFontA(-MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                                   FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Shell Dlg 2");
    const HGDIOBJ before = SelectObject(screen, font);
    for (const HWND label : DescendantsOf(dialog)) {
        if (!EqualsNoCase(WindowClass(label), "Static"))
            continue;
        const std::string text = WindowText(label);
        SIZE extent{};
        GetTextExtentPoint32A(screen, text.c_str(), static_cast<int>(text.size()), &extent);
        RECT room{};
        GetClientRect(label, &room);
        EXPECT_LE(extent.cx, room.right) << text;
    }
    SelectObject(screen, before);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
}

// The files are made one page at a time, so that a click between two asks whether to stop; the question leaves the
// progress in sight, labels whole.
TEST_F(OnAir, AClickWhileTheFilesAreMadeAsksAndNoLetsEveryFileBeMade)
{
    constexpr int MANY_PAGES = 100;
    AddGroup(TRIGGER_MANUAL);
    for (int page = 0; page < MANY_PAGES; ++page)
        AddPage(Format("Page %d", page + 1));
    const std::string path = program.File("MANY.TLJ");
    Write(path);
    program.Control("file", "open", path);

    program.Post(ID_ONLINE_TOGGLE);
    const HWND generator = program.AwaitDialog("Moving Pages On Line");
    PostMessage(generator, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    program.AwaitDialog("Are You Sure");
    ExpectLabelsFit(generator);
    program.Answer("Are You Sure", IDNO);
    EXPECT_EVENTUALLY(std::ssize(OnlineFiles()), MANY_PAGES);
    EXPECT_EVENTUALLY(program.Get("online"), "1");
}

// What goes to air while the job goes on-line is the operator's page, at once, and drawn as the page is even before
// its file has been made: here the last of many, which the walk over the job reaches last.
TEST_F(OnAir, CallsWhileTheJobGoesOnLineAirTheOperatorsPageAtOnce)
{
    constexpr int MANY_PAGES = 400;
    constexpr Pixel OPERATORS = COLOURS[1];
    AddGroup(TRIGGER_MANUAL);
    for (int page = 1; page < MANY_PAGES; ++page)
        AddPage(Format("Page %d", page));
    CRollEvent& last = AddEvent(EVENT_LAYOUT, FRAMES_PER_PAGE);
    cg::Page layout;
    layout.background = Still(OPERATORS);
    last.m_pLayout = cg::EncodeLayout(layout);
    last.SetValue(FIELD_CHANNELS, 1);
    const std::string path = program.File("MANY.TLJ");
    Write(path);
    program.Control("file", "open", path);
    program.Set("module", "sequencer");
    program.Set("jobposition", std::to_string(MANY_PAGES));
    ClearOutputs();
    program.Set("program", "1");

    const auto spot = [&](const char* output) {
        const Picture picture = program.OutputPicture(output);
        return picture.At(picture.width / 4, picture.height / 4) | PIXEL_BLACK;
    };
    const std::pair<std::function<void()>, std::function<bool()>> calls[]{
        {[&] { program.Remote().Call("Take", {3L}); }, [&] { return spot("Program 1") == OPERATORS; }},
        {[&] { program.Set("clear"); }, [&] { return spot("Program 1") == PIXEL_BLACK; }},
        {[&] { program.Remote().Call("Setup", {2L}); }, [&] { return spot("Preview") == OPERATORS; }},
        {[&] { program.Control("take"); }, [&] { return spot("Program 1") == OPERATORS; }},
    };
    std::jthread goingOnLine{[] {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        AutomationClient{}.TryCall("CGControl", {"set", "online", "on"});
        CoUninitialize();
    }};
    program.AwaitDialog("Moving Pages On Line");
    for (std::size_t call = 0; call < std::size(calls); ++call) {
        SCOPED_TRACE(call);
        calls[call].first();
        EXPECT_TRUE(WaitUntil(calls[call].second));
    }
    EXPECT_TRUE(program.FindDialog("Moving Pages On Line")) << "the job went on-line before the calls were served";
    goingOnLine.join();
    EXPECT_EQ(program.Get("online"), "1");
    EXPECT_EQ(std::ssize(OnlineFiles()), MANY_PAGES);
    EXPECT_EQ(program.Get("jobposition"), std::to_string(MANY_PAGES));
}

// A double click on a tile takes the current page to air, but only on the tiles up to 18100; the last tiles only
// select. The two pages go to two channels, so that a take of the first stays in sight while the second is awaited.
TEST_F(OnAir, OnlyTheFirstTilesTakeOnADoubleClick)
{
    OpenJob(TRIGGER_MANUAL);
    ClearOutputs();
    const auto doubleClick = [&](int tile) {
        PostMessage(program.Frame(), WM_COMMAND, MAKEWPARAM(tile, BN_DOUBLECLICKED), 0);
    };
    program.Set("jobposition", "1");
    doubleClick(IDC_STRIP_TILE_LAST_TAKEN + 10);
    program.Set("jobposition", "2");
    doubleClick(IDC_STRIP_TILE_LAST_TAKEN);
    EXPECT_EVENTUALLY(Shown()[ChannelOf(1)], COLOURS[1]);
    EXPECT_EQ(Shown()[ChannelOf(0)], PIXEL_BLACK);
}

// Collapsed, the bar shows the first channel's monitor until a channel is chosen again.
TEST_F(OnAir, TheCollapsedChannelBarShowsTheFirstMonitorUntilAChannelIsChosen)
{
    OpenJob(TRIGGER_MANUAL);
    const HWND bar = GetParent(program.Item(IDC_CHANNEL_MONITOR_FIRST));
    const auto shownMonitors = [&] {
        std::vector<int> shown;
        for (int channel = 0; channel < CHANNELS; ++channel) {
            if (IsWindowVisible(GetDlgItem(bar, IDC_CHANNEL_MONITOR_FIRST + channel)))
                shown.push_back(channel);
        }
        return shown;
    };
    program.Command(IDC_CHANNEL_EXPAND);
    program.Command(IDC_CHANNEL_FIRST + 2);
    program.Command(IDC_CHANNEL_COLLAPSE);
    EXPECT_EVENTUALLY(shownMonitors(), std::vector{0});
    program.Command(IDC_CHANNEL_FIRST + 1);
    EXPECT_EVENTUALLY(shownMonitors(), std::vector{1});
}

} // namespace
