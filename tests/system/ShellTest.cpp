// Starting and ending the program, its editions, and the switch between workspaces.

#include "platform/cgeditor/CGCommands.h"
#include "platform/effects/EffectsCommands.h"
#include "platform/framework/StandardIds.h"
#include "shared/Commands.h"
#include "shared/ResourceIds.h"
#include "tests/system/support/Program.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using Ids = std::set<int>;
constexpr int ANIMATED_TITLE_TYPE = 4;

std::string FileText(const std::string& path)
{
    const auto bytes = ReadWholeFile(path);
    return bytes ? std::string{AsText(*bytes)} : "(absent)";
}

void WriteText(const std::string& path, const std::string& text)
{
    ASSERT_TRUE(WriteWholeFile(path, AsBytes(text)));
}

class Shell : public testing::Test {
protected:
    HWND Bar(int id) const
    {
        return FindDescendant(program.Frame(), [id](HWND window) {
            const int dock = GetDlgCtrlID(GetParent(window));
            return GetDlgCtrlID(window) == id && dock >= IDW_DOCKBAR_TOP && dock <= IDW_DOCKBAR_BOTTOM;
        });
    }

    // The visible bars, apart from those that all workspaces share.
    Ids WorkspaceBars() const
    {
        Ids shown;
        for (const int id :
             {IDW_EDIT_DIALOG_BAR, IDW_CG_PALETTE, IDW_CG_TOOLBAR, IDW_SHOT_BOX, IDW_LOGO_BAR, IDW_LOGO_PALETTE,
              IDW_FRAME_GRAB_BAR, IDW_SEQUENCER_TOOLBAR, IDW_SEQUENCER_BAR, IDW_STORE_FOLIO_BAR, IDW_STORE_PALETTE,
              IDW_STORE_INFO_BAR, IDW_ANIMATION_TOOLBAR, IDW_ANIMATION_BAR, IDW_ANIMATION_PALETTE}) {
            if (IsWindowVisible(Bar(id)))
                shown.insert(id);
        }
        return shown;
    }

    Ids ToolButtons(const Ids& candidates) const
    {
        Ids present;
        for (const int id : candidates) {
            if (static_cast<int>(SendMessage(Bar(IDW_EDITOR_TOOLBAR), TB_COMMANDTOINDEX, id, 0)) >= 0)
                present.insert(id);
        }
        return present;
    }

    // The text of the tool tip on show, empty when none is.
    std::string ToolTipShown() const
    {
        for (const HWND window : TopWindowsOf(program.ProcessId())) {
            if (WindowClass(window) == "tooltips_class32" && IsWindowVisible(window))
                return WindowText(window);
        }
        return {};
    }

    // What the tool bar tells of the entry at this place of its row. It writes that into memory of its own process.
    template <class Answer>
    Answer AskBar(HWND toolBar, UINT message, int index) const
    {
        void* remote = VirtualAllocEx(program.Process(), nullptr, sizeof(Answer), MEM_COMMIT, PAGE_READWRITE);
        Answer answer{};
        const bool read = SendMessage(toolBar, message, index, reinterpret_cast<LPARAM>(remote)) &&
                          ReadProcessMemory(program.Process(), remote, &answer, sizeof answer, nullptr);
        VirtualFreeEx(program.Process(), remote, 0, MEM_RELEASE);
        EXPECT_TRUE(read) << "message " << message << " about entry " << index;
        return answer;
    }

    POINT CentreOfEntry(HWND toolBar, int index) const
    {
        const auto entry = AskBar<RECT>(toolBar, TB_GETITEMRECT, index);
        return ScreenPoint(toolBar, (entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2);
    }

    POINT ButtonCentre(HWND toolBar, int command) const
    {
        return CentreOfEntry(toolBar, static_cast<int>(SendMessage(toolBar, TB_COMMANDTOINDEX, command, 0)));
    }

    bool IsPressed(int id) const { return SendMessage(Bar(IDW_EDITOR_TOOLBAR), TB_ISBUTTONCHECKED, id, 0) != 0; }

    size_t ChildCount() const
    {
        const HWND client = GetDlgItem(program.Frame(), IDW_PANE);
        return std::ranges::count(DescendantsOf(client), client, GetParent);
    }

    void AnimateCurrentPage()
    {
        const HWND list = program.Item(CGID_TITLE_TYPE);
        SendMessage(list, CB_SETCURSEL, ANIMATED_TITLE_TYPE, 0);
        SendMessage(GetParent(list), WM_COMMAND, MAKEWPARAM(CGID_TITLE_TYPE, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(list));
    }

    // Starts the program once more and waits until that instance has ended.
    void RunSecondInstance(const std::string& arguments = {}, const std::string& folder = {}) const
    {
        const PROCESS_INFORMATION second =
            StartProcess('"' + program.File("tessaly.exe") + '"' + (arguments.empty() ? "" : ' ' + arguments), folder);
        const UniqueHandle process{second.hProcess};
        const UniqueHandle thread{second.hThread};
        Await("the second instance to end", [&] { return WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0; });
    }

    Program program;
};

TEST_F(Shell, EachWorkspaceHasItsOwnBarsAndMenuAndOpensOnce)
{
    const std::pair<int, Ids> workspaces[] = {
        {ID_WORKSPACE_SEQUENCER, {IDW_SEQUENCER_BAR, IDW_SEQUENCER_TOOLBAR, IDW_SHOT_BOX}},
        {ID_WORKSPACE_ANIMATION, {IDW_ANIMATION_BAR, IDW_ANIMATION_PALETTE}},
        {ID_WORKSPACE_STORE, {IDW_STORE_INFO_BAR, IDW_STORE_FOLIO_BAR, IDW_STORE_PALETTE, IDW_SHOT_BOX}},
        {ID_WORKSPACE_FRAME_GRAB, {IDW_FRAME_GRAB_BAR}},
        {ID_WORKSPACE_LOGO, {IDW_LOGO_BAR, IDW_LOGO_PALETTE}},
        {ID_WORKSPACE_CG, {IDW_EDIT_DIALOG_BAR, IDW_CG_PALETTE, IDW_CG_TOOLBAR}},
    };
    program.Start();
    AnimateCurrentPage();
    std::set<HMENU> menus;
    for (int round = 0; round < 2; ++round) {
        for (const auto& [command, bars] : workspaces) {
            SCOPED_TRACE(command);
            program.Command(command);
            EXPECT_EVENTUALLY(WorkspaceBars(), bars);
            EXPECT_EVENTUALLY(IsPressed(command), true);
            menus.insert(GetMenu(program.Frame()));
        }
        EXPECT_EQ(ChildCount(), std::size(workspaces));
        EXPECT_EQ(menus.size(), std::size(workspaces));
    }

    program.Command(IDW_CG_PALETTE);
    program.Command(ID_WORKSPACE_SEQUENCER);
    program.Command(ID_WORKSPACE_CG);
    EXPECT_EQ(WorkspaceBars(), (Ids{IDW_EDIT_DIALOG_BAR, IDW_CG_TOOLBAR})) << "a bar that was switched off stays off";
}

// Every bar of every workspace is hidden and shown again by its id.
TEST_F(Shell, EachBarsIdHidesAndShowsIt)
{
    program.Start();
    AnimateCurrentPage();
    Ids toggled;
    for (const int workspace : {ID_WORKSPACE_SEQUENCER, ID_WORKSPACE_ANIMATION, ID_WORKSPACE_STORE,
                                ID_WORKSPACE_FRAME_GRAB, ID_WORKSPACE_LOGO, ID_WORKSPACE_CG}) {
        program.Command(workspace);
        Ids bars = WorkspaceBars();
        bars.insert({IDW_TOOLBAR, IDW_EDITOR_TOOLBAR, IDW_JOB_STRIP, IDW_PROGRAM_CHANNEL_BAR, IDW_SCRAP_BOOK_BAR});
        for (const int id : bars) {
            const HWND bar = Bar(id);
            if (!IsWindowVisible(bar))
                continue;
            SCOPED_TRACE(id);
            program.Command(id);
            EXPECT_EVENTUALLY(IsWindowVisible(bar), FALSE);
            program.Command(id);
            EXPECT_EVENTUALLY(IsWindowVisible(Bar(id)), TRUE);
            toggled.insert(id);
        }
    }
    EXPECT_EQ(toggled,
              (Ids{IDW_EDIT_DIALOG_BAR, IDW_JOB_STRIP, IDW_CG_PALETTE, IDW_SHOT_BOX, IDW_LOGO_BAR, IDW_LOGO_PALETTE,
                   IDW_FRAME_GRAB_BAR, IDW_SEQUENCER_TOOLBAR, IDW_SEQUENCER_BAR, IDW_PROGRAM_CHANNEL_BAR,
                   IDW_SCRAP_BOOK_BAR, IDW_STORE_FOLIO_BAR, IDW_STORE_PALETTE, IDW_STORE_INFO_BAR, IDW_ANIMATION_BAR,
                   IDW_ANIMATION_PALETTE, IDW_CG_TOOLBAR, IDW_EDITOR_TOOLBAR}));
}

// A DVE event without a picture of its own is shown by this one.
TEST_F(Shell, TheProgramCarriesThePictureOfADveWithoutOne)
{
    const UniqueModule module{LoadLibraryExA(program.File("tessaly.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)};
    ASSERT_TRUE(module);
    const UniqueBitmap picture{static_cast<HBITMAP>(LoadImageA(module.get(), "ERRORDVE", IMAGE_BITMAP, 0, 0, 0))};
    ASSERT_TRUE(picture);
    BITMAP size{};
    GetObject(picture.get(), sizeof size, &size);
    EXPECT_EQ(std::pair(size.bmWidth, size.bmHeight), std::pair(80L, 60L));
}

TEST_F(Shell, TheStoresCountsLeaveTheStatusBarWithTheStore)
{
    program.Start();
    const HWND status = GetDlgItem(program.Frame(), IDW_STATUS_BAR);
    program.Command(ID_WORKSPACE_STORE);
    EXPECT_EVENTUALLY(WindowText(status), "All Images: 0 images, 0 selected");
    program.Command(ID_WORKSPACE_FRAME_GRAB);
    EXPECT_EQ(WindowText(status), "Ready");
    program.Command(ID_WORKSPACE_STORE);
    EXPECT_EVENTUALLY(WindowText(status), "All Images: 0 images, 0 selected");
}

TEST_F(Shell, EachEditionHasItsCaptionAndToolBar)
{
    struct Edition {
        const char* letter;
        const char* flags;
        const char* caption;
        Ids buttons;
    };
    const Ids all{ID_ONLINE_TOGGLE,       ID_LIVE_PREVIEW,         ID_WORKSPACE_SEQUENCER, ID_WORKSPACE_STORE,
                  ID_WORKSPACE_ANIMATION, ID_WORKSPACE_FRAME_GRAB, ID_WORKSPACE_LOGO};
    const Edition editions[] = {
        {"V", "0x20", "Tessal/ZRP 3.0 (Alpha)", all},
        {"C",
         "0",
         "Pictavo 3.2.6",
         {ID_ONLINE_TOGGLE, ID_LIVE_PREVIEW, ID_WORKSPACE_SEQUENCER, ID_WORKSPACE_STORE, ID_WORKSPACE_FRAME_GRAB}},
        {"S",
         "0",
         "Tessaly/CG Meridel 3.2.6",
         {ID_ONLINE_TOGGLE, ID_WORKSPACE_SEQUENCER, ID_WORKSPACE_ANIMATION, ID_WORKSPACE_FRAME_GRAB,
          ID_WORKSPACE_LOGO}},
        {"G", "0", "Tessaly/CG 3.2.6 + Toolbund", {ID_WORKSPACE_LOGO}},
    };
    for (const Edition& edition : editions) {
        SCOPED_TRACE(edition.letter);
        program.Setting("Preferences", "Edition", edition.letter);
        program.Setting("Preferences", "EditionFlags", edition.flags);
        program.Start();
        const std::string caption = edition.caption + std::string{" - [UNTITLED].TLJ"};
        EXPECT_EVENTUALLY(WindowText(program.Frame()).substr(0, caption.size()), caption);
        EXPECT_EQ(ToolButtons(all), edition.buttons);
        program.Command(ID_WORKSPACE_STORE);
        EXPECT_EQ(WorkspaceBars().contains(IDW_STORE_INFO_BAR), edition.buttons.contains(ID_WORKSPACE_STORE));
        program.Exit();
    }
}

TEST_F(Shell, TheToolBarsHoldTheirEntriesInTheirPlaces)
{
    struct Entry {
        int bar;
        int command;
        int place;
    };
    const Entry entries[] = {
        {IDW_TOOLBAR, ID_ABOUT, 4},
        {IDW_TOOLBAR, ID_JOB_TOOL_0, 6},
        {IDW_TOOLBAR, ID_JOB_TOOL_3, 8},
        {IDW_TOOLBAR, ID_FONT_MANAGER, 10},
        {IDW_CG_TOOLBAR, CGID_SAFE_AREA, 5},
        {IDW_CG_TOOLBAR, CGID_TEXT_LAYER, 7},
        {IDW_CG_TOOLBAR, CGID_REDO, 15},
        {IDW_SEQUENCER_TOOLBAR, ID_EXPAND_ALL, 8},
        {IDW_ANIMATION_TOOLBAR, ID_EXPAND_ALL, 8},
    };
    const std::pair<int, int> counts[] = {
        {IDW_TOOLBAR, 11}, {IDW_CG_TOOLBAR, 16}, {IDW_SEQUENCER_TOOLBAR, 10}, {IDW_ANIMATION_TOOLBAR, 10}};
    program.Start();
    // The main tool bar is never docked.
    const auto toolBar = [&](int id) {
        return FindDescendant(program.Frame(), [id](HWND window) { return GetDlgCtrlID(window) == id; });
    };
    for (const auto& [bar, count] : counts)
        EXPECT_EQ(SendMessage(toolBar(bar), TB_BUTTONCOUNT, 0, 0), count) << bar;
    for (const Entry& entry : entries)
        EXPECT_EQ(SendMessage(toolBar(entry.bar), TB_COMMANDTOINDEX, entry.command, 0), entry.place) << entry.command;

    // The title-type list is as wide as its gap, which a 96-dpi screen leaves unscaled.
    const RECT list = ScreenRect(program.Item(CGID_TITLE_TYPE));
    EXPECT_EQ(list.right - list.left, 70);
}

TEST_F(Shell, TheStoreEditionsCGButtonIsNamedThePreviewLikeItsMenu)
{
    program.Setting("Preferences", "Edition", "C");
    program.Setting("Preferences", "EditionFlags", "0");
    program.Start();
    // Tips show only over the active window.
    program.BringToFront();
    const HWND toolBar = Bar(IDW_EDITOR_TOOLBAR);
    const HWND statusBar = FindControl(program.Frame(), IDW_STATUS_BAR);
    std::map<std::string, std::pair<int, POINT>> prompts;
    // Off the bar first: a pointer that rests where it already is tells the program nothing.
    MoveMouse(CentreOf(statusBar));
    // A move that a busy program took before its bar was in place is made again, a pixel aside.
    const auto hover = [&](int index, POINT at) {
        int moves = 0;
        Await("the button under the mouse to light up", [&] {
            if (static_cast<int>(SendMessage(toolBar, TB_GETHOTITEM, 0, 0)) == index)
                return true;
            MoveMouse({at.x + moves++ % 2, at.y});
            return false;
        });
    };
    const auto entries = static_cast<int>(SendMessage(toolBar, TB_BUTTONCOUNT, 0, 0));
    for (int index = 0; index < entries; ++index) {
        if (AskBar<TBBUTTON>(toolBar, TB_GETBUTTON, index).fsStyle & BTNS_SEP)
            continue;
        const POINT at = CentreOfEntry(toolBar, index);
        // The button lights up in the same turn that puts up its prompt.
        hover(index, at);
        prompts.emplace(WindowText(statusBar), std::pair{index, at});
    }
    EXPECT_FALSE(prompts.contains("Type and lay out titles"));
    const auto preview = prompts.find("See the current page as it will go to air");
    ASSERT_NE(preview, prompts.end()) << "the fly-by prompt of the preview button";

    const auto [index, at] = preview->second;
    hover(index, at);
    EXPECT_EVENTUALLY(ToolTipShown(), "Preview Window (F6)");
}

TEST_F(Shell, TheCGToolBarsListsSayWhatTheyAreForUnderTheMouse)
{
    struct List {
        int id;
        const char* prompt;
        const char* tip;
    };
    const List lists[] = {
        {CGID_TEMPLATE_LIST, "Start the page from a template", "List of Templates"},
        {CGID_TITLE_TYPE, "Choose how the page moves", "Title Types"},
    };
    program.Start();
    const HWND statusBar = FindControl(program.Frame(), IDW_STATUS_BAR);
    const POINT button = ButtonCentre(Bar(IDW_CG_TOOLBAR), CGID_SAFE_AREA);
    for (const List& list : lists) {
        SCOPED_TRACE(list.tip);
        // The mouse comes from a button of the same bar, whose leave the bar hears only once the list has the mouse.
        // It stirs on the button until the prompt shows, as the end of the start may still put up the idle text.
        bool aside = false;
        Await("the button's prompt", [&] {
            MoveMouse({button.x + ((aside = !aside) ? 1 : 0), button.y});
            return WindowText(statusBar) == "Show the area that every screen displays";
        });
        MoveMouse(CentreOf(program.Item(list.id)));
        EXPECT_EVENTUALLY(WindowText(statusBar), list.prompt);
        EXPECT_EVENTUALLY(ToolTipShown(), list.tip);
        EXPECT_EQ(WindowText(statusBar), list.prompt) << "the prompt stays while the mouse rests on the list";
    }
}

// Every bar writes into the one status bar, and a bar hears late that the mouse has left it. The tip comes up after
// that, so the prompt that shows beside it is the one that stays.
TEST_F(Shell, TheToolButtonUnderTheMouseSaysWhatItDoesInTheStatusBar)
{
    struct Place {
        POINT at;
        const char* prompt;
        const char* tip;
    };
    program.Start();
    const HWND statusBar = GetDlgItem(program.Frame(), IDW_STATUS_BAR);
    const Place list{CentreOf(program.Item(CGID_TITLE_TYPE)), "Choose how the page moves", "Title Types"};
    const Place button{ButtonCentre(Bar(IDW_EDITOR_TOOLBAR), ID_LIVE_PREVIEW), "Auto Preview Image", "Live Preview"};
    // It stirs until the prompt shows, as the end of the start may still put up the idle text; then it lets the mouse
    // rest, since a move that Wine has not yet handed on would reach the list after the jump.
    bool aside = false;
    Await("the first prompt", [&] {
        MoveMouse({list.at.x + ((aside = !aside) ? 1 : 0), list.at.y});
        return WindowText(statusBar) == list.prompt;
    });
    ASSERT_EVENTUALLY(ToolTipShown(), list.tip);
    for (const Place& to : {button, list, button}) {
        SCOPED_TRACE(to.tip);
        MoveMouse(to.at);
        EXPECT_EVENTUALLY(ToolTipShown(), to.tip);
        EXPECT_EQ(WindowText(statusBar), to.prompt);
    }
}

TEST_F(Shell, ARunIsMarkedUntilItsExitWhichSparesASavedUntitledJob)
{
    WriteText(program.File("UNTITLED.TLJ"), "the operator's");
    program.Start();
    EXPECT_EQ(FileText(program.File("BOOT.DAT")), "1");
    EXPECT_TRUE(FileExists(program.File("UNTITLED.TLX")));
    program.Exit();
    EXPECT_FALSE(FileExists(program.File("BOOT.DAT")));
    EXPECT_FALSE(FileExists(program.File("UNTITLED.TLX")));
    EXPECT_EQ(FileText(program.File("UNTITLED.TLJ")), "the operator's");
}

TEST_F(Shell, OnlyACleanEndBringsTheLastJobBackAndAVanishedOneGivesANewJob)
{
    const std::string job = ToUpper(program.File("LAST.TLJ"));
    program.Start();
    program.MakePages({"One", "Two"});
    program.Control("file", "saveas", job);
    program.Exit();

    program.Start();
    EXPECT_EQ(program.Get("jobname"), job);
    EXPECT_EQ(program.Get("total"), "2");
    program.Kill();

    program.Start();
    EXPECT_NE(program.Get("jobname"), job);
    EXPECT_EQ(program.Get("total"), "1");
    program.Exit();

    ASSERT_TRUE(DeleteFileA(job.c_str()));
    program.Launch();
    program.Answer("File does not exist!", IDOK);
    program.Connect();
    EXPECT_NE(program.Get("jobname"), job);
    EXPECT_EQ(program.Get("total"), "1");
    EXPECT_EQ(program.Setting("Job List", "program1"), "&1 " + job);
}

TEST_F(Shell, AStartAfterACrashCountsOnAndClearsTheWorkingFiles)
{
    const auto leftovers = {"QVTCACHE.DAT",  "qvtundo.dat",   "qvtcirc.dat",  "UNTITLED.TLX",
                            "SCRAPBOOK.DAT", "SCRAPBOOK.PRV", "SCRAPBOOK.TMP"};
    for (const char* name : leftovers)
        WriteText(program.File(name), "left over");
    WriteText(program.File("BOOT.DAT"), "41");
    program.Start();
    EXPECT_EQ(FileText(program.File("BOOT.DAT")), "42");
    EXPECT_EQ(program.Get("total"), "1");
    program.Exit();
    for (const char* name : leftovers)
        EXPECT_NE(FileText(program.File(name)), "left over") << name;
}

TEST_F(Shell, ASecondInstanceEndsWithoutTouchingTheFirstsFiles)
{
    program.Start();
    program.Setting("Preferences", "OnLineOutputFormat", "TGA");
    const std::string settings = FileText(program.File("tessal.ini"));

    RunSecondInstance();

    EXPECT_EQ(FileText(program.File("tessal.ini")), settings);
    EXPECT_EQ(FileText(program.File("BOOT.DAT")), "1");
    EXPECT_TRUE(FileExists(program.File("UNTITLED.TLX")));
    EXPECT_EQ(program.Get("total"), "1");
}

TEST_F(Shell, ASecondInstanceHandsOnlyItsFileMadeAbsoluteToTheFirst)
{
    program.Start();
    program.MakePages({"One", "Two"});
    program.Control("file", "saveas", program.File("HANDED ON.TLJ"));
    program.Control("file", "new");
    ASSERT_EQ(program.Get("total"), "1");
    ASSERT_TRUE(MakeFolders(program.File("elsewhere")));

    RunSecondInstance(R"(-S "..\HANDED ON.TLJ")", program.File("elsewhere"));
    EXPECT_EVENTUALLY(program.Get("total"), "2");
    EXPECT_TRUE(IsWindowVisible(program.Frame()));
}

TEST_F(Shell, WithoutRemoteAccessItOffersNoAutomation)
{
    program.Setting("Preferences", "RemoteAccess", "FALSE");
    program.Launch();
    // Only the main loop brings the tool bar up to date, so then the start-up, automation included, is over.
    const auto startedUp = [&] {
        return std::ranges::any_of(TopWindowsOf(program.ProcessId()), [](HWND window) {
            const HWND bar = FindDescendant(window, [](HWND each) {
                return GetDlgCtrlID(each) == IDW_EDITOR_TOOLBAR && WindowClass(each) == TOOLBARCLASSNAMEA;
            });
            return bar && (SendMessage(bar, TB_GETSTATE, ID_WORKSPACE_ANIMATION, 0) & TBSTATE_ENABLED) == 0;
        });
    };
    Await("the end of the start-up", [&] { return !program.IsRunning() || startedUp(); });
    ASSERT_TRUE(program.IsRunning());
    EXPECT_FALSE(AutomationClient::IsRegistered());
}

TEST_F(Shell, TheCommandLineOpensAJobWhosePathHoldsBlanksAndASwitchLetter)
{
    const std::string job = program.File("NEWS-SHOW AT TEN.TLJ");
    program.Setting("Preferences", "UseJobStrip", "FALSE");
    program.Start();
    program.MakePages({"One", "Two"});
    program.Control("file", "saveas", job);
    program.Exit();

    program.Start("/O \"" + job + '"');
    EXPECT_TRUE(IsWindowVisible(program.Frame()));
    EXPECT_EVENTUALLY(program.Get("total"), "2");

    // What the desktop runs to open a job must keep the program's path and the job's path whole.
    char open[2 * MAX_PATH]{};
    DWORD size = sizeof open;
    ASSERT_EQ(RegGetValueA(HKEY_CLASSES_ROOT, "TessalFileType\\Shell\\Open\\Command", nullptr, RRF_RT_REG_SZ, nullptr,
                           open, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(open, '"' + program.File("tessaly.exe") + R"(" "%1")");
}

TEST_F(Shell, AChangeToAFieldAloneIsAskedAboutAndCancelLeavesTheProgramWorking)
{
    const std::string late = program.File("LATE.TLJ");
    program.Start('"' + late + '"');
    program.MakePages({"One", "Two"});
    program.Control("file", "saveas", program.File("FIRST.TLJ"));
    program.Set("wait", "7");
    program.Post(ID_APP_EXIT);
    program.Answer("Save Changes ?", IDCANCEL);

    // Only the frame's timer notices that the start file has come into being, and it must not drop unsaved work.
    program.Control("file", "save");
    program.Control("file", "new");
    program.Set("wait", "3");
    ASSERT_EQ(program.Get("total"), "1");
    ASSERT_TRUE(CopyFileA(program.File("FIRST.TLJ").c_str(), program.File("LATE.TMP").c_str(), TRUE));
    ASSERT_TRUE(MoveFileA(program.File("LATE.TMP").c_str(), late.c_str()));
    program.Answer("Save Changes in", IDNO);
    EXPECT_EVENTUALLY(program.Get("total"), "2");
}

// The commands that carry a record in lParam, and an lParam that is none of ours.
constexpr int RECORD_COMMANDS[] = {ID_ADD_PREFERENCE_PAGES, ID_QUERY_IMAGE_NAME, CGCMD_IMAGEREQUEST, CGCMD_PREVIEWIMAGE,
                                   CGCMD_SETBACKGROUND,     CGCMD_LAYOUTPARAMS,  CGCMD_BACKGROUND,   CGCMD_LOADIMAGE,
                                   CGCMD_RENDERFILE,        CGCMD_TAKE,          CGCMD_SETUP,        CGCMD_SHOWFILE,
                                   CGCMD_PLACEIMAGE,        CGCMD_CHAR,          FXCMD_PLACEPREVIEW};
constexpr LPARAM WILD_RECORD = 0x10;

TEST_F(Shell, ForeignPointersAndContextHelpLeaveTheCommandsWorking)
{
    program.Start();
    AnimateCurrentPage();
    for (const int workspace : {ID_WORKSPACE_ANIMATION, ID_WORKSPACE_STORE, ID_WORKSPACE_LOGO, ID_WORKSPACE_CG}) {
        program.Command(workspace);
        for (const int id : RECORD_COMMANDS)
            SendMessage(program.Frame(), WM_COMMAND, id, WILD_RECORD);
    }

    program.Command(ID_CONTEXT_HELP);
    program.Command(ID_LOG_EVENT);
    EXPECT_EQ(program.Get("total"), "1");
    program.Command(ID_LOG_EVENT);
    EXPECT_EQ(program.Get("total"), "2");
}

// Not only the frame passes commands on to the title editor: so do its view, its host, its palette and its window.
TEST_F(Shell, ForeignPointersSentToTheTitleEditorsWindowsLeaveItWorking)
{
    program.Start();
    program.Command(ID_WORKSPACE_CG);
    const HWND editor = program.Window(ProgramWindow::CgEditor);
    const HWND host = GetParent(editor);
    for (const HWND window : {editor, host, GetParent(host), GetParent(program.Item(CGID_BOLD))}) {
        for (const int id : RECORD_COMMANDS)
            SendMessage(window, WM_COMMAND, id, WILD_RECORD);
    }

    program.Command(ID_LOG_EVENT);
    EXPECT_EQ(program.Get("total"), "2");
}

TEST_F(Shell, ARenderNameMustBeUsableAndUnusedAndCountsAsAChange)
{
    const auto rename = [&](const std::string& name) {
        program.Post(ID_CHANGE_RENDER_NAME);
        SetText(GetDlgItem(program.AwaitDialog("Change Render Name"), IDC_RENDER_NAME_NEW), name);
        program.Answer("Change Render Name", IDOK);
    };
    program.Start();
    program.MakePages({"One", "Two"});
    rename("Opener");
    program.Set("jobposition", "1");
    program.Control("file", "saveas", program.File("NAMES.TLJ"));

    rename("OPENER");
    program.Answer("The name (OPENER) is already in use!", IDOK);
    for (const char* unusable : {"..\\up", "CON", "TwentyLettersExactly"}) {
        rename(unusable);
        program.Answer("cannot be used", IDOK);
    }
    rename("Closer");
    program.Disconnect();
    program.Post(ID_APP_EXIT);
    program.Answer("Save Changes ?", IDYES);
    program.AwaitEnd();
}

} // namespace
