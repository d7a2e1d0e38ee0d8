/*
 * Reads the board's type, channel count and window places from the settings file beside the
 * program, and writes the places back. The file is opened anew for each call, so nothing is kept
 * here between calls.
 */
#include "platform/board/BoardSettings.h"

#include "platform/base/IniFile.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/board/Board.h"
#include "platform/board/Zrp.h"

#include <algorithm>

namespace board {
namespace {

constexpr const char* SECTION = "Board";

std::string SettingsFile()
{
    // A full path is needed, as Windows looks for a bare file name in its own folder.
    return JoinPath(ProgramFolder(), "tessal.ini");
}

int ReadNumber(const char* key, int fallback)
{
    return static_cast<int>(GetPrivateProfileInt(SECTION, key, fallback, SettingsFile().c_str()));
}

} // namespace

int ReadBoardType()
{
    return ReadNumber("Type", BOARD_TYPE_FIRST);
}

int ReadChannelCount()
{
    // A count of 0 becomes 1, and 9 becomes MAX_CHANNELS.
    return std::clamp(ReadNumber("Channels", 1), 1, MAX_CHANNELS);
}

std::optional<Placement> ReadPlacement(const std::string& title)
{
    constexpr int FARTHEST = 32000;
    constexpr int SMALLEST = 16;
    char text[MAX_PATH] = {};
    GetPrivateProfileString(SECTION, title.c_str(), "", text, sizeof text, SettingsFile().c_str());
    std::vector<int> numbers;
    // "100,50,720,576,1" is left, top, width, height and full screen, and gives the area 100, 50,
    // 820, 626. The limits keep the sums of place and size far from overflow.
    for (const std::string& word : Split(text, ", "))
        numbers.push_back(std::clamp(LeadingInt(word), -FARTHEST, FARTHEST));
    // Missing numbers become 0, so an absent or short entry fails the size test below.
    numbers.resize(5);
    const Placement placement{{numbers[0], numbers[1], numbers[0] + numbers[2], numbers[1] + numbers[3]},
                              numbers[4] != 0};
    if (numbers[2] < SMALLEST || numbers[3] < SMALLEST || !MonitorFromRect(&placement.picture, MONITOR_DEFAULTTONULL))
        return std::nullopt;
    return placement;
}

void WritePlacement(const std::string& title, const Placement& placement)
{
    const RECT& area = placement.picture;
    const std::string text = Format("%ld,%ld,%ld,%ld,%d", area.left, area.top, area.right - area.left,
                                    area.bottom - area.top, placement.fullScreen ? 1 : 0);
    // A placement that can't be stored only leaves the window where it was last time.
    static_cast<void>(WriteIniEntry(SettingsFile(), SECTION, title, text));
}

} // namespace board
