/*
 * Builds a whole subtitle file in memory and hands the finished bytes over for writing.
 * WriteStlFile checks the general settings, then has one ByteWriter filled by a 1024-byte general
 * block and a 128-byte block for each subtitle. The helpers only append, so the order of their
 * calls is the file's layout, and a field of the wrong width would shift all that follow it.
 */
#include "job/export/StlFile.h"

#include "platform/base/Bytes.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"

#include <algorithm>

namespace {

constexpr size_t GSI_SIZE = 1024;
constexpr size_t NAME_SIZE = 32;
constexpr int LAST_GROUP = 255;
// The code page has three columns in the general block, so 1252 cannot be held, while 850 can.
constexpr int LAST_CODE_PAGE = 999;
constexpr size_t MOST_SUBTITLES = 99999;
constexpr std::uint8_t NO_EXTENSION_BLOCK = 0xFF;
constexpr std::uint8_t UNUSED_TEXT = 0x8F;

int GroupNumber(const StlTtiInfo& subtitle)
{
    return std::min(subtitle.group, LAST_GROUP);
}

// A group counts when its number is above all those before it: 0, 1, 1, 2 gives 2. Group 0 adds
// nothing, and numbers above 255 count as 255.
size_t CountStlGroups(std::span<const StlTtiInfo> subtitles)
{
    size_t count = 0;
    int highest = 0;
    for (const StlTtiInfo& subtitle : subtitles) {
        if (GroupNumber(subtitle) > highest) {
            highest = GroupNumber(subtitle);
            ++count;
        }
    }
    return count;
}

// Gives exactly `size` bytes: longer text loses its end, shorter text is filled up. The cut comes
// first, so the subtraction cannot go below zero.
void WritePadded(ByteWriter& out, std::string_view text, size_t size, std::uint8_t padding = ' ')
{
    text = text.substr(0, size);
    out.Block(AsBytes(text));
    out.Fill(size - text.size(), padding);
}

void WriteDate(ByteWriter& out, std::chrono::year_month_day date)
{
    const int year = static_cast<int>(date.year()) % 100;
    WritePadded(out, Format("%02d%02u%02u", year, unsigned{date.month()}, unsigned{date.day()}), 6);
}

void WriteTimeAsText(ByteWriter& out, const StlTime& time)
{
    WritePadded(out, Format("%02d%02d%02d%02d", time.hours, time.minutes, time.seconds, time.frames), 8);
}

void WriteStlTotals(ByteWriter& out, std::span<const StlTtiInfo> subtitles)
{
    // Without the limit, WritePadded would cut 123456 to its first five digits and state 12345.
    const std::string count = std::to_string(std::min(subtitles.size(), MOST_SUBTITLES));
    const size_t groups = CountStlGroups(subtitles);
    WritePadded(out, count, 5); // blocks
    WritePadded(out, count, 5); // subtitles
    // With no group or a single one the field stays blank.
    WritePadded(out, groups > 1 ? std::to_string(groups) : "", 3);
}

void WriteStlGsiBlock(ByteWriter& out, const StlGsiInfo& info, std::span<const StlTtiInfo> subtitles)
{
    WritePadded(out, std::to_string(info.codePage), 3);
    WritePadded(out, Format("STL%d.01", info.frameRate), 8);
    WritePadded(out, "0", 1); // open subtitling
    WritePadded(out, Format("%02d", info.characterTable), 2);
    WritePadded(out, Format("%02X", info.language), 2);
    WritePadded(out, info.programmeTitle, NAME_SIZE);
    WritePadded(out, info.episodeTitle, NAME_SIZE);
    WritePadded(out, info.translatedProgrammeTitle, NAME_SIZE);
    WritePadded(out, info.translatedEpisodeTitle, NAME_SIZE);
    WritePadded(out, "", 2 * NAME_SIZE + 16); // the translator, their address and a reference code
    WriteDate(out, info.created);
    WriteDate(out, info.revised);
    WritePadded(out, Format("%02d", info.revision), 2);
    WriteStlTotals(out, subtitles);
    WritePadded(out, "99", 2); // characters to a row
    WritePadded(out, "06", 2); // rows
    WritePadded(out, info.timeCodesValid ? "1" : "0", 1);
    WriteTimeAsText(out, info.programmeStart);
    // The first in-cue is that of the first subtitle in the list, not the earliest; an empty list
    // gives 00000000.
    WriteTimeAsText(out, subtitles.empty() ? StlTime{} : subtitles.front().in);
    WritePadded(out, "11", 2); // disk 1 of 1
    WritePadded(out, "", 3);   // country
    WritePadded(out, info.publisher, NAME_SIZE);
    WritePadded(out, info.editor, NAME_SIZE);
    // Fills up to 1024 by the writer's total size, so this block must be the first thing in the
    // writer.
    WritePadded(out, "", GSI_SIZE - out.Size());
}

void WriteStlTtiBlock(ByteWriter& out, const StlTtiInfo& subtitle, std::uint16_t number)
{
    out.UInt8(static_cast<std::uint8_t>(GroupNumber(subtitle)));
    out.UInt16(number);
    out.UInt8(NO_EXTENSION_BLOCK);
    out.UInt8(0); // not cumulative
    // Here each part of a time is one binary byte, unlike the two digits that the general block
    // uses.
    for (const StlTime& time : {subtitle.in, subtitle.out}) {
        for (const int part : {time.hours, time.minutes, time.seconds, time.frames})
            out.UInt8(static_cast<std::uint8_t>(part));
    }
    out.Fill(3); // vertical position, justification, comment flag
    WritePadded(out, subtitle.text, STL_TEXT_SIZE, UNUSED_TEXT);
}

// The numbers in StlGsiInfo start at -1, so a caller that leaves one of these four unset is
// refused.
bool FitsFormat(const StlGsiInfo& info)
{
    return info.codePage >= 0 && info.codePage <= LAST_CODE_PAGE && (info.frameRate == 25 || info.frameRate == 30) &&
           info.characterTable >= 0 && info.language >= 0;
}

} // namespace

bool WriteStlFile(const std::string& path, const StlGsiInfo& info, std::span<const StlTtiInfo> subtitles)
{
    if (path.empty() || !FitsFormat(info))
        return false;
    ByteWriter out;
    WriteStlGsiBlock(out, info, subtitles);
    std::uint16_t number = 0;
    for (const StlTtiInfo& subtitle : subtitles)
        WriteStlTtiBlock(out, subtitle, ++number);
    return WriteFileSafely(path, out.Data());
}
