// Recalling stills and job items by number, presets, and learning a play list.

#include "platform/store/StripNotify.h"
#include "playout/shotbox/ShotBoxIds.h"
#include "shared/Commands.h"
#include "shared/ResourceIds.h"
#include "tests/system/support/Stills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class ShotBox : public testing::Test {
protected:
    void SetUp() override
    {
        program.Start();
        for (const Pixel colour : {STILL_RED, STILL_GREEN, STILL_BLUE})
            AddPlainStill(program, colour);
        Show();
    }

    void Show()
    {
        program.Set("module", "store");
        Await("the store", [&] { return program.Control("get", "storestatus") == 1; });
        if (!IsWindowVisible(FindControl(program.Frame(), IDC_SHOT_NUMBER)))
            program.Command(IDW_SHOT_BOX);
    }

    std::string Field() { return WindowText(program.Item(IDC_SHOT_NUMBER)); }

    void KeyIn(const std::string& number)
    {
        Click(program.Item(IDC_SHOT_CLEAR));
        ASSERT_EVENTUALLY(Field(), "");
        for (const char digit : number)
            Click(program.Item(IDC_SHOT_DIGIT_0 + digit - '0'));
        ASSERT_EVENTUALLY(Field(), number);
    }

    void Take(const std::string& number, Pixel expected)
    {
        KeyIn(number);
        Click(program.Item(IDC_SHOT_TAKE));
        ASSERT_EVENTUALLY(ColourOnAir(program), expected);
    }

    void Tick(int button)
    {
        Click(program.Item(button));
        ASSERT_EVENTUALLY(IsChecked(program.Item(button)), true);
    }

    Program program;
};

TEST_F(ShotBox, AStillGoesOnAirByNumberAndFromAPresetAfterARestart)
{
    Take("2", STILL_GREEN);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB)) << "the digit keys leave the clipboard alone";
    RightClick(CentreOf(program.Item(IDC_SHOT_PRESET_LAST)));
    program.Answer("Make Predefined ?", IDYES);

    KeyIn("3");
    PressKey(VK_ADD);
    EXPECT_EVENTUALLY(ColourOnAir(program, "Preview"), STILL_BLUE);
    EXPECT_EQ(ColourOnAir(program), STILL_GREEN);
    TypeText("1");
    PressKey(VK_RETURN);
    EXPECT_EVENTUALLY(ColourOnAir(program), STILL_RED);
    KeyIn("77");
    PressKey(VK_RETURN);
    program.Answer("Image Not Found!", IDOK);

    program.Exit();
    program.Start();
    Show();
    Click(program.Item(IDC_SHOT_PRESET_LAST));
    EXPECT_EVENTUALLY(ColourOnAir(program), STILL_GREEN);
}

// The command that the store's keys make of a key pressed alone, by the program's own table; 0 for none.
WORD StoreKeyCommand(const Program& program, WORD key)
{
    const UniqueModule module{LoadLibraryExA(program.File("tessaly.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)};
    const HACCEL table = LoadAcceleratorsA(module.get(), MAKEINTRESOURCEA(IDR_STORE_KEYS));
    std::vector<ACCEL> entries(static_cast<std::size_t>(CopyAcceleratorTableA(table, nullptr, 0)));
    CopyAcceleratorTableA(table, entries.data(), static_cast<int>(entries.size()));
    const auto found = std::ranges::find_if(
        entries, [key](const ACCEL& entry) { return (entry.fVirt & ~FNOINVERT) == FVIRTKEY && entry.key == key; });
    return found == entries.end() ? 0 : found->cmd;
}

// In the store, keypad minus previews the shot box's still. The store's keys make Setup Event of it, which previews
// that still too: were the key passed on, each press would preview it twice.
TEST_F(ShotBox, KeypadMinusInTheStorePreviewsTheStillAsSetupEventDoes)
{
    KeyIn("3");
    PressKey(VK_SUBTRACT);
    EXPECT_EVENTUALLY(ColourOnAir(program, "Preview"), STILL_BLUE);
    KeyIn("1");
    program.Command(ID_SETUP_EVENT_KEY);
    EXPECT_EVENTUALLY(ColourOnAir(program, "Preview"), STILL_RED);
    EXPECT_EQ(StoreKeyCommand(program, VK_SUBTRACT), ID_SETUP_EVENT_KEY);
}

TEST_F(ShotBox, ALearntPlayListIsSavedAndPlaysByItsNumbers)
{
    program.Set("predefined", "1 2");
    Tick(IDC_SHOT_LEARN);
    Take("3", STILL_BLUE);
    Click(program.Item(IDC_SHOT_PRESET_FIRST));
    ASSERT_EVENTUALLY(ColourOnAir(program), STILL_GREEN);
    Take("1", STILL_RED);
    program.Control("file", "saveas", program.File("LEARNT.TLJ"));
    program.Exit();

    program.Start();
    ASSERT_EVENTUALLY(program.Get("total"), "2");
    const std::string first = program.Get("firstjobimage");
    const std::string second = program.Get("nextjobimage");
    EXPECT_EQ(first.substr(0, 11), "00001 00003");
    EXPECT_EQ(second.substr(6, 5), "00001");

    Show();
    Tick(IDC_SHOT_SOURCE);
    Take(second.substr(0, 5), STILL_RED);
    Take("1", STILL_BLUE);

    // With another item current, a number that names nothing must not put that one on air.
    KeyIn(second.substr(0, 5));
    SetText(program.Item(IDC_SHOT_NUMBER), "77");
    PressKey(VK_RETURN);
    program.Answer("Image Not Found!", IDOK);
    KeyIn("");
    EXPECT_EQ(ColourOnAir(program), STILL_BLUE);
    Click(program.Item(IDC_SHOT_TAKE));
    EXPECT_EVENTUALLY(ColourOnAir(program), STILL_RED);
}

TEST_F(ShotBox, AStillDraggedOntoAPresetBecomesItAndForeignRecordsAreIgnored)
{
    HWND preset = program.Item(IDC_SHOT_PRESET_FIRST + 1);
    for (const LPARAM junk : {LPARAM{0}, LPARAM{8}, LPARAM{0x140000000}}) {
        for (const WPARAM code : {SNC_QUERYDROP, SNC_DROPSTORE})
            EXPECT_EQ(SendMessage(GetParent(preset), g_uShotBoxStripNotify, code, junk), 0);
    }
    HWND store = program.Window(ProgramWindow::Store);
    Click(ScreenPoint(store, 60, 50));
    ASSERT_EVENTUALLY(program.Get("imagenumber"), "1");
    Drag(store, ScreenPoint(store, 80, 60), CentreOf(preset));
    program.Answer("Make Predefined ?", IDYES);
    Take("3", STILL_BLUE);
    program.Control("take", "predefined", "2");
    EXPECT_EVENTUALLY(ColourOnAir(program), STILL_RED);
}

// A client's preset number is not held to the four: the one past the last is the command that makes the shot box
// follow the workspace, here the store's.
TEST_F(ShotBox, APresetPastTheLastIsTheCommandAfterThem)
{
    Tick(IDC_SHOT_SOURCE);
    program.Control("take", "predefined", "5");
    EXPECT_EVENTUALLY(IsChecked(program.Item(IDC_SHOT_SOURCE)), false);
}

} // namespace
