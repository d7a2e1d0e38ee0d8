// The EBU subtitle exchange format (EBU Tech 3264): a general block (GSI), then one block (TTI) for each subtitle.
#pragma once

#include <chrono>
#include <span>
#include <string>

constexpr size_t STL_TEXT_SIZE = 112;
constexpr char STL_NEW_LINE = '\x8A';

constexpr int STL_TABLE_LATIN = 0;
constexpr int STL_TABLE_GREEK = 3;

struct StlTime {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int frames = 0;
};

// What the general block says. Its totals and the first in-cue come from the subtitles.
struct StlGsiInfo {
    int codePage = -1;
    int frameRate = -1;
    int characterTable = -1;
    int language = -1;
    std::string programmeTitle;
    std::string episodeTitle;
    std::string translatedProgrammeTitle;
    std::string translatedEpisodeTitle;
    std::chrono::year_month_day created{};
    std::chrono::year_month_day revised{};
    int revision = 0;
    bool timeCodesValid = false;
    StlTime programmeStart;
    std::string publisher;
    std::string editor;
};

// One subtitle. They are numbered from 1 in the order in which they are written.
struct StlTtiInfo {
    int group = 0;
    StlTime in;
    StlTime out;
    std::string text; // in the file's character table; cut to STL_TEXT_SIZE
};

// Replaces the file. Fails, leaving an older file as it was, when it cannot be written or the format cannot hold the
// code page, frame rate, character table or language.
[[nodiscard]] bool WriteStlFile(const std::string& path, const StlGsiInfo& info, std::span<const StlTtiInfo> subtitles);
