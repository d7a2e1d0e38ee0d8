#pragma once

#include "job/fields/ValueField.h"
#include "job/time/TimeCode.h"

#include <optional>

// The event's start, end or duration.
class CTimeCodeField : public CValueField {
public:
    CTimeCodeField(CRollEvent& event, FieldKind kind);

    PackedTimeCode GetValue() const { return m_nValue; }
    // Stores the time normalised; marks nothing.
    void SetValue(PackedTimeCode time) { m_nValue = NormalizeTimeCode(time); }

    // Takes a time as if it were typed, and marks what changes: the end moves with a new start, and a new start also
    // ends the event before; a new end or duration goes into the wait, so that recalculating the job keeps it.
    void Enter(PackedTimeCode time);
    // Takes a time as a client sets it: a new start or end leaves the other where it is and the duration is what lies
    // between them; a new duration moves the end. A start past the end or an end before the start is taken as if it
    // were typed. The event before then ends where this one starts.
    void Set(PackedTimeCode time);

    void Draw(RowCursor& row) override;

private:
    void ValueToEditor(int mode) override;
    void ValueFromEditor() override;
    void SetEditorFocus() override;
    // Moves the event's other times after this one as typing it does; all five time fields exist.
    void FollowAsTyped();
    int ControlId() const;
    bool IsLocked() const { return Kind() != FIELD_IN && !m_bEditable; }
    bool MayBeTyped() const;

    // Recalculating moves the times behind the editor's back, so only a text other than this one was typed.
    std::optional<PackedTimeCode> m_shown;
};
