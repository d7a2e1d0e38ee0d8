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

    // What a new start does to the event's end.
    enum class StartMove {
        KeepLength, // as typed: the end moves with the start
        KeepEnd,    // as a client sets it: the duration is what lies between the two, and goes into the wait
    };
    // Takes a time as if it were typed, and marks what changes. A new start also ends the event before; a new end
    // or duration goes into the wait, so that recalculating the job keeps it.
    void Enter(PackedTimeCode time, StartMove move = StartMove::KeepLength);

    void Draw(RowCursor& row) override;

private:
    void ValueToEditor(int mode) override;
    void ValueFromEditor() override;
    void SetEditorFocus() override;
    int ControlId() const;
    bool IsLocked() const { return Kind() != FIELD_IN && !m_bEditable; }
    bool MayBeTyped() const;

    // Recalculating moves the times behind the editor's back, so only a text other than this one was typed.
    std::optional<PackedTimeCode> m_shown;
};
