/*
 * Holds each event of a take back until its group's trigger fires. StartWith lets the first event
 * out without a wait; WaitFor then picks the kind of wait, and every kind that has to hold an
 * event ends in Wait, which gives the clock a callback and returns once the trigger has fired or
 * the take is stopped. m_now, m_runStart and m_onAir carry the times from one wait into the next,
 * so the calls must follow the order of the events: a timed wait counts from the air time recorded
 * before it.
 */
#include "playout/take/TriggerWait.h"

#include "job/JobState.h"
#include "job/events/EventGroup.h"
#include "platform/base/Scope.h"
#include "platform/board/Zrp.h"
#include "platform/controls/ControlMessages.h"
#include "platform/framework/WindowTools.h"
#include "playout/take/ClockSource.h"
#include "playout/take/PlayoutSite.h"
#include "playout/take/RunState.h"
#include "playout/take/Take.h"

#include <algorithm>

namespace {

int TriggerOf(const CRollEvent& event)
{
    // The trigger belongs to the group: a later event of the group follows the first one's field,
    // whatever its own says.
    return event.m_pGroup->m_pFirstEvent->Value(FIELD_TRIGGER, CurrentRunState().defaultTrigger);
}

bool IsFiredByKey(int trigger)
{
    return trigger == TRIGGER_MANUAL || trigger == TRIGGER_GPI;
}

// The clock starts over at midnight.
int FramesSince(int start, PackedTimeCode now)
{
    constexpr int SECONDS_PER_DAY = 24 * 60 * 60;
    // At 25 frames a second a day has 2160000 frames: a start at 2159990 and a now of 10 frames
    // give -2159980, which the wrap turns into 20. Only one midnight can be made up for.
    const int frames = TimeCodeToFrames(now) - start;
    return frames < 0 ? frames + SECONDS_PER_DAY * g_nFrameRate : frames;
}

// Never negative.
PackedTimeCode TimeUntil(PackedTimeCode target, PackedTimeCode from)
{
    return target > from ? TimeCodeSubtract(target, from) : 0;
}

PackedTimeCode WithJobOffset(PackedTimeCode time)
{
    // A subtraction stops at zero: a time of 10 seconds with an offset of 15 gives 0, not a time
    // on the day before.
    return g_bSubtractOffset ? TimeUntil(time, g_nTimeCodeOffset) : TimeCodeAdd(time, g_nTimeCodeOffset);
}

PackedTimeCode TimeOfDay()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return PackTimeCode(now.wHour, now.wMinute, now.wSecond, 0);
}

// A readout other than a custom button takes the text as a window text.
void ShowAtOnce(HWND readout, const std::string& text)
{
    // Equal text is not sent again, which spares a repaint on each tick. A window that does not
    // know the message answers 0 and gets the window text instead.
    if (readout && WindowTextOf(readout) != text &&
        !SendMessage(readout, WM_CTL_SHOWTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())))
        SetWindowTextA(readout, text.c_str());
}

} // namespace

void TriggerWait::StartWith(const CRollEvent& event)
{
    const int trigger = TriggerOf(event);
    m_now = EnsureClock().GetTimeCode();
    if (trigger == TRIGGER_TIMED)
        m_onAir = {TimeCodeToFrames(m_now), TimeCodeToFrames(event.Value(FIELD_DURATION))};
    // For the other triggers the run start stays empty, and the first wait sets it; a PC-clock
    // wait takes it from the time of day instead of this clock.
    if (trigger == TRIGGER_TIMED || trigger == TRIGGER_TIME_CODE)
        StartRunAt(m_now);
}

bool TriggerWait::WaitFor(const CRollEvent& event)
{
    // Kept in a member because OnKey and ShowTimes need it during the wait, when the event may no
    // longer exist.
    m_trigger = TriggerOf(event);
    const ScopedValue shownTrigger{CurrentRunState().trigger, m_trigger};
    switch (m_trigger) {
    case TRIGGER_MANUAL:
        return WaitForKey(WAIT_SPACEBAR, "Waiting for space bar...");
    case TRIGGER_GPI:
        return WaitForKey(WAIT_GPI, "Waiting for GPI trigger...");
    case TRIGGER_TIMED:
        return WaitForDuration(event.Value(FIELD_DURATION));
    case TRIGGER_TIME_CODE:
        return WaitForTimeCode(event.Value(FIELD_IN));
    case TRIGGER_PC_CLOCK:
        return WaitForTimeOfDay(event.Value(FIELD_IN));
    default:
        return true;
    }
}

bool TriggerWait::WaitForKey(int flags, const char* status)
{
    CurrentPlayoutSite().ShowRunText(RunReadout::Status, status);
    StartRunAt(EnsureClock().GetTimeCode());
    // A key wait has no due time. ShowTimes leaves the time-left display alone for these triggers,
    // so the 0 is not shown.
    return Wait(flags, 0, 0);
}

// Waits out the air time of the event before; `duration` is that of the one to come.
bool TriggerWait::WaitForDuration(PackedTimeCode duration)
{
    ShowLiveStatus("Waiting for duration...");
    m_now = EnsureClock().GetTimeCode();
    // Worked out before the clock is set to 0 below, since the air time is counted in the clock's
    // old frames.
    PackedTimeCode wait = FramesToTimeCode(AirTimeLeft(m_now));
    if (!m_runStart) {
        g_pClock->SetTimeCode(0);
        m_runStart = m_now = 0;
        if (wait == 0)
            wait = WithJobOffset(0);
    }
    if (wait != 0 && !Wait(WAIT_DURATION, wait, TimeCodeAdd(m_now, wait)))
        return false;
    // Taken from m_now, not from a new clock reading, which would add the delay since the last
    // tick to every event.
    m_onAir = {TimeCodeToFrames(m_now), TimeCodeToFrames(duration)};
    return true;
}

bool TriggerWait::WaitForTimeCode(PackedTimeCode in)
{
    ShowLiveStatus("Waiting for timecode...");
    StartRunAt(EnsureClock().GetTimeCode());
    const PackedTimeCode delay = FramesToTimeCode(CurrentPlayoutSite().SystemDelay());
    // The wait ends early by the system delay, while the display counts down to the real time.
    // With no offset, 25 frames a second and a delay of 5 frames, an in-point of 00:00:10:00 is
    // waited for until 00:00:09:20.
    return Wait(WAIT_TIMECODE, in > delay ? WithJobOffset(TimeCodeSubtract(in, delay)) : in, WithJobOffset(in));
}

bool TriggerWait::WaitForTimeOfDay(PackedTimeCode in)
{
    ShowLiveStatus("Waiting for PC-Clock timecode...");
    StartRunAt(TimeOfDay());
    return Wait(WAIT_PCCLOCK, WithJobOffset(in), WithJobOffset(in));
}

int TriggerWait::AirTimeLeft(PackedTimeCode now) const
{
    // An event that started at frame 1000 and lasts 250 has 150 left at frame 1100. One that has
    // overrun has 0, and so has no event at all.
    return m_onAir ? std::max(0, m_onAir->duration - FramesSince(m_onAir->start, now)) : 0;
}

void TriggerWait::StartRunAt(PackedTimeCode time)
{
    // The first start wins until StartRound clears it, so every wait may call this.
    m_runStart = m_runStart.value_or(time);
}

bool TriggerWait::Wait(int flags, PackedTimeCode value, PackedTimeCode due)
{
    EnsureClock();
    // This share keeps the clock alive until the wait returns, even if a message served meanwhile
    // puts another one into g_pClock.
    const std::shared_ptr clock = g_pClock;
    // Looking a readout up asks Wine's server each time, and the times are shown every frame of the wait.
    const PlayoutSite& site = CurrentPlayoutSite();
    m_readouts = {site.RunReadoutWindow(RunReadout::TimeCode), site.RunReadoutWindow(RunReadout::Elapsed),
                  site.RunReadoutWindow(RunReadout::TimeLeft)};
    const auto callback = std::bind_front(&TriggerWait::TriggerWaitCallback, this);
    return clock->WaitForTrigger(flags, value, callback, due) != TRIGGER_ABORT;
}

int TriggerWait::TriggerWaitCallback(int event, int value, PackedTimeCode due)
{
    // Asked before the event is looked at, so a stop wins even over a trigger that has just fired.
    if (!IsRunPanelEnabled() || m_mustStop())
        return TRIGGER_ABORT;
    switch (event) {
    case TRIGGER_EVENT_KEY:
        return OnKey(value);
    case TRIGGER_EVENT_FIRED:
        return TRIGGER_FIRE;
    case TRIGGER_EVENT_TICK:
        // Updated even when nothing is displayed, because the next timed event takes its start
        // from it.
        m_now = FramesToTimeCode(value);
        if (CurrentRunState().liveUpdate)
            ShowTimes(due);
        return TRIGGER_GO_ON;
    default:
        return TRIGGER_GO_ON;
    }
}

int TriggerWait::OnKey(int key) const
{
    if (key == VK_ESCAPE) {
        AbortTake();
        return TRIGGER_ABORT;
    }
    // The space bar also releases a wait for GPI; the waits for a time ignore it. Escape, above,
    // ends any of them.
    if (key != VK_SPACE || !IsFiredByKey(m_trigger))
        return TRIGGER_GO_ON;
    StopBoard();
    return TRIGGER_FIRE;
}

// A page that is due goes out before the read-outs are painted, when the wait next has time for it. A wait for a key
// has no page due, and paints them at once: a paint message for each, each frame, would cost more than the rest of
// the wait.
void TriggerWait::ShowTimes(PackedTimeCode due) const
{
    const bool atOnce = IsFiredByKey(m_trigger);
    const auto show = [atOnce](HWND readout, PackedTimeCode time) {
        if (atOnce)
            ShowAtOnce(readout, FormatTimeCode(time));
        else
            ChangeWindowText(readout, FormatTimeCode(time));
    };
    show(m_readouts.timeCode, m_now);
    show(m_readouts.elapsed, FramesToTimeCode(FramesSince(TimeCodeToFrames(m_runStart.value_or(m_now)), m_now)));
    if (!IsFiredByKey(m_trigger))
        show(m_readouts.timeLeft, TimeUntil(due, m_now));
}
