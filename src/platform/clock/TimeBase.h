#pragma once

#include <chrono>

// Where a clock reader gets its time. Tests supply their own.
class TimeBase {
public:
    using Duration = std::chrono::microseconds;

    virtual ~TimeBase() = default;

    // Never steps, whatever happens to the wall clock.
    virtual Duration Now() = 0;
    // Local time since midnight.
    virtual Duration TimeOfDay() = 0;
    // Returns after this long, or as soon as the thread has a message.
    virtual void Rest(Duration longest) = 0;
};

TimeBase& SystemTimeBase();
