// A title's way from each kind of host editor to the operator and back.

#include "platform/image/PictureFile.h"
#include "tests/system/support/StandInHost.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace {

constexpr UINT COMMAND_SAVE = 103;
constexpr UINT COMMAND_EXIT = 57665;
// Somewhat less than the time that a host which can't be told by its window titles has to answer.
constexpr std::chrono::seconds HOST_ANSWER_TIME{12};

constexpr HostMode MODES[] = {{4, 1, "Kesto"},         {5, 6, "Gastrel"},          {6, 8, "Editor"},
                              {7, 9, "Velkin Studio"}, {8, 10, "Tevra Solvard 2"}, {9, 11, "Brontel"},
                              {11, 12, "VELKIN"}};

// How much of a still is covered.
std::ptrdiff_t Ink(const HostedTitle& title)
{
    const Picture still = DecodePicture(title.still);
    EXPECT_EQ(std::pair(still.width, still.height), std::pair(720, 576));
    return std::ranges::count_if(still.pixels, [](Pixel pixel) { return AlphaOf(pixel) != 0; });
}

class HostModes : public testing::TestWithParam<HostMode> {};

TEST_P(HostModes, AnEditedTitleGoesBackAndExitOnlyHidesTheProgram)
{
    const HostMode mode = GetParam();
    Program program;
    StandInHost host{program, mode};
    const auto greeted = std::chrono::steady_clock::now();
    EXPECT_FALSE(IsWindowVisible(program.Frame()));
    if (mode.UsesFiles())
        host.SendPath(program.File("title."));

    host.HandIn(host.Request({{.itemId = 41, .name = "Opening"}, {.itemId = 0xFEDCBA98, .name = "Credits"}}));
    EXPECT_EQ(host.Heard(host.LOADED), mode.state == 11 ? 0 : 1);
    EXPECT_EQ(IsWindowVisible(program.Frame()), mode.state != 11);
    host.Send(host.SHOW, 1);
    ASSERT_EQ(program.Get("total"), "2");

    program.Set("jobposition", "2");
    program.Set("text", "I");
    program.Command(COMMAND_SAVE);
    const std::vector<HostedTitle> first = host.TakeTitles();
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first[0].itemId, 0xFEDCBA98);
    EXPECT_EQ(first[0].name, "Credits");
    const Picture thumbnail = DecodePicture(first[0].thumbnail);
    EXPECT_EQ(std::pair(thumbnail.width, thumbnail.height), std::pair(64, 48));
    EXPECT_GT(Ink(first[0]), 0);

    // The host keeps the record, and has it edited again another day.
    HostedTitle copy = first[0];
    copy.itemId = 7;
    host.HandIn(host.Request({copy, first[0]}));
    program.Set("text", "WIDE WORDS");
    host.Send(host.RETURN_ALL);
    const std::vector<HostedTitle> both = host.TakeTitles();
    ASSERT_EQ(both.size(), 2U);
    EXPECT_EQ(both[0].itemId, 7U);
    EXPECT_GT(Ink(both[0]), 5 * Ink(first[0]));
    EXPECT_NE(both[0].thumbnail, first[0].thumbnail);
    EXPECT_TRUE(both[1].record == first[0].record);
    EXPECT_TRUE(both[1].still == first[0].still);

    program.Post(COMMAND_EXIT);
    EXPECT_EVENTUALLY(host.Heard(host.DISMISS), 1);
    EXPECT_EVENTUALLY(IsWindowVisible(program.Frame()), FALSE);
    EXPECT_TRUE(Answers(program.Frame()));

    // Some hosts show the program again before they go: then the timer that Exit stopped must watch again.
    if (mode.state >= 10)
        host.Send(host.SHOW, 1);
    // Where there is no title to look for, a vanished host is given a long time, which is waited for only once.
    program.Disconnect();
    if (mode.state == 1)
        host.Send(host.HOST_CLOSING);
    else if (mode.state == 6)
        host.Send(host.CHECK_MODE, 1);
    else
        host.Vanish();
    program.AwaitEnd();
    // Its idle time runs the watch far more often than once a second, and must not shorten that time.
    if (mode.state == 8) {
        EXPECT_GT(std::chrono::steady_clock::now() - greeted, HOST_ANSWER_TIME);
    }
    EXPECT_FALSE(FileExists(program.File("BOOT.DAT")));
}

// Beside the Gastrel host Exit only hides the program, and first releases the eleventh place of the tool bar: in the
// titler's row there, the logo button.
TEST(HostModeGastrel, ExitReleasesTheButtonAtTheEleventhPlace)
{
    constexpr int COMMAND_LOGO = 135;
    constexpr int ELEVENTH_PLACE = 10;
    Program program;
    program.Setting("Preferences", "Edition", "G");
    program.Setting("Preferences", "EditionFlags", "0x20");
    StandInHost host{program, MODES[1]};
    host.Send(host.SHOW, 1);
    const HWND toolBar = FindDescendant(program.Frame(), [](HWND window) { return GetDlgCtrlID(window) == 29000; });
    ASSERT_EQ(SendMessage(toolBar, TB_COMMANDTOINDEX, COMMAND_LOGO, 0), ELEVENTH_PLACE);
    program.Command(COMMAND_LOGO);
    EXPECT_EVENTUALLY(SendMessage(toolBar, TB_ISBUTTONCHECKED, COMMAND_LOGO, 0) != 0, true);

    program.Post(COMMAND_EXIT);
    // The frame may be hidden for a moment before the exit is served, so the release is waited for as well.
    EXPECT_EVENTUALLY(IsWindowVisible(program.Frame()), FALSE);
    EXPECT_EVENTUALLY(SendMessage(toolBar, TB_ISBUTTONCHECKED, COMMAND_LOGO, 0), 0);
    // The hidden program goes on serving its messages, and their idle time must not press the button again.
    constexpr int QUEUED_ROUNDS = 20;
    for (int round = 0; round < QUEUED_ROUNDS; ++round) {
        PostMessage(program.Frame(), WM_NULL, 0, 0);
        ASSERT_TRUE(Answers(program.Frame()));
        ASSERT_EQ(SendMessage(toolBar, TB_ISBUTTONCHECKED, COMMAND_LOGO, 0), 0) << "round " << round;
    }
    // Shown again, the bars take the state of their commands once more.
    host.Send(host.SHOW, 1);
    EXPECT_EVENTUALLY(IsWindowVisible(program.Frame()), TRUE);
    PostMessage(program.Frame(), WM_NULL, 0, 0);
    EXPECT_EVENTUALLY(SendMessage(toolBar, TB_ISBUTTONCHECKED, COMMAND_LOGO, 0) != 0, true);
}

INSTANTIATE_TEST_SUITE_P(Each, HostModes, testing::ValuesIn(MODES),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.state); });

} // namespace
