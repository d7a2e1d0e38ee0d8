// The sequencer under real keys and clicks. What they did is read from the job that the program saves.

#include "job/ControlIds.h"
#include "job/RowStyle.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/cgeditor/LayoutQueries.h"
#include "platform/cgeditor/TitleType.h"
#include "platform/toolkit/TabHost.h"
#include "playout/run/RunIds.h"
#include "playout/sequencer/SequencerIds.h"
#include "registry/RegistryFile.h"
#include "registry/RegistryIds.h"
#include "shared/Commands.h"
#include "tests/support/SmallJob.h"
#include "tests/system/support/Program.h"

#include <gtest/gtest.h>
#include <windowsx.h>

namespace {

class Sequencer : public testing::Test, public SmallJob {
protected:
    // "[Name]" starts a group, "%Text" is a comment, and any other word is a page.
    static void Build(const std::string& rows, int trigger = TRIGGER_TIMED)
    {
        for (const std::string& row : Split(rows, " ")) {
            if (row.front() == '[')
                AddGroup(trigger, row.substr(1, row.size() - 2).c_str());
            else if (row.front() == '%')
                AddEvent(EVENT_COMMENT).TextField()->m_szText = row.substr(1);
            else
                AddPage(row);
        }
    }

    void Open(const std::string& rows = {})
    {
        Build(rows);
        Write(m_path);
        program.Setting("Preferences", "BackgroundColours", Format("0x%lX,0xC0C0C0,0xFFFF,0xC0C0C0", g_crSelectedBack));
        program.Start();
        program.Control("file", "open", m_path);
        program.Command(ID_WORKSPACE_SEQUENCER);
        Await("the editor's focus", [&] { return GetParent(FocusBeside(program.Frame())) == Page(); });
    }

    // One group of pages named by their numbers, open in the sequencer.
    void OpenNumberedPages(int pages)
    {
        Build("[One]");
        for (int page = 1; page <= pages; ++page)
            AddPage(std::to_string(page));
        Open();
    }

    // Scrolls the event list as its scroll bar would.
    void Scroll(int code, int position = 0) const
    {
        const HWND scrollBar = program.Item(IDC_LIST_SCROLL);
        SendMessage(GetParent(scrollBar), WM_VSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(scrollBar));
    }

    HWND Page() const { return GetParent(program.Item(IDC_EVENT_TRIGGER)); }
    HWND Control(int id) const { return GetDlgItem(Page(), id); }
    std::string Shown(int id) const { return WindowText(Control(id)); }

    // A point on the number of the row that is this far down the list, from 1.
    POINT Row(int row) const
    {
        const RECT heading = ScreenRect(program.Item(IDC_HEADING_NUMBER));
        return {heading.left + 10, heading.bottom + row * g_nRowHeight - g_nRowHeight / 2};
    }

    // Which of the first rows are painted as selected.
    std::vector<int> LitRows(int count) const
    {
        const HWND list = GetParent(program.Item(IDC_LIST_SCROLL));
        const Picture picture = ScreenPicture(list);
        const int top = ScreenPoint(list, 0, 0).y;
        std::vector<int> rows;
        for (int row = 1; row <= count; ++row) {
            if (picture.At(1, Row(row).y - top) == PixelFromColorRef(g_crSelectedBack))
                rows.push_back(row);
        }
        return rows;
    }

    void AwaitSelection(const std::vector<int>& rows) const
    {
        ASSERT_EVENTUALLY(LitRows(std::max(rows.back(), 10)), rows);
    }

    void Select(int row, Keys held = {}, const std::vector<int>& outcome = {}) const
    {
        Click(Row(row), held);
        AwaitSelection(outcome.empty() ? std::vector{row} : outcome);
    }

    // Types over the text of an edit.
    void TypeOver(int id, const std::string& text) const
    {
        Click(Control(id));
        Await("the edit's focus", [&] { return FocusBeside(Page()) == Control(id); });
        Await("the mouse's release", [&] {
            GUITHREADINFO info{sizeof info};
            return GetGUIThreadInfo(GetWindowThreadProcessId(Page(), nullptr), &info) && !info.hwndCapture;
        });
        SendMessage(Control(id), EM_SETSEL, 0, -1);
        TypeText(text);
        ASSERT_EVENTUALLY(Shown(id), text);
    }

    void Choose(int id, int entry) const
    {
        ComboBox_SetCurSel(Control(id), entry);
        PostMessage(Page(), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(Control(id)));
    }

    // Saves the job, takes it into this process, and gives its rows in the form that Build takes.
    std::string Saved()
    {
        program.Control("file", "save");
        Read(m_path);
        std::string rows;
        for (const CRollEvent* event : AllEvents()) {
            const std::string label = event->Label().empty() ? "-" : event->Label();
            rows += event->IsHeader()                 ? " [" + label + ']'
                    : event->m_nKind == EVENT_COMMENT ? " %" + label
                                                      : ' ' + label;
        }
        return rows.substr(1);
    }

    // One field of every item of the saved job.
    std::vector<int> SavedValues(FieldKind kind)
    {
        Saved();
        std::vector<int> values;
        for (const CRollEvent* event : AllEvents()) {
            if (!event->IsHeader())
                values.push_back(event->Value(kind));
        }
        return values;
    }

    Program program;
    std::string m_path = program.File("SHOW.TLJ");
};

TEST_F(Sequencer, TheKeysStepPastCommentsAndGroupsAndLogNewPages)
{
    Open("[One] A %note B [Two] C");
    Select(2);
    for (const int row : {3, 4, 6, 6}) {
        PressKey(VK_DOWN);
        AwaitSelection({row});
    }
    EXPECT_EQ(Shown(IDC_EVENT_NAME), "C");
    PressKey(VK_HOME);
    AwaitSelection({2});
    PressKey(VK_DOWN);
    ASSERT_EVENTUALLY(Shown(IDC_EVENT_NAME), "note");

    // Log Event follows the job strip, whose item a comment never is: the page comes after the one above it.
    PressKey('L', {VK_CONTROL});
    AwaitSelection({3});
    TypeOver(IDC_EVENT_NAME, "Logged");
    // Log Down and Log Up start from the selected row.
    Select(4);
    program.Command(ID_LOG_DOWN);
    AwaitSelection({5});
    TypeOver(IDC_EVENT_NAME, "After");
    PressKey('L', {VK_CONTROL, VK_SHIFT});
    ASSERT_EVENTUALLY(Shown(IDC_EVENT_NAME), "");
    TypeOver(IDC_EVENT_NAME, "Before");
    Select(8);
    program.Command(ID_LOG_UP);
    EXPECT_EQ(Saved(), "[One] A Logged %note Before After B [Group] - [Two] C");
}

TEST_F(Sequencer, TimesFollowFromLengthsAndWaits)
{
    Open("[One] A B C");
    Select(2);
    TypeOver(IDC_EVENT_IN, "10:00:00:00");
    TypeOver(IDC_EVENT_FRAMES, "30");
    TypeOver(IDC_EVENT_WAIT, "45");
    PressKey(VK_RETURN);
    EXPECT_EVENTUALLY(Shown(IDC_EVENT_OUT), "10:00:03:00");

    Select(3);
    EXPECT_EQ(Shown(IDC_EVENT_IN), "10:00:03:00");
    TypeOver(IDC_EVENT_FRAMES, "60");
    TypeOver(IDC_EVENT_WAIT, "-10");
    PressKey(VK_DOWN);
    EXPECT_EVENTUALLY(Shown(IDC_EVENT_IN), "10:00:05:00");
    TypeOver(IDC_EVENT_DURATION, "00:00:04:00");

    Select(1);
    EXPECT_EVENTUALLY(Shown(IDC_EVENT_DURATION), "00:00:09:00");
    EXPECT_EQ(SavedValues(FIELD_WAIT), (std::vector{45, -10, 100}));
    Choose(IDC_EVENT_TRIGGER, TRIGGER_MANUAL);
    EXPECT_EVENTUALLY(SavedValues(FIELD_IN), std::vector(3, 0));
}

TEST_F(Sequencer, TimesAreSetFromTheClockButNotBeforeThePreviousItemsEnd)
{
    Open("[One] A B C");
    Select(2);
    TypeOver(IDC_CLOCK_EDIT, "1:00:00:00");
    PressKey('Q', {VK_CONTROL});
    ASSERT_EVENTUALLY(Shown(IDC_EVENT_IN), "01:00:00:00");
    TypeOver(IDC_CLOCK_EDIT, "1:00:02:00");
    PressKey('W', {VK_CONTROL});
    AwaitSelection({3});
    EXPECT_EVENTUALLY(Shown(IDC_EVENT_IN), "01:00:02:00");
    // Set Out Time went on to the next item; Set In Time after it stays.
    TypeOver(IDC_CLOCK_EDIT, "1:00:03:00");
    PressKey('Q', {VK_CONTROL});
    ASSERT_EVENTUALLY(Shown(IDC_EVENT_IN), "01:00:03:00");
    EXPECT_EQ(program.Get("total"), "3");
    EXPECT_EQ(Shown(IDC_EVENT_NAME), "B");

    TypeOver(IDC_CLOCK_EDIT, "1:00:01:00");
    Click(Control(IDC_SET_IN_TIME));
    program.Answer("You cannot set the start time", IDOK);
    EXPECT_EQ(SavedValues(FIELD_WAIT), (std::vector{75, 0, 0}));

    // The frame's timer drops an idle clock every second; the live clock then goes on from the time in the box.
    EXPECT_EVENTUALLY(program.Get("timecode"), "00:00:00:00");
    Click(Control(IDC_LIVE_CLOCK));
    EXPECT_TRUE(WaitUntil([&] { return Shown(IDC_CLOCK_EDIT) >= "1:00:03:10"; }));
    EXPECT_TRUE(program.Get("timecode").starts_with("01:0"));
}

TEST_F(Sequencer, ARangeAndSingleRowsAreCopiedCutAndPastedInOrder)
{
    Open("[One] A B C D [Two] E F");
    Select(2);
    Select(4, {VK_SHIFT}, {2, 3, 4});
    Select(3, {VK_CONTROL}, {2, 4});
    Select(8, {VK_CONTROL}, {2, 4, 8});
    program.Command(ID_COPY_EVENT);
    Select(7);
    program.Command(ID_PASTE_EVENT);
    EXPECT_EQ(Saved(), "[One] A B C D [Two] E A C F F");

    // A whole group together with rows of another: all that goes is on the clipboard.
    Select(3);
    PressKey(VK_DOWN, {VK_SHIFT});
    AwaitSelection({3, 4});
    Select(6, {VK_CONTROL}, {3, 4, 6});
    program.Command(ID_CUT_EVENT);
    EXPECT_EQ(Saved(), "[One] A D");
    Select(2);
    program.Command(ID_PASTE_EVENT);
    EXPECT_EQ(Saved(), "[One] A B C E A C F F D");

    Select(1);
    for (const UINT command : {ID_CUT_EVENT, ID_DELETE_CURRENT_GROUP}) {
        program.Post(command);
        program.Answer("Cannot delete last item!", IDOK);
    }
    EXPECT_EQ(program.Get("total"), "9");
}

TEST_F(Sequencer, AValueReachesTheWholeSelectionAndNothingElseChanges)
{
    Build("[One] A B C D");
    FindEvent(1, 3)->SetValue(FIELD_TRANSITION, TRANSITION_WIPE);
    Open();
    Select(3);
    Select(4, {VK_SHIFT}, {3, 4});
    TypeOver(IDC_EVENT_WAIT, "12");
    PressKey(VK_RETURN);
    EXPECT_EVENTUALLY(SavedValues(FIELD_WAIT), (std::vector{0, 12, 12, 0}));
    program.Command(ID_TAKE_TO_VIDEO);
    PressKey(VK_END);
    AwaitSelection({5});
    EXPECT_EQ(Saved(), "[One] A B C D");
    EXPECT_EQ(SavedValues(FIELD_TRANSITION), (std::vector<int>{0, TRANSITION_WIPE, 0, 0}));
}

TEST_F(Sequencer, GroupsAreSplitJoinedAndFoldedWithoutLosingAnEvent)
{
    Open("[One] A B %note C D [Two] E");
    Select(4);
    program.Command(ID_INSERT_GROUP_HEADER);
    EXPECT_EQ(Saved(), "[One] A B %note C D [Two] E");
    Select(3);
    Select(6, {VK_CONTROL}, {3, 6});
    program.Command(ID_INSERT_GROUP_HEADER);
    EXPECT_EQ(Saved(), "[One] A [Group] B %note C [Group] D [Two] E");

    program.Command(ID_CONTRACT_ALL);
    AwaitSelection({3});
    Select(2, {VK_CONTROL}, {2, 3});
    Select(1, {VK_CONTROL}, {1, 2, 3});
    program.Command(ID_DELETE_GROUP_HEADER);
    program.Command(ID_EXPAND_ALL);
    EXPECT_EQ(Saved(), "[One] A B %note C D [Two] E");

    Select(8);
    program.Command(ID_DELETE_CURRENT_GROUP);
    EXPECT_EQ(Saved(), "[One] A B %note C D");
}

TEST_F(Sequencer, ConversionsAskOrRefuse)
{
    Build("[One] A B");
    AddPage("Roll", TITLE_ROLL).SetValue(FIELD_TRANSITION, TRANSITION_CG_EFFECT);
    AddGroup(TRIGGER_TIMED, "Two");
    AddEvent(EVENT_DVE);
    Open();
    Select(2);
    Choose(IDC_EVENT_TRANSITION, TRANSITION_COMMENT);
    program.Answer("Cannot convert first item in a group to a comment!", IDOK);
    Choose(IDC_EVENT_TRANSITION, TRANSITION_HW_EFFECT);
    program.Answer("Invalid Conversion", IDOK);
    EXPECT_EVENTUALLY(Shown(IDC_EVENT_TRANSITION), "Cut");

    Select(3);
    for (const int answer : {IDNO, IDYES}) {
        Choose(IDC_EVENT_TRANSITION, TRANSITION_COMMENT);
        program.Answer("WARNING: Convert event to Comment ?", answer);
        EXPECT_EQ(Saved(), answer == IDNO ? "[One] A B Roll [Two] Stock DVE" : "[One] A %- Roll [Two] Stock DVE");
    }

    Select(4);
    Choose(IDC_EVENT_TRANSITION, TRANSITION_PUSH);
    program.Answer("WARNING: Convert event to Push ?", IDYES);
    Saved();
    EXPECT_EQ(CGDLL_getLayoutType(&FindEvent(1, 4)->m_pLayout), TITLE_STILL);
    EXPECT_EQ(CGDLL_getLayoutText(&FindEvent(1, 4)->m_pLayout), "Roll\r\n");
    EXPECT_EQ(FindEvent(1, 4)->Value(FIELD_PATTERN), 1);

    for (const int answer : {IDNO, IDYES}) {
        Select(2);
        Select(6, {VK_CONTROL}, {2, 6});
        Choose(IDC_EVENT_TRANSITION, TRANSITION_WIPE);
        program.Answer("Convert all items ?", answer);
        const int second = answer == IDYES ? TRANSITION_WIPE : TRANSITION_HW_EFFECT;
        EXPECT_EQ(SavedValues(FIELD_TRANSITION), (std::vector<int>{TRANSITION_WIPE, 0, TRANSITION_PUSH, second}));
        EXPECT_EQ(FindEvent(2, 2)->m_nKind, answer == IDYES ? EVENT_LAYOUT : EVENT_DVE);
    }
}

// A page that newly gets the CG effect is laid out as a still page again, whatever type the editor had given it.
TEST_F(Sequencer, APageConvertedToTheCgEffectStartsAsAStill)
{
    Build("[One] A");
    AddPage("Roll", TITLE_ROLL);
    Open();
    Select(3);
    Choose(IDC_EVENT_TRANSITION, TRANSITION_CG_EFFECT);
    EXPECT_EVENTUALLY(SavedValues(FIELD_TRANSITION).back(), TRANSITION_CG_EFFECT);
    EXPECT_EQ(CGDLL_getLayoutType(&FindEvent(1, 3)->m_pLayout), TITLE_STILL);
}

// The type that the CG editor gives a page decides its transition, and the sequencer's editor shows what the page
// then has, also while the operator is still in the CG workspace.
TEST_F(Sequencer, TheTransitionBoxFollowsThePageTypeChosenInTheCgWorkspace)
{
    Build("[One]");
    AddPage("Pushed").SetValue(FIELD_TRANSITION, TRANSITION_PUSH);
    AddPage("Still").SetValue(FIELD_TRANSITION, TRANSITION_CG_EFFECT);
    Open();
    const auto chooseType = [&](int type) {
        const HWND list = program.Item(CGID_TITLE_TYPE);
        ComboBox_SetCurSel(list, type);
        SendMessage(GetParent(list), WM_COMMAND, MAKEWPARAM(CGID_TITLE_TYPE, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(list));
    };
    // The editor's page is out of sight in the CG workspace, where it can no longer be found by its controls.
    const HWND transition = Control(IDC_EVENT_TRANSITION);
    Select(2);
    ASSERT_EVENTUALLY(WindowText(transition), "Push");
    program.Command(ID_WORKSPACE_CG);
    chooseType(TITLE_ROLL);
    EXPECT_EVENTUALLY(WindowText(transition), "CG Effect");
    chooseType(TITLE_STILL);
    EXPECT_EVENTUALLY(WindowText(transition), "Cut");

    // Typing into a still page that had the CG effect puts it back to a cut.
    program.Command(ID_WORKSPACE_SEQUENCER);
    Select(3);
    ASSERT_EVENTUALLY(WindowText(transition), "CG Effect");
    program.Command(ID_WORKSPACE_CG);
    Await("the CG editor's focus",
          [&] { return FocusBeside(program.Frame()) == program.Window(ProgramWindow::CgEditor); });
    TypeText("s");
    EXPECT_EVENTUALLY(WindowText(transition), "Cut");
    EXPECT_EQ(SavedValues(FIELD_TRANSITION), std::vector<int>(2, TRANSITION_CUT));
}

TEST_F(Sequencer, TheEffectButtonsChoosePatternsAndRegistryEffects)
{
    {
        const UniqueDb registry{DbOpen(program.File("tessal.reg"))};
        for (const auto& [position, name] : {std::pair{WORD{3}, DbName{"2Tumble"}}, {5, {"2Fly away"}}})
            ASSERT_TRUE(DbWrite(registry.get(), RegistryKey(REGCAT_DVE, position), Bytes(64, position), &name));
    }
    Build("[One] A");
    AddEvent(EVENT_DVE);
    Open();
    Select(2);
    Choose(IDC_EVENT_TRANSITION, TRANSITION_WIPE);
    Await("the wipes", [&] { return IsWindowEnabled(Control(IDC_EVENT_PATTERN_LAST)); });
    Click(Control(IDC_EVENT_PATTERN_LAST));
    Click(Control(IDC_EVENT_PATTERN_FIRST + 4));
    Select(3);
    Click(Control(IDC_EVENT_PATTERN_FIRST + 2));
    ASSERT_EVENTUALLY(Shown(IDC_EVENT_NAME), "Tumble");
    EXPECT_EQ(SavedValues(FIELD_PATTERN), (std::vector{36, 66}));

    const auto chosen = static_cast<std::uint32_t>(std::time(nullptr));
    Click(Control(IDC_EVENT_PATTERN_LAST));
    ListBox_SetCurSel(GetDlgItem(program.AwaitDialog("Registry Manager"), IDC_REG_LIST), 1);
    program.Answer("Registry Manager", IDC_REG_LOAD);
    EXPECT_EVENTUALLY(IsChecked(Control(IDC_EVENT_PATTERN_FIRST + 4)), true);
    EXPECT_EQ(Saved(), "[One] A Fly away");
    // The pick counts the item's position from the base, one above the pattern of the item's button.
    EXPECT_EQ(SavedValues(FIELD_PATTERN), (std::vector{36, 69}));

    // The event keeps the item's data, stamped with the time at which it took the effect.
    constexpr std::size_t STAMP_AT = 28;
    Bytes effect = FindEvent(1, 3)->m_pLayout;
    ASSERT_EQ(effect.size(), 64U);
    ByteReader stamp{ByteView{effect}.subspan(STAMP_AT)};
    const std::uint32_t stamped = stamp.UInt32();
    EXPECT_GE(stamped, chosen);
    EXPECT_LE(stamped, std::time(nullptr));
    std::fill_n(effect.begin() + STAMP_AT, sizeof(std::uint32_t), 5);
    EXPECT_EQ(effect, Bytes(64, 5));
}

// Board 5200 has no wipe pattern but the first, and one button for it: a wipe shown in the editor takes that pattern,
// whatever page its own would be on.
TEST_F(Sequencer, OnBoard5200AWipeShownInTheEditorTakesTheOnlyPattern)
{
    const std::vector patterns{5, 31, 32};
    Build("[One]");
    for (const int pattern : patterns) {
        CRollEvent& page = AddPage(std::to_string(pattern));
        page.SetValue(FIELD_TRANSITION, TRANSITION_WIPE);
        page.SetValue(FIELD_PATTERN, pattern);
    }
    program.Setting("Board", "Type", "5200");
    Open();
    for (int row = 2; row <= std::ssize(patterns) + 1; ++row) {
        Select(row);
        EXPECT_EVENTUALLY(IsChecked(Control(IDC_EVENT_PATTERN_FIRST)), true) << row;
        EXPECT_FALSE(IsWindowEnabled(Control(IDC_EVENT_PATTERN_FIRST + 1)));
    }
    EXPECT_EQ(SavedValues(FIELD_PATTERN), std::vector(patterns.size(), 0));
}

TEST_F(Sequencer, AnEditInAScrolledListChangesOnlyItsEventAndAsksToBeSaved)
{
    constexpr int PAGES = 120;
    OpenNumberedPages(PAGES);
    Scroll(SB_THUMBPOSITION, 41);
    Select(3);
    EXPECT_EQ(Shown(IDC_EVENT_NAME), "42");
    Scroll(SB_THUMBPOSITION, 60);
    TypeOver(IDC_EVENT_WAIT, "7");
    PressKey(VK_UP);
    ASSERT_EVENTUALLY(Shown(IDC_EVENT_NAME), "41");
    AwaitSelection({1});

    program.Post(ID_JOB_NEW);
    program.Answer("Save ", IDYES);
    ASSERT_EVENTUALLY(program.Get("total"), "1");
    Read(m_path);
    for (const CRollEvent* event : FindGroup(1)->Items()) {
        EXPECT_EQ(event->Label(), std::to_string(event->m_nIndex - 1));
        EXPECT_EQ(event->Value(FIELD_WAIT), event->Label() == "42" ? 7 : 0) << event->Label();
    }
}

// The current line is a place in the list's view: a scroll carries the rows past it, and at the ends of the list it
// moves itself. The run page, brought to the front, selects the event of that line.
TEST_F(Sequencer, AtTheEndsOfTheListAScrollMovesTheCurrentLine)
{
    constexpr int PAGES = 60;
    OpenNumberedPages(PAGES);
    const HWND runList = FindControl(program.Frame(), IDC_RUN_LIST);
    const auto currentOnRunPage = [&] {
        SendMessage(GetParent(runList), TKM_TABSHOW, 0, 0);
        const auto line = SendMessage(runList, LB_GETCURSEL, 0, 0);
        const std::vector<std::string> lines = ListBoxLines(runList);
        if (line < 0 || line >= std::ssize(lines))
            return std::string{};
        // The label: what follows the number, up to the in time.
        const std::string& text = lines[line];
        const std::size_t label = text.find_first_not_of(' ', 5);
        return label == std::string::npos ? std::string{} : text.substr(label, text.rfind('\t') - label);
    };
    Select(3);
    ASSERT_EQ(currentOnRunPage(), "2");
    const struct {
        int code;
        std::string current;
    } scrolls[]{
        // At the top the line goes up instead.
        {SB_LINEUP, "1"},
        // The last visible row, at the end of the list.
        {SB_BOTTOM, std::to_string(PAGES).c_str()},
        // The header's line, which stands for its first page.
        {SB_TOP, "1"},
    };
    for (const auto& [code, current] : scrolls) {
        SCOPED_TRACE(code);
        Scroll(code);
        EXPECT_EQ(currentOnRunPage(), current);
    }
}

// Once every row fits again, the list goes back to its top with line 1 current, and the job strip to its first tile.
TEST_F(Sequencer, AListThatFitsAgainStartsFromItsTop)
{
    constexpr int PAGES = 30;
    OpenNumberedPages(PAGES);
    ShowWindow(program.Frame(), SW_RESTORE);
    const HWND list = GetParent(program.Item(IDC_LIST_SCROLL));
    // Roughly: the footer takes a row of its own.
    const auto rowsInView = [&] { return (ScreenRect(list).bottom - Row(1).y) / g_nRowHeight - 1; };
    ASSERT_LT(rowsInView(), PAGES) << "the list must scroll at first";
    Scroll(SB_BOTTOM);
    Select(rowsInView() - 1);
    ASSERT_NE(program.Get("jobposition"), "1");

    ShowWindow(program.Frame(), SW_MAXIMIZE);
    ASSERT_EVENTUALLY(rowsInView() > PAGES, true) << "the list must fit once the frame is as large as the screen";
    EXPECT_EVENTUALLY(program.Get("jobposition"), "1");
    AwaitSelection({1});
}

// The footer's labels name the current event, each at its own height in the middle of the footer: the number under
// the number column, the name across the label and effect columns, the transition after it.
TEST_F(Sequencer, TheFooterLabelsStandInTheMiddleOfTheFooter)
{
    Open("[One] A B");
    Select(2);
    const RECT footer = ScreenRect(program.Item(IDC_LIST_FOOTER));
    const RECT effectHeading = ScreenRect(program.Item(IDC_HEADING_EFFECT));
    LONG left = footer.left;
    for (const int id : {IDC_FOOTER_NUMBER, IDC_FOOTER_NAME, IDC_FOOTER_EFFECT}) {
        SCOPED_TRACE(id);
        const RECT label = ScreenRect(FindControl(program.Frame(), id));
        EXPECT_LT(label.bottom - label.top, footer.bottom - footer.top);
        EXPECT_LE(std::abs((label.top - footer.top) - (footer.bottom - label.bottom)), 1);
        EXPECT_GT(label.left, left);
        left = label.right;
    }
    EXPECT_GT(ScreenRect(FindControl(program.Frame(), IDC_FOOTER_NAME)).right,
              (effectHeading.left + effectHeading.right) / 2);
    EXPECT_EQ(WindowText(FindControl(program.Frame(), IDC_FOOTER_NAME)), "A");
}

TEST_F(Sequencer, OnlyOkStoresTheTimeCodeOffset)
{
    Open("[One] A");
    for (const auto& [text, button] : {std::pair{"00:00:01:30", IDOK}, {"09:00:00:00", IDCANCEL}}) {
        program.Post(ID_TIMECODE_OFFSET);
        SetText(GetDlgItem(program.AwaitDialog("TimeCode Offset"), IDC_OFFSET_EDIT), text);
        program.Answer("TimeCode Offset", button);
    }
    Saved();
    EXPECT_EQ(FormatTimeCode(g_nTimeCodeOffset), "00:00:02:05");
}

// The list paints when the program is next idle, which may be after the operator has gone on to the CG workspace.
TEST_F(Sequencer, AListPaintedAfterTheOperatorHasLeftTakesNoKeysIntoItsBoxes)
{
    Build("[One] A B C");
    Write(m_path);
    program.Start();
    program.Control("file", "open", m_path);
    program.Set("module", "sequencer");
    program.Set("module", "cg");
    for (const char* position : {"2", "3", "1"}) {
        program.Set("jobposition", position);
        ASSERT_EQ(WaitForInputIdle(program.Process(), std::chrono::milliseconds{PATIENCE}.count()), 0U);
        EXPECT_NE(GetDlgCtrlID(FocusBeside(program.Frame())), IDC_EVENT_NAME) << "after the move to " << position;
    }
}

} // namespace
