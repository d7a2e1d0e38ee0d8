#pragma once

#include "platform/clock/TimeBase.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>

// What a wait waits for, besides the callback's answer.
constexpr int WAIT_SPACEBAR = 0x40000;
constexpr int WAIT_TIMECODE = 0x50000; // until the reader's time is the value
constexpr int WAIT_DURATION = 0x60000; // for the value, counted from the frame that was just read
constexpr int WAIT_GPI = 0x140000;     // there is no contact to watch: the space bar stands in for it
constexpr int WAIT_PCCLOCK = 0x250000; // until the time of day is the value

// What the callback is told.
constexpr int TRIGGER_EVENT_TICK = 0;          // value: the time as a frame count
constexpr int TRIGGER_EVENT_KEY = 0x40000;     // value: VK_SPACE or VK_ESCAPE
constexpr int TRIGGER_EVENT_FIRED = 0x100000;  // the time has come
constexpr int TRIGGER_EVENT_SERVED = 0x200000; // a message was dispatched, which may have asked for a stop

// The callback's answers; the last two are also the results of a wait.
constexpr int TRIGGER_GO_ON = 0;
constexpr int TRIGGER_ABORT = 1;
constexpr int TRIGGER_FIRE = 2;

using TriggerCallback = std::function<int(int nEvent, int nValue, int nReference)>;

// The time-code reader: a frame counter that runs from 0 at its making, can be preset, and wraps at 24 hours.
class ClockReader {
public:
    // Handles one message that a wait has taken from the queue.
    using Dispatcher = std::function<void(MSG&)>;

    explicit ClockReader(int frameRate, Dispatcher dispatch = {}, TimeBase& base = SystemTimeBase());

    int Read();
    void Preset(int frames);

    // Waits, serving the thread's messages. The callback gets a tick about once a frame, every press of Space or
    // Esc in any window, and on firing a tick with the frame that was due, so that lateness need not add up.
    // WM_QUIT aborts the wait and stays in the queue.
    int Wait(int flags, int frames, const TriggerCallback& callback, int reference);

private:
    using Duration = TimeBase::Duration;
    using Report = std::function<int(int event, int value)>;

    std::int64_t FramesPerDay() const;
    std::int64_t FrameAt(Duration sinceOrigin) const;
    Duration StartOf(std::int64_t frame) const;
    std::optional<std::int64_t> DueFrame(int flags, int frames, std::int64_t now) const;
    int ServeMessage(const Report& report, bool& served) const;

    int m_frameRate;
    Dispatcher m_dispatch;
    TimeBase& m_base;
    Duration m_origin;
    std::int64_t m_lastRead = 0;
};
