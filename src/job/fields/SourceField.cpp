/*
 * Holds where an event is played from and draws it as a symbol whose colour tells how far the
 * output is prepared. PreparedColour works that out afresh at each drawing from the on-line state,
 * the event and, for a remote source, the two flags kept here.
 */
#include "job/fields/SourceField.h"

#include "job/Sites.h"
#include "job/events/RollEvent.h"
#include "job/fields/EditorControls.h"
#include "job/pictures/CellPictures.h"

namespace {

// Stands for "no colour"; Draw tests for it and uses the row's own text colour instead.
constexpr COLORREF NOT_PREPARED = CLR_INVALID;
constexpr COLORREF ON_DISK = RGB(0x5E, 0x5E, 0xC8);
constexpr COLORREF OUTSIDE_STORE = RGB(0x20, 0x20, 0x20);
constexpr COLORREF PRE_RENDERED = RGB(0xF5, 0xBE, 0x44);
constexpr COLORREF PRE_LOADED = RGB(0xDC, 0x40, 0x40);

OutputSource DefaultSource()
{
    // The board type decides before the edition does.
    if (g_nBoardType == BOARD_TYPE_5200)
        return SOURCE_MEMORY;
    return g_chEdition == 'C' ? SOURCE_REMOTE : SOURCE_DISK;
}

} // namespace

CSourceField::CSourceField(CRollEvent& event) : CValueField{event, FIELD_SOURCE, SYMBOL_WIDTH, DefaultSource()} {}

COLORREF CSourceField::PreparedColour() const
{
    const CRollEvent& event = Event();
    if (!g_bOnLine)
        return NOT_PREPARED;
    // A remote source is judged by its flags alone; the event's prepared output isn't looked at.
    // For the others a pre-rendered output outranks a pre-loaded one, and that outranks a file.
    if (m_nValue == SOURCE_REMOTE)
        return !m_bAvailable ? NOT_PREPARED : m_bOutsideStore ? OUTSIDE_STORE : ON_DISK;
    if (event.m_hPrerendered)
        return PRE_RENDERED;
    if (event.m_pPreloaded)
        return PRE_LOADED;
    return event.m_nOnlineState == ONLINE_RENDERED && !event.m_szOnlineFile.empty() ? ON_DISK : NOT_PREPARED;
}

void CSourceField::Draw(RowCursor& row)
{
    if (!PlaceRight(row))
        return;
    const COLORREF rowText = GetTextColor(row.dc);
    const COLORREF prepared = PreparedColour();
    SetTextColor(row.dc, prepared == NOT_PREPARED ? rowText : prepared);
    DrawSourceSymbol(row.dc, CellRect(), m_nValue, prepared != NOT_PREPARED);
    SetTextColor(row.dc, rowText);
    DrawCellFrame(row.dc, row.x, row.y);
}

void CSourceField::ValueToEditor(int /*mode*/)
{
    CheckOneOf(IDC_EVENT_SOURCE_DISK, IDC_EVENT_SOURCE_REMOTE, m_nValue);
}

void CSourceField::ValueFromEditor()
{
    // With no button checked, the value stays as it was.
    Change(CheckedOneOf(IDC_EVENT_SOURCE_DISK, IDC_EVENT_SOURCE_REMOTE).value_or(m_nValue));
}

void CSourceField::SetEditorFocus()
{
    ValueToEditor(1);
    // The buttons must be set first, since the checked one receives the focus; the ids run in the
    // order of the sources.
    FocusControl(IDC_EVENT_SOURCE_DISK + CheckedOneOf(IDC_EVENT_SOURCE_DISK, IDC_EVENT_SOURCE_REMOTE).value_or(0));
    RedrawEventListSite();
}

int CSourceField::PictureWidth() const
{
    return SYMBOL_WIDTH + 2;
}
