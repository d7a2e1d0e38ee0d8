/*
 * Keeps a field's single number: Change marks the field only when the number differs, whereas
 * copying and reading store it without calling SetModified here.
 */
#include "job/fields/ValueField.h"

CValueField::CValueField(CRollEvent& event, FieldKind kind, int nominalWidth, int value)
    : CEventField{event, kind, nominalWidth}, m_nValue{value}
{
}

bool CValueField::Change(int value)
{
    if (value == m_nValue)
        return false;
    m_nValue = value;
    SetModified();
    return true;
}

void CValueField::CopyValue(const CEventField& source)
{
    CEventField::CopyValue(source);
    // The cast is unchecked, so the source must itself be a CValueField.
    m_nValue = static_cast<const CValueField&>(source).m_nValue;
}

void CValueField::WriteValue(ByteWriter& out) const
{
    out.Int32(m_nValue);
}

void CValueField::ReadValue(ByteReader& in)
{
    m_nValue = in.Int32();
}
