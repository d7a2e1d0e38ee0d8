#pragma once

#include "job/fields/EventField.h"

// A field whose value is one number: transition, pattern, size, wait, trigger, channels, source and so on.
class CValueField : public CEventField {
public:
    CValueField(CRollEvent& event, FieldKind kind, int nominalWidth, int value = 0);

    // Stores the value and, when it differs, marks the field modified. Returns whether it differed.
    bool Change(int value);
    void CopyValue(const CEventField& source) override;

    int m_nValue;

protected:
    void WriteValue(ByteWriter& out) const override;
    void ReadValue(ByteReader& in) override;
};
