// The one clock by which the job is played out.
#pragma once

#include "job/time/TimeCode.h"
#include "platform/clock/ClockReader.h"

#include <memory>

// The clock reader in terms of time codes. It starts at 00:00:00:00.
class CTimeCodeReader {
public:
    // The system's time, or another one that a test supplies.
    explicit CTimeCodeReader(TimeBase& base = SystemTimeBase());

    PackedTimeCode GetTimeCode();
    void SetTimeCode(PackedTimeCode time);
    // TRIGGER_FIRE or TRIGGER_ABORT; see ClockReader::Wait.
    int WaitForTrigger(int flags, PackedTimeCode value, const TriggerCallback& callback, int reference);

private:
    ClockReader m_reader;
};

// Null while nobody needs it. Shared, because a wait holds on to its clock.
inline std::shared_ptr<CTimeCodeReader> g_pClock;

// Makes a clock when there is none.
CTimeCodeReader& EnsureClock();
// These two leave the clock alone while a take or the event editor's live clock goes by it.
void RestartClock();
void DropClock();

// 0 without a clock.
PackedTimeCode ReadClock();
