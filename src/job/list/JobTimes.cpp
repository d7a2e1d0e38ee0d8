#include "job/list/JobTimes.h"

#include "job/list/JobGroups.h"

#include <algorithm>
#include <optional>

namespace {

void SetTime(const CRollEvent& event, FieldKind kind, PackedTimeCode time)
{
    if (CTimeCodeField* field = event.TimeField(kind))
        field->SetValue(time);
}

void SetTimes(const CRollEvent& event, PackedTimeCode in, PackedTimeCode duration)
{
    SetTime(event, FIELD_IN, in);
    SetTime(event, FIELD_OUT, TimeCodeAdd(in, duration));
    SetTime(event, FIELD_DURATION, duration);
}

// A negative wait is a miss, which shortens the event but never ends it before its start.
PackedTimeCode DurationOf(const CRollEvent& event)
{
    const std::int64_t frames = std::int64_t{event.Value(FIELD_FRAMES)} + event.Value(FIELD_WAIT);
    const std::int64_t lastFrameOfDay = TimeCodeToFrames(PackTimeCode(24, 0, 0, 0)) - 1;
    return FramesToTimeCode(static_cast<int>(std::clamp<std::int64_t>(frames, 0, lastFrameOfDay)));
}

bool HasTimes(const CRollEvent& event)
{
    return (event.IsPlayable() || event.m_nKind == EVENT_COMMENT) && event.TimeField(FIELD_IN);
}

// `clock` is where the next timed event starts; while it is 0, an event keeps its own start and so anchors the rest.
void RecalcGroup(const CEventGroup& group, bool timed, PackedTimeCode& clock)
{
    std::optional<PackedTimeCode> start;
    PackedTimeCode total = 0;
    for (const CRollEvent* event : group.Items()) {
        if (!HasTimes(*event))
            continue;
        const PackedTimeCode duration = DurationOf(*event);
        if (!timed) {
            SetTimes(*event, 0, duration);
            continue;
        }
        const PackedTimeCode in = clock != 0 ? clock : event->Value(FIELD_IN);
        SetTimes(*event, in, duration);
        start = start.value_or(in);
        total = TimeCodeAdd(total, duration);
        clock = TimeCodeAdd(in, duration);
    }
    SetTimes(*group.m_pFirstEvent, start.value_or(0), total);
}

} // namespace

void RecalcJobTimes()
{
    PackedTimeCode clock = 0;
    int trigger = TRIGGER_TIME_CODE;
    for (const CEventGroup* group : AllGroups()) {
        trigger = group->m_pFirstEvent->Value(FIELD_TRIGGER, trigger);
        const bool timed = IsTimedTrigger(trigger);
        if (!timed)
            clock = 0;
        RecalcGroup(*group, timed, clock);
    }
}
