// Rates a drive for playing animations from it.
#pragma once

#include <functional>
#include <optional>
#include <string>

constexpr int DISK_TEST_STEPS = 7;

// Writes and reads back record files in a new folder inside the given one, which it removes again, and calls `step`
// after each pass. The score is a weighted time in milliseconds; nothing when a file could not be written or read.
std::optional<double> MeasureDisk(const std::string& folder, const std::function<void()>& step);

// From 100 for the fastest drives down to 0.
int RatingOfScore(double score);
