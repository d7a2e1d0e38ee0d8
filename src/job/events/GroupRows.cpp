// A group's rows in the event list: drawing them, and selecting rows and cells.
#include "job/RowStyle.h"
#include "job/events/EventGroup.h"

#include <algorithm>

namespace {

constexpr int CELL_SPACING = 2;

// With ETO_OPAQUE and no text, ExtTextOutA paints the rectangle in the background colour, so no
// brush is needed. The DC keeps that colour afterwards, and a caller that needs another must set
// it again.
void Fill(HDC dc, const RECT& area, COLORREF colour)
{
    SetBkColor(dc, colour);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
}

void DrawLineAcross(HDC dc, int y, int width, COLORREF colour)
{
    Fill(dc, {0, y, width, y + 1}, colour);
}

COLORREF Darkened(COLORREF colour)
{
    return RGB(GetRValue(colour) / 4, GetGValue(colour) / 4, GetBValue(colour) / 4);
}

void DrawNumberCell(HDC dc, const CRollEvent& event, int y)
{
    RECT cell{1, y + 1, ScaleColumn(NUMBER_COLUMN_WIDTH) + 1, y + g_nRowHeight};
    DrawTextA(dc, event.NumberText().c_str(), -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// A header stands out from the items by its darker text and its raised edges.
void DrawRow(HDC dc, CRollEvent& event, int y, int width, bool selected)
{
    const COLORREF back = selected ? g_crSelectedBack : g_crUnselectedBack;
    const COLORREF text = selected ? g_crSelectedText : g_crUnselectedText;
    const bool header = event.IsHeader();
    // The pixel row at y belongs to the separating line, so the fill starts below it. With y 100
    // and a row height of 20 it covers 101 to 119, and the lines lie at 100 and 120. The next row
    // starts at 120 and draws that line again as its own top.
    Fill(dc, {0, y + 1, width, y + g_nRowHeight}, back);
    DrawLineAcross(dc, y, width, header ? ROW_LINE_DARK : ROW_LINE_MEDIUM);
    DrawLineAcross(dc, y + g_nRowHeight, width, ROW_LINE_DARK);
    if (header)
        DrawLineAcross(dc, y + 1, width, ROW_LINE_LIGHT);

    // The line drawing above left its own colour as the background colour.
    SetBkColor(dc, back);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, header ? Darkened(text) : text);
    if (!header)
        DrawNumberCell(dc, event, y);
    // A header has no number cell, so its fields start at the left edge.
    event.DrawFields(dc, header ? 0 : ScaleColumn(NUMBER_COLUMN_WIDTH) + CELL_SPACING, y + 1, width, selected);
}

// Marks the first field that matches as the picked cell and no other. Returns it, or null.
template <class Predicate>
CEventField* PickCell(const CRollEvent& event, Predicate matches)
{
    CEventField* picked = nullptr;
    for (const auto& field : event.Fields()) {
        if (!picked && matches(*field))
            picked = field.get();
        // Runs for each field, also when nothing matches, so an earlier pick is cleared in that
        // case too.
        field->SetSelected(field.get() == picked);
    }
    return picked;
}

} // namespace

// Indexes start at 1 with the header, so skip 0 draws the header first and skip 2 starts at the
// second item. A row that begins above bottom is drawn whole. The result is the y below the last
// row drawn.
int CEventGroup::DrawRows(HDC dc, int y, int width, int bottom, int skip)
{
    for (int index = skip + 1; index <= GetEventCount() && y < bottom; ++index, y += g_nRowHeight) {
        CRollEvent& event = *EventAt(index);
        DrawRow(dc, event, y, width, event.m_bSelected);
    }
    return y;
}

// A plain click selects the hit row and deselects the rest; otherwise only the hit row changes,
// and it toggles.
void CEventGroup::ClickSelect(const CRollEvent& hit, bool exclusive)
{
    for (CRollEvent* event : Events()) {
        if (event == &hit)
            event->Select(exclusive || !event->m_bSelected);
        else if (exclusive)
            event->Select(false);
    }
}

void CEventGroup::SelectRange(int targetLine, int headerLine)
{
    const int index = targetLine - headerLine + 1;
    for (CRollEvent* event : Events())
        event->Select(event->m_nIndex == index && index <= GetEventCount());
}

void CEventGroup::SelectFieldAt(int index, POINT point)
{
    const CRollEvent* event = EventAt(index);
    if (!event)
        return;
    CEventField* picked = PickCell(*event, [point](const CEventField& field) { return field.HitTest(point); });
    // The source cell only shows how far the output is prepared.
    if (picked && picked->Kind() != FIELD_SOURCE)
        picked->FocusInEditor();
}

bool CEventGroup::FocusFieldOfKind(FieldKind kind)
{
    const CRollEvent* event = FindSelectedEvent();
    if (!event || event->m_nIndex > GetEventCount())
        return false;
    CEventField* picked = PickCell(*event, [kind](const CEventField& field) { return field.Kind() == kind; });
    if (picked)
        picked->FocusInEditor();
    return picked != nullptr;
}
