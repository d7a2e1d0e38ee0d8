/*
 * Splits a subtitle file into trimmed line views, decides once for the whole file whether it is
 * timed, then gathers lines into titles. A closing pair of times ends a title in a timed file and
 * a blank line ends it in an untimed one. The line views point into the caller's text, and only
 * the finished titles own their strings.
 */
#include "platform/cgeditor/page/Subtitles.h"

#include <algorithm>

namespace cg {
namespace {

constexpr auto NONE = std::string_view::npos;

std::string_view TrimEnd(std::string_view text)
{
    // For a blank text the search gives npos, and npos + 1 wraps to 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
}

// Where the "<time code>" that ends the text begins.
std::size_t FindLastTime(std::string_view text)
{
    const std::size_t open = text.rfind('<');
    if (open == NONE || !text.ends_with('>'))
        return NONE;
    const std::string_view time = text.substr(open + 1, text.size() - open - 2);
    const bool isTime = time.find(':') != NONE && time.find_first_not_of("0123456789:") == NONE;
    return isTime ? open : NONE;
}

std::size_t FindTimes(std::string_view line)
{
    // Works from the right: in "Hello <0:01> <0:03>" the out time begins at 13, the in time at 6,
    // and 6 is returned. A single time is not enough.
    const std::size_t out = FindLastTime(line);
    return out == NONE ? NONE : FindLastTime(TrimEnd(line.substr(0, out)));
}

std::vector<std::string_view> LinesOf(std::string_view file)
{
    std::vector<std::string_view> lines;
    while (!file.empty()) {
        // Without a final LF the end falls on the last character, so the loop still moves on and
        // stops.
        const std::size_t end = std::min(file.find('\n'), file.size() - 1) + 1;
        lines.push_back(TrimEnd(file.substr(0, end)));
        file.remove_prefix(end);
    }
    return lines;
}

} // namespace

std::vector<Subtitle> ParseSubtitles(std::string_view file)
{
    const std::vector<std::string_view> lines = LinesOf(file);
    const bool timed = std::ranges::any_of(lines, [](std::string_view line) { return FindTimes(line) != NONE; });

    std::vector<Subtitle> subtitles;
    std::string text;
    const auto finish = [&](std::string_view times) {
        // A run of blank lines adds no empty titles.
        if (!text.empty() || !times.empty())
            subtitles.push_back({std::string{TrimEnd(text)}, std::string{times}});
        text.clear();
    };
    for (const std::string_view line : lines) {
        const std::size_t times = FindTimes(line);
        // Blank lines ahead of a title are skipped; in a timed file those inside it are kept.
        if (!text.empty() || !line.empty())
            text.append(line.substr(0, times)).push_back('\n');
        if (times != NONE)
            finish(line.substr(times));
        else if (!timed && line.empty())
            finish({});
    }
    // Stores a last title that nothing has closed.
    finish({});
    return subtitles;
}

} // namespace cg
