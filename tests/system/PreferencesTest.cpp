// The preferences sheet, the print sheets and the About box.

#include "app/preferences/PageControlIds.h"
#include "platform/framework/StandardIds.h"
#include "platform/store/StoreIds.h"
#include "shared/Commands.h"
#include "tests/system/support/Program.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Drives the program's settings dialogs as an operator would, then compares the controls, the INI
// file and the screen. One table of bound controls serves three purposes: what a page shows at
// first, what each control is changed to and what that must store. The fixture's helpers walk this
// table, and the tests for OK and Cancel differ in how they close the sheet and what they expect
// afterwards. A dialog is opened by a posted command and then awaited, since the program is busy
// with it until it is answered.
constexpr char SHEET_TITLE[] = "Tessaly Preferences";
// Must stay letter for letter what the program shows, spelling included, because the question is
// recognized by this text.
constexpr char OEM_QUESTION[] =
    "WARNING! You have changed the OEM setting! This will dramatically alter your system operation. Make sure you "
    "have the propoer OEM software installed before chaning this value! Continue with the Change ?";
constexpr char RELAUNCH_QUESTION[] =
    "Parameters have changed that require Tessaly to be re-launched. Exit Tessaly now ?";

// A control of a preference page, what it shows with the program folder's own settings, what it is changed to,
// and what that stores.
struct BoundControl {
    // The caption of the button that ShowPage clicks to reach the page.
    const char* page;
    int control;
    const char* before; // a box's "checked" or "clear", or a text
    const char* after;
    const char* section;
    const char* key;
    // The INI text after the whole table has been applied, not after this row alone. Both OemFlags
    // rows therefore expect 0x20: one clears bit 2 and the other sets bit 5, and 1 << 5 is 0x20.
    const char* stored;
};

// Serves both as the offset of the button from the first OEM button and as the number stored in
// OemType.
constexpr int TOLVANE_STUDIO = 3;
// These two words also mark a row as a box, so a text control must not have either as its first
// value.
constexpr char CHECKED[] = "checked";
constexpr char CLEAR[] = "clear";
constexpr char NO_TEXT[] = "";

// Each rating is followed by a blank, which the INI reader leaves out at the end.
constexpr char RATING_OF_C[] = "0 0 42 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";

// The rows are applied in order and none is undone, so a new row must not reverse an earlier one,
// for example by choosing another button of the same radio group.
constexpr BoundControl BOUND_CONTROLS[] = {
    {"General", IDC_GENERAL_KEYING, "INTERNAL", "EXTERNAL", "Configuration", "KeyingType", "EXTERNAL"},
    {"General", IDC_GENERAL_WIDTH, "720", "640", "Configuration", "HorzResolution", "640"},
    {"General", IDC_GENERAL_HEIGHT, "576", "480", "Configuration", "VertResolution", "480"},
    {"General", IDC_GENERAL_MULTI_CHANNEL, CLEAR, CHECKED, "Configuration", "MultiChannel", "1"},
    {"General", IDC_GENERAL_NO_BOARD, CLEAR, CHECKED, "Configuration", "BoardAccessDisable", "0x1"},
    {"General", IDC_GENERAL_SCAN_MODE, "PAL", "NTSC", "Configuration", "ScanMode", "NTSC"},
    {"General", IDC_GENERAL_SILENT_INIT, CLEAR, CHECKED, "Configuration", "SilentVideoInit", "1"},
    {"General", IDC_GENERAL_REOPEN_JOB, CHECKED, CLEAR, "Preferences", "UseJobStrip", "FALSE"},
    {"General", IDC_GENERAL_DITHER, "None", "4:2:2", "Preferences", "VideoDither", "3"},
    {"General", IDC_GENERAL_GAMMA_GREEN, "1.0", "2.2", "Preferences", "WindowsGamma", "1.0,2.2,1.0"},
    // Bits 2 and 5 of one flag word
    {"General", IDC_GENERAL_KEEP_BOARD, CHECKED, CLEAR, "Preferences", "OemFlags", "0x20"},
    {"General", IDC_GENERAL_TILE_FILE_NAMES, CLEAR, CHECKED, "Preferences", "OemFlags", "0x20"},
    {"General", IDC_GENERAL_BLIT_BUFFER, "8", "16", "Preferences", "BlitBuffer", "16"},
    {"General", IDC_GENERAL_SQUARE_PIXELS, CLEAR, CHECKED, "Preferences", "OneToOneAspectRatio", "TRUE"},
    {"OEM", IDC_OEM_FIRST + TOLVANE_STUDIO, CLEAR, CHECKED, "Preferences", "OemType", "3"},
    {"Sequencer", IDC_SEQPREFS_GROUP_HEADERS, CLEAR, CHECKED, "Preferences", "DefaultToGroupHeader", "TRUE"},
    {"Sequencer", IDC_SEQPREFS_NON_KEYED, CLEAR, CHECKED, "Preferences", "DefaultNonKeyedCuts", "TRUE"},
    {"Sequencer", IDC_SEQPREFS_TRIGGER, "Manual", "Timed", "Preferences", "DefaultTriggerType", "Timed"},
    {"Store", IDC_STORE_THUMBNAIL_TEXT + 2, CLEAR, CHECKED, "Preferences", "Thumbnailtext", "2"},
    {"Store", IDC_STORE_ANY_CASE, CHECKED, CLEAR, "Preferences", "CaseInsensitiveSearches", "FALSE"},
    {"Store", IDC_STORE_FILE_NAME_KEYWORD, CLEAR, CHECKED, "Preferences", "AutoUseFileName", "TRUE"},
    {"Store", IDC_STORE_VOLUME, CHECKED, CLEAR, "Preferences", "AutoUseVolumeLabel", "FALSE"},
    {"Store", IDC_STORE_DEFAULT_TITLE, NO_TEXT, "News", "Preferences", "DefaultTitle", "News"},
    {"Store", IDC_STORE_KEYWORDS, NO_TEXT, "evening", "Preferences", "DefaultKey", "evening"},
    {"Store", IDC_STORE_DATE_FORMAT + 2, CLEAR, CHECKED, "Preferences", "DateFormat", "2"},
    {"Store", IDC_STORE_ANIMATIONS, CLEAR, CHECKED, "Preferences", "StoreAni", "TRUE"},
    {"Store Search", IDC_STORE_SEARCH_STAMPS, CLEAR, CHECKED, "Preferences", "SearchShowStamps", "TRUE"},
    {"Store Search", IDC_STORE_SEARCH_VIEW, CHECKED, CLEAR, "Preferences", "SearchAutoView", "FALSE"},
    {"Animation", IDC_DISK_BUFFERING, CLEAR, CHECKED, "Preferences", "NTBuffering", "TRUE"},
    {"Animation", IDC_DISK_RATING, "0", "42", "Configuration", "DiskPerformance", RATING_OF_C},
};

// Holds the program and the sheet that is open now. The helpers search below that sheet, so
// OpenSheet must come first, and again after each closing, because the old handle is then dead.
class Preferences : public testing::Test {
protected:
    void Open(const std::string& page)
    {
        OpenSheet();
        ShowPage(page);
    }

    void OpenSheet()
    {
        program.Post(ID_PREFERENCES);
        sheet = program.AwaitDialog(SHEET_TITLE);
        Await("the sheet to come to the front", [&] { return GetForegroundWindow() == sheet; });
    }

    // The tabs are buttons found by their caption. The page counts as shown once its button is
    // checked, so no control is looked up on a page that is still changing.
    void ShowPage(const std::string& page)
    {
        HWND tab = FindDescendant(sheet, [&](HWND window) { return WindowText(window) == page; });
        Click(tab);
        Await("the page " + page, [&] { return IsChecked(tab); });
    }

    HWND Item(int id) const { return FindControl(sheet, id); }

    // The string_view is needed to compare the characters; comparing the bare pointers would
    // compare addresses.
    static bool IsBox(const BoundControl& bound)
    {
        const std::string_view before{bound.before};
        return before == CHECKED || before == CLEAR;
    }

    std::string Shown(const BoundControl& bound) const
    {
        HWND control = Item(bound.control);
        return IsBox(bound) ? (IsChecked(control) ? CHECKED : CLEAR) : WindowText(control);
    }

    // A box is clicked once and not set to a state, so it ends as the table says only if it
    // started in its "before" state. A combo box chooses the first item that begins with the text,
    // searching from the top. Other controls simply take the text.
    void ChangeEveryControl()
    {
        for (const BoundControl& bound : BOUND_CONTROLS) {
            ShowPage(bound.page);
            HWND control = Item(bound.control);
            if (IsBox(bound))
                Click(control);
            else if (WindowClass(control) == "ComboBox")
                SendMessage(control, CB_SELECTSTRING, -1, reinterpret_cast<LPARAM>(bound.after));
            else
                SetText(control, bound.after);
            // Waits until the change has arrived, so that the next page is not chosen while a
            // click is still pending.
            ASSERT_EVENTUALLY(Shown(bound), bound.after) << bound.key;
        }
    }

    // The pointer to member chooses the column, so the same walk checks the sheet before and after
    // the change.
    void ExpectEveryControlShows(const char* BoundControl::*value)
    {
        for (const BoundControl& bound : BOUND_CONTROLS) {
            ShowPage(bound.page);
            EXPECT_EQ(Shown(bound), bound.*value) << bound.key;
        }
    }

    // Does not wait for the sheet to close, because OK can first bring up a question or an error
    // that the test has to answer.
    void PressOk() const { PostMessage(sheet, WM_COMMAND, IDOK, 0); }

    // Counts the pixels on the screen itself, so the colour must really have been painted. The
    // threshold keeps a few stray pixels, such as a small sample of the colour, from passing for
    // whole rows.
    bool SequencerShows(Pixel colour)
    {
        program.Set("module", "sequencer");
        return WaitUntil([&] {
            HWND list = program.Window(ProgramWindow::Sequencer);
            return IsWindowVisible(list) && std::ranges::count(ScreenPicture(list).pixels, colour) > 1000;
        });
    }

    Program program;
    HWND sheet = nullptr;
};

TEST_F(Preferences, ARowColourShowsAtOnceAndAfterARestart)
{
    // The colour buttons have consecutive ids, so the offset must go on pointing at the button for
    // the colour below.
    constexpr int PURPLE_BUTTON = IDC_SEQPREFS_BACK_COLOURS + 11;
    constexpr Pixel PURPLE = MakePixel(128, 0, 128);
    program.Start();
    program.Set("module", "sequencer");
    Open("Sequencer");
    Click(Item(PURPLE_BUTTON));
    ASSERT_EVENTUALLY(IsChecked(Item(PURPLE_BUTTON)), true);
    program.Answer(SHEET_TITLE, IDOK);
    EXPECT_TRUE(SequencerShows(PURPLE));

    program.Exit();
    program.Start();
    // The new process can know the colour only from the stored settings.
    EXPECT_TRUE(SequencerShows(PURPLE));
}

TEST_F(Preferences, AnInvalidOnLinePathKeepsTheSheetOpenAndAValidOneLosesNoFile)
{
    ASSERT_TRUE(MakeFolders(program.File("out")));
    // A file that is already there, with four bytes. If checking the folder overwrote it, removed
    // it or left another beside it, the size or the count at the end would differ.
    ASSERT_TRUE(WriteWholeFile(program.File("out\\tmpfile.dat"), AsBytes("mine")));
    program.Start();
    Open("Sequencer");
    // No folder can exist below a file, so this path is invalid on every machine.
    SetText(Item(IDC_SEQPREFS_FOLDER), program.File("tessal.ini\\below a file"));
    PressOk();
    program.Answer("Invalid Online Output Path", IDOK);
    EXPECT_TRUE(IsWindowVisible(sheet));
    EXPECT_EQ(program.Setting("Preferences", "OnlineDirectory"), "");

    SetText(Item(IDC_SEQPREFS_FOLDER), program.File("out"));
    program.Answer(SHEET_TITLE, IDOK);
    EXPECT_EQ(program.Setting("Preferences", "OnlineDirectory"), program.File("out"));
    EXPECT_EQ(ListFiles(program.File("out"), "*").size(), 1U);
    EXPECT_EQ(FileSizeOf(program.File("out\\tmpfile.dat")), 4U);
}

TEST_F(Preferences, OkKeepsWhatWasNotTouchedAndOnlyANewRasterAsksToRelaunch)
{
    // Both values differ from those the program folder starts with, so an OK that wrote back
    // defaults would be noticed.
    program.Setting("Preferences", "BackgroundPattern", "5");
    program.Setting("Configuration", "ScanMode", "NTSC");
    program.Start();
    Open("General");
    program.Answer(SHEET_TITLE, IDOK);
    // The answered call shows that the program is working normally again, so the check for a
    // dialog does not come too early.
    EXPECT_EQ(program.Get("total"), "1");
    EXPECT_FALSE(program.FindDialog());
    EXPECT_EQ(program.Setting("Preferences", "BackgroundPattern"), "5");
    EXPECT_EQ(program.Setting("Configuration", "ScanMode"), "NTSC");

    Open("General");
    // The strip lies inside a frame drawn on the page, and must not hide behind it.
    constexpr int BLACK_PATTERN = 1;
    constexpr int MOST_OF_ITS_PICTURE = 500;
    EXPECT_TRUE(WaitUntil([&] {
        const Picture shown = ScreenPicture(GetDlgItem(Item(IDC_GENERAL_PATTERN), BLACK_PATTERN));
        return std::ranges::count(shown.pixels, MakePixel(0, 0, 0)) > MOST_OF_ITS_PICTURE;
    }));
    // The buttons of the strip have the pattern's number as their id, so button 3 must store 3.
    HWND pattern = GetDlgItem(Item(IDC_GENERAL_PATTERN), 3);
    Click(pattern);
    ASSERT_EVENTUALLY(IsChecked(pattern), true);
    SetText(Item(IDC_GENERAL_WIDTH), "1280");
    program.Answer(SHEET_TITLE, IDOK);
    // The connection is given up before Yes is answered, because that answer ends the program at
    // the other side.
    program.Disconnect();
    program.Answer("to be re-launched", IDYES);
    program.AwaitEnd();
    EXPECT_EQ(program.Setting("Preferences", "BackgroundPattern"), "3");
    EXPECT_EQ(program.Setting("Configuration", "HorzResolution"), "1280");
}

TEST_F(Preferences, EveryBoundControlIsStoredOnOkAndShownAgain)
{
    program.Start();
    OpenSheet();
    // Makes sure of the starting states, on which the single clicks in ChangeEveryControl depend.
    ExpectEveryControlShows(&BoundControl::before);
    ChangeEveryControl();
    PressOk();
    // The questions come one after the other, the OEM one first. No to the second keeps this
    // process running, so the sheet can be opened again below.
    program.Answer(OEM_QUESTION, IDYES);
    program.Answer(RELAUNCH_QUESTION, IDNO);
    for (const BoundControl& bound : BOUND_CONTROLS)
        EXPECT_EQ(program.Setting(bound.section, bound.key), bound.stored) << bound.key;

    OpenSheet();
    ExpectEveryControlShows(&BoundControl::after);
}

TEST_F(Preferences, CancelStoresNothing)
{
    program.Start();
    // The whole file is kept, so a change outside the keys of the table would show as well.
    const auto settings = ReadWholeFile(program.File("tessal.ini"));
    OpenSheet();
    ChangeEveryControl();
    program.Answer(SHEET_TITLE, IDCANCEL);
    EXPECT_EQ(ReadWholeFile(program.File("tessal.ini")), settings);

    // The file alone would not tell whether the cancelled values stayed in the program's memory;
    // the sheet opened again does.
    OpenSheet();
    ExpectEveryControlShows(&BoundControl::before);
}

// Each workspace's print sheet keeps its own settings.
struct PrintSheet {
    const char* workspace;
    const char* title;
    const char* section;
    const char* secondLine; // the key of the second box, which is on by default
};

TEST_F(Preferences, PageSetupStoresTheSheetOfTheWorkspace)
{
    constexpr PrintSheet SHEETS[] = {
        {"cg", "Print Preferences", "CGPrinting", "Name"},
        {"store", "Store Print Preferences", "Printing", "Title"},
    };
    program.Start();
    for (const PrintSheet& print : SHEETS) {
        SCOPED_TRACE(print.title);
        program.Set("module", print.workspace);
        program.Post(ID_FILE_PAGE_SETUP);
        sheet = program.AwaitDialog("Print Setup");
        // The title of the first sheet is also the end of the second one's, so only an exact
        // comparison tells them apart.
        ASSERT_EQ(WindowText(sheet), print.title);
        // This holds in the second round too, although the first has just stored 2 rows: the store
        // must not take up the other workspace's value.
        ASSERT_EQ(WindowText(Item(IDC_PRINT_ROWS)), "4");
        Click(Item(IDC_PRINT_LINES + 1));
        ASSERT_EVENTUALLY(IsChecked(Item(IDC_PRINT_LINES + 1)), false);
        SetText(Item(IDC_PRINT_ROWS), "2");
        program.Answer(print.title, IDOK);
        EXPECT_EQ(program.Setting(print.section, print.secondLine), "FALSE");
        EXPECT_EQ(program.Setting(print.section, "Rows"), "2");
    }
}

TEST_F(Preferences, TheAboutBoxNamesTheEdition)
{
    program.Setting("Preferences", "Edition", "C");
    program.Start();
    program.Post(ID_ABOUT);
    // Answering is the check itself, since the box must be found by this text.
    program.Answer("Pictavo 3.2.6", IDOK);
}

} // namespace
