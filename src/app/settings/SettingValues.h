// What the texts and numbers of tessal.ini mean.
#pragma once

#include "job/Environment.h"
#include "shared/Configuration.h"

#include <optional>
#include <string_view>

/// Nothing for a value that names no setting.
std::optional<OemState> OemStateOfType(int oemType);

/// The on-line format that goes with an OemType value; null when the value leaves it free.
const char* ForcedOnlineFormat(int oemType);

/// Ratings are separated by blanks; those that are missing are 0.
DiskRatings ParseDiskRatings(std::string_view text);

/// Whether the file's extension is an entry of the comma-separated list, in any case.
bool IsExtensionInList(std::string_view list, std::string_view fileName);

/// One side of the video raster: the value, unless no picture could have that size.
int SaneRasterSide(int value, int fallback);
