#pragma once

#include "job/fields/ValueField.h"

// Where the event is played from (an OutputSource). Its picture also tells how far the output is prepared.
class CSourceField : public CValueField {
public:
    explicit CSourceField(CRollEvent& event);

    void Draw(RowCursor& row) override;

    // What the on-line renderer found of a remote page's background; not stored.
    bool m_bAvailable = false;
    bool m_bOutsideStore = true;

private:
    void ValueToEditor(int mode) override;
    void ValueFromEditor() override;
    void SetEditorFocus() override;
    int PictureWidth() const override;
    COLORREF PreparedColour() const;
};
