#pragma once

#include <windows.h>

#include <optional>
#include <string>

// The [Board] section of tessal.ini.
namespace board {

int ReadBoardType();
int ReadChannelCount();

// Where an output window lies: its picture area on the screen, and whether it fills that area's monitor instead.
struct Placement {
    RECT picture{};
    bool fullScreen = false;
};

// Nothing when none is stored or it lies on no monitor.
std::optional<Placement> ReadPlacement(const std::string& title);
void WritePlacement(const std::string& title, const Placement& placement);

} // namespace board
