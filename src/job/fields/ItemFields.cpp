// The plain numbers of an item: its size, its wait and its output channels.
#include "job/Sites.h"
#include "job/fields/Columns.h"
#include "job/fields/EditorControls.h"
#include "job/fields/ValueField.h"
#include "platform/base/Text.h"

namespace {

constexpr int LARGEST_SIZE = 5;
constexpr COLORREF MISS_TEXT = RGB(255, 0, 0);
constexpr int CHANNEL_COUNT = 3;
constexpr COLORREF CHANNEL_TEXT = RGB(255, 255, 0);
constexpr COLORREF CHANNEL_BACK = RGB(0x05, 0x65, 0x6E);

class CSizeField : public CValueField {
public:
    explicit CSizeField(CRollEvent& event) : CValueField{event, FIELD_SIZE, SIZE_WIDTH, 1} {}

    void Draw(RowCursor& row) override { DrawTextCell(row, Format("S %2d", m_nValue)); }

private:
    void ValueToEditor(int /*mode*/) override
    {
        SetSpinnerValue(IDC_EVENT_SIZE_SPIN, m_nValue);
        SelectTextIfPicked(IDC_EVENT_SIZE);
    }

    void ValueFromEditor() override
    {
        const int typed = LeadingInt(ControlText(IDC_EVENT_SIZE));
        // A number out of range falls back to 1 and not to the nearest size, so 7 gives 1 rather
        // than 5.
        Change(typed >= 1 && typed <= LARGEST_SIZE ? typed : 1);
    }

    void SetEditorFocus() override { FocusEdit(IDC_EVENT_SIZE); }
};

// Frames added to the event's duration; a negative count is a miss.
class CWaitField : public CValueField {
public:
    explicit CWaitField(CRollEvent& event) : CValueField{event, FIELD_WAIT, WAIT_WIDTH} {}

    void Draw(RowCursor& row) override
    {
        // Without room for the whole cell, nothing is drawn and the text colour is left untouched.
        if (row.x + m_nWidth > row.right)
            return;
        const COLORREF rowText = GetTextColor(row.dc);
        // The device context serves the whole row, so the red of a miss must be undone before the
        // next field draws.
        SetTextColor(row.dc, m_nValue < 0 ? MISS_TEXT : rowText);
        DrawTextCell(row, Format("W %4d", m_nValue));
        SetTextColor(row.dc, rowText);
    }

private:
    void ValueToEditor(int /*mode*/) override
    {
        SetSpinnerValue(IDC_EVENT_WAIT_SPIN, m_nValue);
        SelectTextIfPicked(IDC_EVENT_WAIT);
    }

    void ValueFromEditor() override
    {
        // The wait is part of the duration, so a changed wait also moves the end that the editor
        // shows.
        if (Change(LeadingInt(ControlText(IDC_EVENT_WAIT))))
            ShowTimesOfEvent();
    }

    void SetEditorFocus() override { FocusEdit(IDC_EVENT_WAIT); }
};

// A bit for each channel; no bit at all means the first.
class CChannelsField : public CValueField {
public:
    explicit CChannelsField(CRollEvent& event) : CValueField{event, FIELD_CHANNELS, CHANNELS_WIDTH} {}

    void Draw(RowCursor& row) override
    {
        if (!PlaceRight(row))
            return;
        const RECT cell = CellRect();
        // The width left after the spacing is split evenly. With boxes of 12 pixels, the second
        // begins 12 to the right of the first, and each fills 11, which leaves a gap of one.
        const int boxWidth = (m_nWidth - CELL_SPACING) / CHANNEL_COUNT;
        const COLORREF rowText = SetTextColor(row.dc, CHANNEL_TEXT);
        for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
            // An unused channel leaves its place empty, so a channel's number stands at the same
            // spot in every row.
            if (!Uses(channel))
                continue;
            const int left = cell.left + CELL_SPACING + channel * boxWidth;
            const RECT box{left, cell.top + 1, left + boxWidth - 1, cell.bottom};
            SetDCBrushColor(row.dc, CHANNEL_BACK);
            FillRect(row.dc, &box, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
            DrawCellText(row.dc, {box.left, cell.top, box.right, cell.bottom}, std::to_string(channel + 1));
        }
        SetTextColor(row.dc, rowText);
        DrawCellFrame(row.dc, cell.right - 1, row.y);
        DrawCellFrame(row.dc, cell.left, row.y);
    }

private:
    // Reads an empty mask as the first channel without storing that; drawing and the check boxes
    // go through here.
    int Mask() const { return m_nValue == 0 ? 1 : m_nValue; }
    // The shift binds tighter than the bitwise and. A mask of 5 uses channels 0 and 2, drawn as 1
    // and 3.
    bool Uses(int channel) const { return (Mask() & 1 << channel) != 0; }

    void ValueToEditor(int /*mode*/) override
    {
        for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
            SetChecked(IDC_EVENT_CHANNEL_1 + channel, Uses(channel));
            // The first channel can be chosen whatever the board count is; with two boards the
            // third box is disabled. The control ids of the boxes must be consecutive.
            EnableControl(IDC_EVENT_CHANNEL_1 + channel, channel == 0 || channel < g_nBoards);
        }
    }

    void ValueFromEditor() override
    {
        int mask = 0;
        for (int channel = 0; channel < CHANNEL_COUNT; ++channel)
            mask |= IsChecked(IDC_EVENT_CHANNEL_1 + channel) ? 1 << channel : 0;
        // Compared with the effective mask: a stored 0 shows the first box checked and reads back
        // as 1, which must not count as a change. Clearing every box stores 0, which again means
        // the first channel.
        if (mask != Mask())
            Change(mask);
    }

    void SetEditorFocus() override { FocusControl(IDC_EVENT_CHANNEL_1); }
};

} // namespace

// The caller owns the new field; null means that the kind isn't one of these.
std::unique_ptr<CEventField> MakeItemField(CRollEvent& event, FieldKind kind)
{
    switch (kind) {
    case FIELD_SIZE:
        return std::make_unique<CSizeField>(event);
    case FIELD_WAIT:
        return std::make_unique<CWaitField>(event);
    case FIELD_CHANNELS:
        return std::make_unique<CChannelsField>(event);
    case FIELD_SPACER:
        // A spacer is the plain base field, as wide as a size cell and without a value class of
        // its own.
        return std::make_unique<CEventField>(event, FIELD_SPACER, SIZE_WIDTH);
    default:
        return nullptr;
    }
}
