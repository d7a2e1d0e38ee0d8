/*
 * Supplies the time from the system: a steady clock for intervals, the local wall clock for the
 * time of day, and a rest that a message ends early.
 */
#include "platform/clock/TimeBase.h"

#include <windows.h>

namespace {

using namespace std::chrono;

class SystemTime : public TimeBase {
public:
    Duration Now() override { return duration_cast<Duration>(steady_clock::now().time_since_epoch()); }

    Duration TimeOfDay() override
    {
        SYSTEMTIME now{};
        GetLocalTime(&now);
        return hours{now.wHour} + minutes{now.wMinute} + seconds{now.wSecond} + milliseconds{now.wMilliseconds};
    }

    void Rest(Duration longest) override
    {
        // Rounded up, since 300 microseconds cut down to 0 milliseconds would not rest at all.
        const auto timeout = static_cast<DWORD>(ceil<milliseconds>(longest).count());
        MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
};

} // namespace

TimeBase& SystemTimeBase()
{
    static SystemTime base;
    return base;
}
