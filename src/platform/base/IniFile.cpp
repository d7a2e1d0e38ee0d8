#include "platform/base/IniFile.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"

#include <windows.h>

#include <optional>

namespace {

constexpr std::string_view LINE_END = "\r\n";

// The name between the brackets of a section's header.
std::optional<std::string_view> SectionOf(std::string_view line)
{
    const std::string_view text = Trim(line);
    const std::size_t close = text.find(']');
    if (!text.starts_with('[') || close == std::string_view::npos)
        return std::nullopt;
    return Trim(text.substr(1, close - 1));
}

// The key of an entry; a comment or a blank line has none.
std::optional<std::string_view> KeyOf(std::string_view line)
{
    const std::string_view text = Trim(line);
    const std::size_t equals = text.find('=');
    if (text.empty() || text.starts_with(';') || equals == std::string_view::npos)
        return std::nullopt;
    return Trim(text.substr(0, equals));
}

std::string_view EndOf(std::string_view line)
{
    return line.ends_with(LINE_END) ? LINE_END : line.ends_with('\n') ? "\n" : "";
}

} // namespace

std::string WithIniEntry(std::string_view text, std::string_view section, std::string_view key, std::string_view value)
{
    const std::string entry = std::string{key} + '=' + std::string{value};
    bool inSection = false;
    std::optional<std::size_t> insertAt; // after the section's last line that is not blank
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t newline = text.find('\n', start);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
        const std::string_view line = text.substr(start, end - start);
        if (const auto name = SectionOf(line)) {
            if (inSection)
                break;
            inSection = EqualsNoCase(*name, section);
            if (inSection)
                insertAt = end;
        }
        else if (inSection) {
            if (const auto found = KeyOf(line); found && EqualsNoCase(*found, key)) {
                // The key keeps its spelling, as the system keeps it.
                const std::string_view named = line.substr(0, line.find('=') + 1);
                return std::string{text.substr(0, start)} + std::string{named} + std::string{value} +
                       std::string{EndOf(line)} + std::string{text.substr(end)};
            }
            if (!Trim(line).empty())
                insertAt = end;
        }
        start = end;
    }
    // A last line without its end gets one before anything follows it.
    const auto joined = [&](std::size_t at, const std::string& lines) {
        const std::string_view before = text.substr(0, at);
        const bool ended = before.empty() || before.ends_with('\n');
        return std::string{before} + (ended ? "" : std::string{LINE_END}) + lines + std::string{text.substr(at)};
    };
    if (insertAt)
        return joined(*insertAt, entry + std::string{LINE_END});
    return joined(text.size(),
                  '[' + std::string{section} + ']' + std::string{LINE_END} + entry + std::string{LINE_END});
}

bool WriteIniEntry(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& value)
{
    std::string text;
    if (FileExists(path)) {
        const std::optional<Bytes> bytes = ReadWholeFile(path);
        if (!bytes)
            return false;
        text = AsText(*bytes);
    }
    const std::string changed = WithIniEntry(text, section, key, value);
    if (changed == text)
        return true;
    // Always the same name beside it, so that what a write cut short leaves is taken up by the next.
    const std::string finished = WithExtension(path, ".NEW");
    if (!WriteWholeFile(finished, AsBytes(changed)) || !ReplaceFileSafely(finished, path)) {
        DeleteFileA(finished.c_str());
        return false;
    }
    // The system's reader keeps what it read of a file and sees a change only by the file's time, which may not have
    // moved since then: it is told to read the file again.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
    return true;
}
