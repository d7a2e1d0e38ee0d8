// Time codes at the frame rate g_nFrameRate.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Hours, minutes, seconds and frames, a byte each from the top. A negative time is the negation of a positive one.
using PackedTimeCode = std::int32_t;

enum TimeCodeFormat : unsigned {
    TIMECODE_FULL,        // 01:02:03:04
    TIMECODE_MINUTES,     // 02:03:04
    TIMECODE_SECONDS,     // 03:04
    TIMECODE_FRAMES,      // 04
    TIMECODE_SHORT_HOURS, // 1:02:03:04
};

// A plain sum: a part outside 0 to 255 spills into its neighbour.
PackedTimeCode PackTimeCode(int hours, int minutes, int seconds, int frames);

int TimeCodeHours(PackedTimeCode time);
int TimeCodeMinutes(PackedTimeCode time);
int TimeCodeSeconds(PackedTimeCode time);
int TimeCodeFrames(PackedTimeCode time);

// The hours are not limited to a day.
PackedTimeCode FramesToTimeCode(int frames);
int TimeCodeToFrames(PackedTimeCode time);

// Carries once from each part; hours past 23 become 0.
PackedTimeCode NormalizeTimeCode(PackedTimeCode time);
PackedTimeCode TimeCodeAdd(PackedTimeCode a, PackedTimeCode b);
// When b is the later one, the result wraps within the hour.
PackedTimeCode TimeCodeSubtract(PackedTimeCode a, PackedTimeCode b);

// Empty for an unknown format.
std::string FormatTimeCode(PackedTimeCode time, TimeCodeFormat format = TIMECODE_FULL);
// Reads from the right, at the colons. A text of fewer than ten characters gives 0.
PackedTimeCode ParseTimeCode(std::string_view text);
