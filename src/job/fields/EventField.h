#pragma once

#include "job/files/JobRecords.h"
#include "platform/base/Bytes.h"

#include <windows.h>

class CRollEvent;
class EventEditorSite;

enum FieldKind : int {
    FIELD_PLAIN = 0,
    FIELD_TRANSITION = 2,
    FIELD_PATTERN = 3,
    FIELD_FRAMES = 4,
    FIELD_SIZE = 5,
    FIELD_NAME = 6,
    FIELD_IN = 8,
    FIELD_OUT = 9,
    FIELD_DURATION = 10,
    FIELD_EXPAND = 11,
    FIELD_TEXT = 12,
    FIELD_NUMBER = 14,
    FIELD_BUTTON = 17,
    FIELD_WAIT = 19,
    FIELD_SOURCE = 22,
    FIELD_TRIGGER = 23,
    FIELD_SPACER = 24,
    FIELD_CHANNELS = 26,
};

// The part of a row that is still free while its cells are drawn: most take from the left, some from the right.
struct RowCursor {
    HDC dc;
    int x;
    int y;
    int right;
    bool selected;
};

// One column of an event: it stores its value, draws its cell and exchanges the value with the event editor.
class CEventField {
public:
    CEventField(CRollEvent& event, FieldKind kind, int nominalWidth);
    virtual ~CEventField() = default;
    CEventField(const CEventField&) = delete;
    CEventField& operator=(const CEventField&) = delete;

    FieldKind Kind() const { return m_kind; }
    CRollEvent& Event() const { return m_event; }
    // The position among the event's fields, from 1.
    int GetOrdinal() const;
    JobRecordKey GetKey() const;

    bool IsModified() const { return m_bModified; }
    // Setting the mark also stamps the event's time of last change.
    void SetModified(bool modified = true);
    // The cell that the user picked; its edit shows the value with all text selected.
    void SetSelected(bool selected) { m_bCellSelected = selected; }

    // The field's record, and taking one over. What a short record lacks keeps its present value.
    Bytes GetData() const;
    void SetData(ByteView record);
    // Takes the value of a field of the same kind.
    virtual void CopyValue(const CEventField& source);
    [[nodiscard]] bool Save() const;
    void Load();

    // Draws the cell, unless it no longer fits.
    virtual void Draw(RowCursor& row);
    // Whether the point lies in the cell as it was last drawn.
    bool HitTest(POINT point) const;

    // The exchange with the editor, each only while the editor allows it. `mode` is the number of selected events:
    // with several, values are shown blank and none is read.
    void ShowInEditor(int mode = 1);
    // Writes the value whether or not the editor is on screen.
    void WriteToEditor(int mode = 1);
    void ReadFromEditor(int mode = 1);
    void FocusInEditor();

    int m_nWidth;            // of the cell as last drawn
    bool m_bEditable = true; // the end time and the duration can be typed only while set

protected:
    virtual void ValueToEditor(int /*mode*/) {}
    virtual void ValueFromEditor() {}
    virtual void WriteValue(ByteWriter& /*out*/) const {}
    virtual void ReadValue(ByteReader& /*in*/) {}
    virtual void SetEditorFocus() {}
    virtual int PictureWidth() const { return 0; }

    EventEditorSite& Editor() const;
    HWND Control(int id) const;
    bool ShowsBlank(int mode) const;
    void SelectTextIfPicked(int id) const;
    void FocusEdit(int id) const;
    // After a length has changed: works the job's times out again and shows this event's.
    void ShowTimesOfEvent() const;

    // Notes where the cell lies and moves the cursor past it. PlaceRight fails when there is no room.
    void PlaceLeft(RowCursor& row, int spacing = 2);
    bool PlaceRight(RowCursor& row, int gap = 0);
    // Takes all the width of the row that the cells after this one do not need.
    void WidenToLeave(const RowCursor& row, int others);
    RECT CellRect() const;
    void DrawCellFrame(HDC dc, int x, int y) const;
    static void DrawCellText(HDC dc, RECT area, std::string_view text, UINT alignment = DT_CENTER);
    // A framed cell with a text that is cut to fit.
    void DrawTextCell(RowCursor& row, std::string_view text, int indent = 3);

private:
    CRollEvent& m_event;
    FieldKind m_kind;
    POINT m_cell{};
    bool m_bModified = true;
    bool m_bCellSelected = false;
};
