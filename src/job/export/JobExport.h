// The open job as subtitles and as text. The exports change no event's values.
#pragma once

#include <functional>
#include <string>

// Called once for each event that an export has passed.
using ExportProgress = std::function<void()>;

// An EBU STL file with one subtitle for each playable event. Texts are in the given Windows code page.
[[nodiscard]] bool ExportEbuFile(const std::string& path, unsigned codePage, const ExportProgress& step);

// One line for each item: its number, on-line file, transition, pattern, frames, speed, name and times.
[[nodiscard]] bool ExportSequenceTextFile(const std::string& path, const std::string& productTitle,
                                          const ExportProgress& step);

// One line for each item: its text, in time and end time.
[[nodiscard]] bool ExportSubtitleTextFile(const std::string& path, const ExportProgress& step);

// The name under which a text export is written when the operator chose this one.
std::string TextExportPath(const std::string& chosen);
