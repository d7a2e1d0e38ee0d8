#include "platform/clock/ClockReader.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr std::int64_t SECONDS_PER_HOUR = std::chrono::seconds{1h}.count();
constexpr std::int64_t HOURS_PER_DAY = 24;
constexpr std::int64_t TICKS_PER_SECOND = TimeBase::Duration{1s}.count();

bool IsTriggerKey(const MSG& message)
{
    return message.message == WM_KEYDOWN && (message.wParam == VK_SPACE || message.wParam == VK_ESCAPE);
}

} // namespace

ClockReader::ClockReader(int frameRate, Dispatcher dispatch, TimeBase& base)
    : m_frameRate{std::max(frameRate, 1)}, m_dispatch{std::move(dispatch)}, m_base{base}, m_origin{base.Now()}
{
}

int ClockReader::Read()
{
    m_lastRead = FrameAt(m_base.Now() - m_origin);
    return static_cast<int>(m_lastRead % FramesPerDay());
}

void ClockReader::Preset(int frames)
{
    m_lastRead = std::max(frames, 0);
    m_origin = m_base.Now() - StartOf(m_lastRead);
}

int ClockReader::Wait(int flags, int frames, const TriggerCallback& callback, int reference)
{
    const Report report = [&](int event, int value) { return callback(event, value, reference); };
    const auto tick = [&](std::int64_t frame) {
        return report(TRIGGER_EVENT_TICK, static_cast<int>(frame % FramesPerDay()));
    };
    const Duration midnight = m_base.Now() - m_base.TimeOfDay();
    const auto elapsed = [&] { return m_base.Now() - (flags == WAIT_PCCLOCK ? midnight : m_origin); };
    const std::optional<std::int64_t> due = DueFrame(flags, frames, FrameAt(elapsed()));

    std::optional<std::int64_t> ticked;
    for (int answer = TRIGGER_GO_ON;;) {
        const std::int64_t now = FrameAt(elapsed());
        if (due && now >= *due)
            return tick(*due) == TRIGGER_ABORT || report(TRIGGER_EVENT_FIRED, 0) == TRIGGER_ABORT ? TRIGGER_ABORT
                                                                                                  : TRIGGER_FIRE;
        // One message a turn: a flood of them must not make the page late. A tick is followed by a rest, which ends
        // at once for a message: most frames bring none, and looking for one costs a trip to Wine's server.
        bool served = false;
        if (std::exchange(ticked, now) != now)
            answer = tick(now);
        else
            answer = ServeMessage(report, served);
        if (answer != TRIGGER_GO_ON)
            return answer;
        if (!served)
            m_base.Rest(std::clamp(StartOf(now + 1) - elapsed(), Duration::zero(), StartOf(1)));
    }
}

std::int64_t ClockReader::FramesPerDay() const
{
    return HOURS_PER_DAY * SECONDS_PER_HOUR * m_frameRate;
}

std::int64_t ClockReader::FrameAt(Duration sinceOrigin) const
{
    return sinceOrigin.count() * m_frameRate / TICKS_PER_SECOND;
}

ClockReader::Duration ClockReader::StartOf(std::int64_t frame) const
{
    return Duration{(frame * TICKS_PER_SECOND + m_frameRate - 1) / m_frameRate};
}

std::optional<std::int64_t> ClockReader::DueFrame(int flags, int frames, std::int64_t now) const
{
    if (flags == WAIT_DURATION) {
        // The caller worked the duration out from its last reading; a frame may have begun since.
        const bool justRead = m_lastRead <= now && now - m_lastRead <= m_frameRate;
        return (justRead ? m_lastRead : now) + frames;
    }
    if (flags != WAIT_TIMECODE && flags != WAIT_PCCLOCK)
        return std::nullopt;
    // A time that has passed fires at once, unless it lies less than an hour ahead across midnight.
    const std::int64_t today = now - now % FramesPerDay() + std::max(frames, 0) % FramesPerDay();
    const std::int64_t tomorrow = today + FramesPerDay();
    return tomorrow - now < SECONDS_PER_HOUR * m_frameRate ? tomorrow : today;
}

int ClockReader::ServeMessage(const Report& report, bool& served) const
{
    MSG message{};
    served = PeekMessage(&message, nullptr, 0, 0, PM_REMOVE);
    if (!served)
        return TRIGGER_GO_ON;
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return TRIGGER_ABORT;
    }
    if (IsTriggerKey(message)) {
        // A space bar held down must not run through the whole job.
        const bool repeated = (HIWORD(message.lParam) & KF_REPEAT) != 0;
        return repeated ? TRIGGER_GO_ON : report(TRIGGER_EVENT_KEY, static_cast<int>(message.wParam));
    }
    if (m_dispatch) {
        m_dispatch(message);
    }
    else {
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
    return report(TRIGGER_EVENT_SERVED, 0);
}
