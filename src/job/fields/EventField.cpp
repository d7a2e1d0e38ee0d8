/*
 * Does for every column what does not depend on its value: the record, the place in the row and
 * the conditions for exchange with the editor. Derived fields fill in the hooks: GetData and
 * SetData put the common block around WriteValue and ReadValue, and the editor methods call
 * ValueToEditor, ValueFromEditor or SetEditorFocus only when their conditions hold. Drawing notes
 * where the cell lies, and HitTest relies on that.
 */
#include "job/fields/EventField.h"

#include "job/JobState.h"
#include "job/RowStyle.h"
#include "job/Sites.h"
#include "job/events/RollEvent.h"
#include "job/fields/EditorControls.h"
#include "job/files/RecordStore.h"

#include <algorithm>

namespace {

constexpr int CELL_HEIGHT = g_nRowHeight - 2;
constexpr int NARROWEST_FILLING_CELL = 40;

// The stock DC brush takes its colour from the device context, so there is no brush to create or
// delete.
void DrawUpright(HDC dc, int x, int y, COLORREF colour)
{
    SetDCBrushColor(dc, colour);
    const RECT line{x, y, x + 1, y + g_nRowHeight - 1};
    FillRect(dc, &line, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

} // namespace

CEventField::CEventField(CRollEvent& event, FieldKind kind, int nominalWidth)
    : m_nWidth{nominalWidth}, m_event{event}, m_kind{kind}
{
}

// Searched for at each call, so it follows the list. A field that is not in it gets the number
// after the last.
int CEventField::GetOrdinal() const
{
    const auto& fields = m_event.Fields();
    return 1 + static_cast<int>(std::ranges::find(fields, this, &std::unique_ptr<CEventField>::get) - fields.begin());
}

JobRecordKey CEventField::GetKey() const
{
    // The key depends on the field's position, so a field that moves within its event is stored
    // under another key.
    return m_event.GetKey() + EVENT_FIELD_RECORDS + GetOrdinal();
}

void CEventField::SetModified(bool modified)
{
    m_bModified = modified;
    if (modified)
        NoteJobRevision();
}

Bytes CEventField::GetData() const
{
    ByteWriter out;
    WriteFieldCommon(out, {.pictureWidth = static_cast<std::int16_t>(PictureWidth()),
                           .kind = static_cast<std::int16_t>(m_kind),
                           .ordinal = GetOrdinal(),
                           .eventIndex = m_event.m_nIndex,
                           .groupNumber = m_event.m_nGroupNumber,
                           .modified = m_bModified,
                           .cellX = static_cast<std::int16_t>(m_cell.x),
                           .cellY = static_cast<std::int16_t>(m_cell.y),
                           .cellSelected = m_bCellSelected,
                           .editable = m_bEditable});
    // The value comes after the common block; SetData reads in the same order.
    WriteValue(out);
    return out.Take();
}

// The kind and the place that a record states are not taken over: they follow from where the field is.
void CEventField::SetData(ByteView record)
{
    // The record is laid over the field's present one: 10 bytes over 40 replace the first 10 and
    // leave the other 30 as they were. Bytes beyond the present length are dropped, so ReadValue
    // meets a record of the length that this field writes.
    Bytes whole = GetData();
    std::ranges::copy(record.first(std::min(record.size(), whole.size())), whole.begin());
    ByteReader in{whole};
    const FieldCommonBlock common = ReadFieldCommon(in);
    if (common.keep)
        return;
    m_cell = {common.cellX, common.cellY};
    m_bCellSelected = common.cellSelected;
    m_bEditable = common.editable;
    // Cleared directly, since a value that was just taken from a record is not a change.
    m_bModified = false;
    ReadValue(in);
}

void CEventField::CopyValue(const CEventField& source)
{
    m_bEditable = source.m_bEditable;
}

bool CEventField::Save() const
{
    // A spacer has nothing to store and counts as saved.
    return m_kind == FIELD_SPACER || g_pRecordStore->WriteRecord(GetKey(), GetData());
}

void CEventField::Load()
{
    // Without a record the field keeps the values it has.
    if (const Bytes record = g_pRecordStore->ReadRecord(GetKey()); !record.empty())
        SetData(record);
}

void CEventField::Draw(RowCursor& row)
{
    PlaceLeft(row);
}

bool CEventField::HitTest(POINT point) const
{
    // The right and bottom edges count as inside, unlike in PtInRect.
    const RECT cell = CellRect();
    return point.x >= cell.left && point.x <= cell.right && point.y >= cell.top && point.y <= cell.bottom;
}

void CEventField::ShowInEditor(int mode)
{
    if (EditorShowsValues())
        ValueToEditor(mode);
}

// Asks for the editor's window but, unlike ShowInEditor, neither for its visibility nor for the
// sequencer workspace.
void CEventField::WriteToEditor(int mode)
{
    if (g_pEventEditorSite && Editor().EditorWindow() && Editor().m_bShowValues)
        ValueToEditor(mode);
}

void CEventField::ReadFromEditor(int mode)
{
    // With several events selected the controls may be blank, and reading them would overwrite
    // real values.
    if (mode > 1 || !g_pEventEditorSite || !Editor().m_bReadEnabled || !Editor().EditorWindow())
        return;
    const bool running = g_pFrameSite && g_pFrameSite->IsRunPanelShowing();
    // A forced read works with the editor hidden, but not while the run panel is showing.
    if (!running && (Editor().m_bForceRead || IsEditorOnScreen()))
        ValueFromEditor();
}

void CEventField::FocusInEditor()
{
    // The expand arrow can take the focus even when the editor is not on screen.
    if (g_pEventEditorSite && Editor().m_bReadEnabled && (m_kind == FIELD_EXPAND || IsEditorOnScreen()))
        SetEditorFocus();
}

EventEditorSite& CEventField::Editor() const
{
    return *g_pEventEditorSite;
}

HWND CEventField::Control(int id) const
{
    return Editor().Control(id);
}

bool CEventField::ShowsBlank(int mode) const
{
    return mode > 1 || Editor().m_bEditingNumber;
}

void CEventField::SelectTextIfPicked(int id) const
{
    if (m_bCellSelected)
        SelectAllText(id);
}

void CEventField::FocusEdit(int id) const
{
    FocusControl(id);
    SelectAllText(id);
}

void CEventField::ShowTimesOfEvent() const
{
    // Must come first, as the fields below show its results. An event may lack some of them.
    Editor().RecalcTimes();
    for (const FieldKind kind : {FIELD_IN, FIELD_OUT, FIELD_DURATION}) {
        if (CEventField* time = m_event.FindField(kind))
            time->ShowInEditor();
    }
    RedrawEventListSite();
}

void CEventField::PlaceLeft(RowCursor& row, int spacing)
{
    m_cell = {row.x, row.y};
    row.x += m_nWidth + spacing;
}

// The room is checked before anything changes, so a refused cell leaves the cursor as it was. With
// right at 500, a width of 68 and no gap, the cell starts at 432, which becomes the new right end.
bool CEventField::PlaceRight(RowCursor& row, int gap)
{
    const int x = row.right - m_nWidth - gap;
    if (x < row.x)
        return false;
    m_cell = {x, row.y};
    row.right -= m_nWidth;
    return true;
}

void CEventField::WidenToLeave(const RowCursor& row, int others)
{
    // From x 200 to right 600 with 350 for the others, the cell gets 50. With 390 it would get 10,
    // so the minimum of 40 applies.
    m_nWidth = std::max(row.right - row.x - others, NARROWEST_FILLING_CELL);
}

RECT CEventField::CellRect() const
{
    return {m_cell.x, m_cell.y, m_cell.x + m_nWidth, m_cell.y + CELL_HEIGHT};
}

void CEventField::DrawCellFrame(HDC dc, int x, int y) const
{
    const bool header = m_event.IsHeader();
    // The light line lies one pixel left of the cell, in the spacing before it; headers go without
    // it.
    if (!header)
        DrawUpright(dc, x - 1, y, ROW_LINE_LIGHT);
    DrawUpright(dc, x, y, ROW_LINE_MEDIUM);
    DrawUpright(dc, x + 1, y, header ? ROW_LINE_LIGHT : ROW_LINE_DARK);
}

void CEventField::DrawCellText(HDC dc, RECT area, std::string_view text, UINT alignment)
{
    OffsetRect(&area, 0, 1);
    // The length is passed because a string_view need not end in a null, and DT_NOPREFIX keeps an
    // ampersand as a character.
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &area,
              alignment | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void CEventField::DrawTextCell(RowCursor& row, std::string_view text, int indent)
{
    DrawCellFrame(row.dc, row.x, row.y);
    PlaceLeft(row);
    RECT area = CellRect();
    area.left += indent;
    int fitting = 0;
    SIZE extent{};
    // Counts the characters that fit in what the indent leaves; the rest of the text is dropped.
    GetTextExtentExPointA(row.dc, text.data(), static_cast<int>(text.size()), area.right - area.left, &fitting, nullptr,
                          &extent);
    DrawCellText(row.dc, area, text.substr(0, fitting), DT_LEFT);
    DrawCellFrame(row.dc, row.x, row.y);
}
