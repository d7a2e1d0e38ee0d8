/*
 * Keeps an event's start, end and duration in step with its frames and wait; one object holds one
 * of the three times. Enter takes a typed time and Set one given by other code; both store it,
 * adjust the event's other times, and may then stretch or shorten the previous playable event to
 * end at this one's start. The effect's frames stay untouched: the wait takes up the difference.
 */
#include "job/fields/TimeCodeField.h"

#include "job/fields/Columns.h"
#include "job/fields/EditorControls.h"
#include "job/list/JobGroups.h"

#include <algorithm>
#include <climits>

namespace {

// The helpers below read and write these five without checking, so callers test this first.
bool HasAllTimeFields(const CRollEvent& event)
{
    return std::ranges::all_of(std::array{FIELD_IN, FIELD_OUT, FIELD_DURATION, FIELD_WAIT, FIELD_FRAMES},
                               [&](FieldKind kind) { return event.FindField(kind) != nullptr; });
}

std::int64_t FramesOf(const CRollEvent& event, FieldKind time)
{
    return TimeCodeToFrames(event.Value(time));
}

int Bounded(std::int64_t frames)
{
    return static_cast<int>(std::clamp<std::int64_t>(frames, INT_MIN, INT_MAX));
}

// The duration is the length and the wait; a miss never ends the event before its start.
void DeriveEnd(CRollEvent& event)
{
    // Added in 64 bits, as two large values could overflow an int. 50 frames with a wait of 10
    // last 60; with a wait of -60 they last 0, and the end falls on the start.
    const int frames = Bounded(std::int64_t{event.Value(FIELD_FRAMES)} + event.Value(FIELD_WAIT));
    event.SetValue(FIELD_DURATION, FramesToTimeCode(std::max(frames, 0)));
    event.SetValue(FIELD_OUT, TimeCodeAdd(event.Value(FIELD_IN), event.Value(FIELD_DURATION)));
}

void WaitOutDuration(CRollEvent& event, std::int64_t frames)
{
    // For 50 frames, a duration of 75 gives a wait of 25, and one of 30 gives a wait of -20.
    event.SetValue(FIELD_WAIT, Bounded(frames - event.Value(FIELD_FRAMES)));
    DeriveEnd(event);
}

CRollEvent* LastPlayable(const CEventGroup* group, int beforeIndex)
{
    // Searches backwards and ends at index 2, leaving out index 1. From index 5 it tries 4, 3 and
    // 2; a missing group gives null.
    for (int index = group ? std::min(beforeIndex - 1, group->Size()) : 0; index > 1; --index) {
        if (CRollEvent* event = group->EventAt(index); event->IsPlayable())
            return event;
    }
    return nullptr;
}

// The playable event that plays before this one: in its group, or at the end of the group before.
CRollEvent* PreviousPlayable(const CRollEvent& event)
{
    if (CRollEvent* previous = LastPlayable(event.m_pGroup, event.m_nIndex))
        return previous;
    // INT_MAX makes the search start at that group's last event. It goes back one group and no
    // further.
    return LastPlayable(FindGroup(event.m_nGroupNumber - 1), INT_MAX);
}

void EndPreviousAtStartOf(const CRollEvent& event)
{
    CRollEvent* previous = PreviousPlayable(event);
    // If the previous event starts at frame 100 and this one at 175, the previous one gets a
    // duration of 75. Its own start stays, so the change doesn't run on to earlier events.
    if (previous && HasAllTimeFields(*previous) && previous->Value(FIELD_OUT) != event.Value(FIELD_IN))
        WaitOutDuration(*previous, FramesOf(event, FIELD_IN) - FramesOf(*previous, FIELD_IN));
}

// The duration is what lies between start and end, and the wait takes it, so that recalculating the job keeps it.
void LengthBetweenStartAndEnd(CRollEvent& event)
{
    // The duration must be set first, because the wait is worked out from it. The end is left as
    // it stands.
    event.SetValue(FIELD_DURATION, TimeCodeSubtract(event.Value(FIELD_OUT), event.Value(FIELD_IN)));
    event.SetValue(FIELD_WAIT, Bounded(std::int64_t{FramesOf(event, FIELD_DURATION)} - event.Value(FIELD_FRAMES)));
}

} // namespace

CTimeCodeField::CTimeCodeField(CRollEvent& event, FieldKind kind) : CValueField{event, kind, TIME_WIDTH} {}

void CTimeCodeField::Enter(PackedTimeCode time)
{
    CRollEvent& event = Event();
    // The time is stored even if the event lacks some of the fields; then nothing else follows it.
    if (!Change(NormalizeTimeCode(time)) || !HasAllTimeFields(event))
        return;
    FollowAsTyped();
    if (Kind() == FIELD_IN)
        EndPreviousAtStartOf(event);
}

void CTimeCodeField::Set(PackedTimeCode time)
{
    CRollEvent& event = Event();
    const PackedTimeCode value = NormalizeTimeCode(time);
    // Between a start past the end, or an end before the start, there is no time: their difference would come out
    // as a wait of nearly an hour. Such a time is taken as the operator's typing takes it.
    const bool crossesOtherEnd = (Kind() == FIELD_IN && value > event.Value(FIELD_OUT)) ||
                                 (Kind() == FIELD_OUT && value < event.Value(FIELD_IN));
    Change(value);
    if (!HasAllTimeFields(event))
        return;
    // An end before the start would make a backward span, so the typed rules rebuild the times
    // instead.
    if (crossesOtherEnd)
        FollowAsTyped();
    else {
        // The end has to move first: the next step works the duration out from start and end, and
        // the old end would undo the value just set.
        if (Kind() == FIELD_DURATION)
            event.SetValue(FIELD_OUT, TimeCodeAdd(event.Value(FIELD_IN), m_nValue));
        LengthBetweenStartAndEnd(event);
    }
    // Done for a change of any of the three times, whereas Enter does it for a start alone.
    if (event.IsPlayable())
        EndPreviousAtStartOf(event);
}

void CTimeCodeField::FollowAsTyped()
{
    CRollEvent& event = Event();
    // A new start keeps frames and wait, so the end moves along. A new duration or end changes the
    // wait. An end before the start is not kept: 50 frames then get a wait of 0 and end 50 frames
    // after the start.
    if (Kind() == FIELD_IN)
        DeriveEnd(event);
    else if (Kind() == FIELD_DURATION)
        WaitOutDuration(event, FramesOf(event, FIELD_DURATION));
    else if (m_nValue < event.Value(FIELD_IN))
        WaitOutDuration(event, event.Value(FIELD_FRAMES));
    else
        WaitOutDuration(event, FramesOf(event, FIELD_OUT) - FramesOf(event, FIELD_IN));
}

void CTimeCodeField::Draw(RowCursor& row)
{
    if (!PlaceRight(row))
        return;
    DrawCellFrame(row.dc, row.right, row.y);
    DrawCellText(row.dc, CellRect(), FormatTimeCode(m_nValue, TIMECODE_MINUTES));
}

int CTimeCodeField::ControlId() const
{
    return Kind() == FIELD_IN ? IDC_EVENT_IN : Kind() == FIELD_OUT ? IDC_EVENT_OUT : IDC_EVENT_DURATION;
}

bool CTimeCodeField::MayBeTyped() const
{
    const CEventGroup* group = Event().m_pGroup;
    // An event without a group counts as timed; in a group, the group's trigger decides.
    return !IsLocked() && Event().m_nKind != EVENT_GROUP_HEADER && (!group || IsTimedTrigger(group->Trigger()));
}

void CTimeCodeField::ValueToEditor(int mode)
{
    SetControlText(ControlId(), FormatTimeCode(ShowsBlank(mode) ? 0 : m_nValue));
    // Read back from the control, so that the later comparison is with what its text can express,
    // and with 0 when the field is shown blank.
    m_shown = ParseTimeCode(ControlText(ControlId()));
    EnableControl(ControlId(), MayBeTyped());
}

void CTimeCodeField::ValueFromEditor()
{
    const PackedTimeCode typed = ParseTimeCode(ControlText(ControlId()));
    // Text left as it was shown is no entry; otherwise a blank field would set the time to 0.
    if (IsLocked() || typed == m_shown || typed == m_nValue)
        return;
    Enter(typed);
    // Enter may have changed the wait. Its edit must show the new one, or reading that edit later
    // would bring the old wait back.
    if (CEventField* wait = Event().FindField(FIELD_WAIT))
        wait->ShowInEditor();
    // Remembers the typed time, which may differ from the normalized one, so that reading the same
    // text again enters nothing.
    m_shown = typed;
    ShowTimesOfEvent();
}

void CTimeCodeField::SetEditorFocus()
{
    EnableControl(ControlId(), MayBeTyped());
    if (MayBeTyped())
        FocusEdit(ControlId());
}
