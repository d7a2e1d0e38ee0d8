// A walk through the control language, as a client in another process speaks it.

#include "platform/base/Clipboard.h"
#include "platform/cgeditor/LayoutQueries.h"
#include "platform/framework/WindowTools.h"
#include "platform/grabber/GrabberIds.h"
#include "platform/image/Dib.h"
#include "playout/channels/ChannelIds.h"
#include "playout/run/RunIds.h"
#include "playout/shotbox/ShotBoxIds.h"
#include "tests/support/SmallJob.h"
#include "tests/system/support/Program.h"

#include <gtest/gtest.h>

#include <regex>
#include <thread>

namespace {

// A command, and what it must answer.
struct Line {
    std::string verb;
    std::string object;
    std::string argument = {};
    long value = 0;
    std::string text = {};
};

constexpr Pixel RED = MakePixel(255, 0, 0);
constexpr Pixel GREEN = MakePixel(0, 255, 0);
constexpr Pixel BLUE = MakePixel(0, 0, 255);

class Language : public testing::Test, public SmallJob {
protected:
    void Say(std::initializer_list<Line> lines)
    {
        int number = 0;
        for (const Line& line : lines) {
            SCOPED_TRACE(
                Format("line %d: %s %s %s", ++number, line.verb.c_str(), line.object.c_str(), line.argument.c_str()));
            EXPECT_EQ(program.Control(line.verb, line.object, line.argument), line.value);
            EXPECT_EQ(program.Remote().Call("Result").text, line.text);
        }
    }

    // The job that the test put together.
    void OpenSaved()
    {
        Write(m_path);
        program.Start();
        program.Control("file", "open", m_path);
    }

    // Two groups: Alpha, Bravo and a comment; Charlie and Delta.
    void OpenShow()
    {
        AddGroup(TRIGGER_TIMED);
        AddPage("Alpha");
        AddPage("Bravo");
        AddEvent(EVENT_COMMENT);
        AddGroup(TRIGGER_TIMED);
        AddPage("Charlie");
        AddPage("Delta");
        OpenSaved();
    }

    // Stills 1 to 3 are red, green and blue, with the titles Rose, Grass and Azure. Pasted, each gets a file name of
    // its own, and that is what an item made from it is called: clip.bmp, clip-2.bmp and clip-3.bmp.
    void FillStore()
    {
        for (const auto& [title, colour] : {std::pair{"Rose", RED}, {"Grass", GREEN}, {"Azure", BLUE}}) {
            Await("the clipboard", [&] {
                return PutOnClipboard(nullptr, CF_DIB, EncodeDib(Picture{64, 48, colour}, 24));
            });
            program.Set("storeclipboard", title);
        }
    }

    static Pixel Middle(const Picture& picture) { return picture.At(picture.width / 2, picture.height / 2); }

    Pixel Centre(const std::string& output = "Program 1") const { return Middle(program.OutputPicture(output)); }

    Program program;
    std::string m_path = program.File("SHOW.TLJ");
};

TEST_F(Language, FindsItsWayThroughTheJob)
{
    OpenShow();
    Say({
        {"get", "", "", 0, "function not available"},
        {"get", "in", "", 0, "function not available"},
        {"get", "nothing", "", 0, "function not available"},
        {"xyz get", "total"},
        {"GETTING", "Totally", "", 4, "4"},
        {"get", "jobname", "", 0, ToUpper(m_path)},
        {"get", "numboards", "", 1, "1"},
        {"get", "previewstatus", "", 1},
        {"get", "nextjobimage"},
        {"get", "firstjobimage", "", 0, "00001 00000 Alpha"},
        {"get", "nextjobimage", "", 0, "00002 00000 Bravo"},
        {"get", "nextjobimage", "", 0, "0"},
        {"get", "nextjobimage"},
        {"findplaylist", "", "01002", 1},
        {"get", "jobposition", "", 4, "4"},
        {"findplaylist", "", "01000", 1},
        {"get", "jobimage", "", 0, "01001 00000 Charlie"},
        {"findplaylist", "", "bRAVO", 1},
        {"findplaylist", "", "Nobody", 0},
        {"findplaylist", "", "07001", 0},
        {"get", "jobposition", "", 2, "2"},
        {"set", "rendername", "STINGER"},
        {"set", "jobposition", "1"},
        {"findplaylist", "", "stinger", 1},
        {"get", "jobimage", "", 0, "00002 00000 Bravo"},
        {"log", "up"},
        {"sequencer", "insert"},
        {"sequencer", "paste"},
        {"get", "total", "", 4, "4"},

        {"set", "module", "Roll"},
        {"get", "sequencerstatus", "", 1},
        {"set", "jobposition", "END"},
        {"get", "jobposition", "", 4, "4"},
        {"move", "pageup"},
        {"get", "jobposition", "", 1, "1"},
        {"move", ""},
        {"move", "down"},
        {"get", "jobimage", "", 0, "00002 00000 Bravo"},
        {"sequencer", "delete"},
        {"get", "nextjobimage"},
        {"move", "pagedown"},
        {"get", "jobposition", "", 3, "3"},
        {"move", "up"},
        {"get", "jobposition", "", 2, "2"},
        {"set", "jobposition", "home"},
        {"log", "down"},
        {"set", "text", "After"},
        {"log", "up"},
        {"set", "text", "Before"},
        {"sequencer", "insert"},
        {"set", "text", "Inserted"},
        {"get", "firstjobimage", "", 0, "00001 00000 Alpha"},
        {"get", "nextjobimage", "", 0, "00002 00000 Inserted"},
        {"get", "nextjobimage", "", 0, "00003 00000 Before"},
        {"get", "nextjobimage", "", 0, "00004 00000 After"},
    });
}

TEST_F(Language, AnswersWhatItKnowsAndOnlyThat)
{
    OpenShow();
    for (const char* object : {"out", "duration", "transition", "speedvalue", "speed", "wait", "name", "background",
                               "direction", "runstatus"})
        Say({{"get", object, "", 0, "function not available"}});
    EXPECT_TRUE(std::regex_match(program.Get("timecode"), std::regex{"[0-9]{2}:[0-5][0-9]:[0-5][0-9]:[0-9]{2}"}));
    // What the run panel shows as Time Left, whatever the clock says.
    const HWND timeLeft = FindControl(program.Frame(), IDC_RUN_TIME_LEFT);
    ASSERT_TRUE(timeLeft);
    SetWindowTextA(timeLeft, "12:34:56:07 left");
    Say({{"get", "ltimecode", "", 0, "12:34:56:07"}});
}

TEST_F(Language, SettingsChangeTheCurrentEventAndMarkIt)
{
    // `holds` looks at Charlie, the first page of the second group, in the job as it was saved.
    const struct {
        const char* object;
        const char* argument;
        std::function<bool(const CRollEvent&)> holds;
    } settings[] = {
        {"transition", "Dissolve", [](auto& page) { return page.Value(FIELD_TRANSITION) == TRANSITION_DISSOLVE; }},
        {"transition", "1", [](auto& page) { return page.Value(FIELD_TRANSITION) == TRANSITION_WIPE; }},
        {"direction", "5", [](auto& page) { return page.Value(FIELD_PATTERN) == 5; }},
        {"speedvalue", "1.5",
         [](auto& page) { return page.FramesField()->m_dSpeed == 1.5 && page.Value(FIELD_FRAMES); }},
        {"speedvalue", "inf", [](auto& page) { return page.FramesField()->m_dSpeed == 0; }},
        {"speed", "10", [](auto& page) { return page.Value(FIELD_FRAMES) == 10; }},
        {"wait", "-3", [](auto& page) { return page.Value(FIELD_WAIT) == -3; }},
        {"board", "5", [](auto& page) { return page.Value(FIELD_CHANNELS) == 5; }},
        {"name", "Closer", [](auto& page) { return page.Label() == "Closer"; }},
        {"rendername", "ABCDEFGHIJKLMNOPQRSTU",
         [](auto& page) { return page.NameField()->GetRenderName().size() == 19; }},
        {"text", "One\nTwo", [](auto& page) { return CGDLL_getLayoutText(&page.m_pLayout) == "One\r\nTwo\r\n"; }},
        {"in", "00:00:04:00", [](auto&) { return FindEvent(1, 3)->Value(FIELD_WAIT) == 100; }},
        {"out", "00:00:06:00", [](auto& page) { return page.Value(FIELD_WAIT) == 40; }},
        {"duration", "00:00:03:00", [](auto& page) { return page.Value(FIELD_WAIT) == 65; }},
        {"trigger", "GPI",
         [](auto& page) { return page.m_pGroup->Trigger() == TRIGGER_GPI && g_pFirstGroup->Trigger() == TRIGGER_GPI; }},
    };
    OpenShow();
    for (const auto& [object, argument, holds] : settings) {
        SCOPED_TRACE(Format("set %s %s", object, argument));
        program.Set("jobposition", "3");
        program.Set(object, argument);
        // Opening with this prompt mode saves first, but only a job that is marked as changed.
        program.Remote().Call("FileIO", {1L, m_path, 1L});
        Read(m_path);
        EXPECT_TRUE(holds(*FindEvent(2, 2)));
        EXPECT_EQ(FindEvent(2, 3)->Label(), "Delta");
    }
}

// A client's times, whatever the trigger: the start moves alone, so that the duration is what lies between it and the
// end; the end and the duration each give the other; and the page before ends where this one starts. A start past the
// end moves the end with it, keeping the wait, and an end before the start puts it a length after the start, as
// typing them does. In the sequencer the times of a timed group are worked out again from the lengths and waits, and
// keep what was set.
TEST_F(Language, TimesSetByAClientFollowFromEachOther)
{
    const struct {
        int trigger;
        const char* module;
    } cases[]{{TRIGGER_MANUAL, "cg"}, {TRIGGER_TIMED, "sequencer"}};
    const struct {
        const char* object;
        const char* argument;
        const char* in;
        const char* out;
        const char* duration;
    } steps[]{
        {"in", "00:00:05:00", "00:00:05:00", "00:00:07:00", "00:00:02:00"},
        {"out", "10:00:10:00", "00:00:05:00", "10:00:10:00", "10:00:05:00"},
        {"in", "10:00:00:00", "10:00:00:00", "10:00:10:00", "00:00:10:00"},
        {"duration", "00:00:05:00", "10:00:00:00", "10:00:05:00", "00:00:05:00"},
        {"in", "10:00:08:00", "10:00:08:00", "10:00:13:00", "00:00:05:00"},
        {"out", "10:00:01:00", "10:00:08:00", "10:00:10:00", "00:00:02:00"},
    };
    program.Start();
    for (const auto& [trigger, module] : cases) {
        SCOPED_TRACE(module);
        DeleteGroups();
        AddGroup(trigger);
        AddPage("Alpha");
        AddPage("Bravo").SetValue(FIELD_FRAMES, 50);
        const std::string path = program.File(Format("TIMES %d.TLJ", trigger));
        Write(path);
        program.Control("file", "open", path);
        program.Set("module", module);
        for (const auto& [object, argument, in, out, duration] : steps) {
            SCOPED_TRACE(Format("set %s %s", object, argument));
            program.Set("jobposition", "2");
            program.Set(object, argument);
            // Opening with this prompt mode saves first, and then the job is read again as it was saved.
            program.Remote().Call("FileIO", {1L, path, 1L});
            Read(path);
            const CRollEvent& page = *FindEvent(1, 3);
            EXPECT_EQ(FormatTimeCode(page.Value(FIELD_IN)), in);
            EXPECT_EQ(FormatTimeCode(page.Value(FIELD_OUT)), out);
            EXPECT_EQ(FormatTimeCode(page.Value(FIELD_DURATION)), duration);
        }
        EXPECT_EQ(FormatTimeCode(FindEvent(1, 2)->Value(FIELD_OUT)), "10:00:08:00");
    }
}

// Stills dropped into a group stop once one of them fills the group's last place but one, with a message.
TEST_F(Language, StillsDroppedIntoAFullGroupStopWithAMessage)
{
    constexpr int PAGES = 996;
    AddGroup(TRIGGER_MANUAL);
    for (int page = 0; page < PAGES; ++page)
        AddEvent(EVENT_LAYOUT);
    OpenSaved();
    FillStore();
    program.Set("module", "cg");
    program.Set("jobposition", std::to_string(PAGES));
    // The drop waits for the message to be answered, so another client makes it.
    std::jthread client{[] {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        AutomationClient{}.TryCall("CGControl", {std::string{"set"}, std::string{"foldertojob"}, std::string{"0"}});
        CoUninitialize();
    }};
    program.Answer("You cannot have more than 1000 items per group header", IDOK);
    client.join();
    EXPECT_EQ(program.Get("total"), std::to_string(PAGES + 1));
}

TEST_F(Language, ValuesOutOfRangeChangeNothing)
{
    OpenShow();
    const Bytes before = ReadWholeFile(m_path).value();
    // The operator turns the shot box to the play list, which no preset number past the last may undo.
    const HWND source = FindControl(program.Frame(), IDC_SHOT_SOURCE);
    SendMessage(GetParent(source), WM_COMMAND, IDC_SHOT_SOURCE, 0);
    ASSERT_TRUE(IsChecked(source));
    Say({
        {"set", "transition", "9"},
        {"set", "transition", "fade"},
        {"set", "direction", "160"},
        {"set", "board", "8"},
        {"set", "board", "-1"},
        {"set", "layout", "500"},
        {"set", "trigger", "pc clock"},
        {"set", "in"},
        {"set", "program", "4"},
        {"set", "predefined", "5 1"},
        {"set", "dvewindow", "1"},
        {"set", "window", "Hide"},
        {"set", "module", "cgx"},
        {"set", "folio", "Personal"},
        {"set", "storeimage", "1"},
        {"set", "concurrent", "1"},
        {"file", "export"},
        {"log", "pageup"},
        {"log", "pagedown"},
        {"sequencer", "copy"},
        {"get", "previewstatus", "", 1},
    });
    EXPECT_TRUE(IsWindowVisible(program.Frame()));
    program.Remote().Call("FileIO", {0L, "", 1L});
    EXPECT_TRUE(IsChecked(source));
    EXPECT_TRUE(ReadWholeFile(m_path) == before);
}

TEST_F(Language, SetsTheTextOfTheCurrentPageInEveryWorkspace)
{
    OpenShow();
    const struct {
        const char* module;
        const char* position;
        const char* page;
    } cases[] = {{"store", "3", "01001 00000 store"},
                 {"fx", "4", "01002 00000 fx"},
                 {"framegrab", "2", "00002 00000 framegrab"},
                 {"sequencer", "1", "00001 00000 sequencer"}};
    for (const auto& [module, position, page] : cases)
        Say({{"set", "module", module},
             {"set", "jobposition", position},
             {"set", "text", module},
             {"get", "jobimage", "", 0, page}});
}

TEST_F(Language, SavesAndOpensJobs)
{
    program.Start();
    const std::string first = ToUpper(program.File("00000001.TLJ"));
    const std::string second = ToUpper(program.File("SECOND.TLJ"));
    Say({
        {"get", "mrulist", "4"},
        {"set", "text", "First"},
        {"file", "save"},
        {"get", "jobname", "", 0, first},
        {"set", "text", "Second"},
        {"file", "saveas", second},
        {"get", "mrulist", "0", 1, second},
        {"get", "mrulist", "1", 1, first},
        {"set", "text", "Dropped"},
        {"file", "mru2"},
        {"get", "jobimage", "", 0, "00001 00000 First"},
        {"get", "mrulist", "0", 1, first},
        // The job that is open already stays as it is.
        {"set", "text", "Kept"},
        {"file", "mru1"},
        {"get", "jobimage", "", 0, "00001 00000 Kept"},
        {"file", "mru2"},
        {"get", "jobimage", "", 0, "00001 00000 Second"},
    });
    // There are only two recent jobs, and one that is not there gives a new job.
    for (const char* missing : {"mru3", "mru4", "mru5"})
        Say({{"file", "mru1"}, {"file", missing}, {"get", "jobimage", "", 0, "00001 00000 "}});
    Say({
        {"set", "text", "Dropped"},
        {"file", "new"},
        {"get", "jobimage", "", 0, "00001 00000 "},
        {"file", "open", second},
        {"get", "jobimage", "", 0, "00001 00000 Second"},
        {"set", "text", "Dropped"},
        {"file", "open", first},
        {"file", "open", second},
        {"get", "jobimage", "", 0, "00001 00000 Second"},
    });
}

TEST_F(Language, WalksSortsAndSearchesTheStore)
{
    program.Start();
    FillStore();
    Say({
        {"get", "total", "STORE", 3, "3"},
        {"get", "next"},
        {"get", "first", "", 1, "1"},
        {"get", "next", "", 2, "2"},
        {"get", "next", "2", 3, "3"},
        {"get", "next"},
        {"get", "next", "1", 2, "2"},
        // An image that is not there leaves nothing to go on from.
        {"get", "next", "99"},
        {"get", "next"},
        {"get", "imagename", "99", 0, "Image not found"},
        {"get", "imagename", "x1", 0, "Bad argument"},
        {"get", "imagenumber", "absent.png", 0, "Image not found"},
        {"get", "imagename", "3", 3, "clip-3.bmp"},
        {"get", "imagenumber", program.Get("imagename", "2abc"), 2, "2"},
        {"set", "storewindow", "normal"},
        {"set", "module", "store"},
        {"get", "storestatus", "", 1},
        {"get", "total", "", 3, "3"},
        {"set", "sort", "Title"},
        {"get", "scrollimage", "", 3, "3"},
        {"get", "next", "", 2, "2"},
        {"set", "searchstring", "Gra"},
        {"set", "searchchar", "ss"},
        {"get", "searchstring", "", 5, "Grass"},
        {"set", "searchgo"},
        {"get", "searchstatus", "", 1},
        {"get", "first", "", 2, "2"},
        {"set", "searchcancel"},
        {"get", "searchstatus"},
        {"get", "searchtotalkeywords", "", 0, "0"},
        {"get", "searchkeywords", "0"},
        // Every pasted still's file name begins so. The hits are in title order until another is asked for.
        {"set", "searchstring", "clip*"},
        {"set", "searchgo"},
        {"get", "first", "", 3, "3"},
        {"set", "searchsort", "0"},
        {"get", "first", "", 1, "1"},
        {"set", "searchon"},
    });
    program.Answer("clip*", IDCANCEL);
    Say({
        {"set", "searchcancel"},
        {"find", "", "1"},
        {"get", "selected", "", 1, "1"},
        {"get", "imagenumber", "", 1, "1"},
        {"set", "folio", "personal", 1},
        {"get", "folio", "", -1, "-1"},
        {"set", "folio", "7", 1},
        {"get", "total", "", 0, "0"},
        {"set", "sort", "number"},
        {"set", "module", "cg"},
        {"set", "foldertojob", "0"},
        {"get", "total", "", 3, "3"},
        {"get", "firstselected", "", 1, "1"},
        {"get", "nextselected", "", 2, "2"},
        {"get", "nextselected", "", 3, "3"},
        {"get", "nextselected"},
        {"get", "firstjobimage", "", 1, "00001 00001 clip.bmp"},
        {"get", "nextjobimage", "", 2, "00002 00002 clip-2.bmp"},
        {"set", "module", "sequencer"},
        {"set", "jobposition", "1"},
        {"sequencer", "insert", "3"},
        {"get", "firstjobimage", "", 3, "00001 00003 clip-3.bmp"},
        {"get", "total", "", 4, "4"},
        // The selected still replaces the current item's.
        {"find", "", "2"},
        {"set", "jobposition", "1"},
        {"set", "imagetojob"},
        {"get", "total", "", 4, "4"},
        {"get", "jobimage", "", 2, "00001 00002 clip-2.bmp"},
    });
}

TEST_F(Language, PutsStillsAndPagesOnAir)
{
    program.Start();
    FillStore();
    // With the toggle on Preview, the selected still goes to the channel's monitor and not to air.
    Say({{"find", "", "3"}, {"set", "previewbutton", "on"}, {"set", "previewbutton"}});
    const HWND monitor = program.Item(IDC_CHANNEL_MONITOR_FIRST);
    EXPECT_EVENTUALLY(Middle(ScreenPicture(monitor)), BLUE);
    EXPECT_EQ(Centre(), PIXEL_BLACK);
    // CLR blanks the channel's output; its monitor keeps what the operator put there.
    program.Set("clear");
    EXPECT_EQ(Middle(ScreenPicture(monitor)), BLUE);
    program.Set("previewbutton", "off");
    program.Control("take", "start", "1");
    EXPECT_EVENTUALLY(Centre(), RED);
    program.Control("setup", "", "2");
    EXPECT_EVENTUALLY(Centre("Preview"), GREEN);
    program.Set("predefined", "2 3");
    program.Control("take", "predefined", "2");
    EXPECT_EVENTUALLY(Centre(), BLUE);
    program.Set("clear");
    EXPECT_EVENTUALLY(Centre(), PIXEL_BLACK);

    program.Set("foldertojob", "0");
    Say({{"set", "jobposition", "2"}, {"take", ""}});
    EXPECT_EVENTUALLY(Centre(), GREEN);
    // On-line output is for a job with a name: an untitled one would first ask the operator for it.
    Say({
        {"file", "saveas", m_path},
        {"set", "module", "sequencer"},
        {"set", "jobposition", "1"},
        {"set", "online", "ON"},
        {"get", "online", "", 1, "1"},
        {"take", "advance"},
    });
    EXPECT_EVENTUALLY(Centre(), RED);
    EXPECT_EVENTUALLY(program.Get("jobposition"), "2");
    program.Control("run", "current");
    EXPECT_EVENTUALLY(Centre(), GREEN);

    Say({{"set", "cycle", "on"}, {"get", "cycle", "", 1, "1"}, {"set", "trigger", "timed"}});
    for (const char* position : {"1", "2", "3"})
        Say({{"set", "jobposition", position}, {"set", "wait", "12"}});
    program.Control("run", "start");
    EXPECT_EVENTUALLY(Centre(), BLUE);
    EXPECT_EVENTUALLY(Centre(), RED);
    program.Control("run", "stop");
    EXPECT_EVENTUALLY(IsWindowEnabled(program.Item(IDC_RUN_JOB)), TRUE);
    // Clients rely on "take current" running the job, as "run current" takes the next item.
    program.Control("take", "current");
    EXPECT_EVENTUALLY(IsWindowEnabled(program.Item(IDC_RUN_JOB)), FALSE);
    program.Control("run", "stop");
    EXPECT_EVENTUALLY(IsWindowEnabled(program.Item(IDC_RUN_JOB)), TRUE);
    Say({{"set", "online", "no"}, {"get", "online", "", 0, "0"}});
}

TEST_F(Language, WorksWindowsAndButtons)
{
    program.Setting("Board", "Channels", "3");
    program.Start();
    Say({
        {"set", "learnmode", "On"},
        {"get", "learnmode", "", 1, "1"},
        {"set", "learnmode", "only"},
        {"get", "learnmode", "", 0, "0"},
        {"set", "previewbutton", "on"},
        {"get", "previewbutton", "", 1},
        {"set", "program", "2"},
        {"set", "sequencerwindow", "maximized"},
        {"get", "sequencerstatus", "", 1},
        {"set", "previewwindow"},
        {"get", "previewstatus", "", 1},
        // A template is chosen as the operator chooses it, from the tool bar of the CG workspace.
        {"set", "layout", "0"},
    });
    EXPECT_TRUE(IsChecked(FindControl(program.Window(ProgramWindow::ChannelBar), IDC_CHANNEL_FIRST + 1)));

    // Live Update follows only the operator's click, so a client ticks the box alone.
    Say({{"set", "display", "on"}});
    EXPECT_TRUE(IsChecked(FindControl(program.Frame(), IDC_RUN_LIVE_UPDATE)));

    program.Set("module", "fx");
    const HWND preview = program.Window(ProgramWindow::AnimationEditor);
    EXPECT_EVENTUALLY(IsWindowVisible(preview), TRUE);
    const auto place = [&] {
        RECT rect = ScreenRect(preview);
        MapWindowPoints(nullptr, GetParent(preview), reinterpret_cast<POINT*>(&rect), 2);
        return std::tuple(rect.left, rect.top, rect.right, rect.bottom);
    };
    Say({{"set", "dvewindow", "10 20 300 200"}});
    EXPECT_EQ(place(), std::tuple(10, 20, 210, 320));
    // A number left out is 0, and a preview of no size stays where it was.
    Say({{"set", "dvewindow", "50 60 300"}});
    EXPECT_EQ(place(), std::tuple(10, 20, 210, 320));
    Say({{"set", "dvewindow", "off"}});
    EXPECT_EVENTUALLY(IsWindowVisible(preview), FALSE);
    Say({{"set", "dvewindow", "on"}});
    EXPECT_EVENTUALLY(IsWindowVisible(preview), TRUE);

    Say({{"set", "module", "framegrab"}, {"set", "framegrab", "Field1"}});
    EXPECT_TRUE(IsChecked(program.Item(IDC_GRAB_FIELD_1)));
    Say({{"set", "framegrab", "grab"}, {"set", "framegrab", "storegrab"}, {"get", "total", "store", 1, "1"}});

    // The background reaches the page, not the workspace that was in front, and the page keeps its template's text.
    const std::string picture = program.File("map.bmp");
    ASSERT_TRUE(WriteWholeFile(picture, DibToBmpFile(EncodeDib(Picture{64, 48, BLUE}, 24))));
    Say({{"set", "background", picture}, {"get", "previewstatus", "", 1}, {"file", "saveas", m_path}});
    Read(m_path);
    EXPECT_TRUE(EqualsNoCase(getLayoutBackground(&FindEvent(1, 2)->m_pLayout), picture));
    EXPECT_NE(CGDLL_getLayoutText(&FindEvent(1, 2)->m_pLayout), "");

    // Last: the window manager may still minimise the frame after it has been brought back, and a minimised frame
    // lays out no bars.
    Say({{"set", "window", "minimized"}});
    EXPECT_EVENTUALLY(IsIconic(program.Frame()), TRUE);
    program.Set("window", "foreground");
    EXPECT_EVENTUALLY(IsIconic(program.Frame()), FALSE);
}

} // namespace
