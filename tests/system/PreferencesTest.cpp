// The preferences sheet and the About box.

#include "app/Commands.h"
#include "app/preferences/PageControlIds.h"
#include "tests/system/support/Program.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr char SHEET_TITLE[] = "Tessaly Preferences";

class Preferences : public testing::Test {
protected:
    void Open(const std::string& page)
    {
        program.Post(ID_PREFERENCES);
        sheet = program.AwaitDialog(SHEET_TITLE);
        Await("the sheet to come to the front", [&] { return GetForegroundWindow() == sheet; });
        HWND tab = FindDescendant(sheet, [&](HWND window) { return WindowText(window) == page; });
        Click(tab);
        Await("the page " + page, [&] { return IsChecked(tab); });
    }

    HWND Item(int id) const { return FindControl(sheet, id); }
    void PressOk() const { PostMessage(sheet, WM_COMMAND, IDOK, 0); }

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
    EXPECT_TRUE(SequencerShows(PURPLE));
}

TEST_F(Preferences, AnInvalidOnLinePathKeepsTheSheetOpenAndAValidOneLosesNoFile)
{
    ASSERT_TRUE(MakeFolders(program.File("out")));
    ASSERT_TRUE(WriteWholeFile(program.File("out\\tmpfile.dat"), AsBytes("mine")));
    program.Start();
    Open("Sequencer");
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
    program.Setting("Preferences", "BackgroundPattern", "5");
    program.Setting("Configuration", "ScanMode", "NTSC");
    program.Start();
    Open("General");
    program.Answer(SHEET_TITLE, IDOK);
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
    HWND pattern = GetDlgItem(Item(IDC_GENERAL_PATTERN), 3);
    Click(pattern);
    ASSERT_EVENTUALLY(IsChecked(pattern), true);
    SetText(Item(IDC_GENERAL_WIDTH), "1280");
    program.Answer(SHEET_TITLE, IDOK);
    program.Disconnect();
    program.Answer("to be re-launched", IDYES);
    program.AwaitEnd();
    EXPECT_EQ(program.Setting("Preferences", "BackgroundPattern"), "3");
    EXPECT_EQ(program.Setting("Configuration", "HorzResolution"), "1280");
}

TEST_F(Preferences, TheAboutBoxNamesTheEdition)
{
    program.Setting("Preferences", "Edition", "C");
    program.Start();
    program.Post(ID_ABOUT);
    program.Answer("Pictavo 3.2.6", IDOK);
}

} // namespace
