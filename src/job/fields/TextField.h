/*
 * Declares the field that holds a comment's text, with its drawing, editing and storing.
 */
#pragma once

#include "job/fields/EventField.h"

#include <string>

// The text of a comment.
class CTextField : public CEventField {
public:
    // The most characters that a record takes; WriteValue and ReadValue both add one for the size.
    static constexpr std::size_t MAX_TEXT = 259;

    explicit CTextField(CRollEvent& event);

    void CopyValue(const CEventField& source) override;
    void Draw(RowCursor& row) override;

    std::string m_szText;

private:
    void ValueToEditor(int mode) override;
    void ValueFromEditor() override;
    void WriteValue(ByteWriter& out) const override;
    void ReadValue(ByteReader& in) override;
    void SetEditorFocus() override;
};
