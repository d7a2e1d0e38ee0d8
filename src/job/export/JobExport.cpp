/*
 * Writes the job's events to an EBU subtitle file, a sequence list or a plain subtitle list. The
 * EBU export first collects the playable events with their texts in the given code page, then
 * chooses the character table from those texts, and only then encodes them. The two text exports
 * share ExportLines, which differs between them by the heading for each group header and the
 * function that formats an item. Progress is reported once for each event, whether or not it adds
 * anything to the file.
 */
#include "job/export/JobExport.h"

#include "job/Environment.h"
#include "job/JobState.h"
#include "job/export/Iso6937.h"
#include "job/export/StlFile.h"
#include "job/files/OnlineFiles.h"
#include "job/list/JobGroups.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/cgeditor/LayoutQueries.h"

#include <algorithm>

namespace {

constexpr int STL_CODE_PAGE = 437;
constexpr int STL_ENGLISH = 9;
constexpr int STL_REVISION = 99;
constexpr int SPEED_DIGITS = 4;

std::chrono::year_month_day Today()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return std::chrono::year{now.wYear} / now.wMonth / now.wDay;
}

// A page's lines without the line ends after the last; empty for any other event.
std::string TitleText(const CRollEvent& event)
{
    if (!event.IsPage() || event.m_pLayout.empty())
        return {};
    std::string text = CGDLL_getLayoutText(&event.m_pLayout);
    // For a text of nothing but line ends the search gives npos, and adding 1 wraps it to 0, so
    // the whole text is erased.
    text.erase(text.find_last_not_of("\r\n") + 1);
    return text;
}

// An event without the field counts as time code 0.
StlTime TimeOf(const CRollEvent& event, FieldKind kind)
{
    const PackedTimeCode time = event.Value(kind);
    return {TimeCodeHours(time), TimeCodeMinutes(time), TimeCodeSeconds(time), TimeCodeFrames(time)};
}

StlGsiInfo InitEbuGsiDefaults()
{
    const std::string title = "Tessaly Subtitle File";
    StlGsiInfo info;
    info.codePage = STL_CODE_PAGE;
    info.frameRate = g_nFrameRate;
    // Only the default: ExportEbuFile replaces it when NeedsLatinTable says so.
    info.characterTable = STL_TABLE_GREEK;
    info.language = STL_ENGLISH;
    info.programmeTitle = info.translatedProgrammeTitle = info.translatedEpisodeTitle = title;
    info.episodeTitle = title.substr(0, 2);
    info.created = info.revised = Today();
    info.revision = STL_REVISION;
    info.timeCodesValid = true;
    info.publisher = info.editor = "KW";
    return info;
}

// Readers would take a Latin code page's accented letters for Greek ones under the usual character table.
bool NeedsLatinTable(unsigned codePage, const std::vector<StlTtiInfo>& subtitles)
{
    // Both conditions must hold: plain ASCII text keeps the default table even under a Latin code
    // page. The texts must not have been through EncodeSubtitle yet.
    constexpr unsigned LATIN_CODE_PAGES[] = {1250, 1252, 1254, 1257};
    const auto leavesAscii = [](const StlTtiInfo& subtitle) {
        return std::ranges::any_of(subtitle.text, [](char character) { return !isascii(character); });
    };
    return std::ranges::count(LATIN_CODE_PAGES, codePage) > 0 && std::ranges::any_of(subtitles, leavesAscii);
}

// The buffer has one wide character per byte, which is enough because EncodeSubtitle calls this
// only for the single-byte Latin code pages. Empty text or a failed conversion returns 0 and so
// gives an empty string.
std::wstring Decode(const std::string& text, unsigned codePage)
{
    const int size = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), size));
    return wide;
}

void EncodeSubtitle(std::string& text, bool latin, unsigned codePage)
{
    // Drops the carriage return of each pair, so "A\r\nB" becomes "A\nB" and one code per line
    // break is left to replace.
    for (size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos;)
        text.erase(at, 1);
    if (latin)
        text = EncodeIso6937(Decode(text, codePage), STL_TEXT_SIZE);
    // Comes last, because Decode would take the STL code for a character of the code page. A line
    // feed is ASCII and passes through EncodeIso6937 unchanged.
    std::ranges::replace(text, '\n', STL_NEW_LINE);
}

std::string SequenceHeading(const std::string& productTitle)
{
    const auto today = Today();
    return Format("%%\r\n%% Created     : %s\r\n%% Date        : %02u-%02u-%04d\r\n%% Source File : %s\r\n%%\r\n",
                  productTitle.c_str(), unsigned{today.month()}, unsigned{today.day()}, int{today.year()},
                  g_szJobPath.c_str());
}

// Each line has ten columns: a field that the event lacks leaves an empty text or a zero, so the
// later columns keep their places.
std::string SequenceLine(CRollEvent& event)
{
    const CNameField* name = event.NameField();
    const CFramesField* frames = event.FramesField();
    // Value gives 0 for a missing field, which TransitionName would take for a transition, so the
    // field is looked up first.
    const char* transition = event.FindField(FIELD_TRANSITION) ? TransitionName(event.Value(FIELD_TRANSITION)) : "";
    const auto time = [&](FieldKind kind) { return FormatTimeCode(event.Value(kind)); };
    return Format("%s,%s,%s,%d,%d,%s,\"%s\",%s,%s,%s\r\n", event.NumberText().c_str(),
                  GetOnlineFilePath(&event).c_str(), transition, event.Value(FIELD_PATTERN), event.Value(FIELD_FRAMES),
                  FormatSpeed(frames ? frames->m_dSpeed : 0, SPEED_DIGITS).c_str(),
                  name ? name->GetPathName().c_str() : "", time(FIELD_IN).c_str(), time(FIELD_OUT).c_str(),
                  time(FIELD_DURATION).c_str());
}

std::string SubtitleLine(CRollEvent& event)
{
    // In frames, because the wait may be negative, and may be longer than a time that a client set.
    const std::int64_t end = std::int64_t{TimeCodeToFrames(event.Value(FIELD_OUT))} - event.Value(FIELD_WAIT);
    // With the end at frame 100, a wait of 150 gives -50 and is raised to 0, while a wait of -25
    // gives 125. The upper bound keeps the cast to int from overflowing.
    const PackedTimeCode endTime = FramesToTimeCode(static_cast<int>(std::clamp<std::int64_t>(end, 0, INT_MAX)));
    return Format("%s <%s> <%s>\r\n", TitleText(event).c_str(), FormatTimeCode(event.Value(FIELD_IN)).c_str(),
                  FormatTimeCode(endTime).c_str());
}

bool ExportLines(const std::string& path, const std::string& groupHeading, std::string (*lineOf)(CRollEvent&),
                 const ExportProgress& step)
{
    std::string text;
    for (CRollEvent* event : AllEvents()) {
        // The heading is repeated at every group header, not just at the top of the file.
        text += event->IsHeader() ? groupHeading : lineOf(*event);
        step();
    }
    return WriteFileSafely(path, AsBytes(text));
}

} // namespace

bool ExportEbuFile(const std::string& path, unsigned codePage, const ExportProgress& step)
{
    std::vector<StlTtiInfo> subtitles;
    for (const CRollEvent* event : AllEvents()) {
        // A playable event that is no page still gets a subtitle, with its times and an empty
        // text.
        if (event->IsPlayable())
            subtitles.push_back(
                {event->m_nGroupNumber, TimeOf(*event, FIELD_IN), TimeOf(*event, FIELD_OUT), TitleText(*event)});
        step();
    }
    StlGsiInfo info = InitEbuGsiDefaults();
    const bool latin = NeedsLatinTable(codePage, subtitles);
    if (latin)
        info.characterTable = STL_TABLE_LATIN;
    for (StlTtiInfo& subtitle : subtitles)
        EncodeSubtitle(subtitle.text, latin, codePage);
    return WriteStlFile(path, info, subtitles);
}

bool ExportSequenceTextFile(const std::string& path, const std::string& productTitle, const ExportProgress& step)
{
    return ExportLines(path, SequenceHeading(productTitle), SequenceLine, step);
}

bool ExportSubtitleTextFile(const std::string& path, const ExportProgress& step)
{
    // The empty heading makes group headers add nothing to the list.
    return ExportLines(path, {}, SubtitleLine, step);
}

std::string TextExportPath(const std::string& chosen)
{
    // Lower case lets "LIST.TXT" count as a text file, and the returned path stays in lower case:
    // "List" becomes "list.txt".
    const std::string path = ToLower(chosen);
    return path.find("txt") == std::string::npos ? WithExtension(path, ".txt") : path;
}
