// The fields that a header holds for its group: the number, the trigger and the expand arrow.
#include "job/RowStyle.h"
#include "job/Sites.h"
#include "job/events/EventGroup.h"
#include "job/fields/Columns.h"
#include "job/fields/EditorControls.h"
#include "job/list/Numbering.h"

#include <algorithm>

namespace {

constexpr int ARROW_GAP = 3;

// Draws and shows the number that the event reports, not the stored value, and its edit stays
// disabled because a position can't be typed.
class CNumberField : public CValueField {
public:
    explicit CNumberField(CRollEvent& event) : CValueField{event, FIELD_NUMBER, NUMBER_COLUMN_WIDTH} {}

    void Draw(RowCursor& row) override
    {
        m_nWidth = ScaleColumn(NUMBER_COLUMN_WIDTH);
        PlaceLeft(row);
        RECT area = CellRect();
        area.right += CELL_SPACING;
        DrawCellText(row.dc, area, Event().NumberText());
        DrawCellFrame(row.dc, row.x, row.y);
    }

private:
    // The number is the group's position, whatever a file says.
    void ReadValue(ByteReader& /*in*/) override {}

    void ValueToEditor(int mode) override
    {
        SetControlText(IDC_EVENT_NUMBER, ShowsBlank(mode) ? "" : Event().NumberText());
        EnableControl(IDC_EVENT_NUMBER, false);
        SelectTextIfPicked(IDC_EVENT_NUMBER);
    }
};

// A new field takes the trigger chosen in the editor, or the default one when there is no editor.
class CTriggerField : public CValueField {
public:
    explicit CTriggerField(CRollEvent& event)
        : CValueField{event, FIELD_TRIGGER, TRIGGER_WIDTH,
                      BoundTrigger(g_pEventEditorSite ? g_pEventEditorSite->m_nTriggerIndex : g_nDefaultTriggerType)}
    {
    }

    void Draw(RowCursor& row) override
    {
        // The value may come from a record, so it is brought into range and kept that way before
        // its name is looked up.
        m_nValue = BoundTrigger(m_nValue);
        DrawTextCell(row, TriggerName(m_nValue));
    }

private:
    void ValueToEditor(int mode) override
    {
        // A mode above 1 shows no choice. ValueFromEditor skips an empty choice, so the event's
        // own trigger survives until one is picked.
        SetComboChoice(IDC_EVENT_TRIGGER, mode > 1 ? CB_ERR : BoundTrigger(m_nValue));
    }

    void ValueFromEditor() override
    {
        if (const int chosen = ComboChoice(IDC_EVENT_TRIGGER); chosen != CB_ERR)
            Change(chosen);
    }

    void SetEditorFocus() override { FocusControl(IDC_EVENT_TRIGGER); }
};

// Starts with the value 1, which draws the arrow as open.
class CExpandField : public CValueField {
public:
    explicit CExpandField(CRollEvent& event) : CValueField{event, FIELD_EXPAND, SYMBOL_WIDTH, 1} {}

    void Draw(RowCursor& row) override
    {
        if (PlaceRight(row, ARROW_GAP))
            DrawExpandArrow(row.dc, CellRect(), m_nValue != 0);
    }

private:
    int PictureWidth() const override { return SYMBOL_WIDTH; }

    // The arrow has no control in the editor: picking its cell opens or closes the group.
    void SetEditorFocus() override
    {
        // The event must already belong to a group, as the pointer is used unchecked.
        CEventGroup* group = Event().m_pGroup;
        group->SetExpanded(!group->m_bExpanded);
        if (EventListSite* list = g_pEventListSite) {
            // Closing a group can leave the list scrolled past its end. With 30 rows left, 10
            // visible and the top at 25, the top moves back to 20; a top at 5 stays. The inner
            // maximum keeps the upper bound from falling below 0, as std::clamp requires.
            list->m_nTopRow = std::clamp(CountVisibleRows() - list->m_nVisibleRows, 0, std::max(list->m_nTopRow, 0));
            // The cursor line counts from the top row, so the top row has to be settled first.
            list->m_nCursorLine = EventToListLine(group->m_pFirstEvent) - list->m_nTopRow;
            list->UpdateScrollBar();
            list->Redraw();
        }
        if (g_pJobStripSite)
            g_pJobStripSite->RefreshTiles(0, true);
    }
};

} // namespace

// The caller owns the new field; a kind not handled here gives null.
std::unique_ptr<CEventField> MakeHeaderField(CRollEvent& event, FieldKind kind)
{
    switch (kind) {
    case FIELD_NUMBER:
        return std::make_unique<CNumberField>(event);
    case FIELD_TRIGGER:
        return std::make_unique<CTriggerField>(event);
    case FIELD_EXPAND:
        return std::make_unique<CExpandField>(event);
    default:
        return nullptr;
    }
}
