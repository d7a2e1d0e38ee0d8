#pragma once

#include "job/events/RollEvent.h"
#include "job/time/TimeCode.h"

#include <functional>
#include <optional>

// The waits of one take: holds each event back until its group's trigger, and drives the run panel's time displays
// meanwhile. Only for use while the run panel is enabled.
class TriggerWait {
public:
    // `mustStop` is asked all through a wait.
    explicit TriggerWait(std::function<bool()> mustStop) : m_mustStop{std::move(mustStop)} {}

    // The first event goes out without a wait: its air time starts now.
    void StartWith(const CRollEvent& event);
    // False when the take was stopped. Messages are served meanwhile, so the event may be gone afterwards.
    [[nodiscard]] bool WaitFor(const CRollEvent& event);
    // The job starts over: so does the elapsed time.
    void StartRound() { m_runStart.reset(); }

private:
    // The timed event that is on air, in frames of the clock.
    struct AirTime {
        int start;
        int duration;
    };
    // The run panel's time displays.
    struct Readouts {
        HWND timeCode;
        HWND elapsed;
        HWND timeLeft;
    };

    bool WaitForKey(int flags, const char* status);
    bool WaitForDuration(PackedTimeCode duration);
    bool WaitForTimeCode(PackedTimeCode in);
    bool WaitForTimeOfDay(PackedTimeCode in);
    int AirTimeLeft(PackedTimeCode now) const;
    void StartRunAt(PackedTimeCode time);
    bool Wait(int flags, PackedTimeCode value, PackedTimeCode due);
    int TriggerWaitCallback(int event, int value, PackedTimeCode due);
    int OnKey(int key) const;
    void ShowTimes(PackedTimeCode due) const;

    std::function<bool()> m_mustStop;
    int m_trigger = TRIGGER_MANUAL;
    std::optional<PackedTimeCode> m_runStart;
    std::optional<AirTime> m_onAir;
    Readouts m_readouts{};
    PackedTimeCode m_now = 0; // after a timed wait, the frame that was due: lateness must not add up
};
