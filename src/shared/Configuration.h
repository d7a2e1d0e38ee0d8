// The program's own keys of tessal.ini.
#pragma once

#include <array>
#include <string>
#include <string_view>

constexpr char PREFERENCES_SECTION[] = "Preferences";
constexpr char CONFIGURATION_SECTION[] = "Configuration";

/// One rating for each drive letter.
using DiskRatings = std::array<int, 26>;
inline DiskRatings g_anDiskPerformance{};

/// Where the frame is, and what else is remembered of the display.
struct DisplayPreferences {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool typeSpecsShown = true;
    int typeSpecsX = 0;
    int typeSpecsY = 0;
    int typeSpecsTop = 0;
    int paletteShown = 1;
    int paletteX = 0;
    int paletteY = 0;
    int paletteLeft = 0;
};
inline DisplayPreferences g_display;

/// The full path of the settings file.
std::string SettingsPath();
void ProfileInit();
void ProfileTerm();
std::string ProfileGetString(const std::string& section, const std::string& key, const std::string& fallback);
/// Decimal, "0x" hexadecimal or "0" octal.
int ProfileGetInt(const std::string& section, const std::string& key, int fallback);
/// "TRUE" in any case; anything else is false.
bool ProfileGetFlag(const std::string& section, const std::string& key, bool fallback);
void ProfileWriteString(const std::string& section, const std::string& key, const std::string& value);
void ProfileWriteInt(const std::string& section, const std::string& key, int value);

void LoadEdition();
/// After the preferences dialog it also asks about a changed OEM setting or raster.
void LoadPreferences(bool afterDialog);
/// The job folder, the animation types, the frame rate and the aspect.
void LoadStartupSettings();
void SavePreferences();
/// Gives the CG editor the chosen background pattern. `onlyIfStandard` spares a host editor's picture.
void LoadBackgroundPattern(bool onlyIfStandard);

/// Whether the file's extension is among the animation types.
bool IsAnimationFile(std::string_view fileName);
