/*
 * Tests tabbed pages and the settings bound to their controls, with real windows and a real INI
 * file beside the program. A sheet's Run does not return until a button ends it, so the test's
 * work is passed in as a function and runs from inside the message loop. The stored values are
 * then read back with the system's own call. The bar tests do without a sheet and send messages to
 * the tab host directly.
 */
#include "platform/base/Paths.h"
#include "platform/controls/ControlLibraries.h"
#include "platform/framework/WindowTools.h"
#include "platform/toolkit/PageBindings.h"
#include "platform/toolkit/Profile.h"
#include "platform/toolkit/TabHost.h"
#include "platform/toolkit/TabSheet.h"
#include "tests/platform/toolkit/TestPageIds.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr char INI_NAME[] = "toolkit-test.ini";

std::function<void(HWND page)> g_operator; // acts on the first page once the sheet is up
// How many more times the listening page will refuse an OK.
int g_refusals = 0;
// Tab messages and accelerator commands in the order in which the listening pages received them.
std::vector<UINT> g_heard;

// Posts itself a message instead of acting at once, so the operator runs from the message loop
// after loading is over. The operator has to press a button, or the sheet stays open and the test
// hangs.
INT_PTR CALLBACK OperatedPageProc(HWND page, UINT message, WPARAM, LPARAM)
{
    if (message == TKM_PAGELOADED)
        PostMessage(page, WM_APP, 0, 0);
    else if (message == WM_APP)
        g_operator(page);
    return FALSE;
}

INT_PTR CALLBACK ListeningPageProc(HWND page, UINT message, WPARAM wParam, LPARAM)
{
    if (message == TKM_TABSHOW || message == TKM_TABHIDE || message == TKM_TABFOCUS)
        g_heard.push_back(message);
    // A high word of 1 marks a command that came from an accelerator.
    if (message == WM_COMMAND && HIWORD(wParam) == 1)
        g_heard.push_back(LOWORD(wParam));
    if (message != WM_COMMAND || wParam != IDOK)
        return FALSE;
    // A dialog procedure answers through DWLP_MSGRESULT and returns TRUE to make that answer
    // count. With g_refusals at 1 the first OK is refused; after that the count is 0 or below and
    // nothing is refused.
    SetWindowLongPtr(page, DWLP_MSGRESULT, g_refusals-- > 0);
    return TRUE;
}

// Sends the command to the top-level window as its button would. It returns after the sheet has
// dealt with it, so the result can be checked on the next line.
void Press(HWND page, int button)
{
    SendMessage(GetAncestor(page, GA_ROOT), WM_COMMAND, button, 0);
}

class Toolkit : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadCustomControlDlls());
        // The file outlives a test, as do the globals, so each test begins by clearing them.
        DeleteFile(JoinPath(ProgramFolder(), INI_NAME).c_str());
        g_refusals = 0;
        g_heard.clear();
    }

    static int RunSheet(std::function<void(HWND)> act)
    {
        g_operator = std::move(act);
        TabSheet sheet{nullptr, "Settings"};
        sheet.AddPage("First", nullptr, IDD_TEST_BOUND, OperatedPageProc);
        sheet.AddPage("Second", nullptr, IDD_TEST_OTHER, ListeningPageProc);
        return sheet.Run();
    }

    // Read by the system itself, from the file beside the program.
    static std::string Stored(const char* section, const char* key)
    {
        // The word "absent" tells a missing key from an empty value.
        char value[MAX_PATH]{};
        GetPrivateProfileString(section, key, "absent", value, sizeof value,
                                JoinPath(ProgramFolder(), INI_NAME).c_str());
        return value;
    }

    const Profile first{INI_NAME, "First"};
    const Profile second{INI_NAME, "Second"};
};

TEST_F(Toolkit, ASettingsPageRoundTripsThroughItsFile)
{
    first.Write("Flags", "0x10B");
    second.Write("Text", "Never looked at");
    EXPECT_EQ(IDOK, RunSheet([](HWND page) {
                  // Nothing is stored for this key yet, so 4 is the page's default.
                  EXPECT_EQ(GetDlgItemInt(page, IDC_TEST_NUMBER, nullptr, TRUE), 4U);
                  SetDlgItemText(page, IDC_TEST_NUMBER, "12");
                  SendDlgItemMessage(page, IDC_TEST_CHOICE, CB_SETCURSEL, 1, 0);
                  for (const int id : {IDC_TEST_CHECK, IDC_TEST_FLAGS, IDC_TEST_FLAGS + 2})
                      CheckDlgButton(page, id, !IsDlgButtonChecked(page, id));
                  CheckRadioButton(page, IDC_TEST_RADIO, IDC_TEST_RADIO + 1, IDC_TEST_RADIO + 1);
                  Press(page, IDOK);
              }));
    EXPECT_EQ(Stored("First", "Number"), "12");
    EXPECT_EQ(Stored("First", "Choice"), "Three");
    EXPECT_EQ(Stored("First", "Check"), "FALSE");
    // The first and third flag buttons were toggled: 0x10B with bits 0 and 2 flipped is 0x10E. The
    // other bits, such as 0x100, are carried over.
    EXPECT_EQ(Stored("First", "Flags"), "0x10e");
    EXPECT_EQ(Stored("First", "Radio"), "1");
    // The second page was not brought up, and its stored value must survive the OK.
    EXPECT_EQ(Stored("Second", "Text"), "Never looked at");

    EXPECT_EQ(IDCANCEL, RunSheet([](HWND page) {
                  EXPECT_EQ(WindowTextOf(GetDlgItem(page, IDC_TEST_CHOICE)), "Three");
                  EXPECT_FALSE(IsDlgButtonChecked(page, IDC_TEST_CHECK));
                  EXPECT_TRUE(IsDlgButtonChecked(page, IDC_TEST_FLAGS + 2));
                  EXPECT_TRUE(IsDlgButtonChecked(page, IDC_TEST_RADIO + 1));
                  SetDlgItemText(page, IDC_TEST_NUMBER, "99");
                  Press(page, IDCANCEL);
              }));
    // Cancel discards the 99 typed above.
    EXPECT_EQ(Stored("First", "Number"), "12");
}

TEST_F(Toolkit, AValueThatThePageCannotShowIsKept)
{
    // No button stands for 6 and the list has no "Seven", so the page shows neither. An OK without
    // any change must not replace them with a blank or a default.
    first.Write("Radio", "6");
    first.Write("Choice", "Seven");
    RunSheet([](HWND page) { Press(page, IDOK); });
    EXPECT_EQ(Stored("First", "Radio"), "6");
    EXPECT_EQ(Stored("First", "Choice"), "Seven");
}

TEST_F(Toolkit, APageThatRefusesComesToTheFrontAndNothingIsStored)
{
    g_refusals = 1;
    EXPECT_EQ(IDCANCEL, RunSheet([](HWND page) {
                  Press(page, IDOK);
                  // The refusing page, at index 1, is now in front. The sheet is still open, so
                  // the operated page can go on to cancel.
                  EXPECT_EQ(CurrentTabPage(GetParent(page)), 1);
                  Press(page, IDCANCEL);
              }));
    // The first page did not refuse, but values are written after all pages agree.
    EXPECT_EQ(Stored("First", "Number"), "absent");
}

TEST_F(Toolkit, StoredValuesAndDefaultsAreReadWithoutAWindow)
{
    // The top bit is set, so the value does not fit a positive int and has to come back with the
    // same bits rather than clipped.
    first.Write("Flags", "0x80000004");
    const PageRecord record = ReadPageRecord(nullptr, IDD_TEST_BOUND);
    EXPECT_EQ(record.Number("Flags"), static_cast<int>(0x80000004));
    EXPECT_EQ(record.Number("Number"), 4);
    EXPECT_TRUE(record.Flag("Check"));
    EXPECT_EQ(record.Text("choice"), "One");

    // The program writes a flag as a number; a file edited by hand has it as text.
    for (const auto& [stored, flag] : {std::pair{"1", true}, {"0", false}, {"true", true}, {"FALSE", false}}) {
        first.Write("Check", stored);
        EXPECT_EQ(ReadPageRecord(nullptr, IDD_TEST_BOUND).Flag("Check"), flag) << stored;
    }
}

class TabsInABar : public Toolkit {
protected:
    void SetUp() override
    {
        Toolkit::SetUp();
        // Visible from the start, because IsWindowVisible is false for a page whose parent is
        // hidden.
        bar = CreateWindow("Static", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
        host = CreateTabHost(bar);
        front = AddTabPage(host, "Front", GetModuleHandle(nullptr), IDD_TEST_OTHER, ListeningPageProc);
        back = AddTabPage(host, "Back", GetModuleHandle(nullptr), IDD_TEST_OTHER, ListeningPageProc);
    }

    // Destroying the bar also destroys its child windows.
    void TearDown() override { DestroyWindow(bar); }

    HWND bar = nullptr;
    HWND host = nullptr;
    HWND front = nullptr;
    HWND back = nullptr;
};

TEST_F(TabsInABar, OnePageShowsAtATimeAndADisabledOneIsRefused)
{
    SendMessage(host, TKM_TABENABLE, 1, FALSE);
    // The refusal is the zero result, and the page at index 1 stays hidden.
    EXPECT_FALSE(SendMessage(host, TKM_TABSELECT, 1, TRUE));
    EXPECT_FALSE(IsWindowVisible(back));

    SendMessage(host, TKM_TABENABLE, 1, TRUE);
    SendDlgItemMessage(host, FIRST_TAB_ID + 1, BM_CLICK, 0, 0);
    EXPECT_TRUE(IsWindowVisible(back));
    EXPECT_FALSE(IsWindowVisible(front));
    // The old page hears of its hiding before the new one hears of its showing. Set-up and the
    // refused switch sent neither message.
    EXPECT_EQ(g_heard, (std::vector{TKM_TABHIDE, TKM_TABSHOW}));
}

TEST_F(TabsInABar, APageHearsOfTheFocusAndGetsItsKeysWhileAnEditHasIt)
{
    constexpr UINT COMMAND = 5800;
    ACCEL key{FVIRTKEY, VK_DOWN, COMMAND};
    HACCEL table = CreateAcceleratorTable(&key, 1);
    SendMessage(front, TKM_TABACCEL, reinterpret_cast<WPARAM>(table), reinterpret_cast<LPARAM>(front));
    SetFocus(GetDlgItem(front, IDC_TEST_TEXT));
    // A move between two edits of one page is no new focus for the page, so TKM_TABFOCUS is heard
    // once.
    SetFocus(GetDlgItem(front, IDC_TEST_SECOND_TEXT));

    // The key goes by the window in the message: this edit no longer has the focus but belongs to
    // the page with the table. The other message names an edit of the page without one.
    MSG here{GetDlgItem(front, IDC_TEST_TEXT), WM_KEYDOWN, VK_DOWN, 0, 0, {}};
    MSG elsewhere{GetDlgItem(back, IDC_TEST_TEXT), WM_KEYDOWN, VK_DOWN, 0, 0, {}};
    EXPECT_TRUE(TranslateTabAccelerator(here));
    EXPECT_FALSE(TranslateTabAccelerator(elsewhere));
    EXPECT_EQ(g_heard, (std::vector{TKM_TABFOCUS, COMMAND}));
    DestroyAcceleratorTable(table);
}

} // namespace
