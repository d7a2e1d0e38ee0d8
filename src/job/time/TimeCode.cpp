#include "job/time/TimeCode.h"

#include "job/Environment.h"
#include "platform/base/Text.h"

#include <algorithm>

namespace {

constexpr int PART_SPAN = 256;
constexpr int SIXTY = 60;
constexpr int LAST_HOUR = 23;
constexpr std::size_t SHORTEST_TEXT = 10;
constexpr std::size_t LONGEST_TEXT = 19;

struct Parts {
    int hours, minutes, seconds, frames;
};

Parts PartsOf(PackedTimeCode time)
{
    return {TimeCodeHours(time), TimeCodeMinutes(time), TimeCodeSeconds(time), TimeCodeFrames(time)};
}

PackedTimeCode Pack(const Parts& parts)
{
    return PackTimeCode(parts.hours, parts.minutes, parts.seconds, parts.frames);
}

void Carry(int& part, int limit, int& above)
{
    if (part >= limit) {
        part -= limit;
        ++above;
    }
}

void Borrow(int& part, int limit, int& above)
{
    if (part < 0) {
        part += limit;
        --above;
    }
}

Parts Carried(Parts parts)
{
    Carry(parts.frames, g_nFrameRate, parts.seconds);
    Carry(parts.seconds, SIXTY, parts.minutes);
    Carry(parts.minutes, SIXTY, parts.hours);
    return parts;
}

// Also for the lowest number, which has no counterpart.
PackedTimeCode Negated(PackedTimeCode time)
{
    return static_cast<PackedTimeCode>(-std::int64_t{time});
}

} // namespace

PackedTimeCode PackTimeCode(int hours, int minutes, int seconds, int frames)
{
    return static_cast<PackedTimeCode>(((std::int64_t{hours} * PART_SPAN + minutes) * PART_SPAN + seconds) * PART_SPAN +
                                       frames);
}

int TimeCodeHours(PackedTimeCode time)
{
    return time / PART_SPAN / PART_SPAN / PART_SPAN;
}

int TimeCodeMinutes(PackedTimeCode time)
{
    return time / PART_SPAN / PART_SPAN % PART_SPAN;
}

int TimeCodeSeconds(PackedTimeCode time)
{
    return time / PART_SPAN % PART_SPAN;
}

int TimeCodeFrames(PackedTimeCode time)
{
    return time % PART_SPAN;
}

PackedTimeCode FramesToTimeCode(int frames)
{
    const int seconds = frames / g_nFrameRate;
    return PackTimeCode(seconds / SIXTY / SIXTY, seconds / SIXTY % SIXTY, seconds % SIXTY, frames % g_nFrameRate);
}

int TimeCodeToFrames(PackedTimeCode time)
{
    const Parts parts = PartsOf(time);
    return ((parts.hours * SIXTY + parts.minutes) * SIXTY + parts.seconds) * g_nFrameRate + parts.frames;
}

PackedTimeCode NormalizeTimeCode(PackedTimeCode time)
{
    Parts parts = Carried(PartsOf(time));
    if (parts.hours > LAST_HOUR)
        parts.hours = 0;
    return Pack(parts);
}

PackedTimeCode TimeCodeAdd(PackedTimeCode a, PackedTimeCode b)
{
    if (b < 0 && a > 0)
        return TimeCodeSubtract(a, Negated(b));
    if (a < 0 && b > 0)
        return TimeCodeSubtract(b, Negated(a));
    const Parts x = PartsOf(a);
    const Parts y = PartsOf(b);
    return NormalizeTimeCode(
        Pack(Carried({x.hours + y.hours, x.minutes + y.minutes, x.seconds + y.seconds, x.frames + y.frames})));
}

PackedTimeCode TimeCodeSubtract(PackedTimeCode a, PackedTimeCode b)
{
    const Parts x = PartsOf(a);
    const Parts y = PartsOf(b);
    Parts rest{x.hours - y.hours, x.minutes - y.minutes, x.seconds - y.seconds, x.frames - y.frames};
    Borrow(rest.frames, g_nFrameRate, rest.seconds);
    Borrow(rest.seconds, SIXTY, rest.minutes);
    Borrow(rest.minutes, SIXTY, rest.hours);
    rest.hours = std::max(rest.hours, 0);
    return NormalizeTimeCode(Pack(rest));
}

std::string FormatTimeCode(PackedTimeCode time, TimeCodeFormat format)
{
    const auto [hours, minutes, seconds, frames] = PartsOf(time);
    switch (format) {
    case TIMECODE_FULL:
        return Format("%02d:%02d:%02d:%02d", hours, minutes, seconds, frames);
    case TIMECODE_MINUTES:
        return Format("%02d:%02d:%02d", minutes, seconds, frames);
    case TIMECODE_SECONDS:
        return Format("%02d:%02d", seconds, frames);
    case TIMECODE_FRAMES:
        return Format("%02d", frames);
    case TIMECODE_SHORT_HOURS:
        return Format("%01d:%02d:%02d:%02d", hours, minutes, seconds, frames);
    }
    return {};
}

PackedTimeCode ParseTimeCode(std::string_view text)
{
    if (text.size() < SHORTEST_TEXT)
        return 0;
    text = text.substr(0, LONGEST_TEXT);
    Parts parts{};
    for (int* part : {&parts.frames, &parts.seconds, &parts.minutes}) {
        const std::size_t colon = text.rfind(':');
        if (colon == std::string_view::npos)
            return NormalizeTimeCode(Pack(parts));
        *part = LeadingInt(text.substr(colon + 1));
        text = text.substr(0, colon);
    }
    parts.hours = LeadingInt(text);
    return NormalizeTimeCode(Pack(parts));
}
