#pragma once

#include <string>
#include <string_view>

// The INI text with one entry set. An entry that the section has keeps its line; a new one follows the section's last
// entry, and a new section goes at the end. Sections and keys compare without regard to case, as the system reads them.
std::string WithIniEntry(std::string_view text, std::string_view section, std::string_view key, std::string_view value);

// Sets one entry of an INI file. The system's own writer empties the file before it writes it again and does not check
// its writes, so that a full disk, or an end of the program halfway, would leave the settings cut short. Here the file
// holds its old content or its new. False when it could not be written; it is then as it was.
[[nodiscard]] bool WriteIniEntry(const std::string& path, const std::string& section, const std::string& key,
                                 const std::string& value);
