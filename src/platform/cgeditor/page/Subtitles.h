#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cg {

struct Subtitle {
    std::string text{};  // lines parted by LF
    std::string times{}; // "<in> <out>"; empty when the file gives none

    bool operator==(const Subtitle&) const = default;
};

// Reads a subtitle text file: each title's lines, the last of which ends in "<in> <out>". In a file without any times,
// blank lines part the titles.
std::vector<Subtitle> ParseSubtitles(std::string_view file);

} // namespace cg
