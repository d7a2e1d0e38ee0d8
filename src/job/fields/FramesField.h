#pragma once

#include "job/fields/EventField.h"

#include <string>

// A speed with at most that many significant digits.
std::string FormatSpeed(double speed, int digits);

// The length of the event's effect, typed either as frames or as a speed.
class CFramesField : public CEventField {
public:
    explicit CFramesField(CRollEvent& event);

    // Chooses frames or speed and sets the editor's spinner up for it.
    void SetSpeedMode(bool frames);
    // Follows the editor's Frames/Speed toggle.
    void ApplySpeedMode(int mode = 1);

    void CopyValue(const CEventField& source) override;
    void Draw(RowCursor& row) override;

    int m_nFrames = 0;
    double m_dSpeed;
    bool m_bSpeedMode = false;
    int m_nAgreedFrames = 1; // one pass of a repeating page, as agreed with the CG editor; 1: none

private:
    void ValueToEditor(int mode) override;
    void ValueFromEditor() override;
    void WriteValue(ByteWriter& out) const override;
    void ReadValue(ByteReader& in) override;
    void SetEditorFocus() override;
    std::string CellText();
    void TakeTypedFrames(int frames);
    void TakeTypedSpeed(double speed);
};
