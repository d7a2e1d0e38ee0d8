#pragma once

#include <windows.h>

#include <optional>
#include <string>

/// Nothing on Cancel, or for a folder that is not on a drive.
std::optional<std::string> BrowseOnlineOutputFolder(HWND owner);

struct ImageFolder {
    std::string folder;
    std::string extension; ///< of the chosen format, with its dot
};
/// The same, with a choice of the picture format, which is kept for the run.
std::optional<ImageFolder> BrowseImageFolder(HWND owner);
