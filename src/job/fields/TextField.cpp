/*
 * Keeps the text of a comment, borrowing the editor's name edit and transition list to show it.
 * Records carry a format mark and a size before the text, and records without the mark are still
 * read.
 */
#include "job/fields/TextField.h"

#include "job/Sites.h"
#include "job/fields/Columns.h"
#include "job/fields/EditorControls.h"

#include <algorithm>

namespace {

constexpr std::uint32_t FORMAT_MARK = 0xFFFF'0001;
constexpr std::size_t UNMARKED_TEXT_SIZE = 128;
constexpr std::size_t LONGEST_TYPED_TEXT = 258;

} // namespace

CTextField::CTextField(CRollEvent& event) : CEventField{event, FIELD_TEXT, NAME_WIDTH} {}

void CTextField::CopyValue(const CEventField& source)
{
    m_szText = static_cast<const CTextField&>(source).m_szText;
}

void CTextField::Draw(RowCursor& row)
{
    WidenToLeave(row, CELL_SPACING + WIDTH_FROM_FRAMES);
    // The percent sign belongs to the drawing and isn't part of the stored text.
    DrawTextCell(row, "% " + m_szText);
}

void CTextField::ValueToEditor(int mode)
{
    // The page is chosen first, as the controls filled below are used on it.
    Editor().SetPatternPage(PATTERN_PAGE_SINGLE, KIND_CLASS_CUT);
    const bool blank = ShowsBlank(mode);
    SetControlText(IDC_EVENT_NAME, blank ? "" : m_szText);
    EnableControl(IDC_EVENT_NAME, !blank);
    SetComboChoice(IDC_EVENT_TRANSITION, TRANSITION_COMMENT);
    SelectTextIfPicked(IDC_EVENT_NAME);
}

void CTextField::ValueFromEditor()
{
    const std::string typed = ControlText(IDC_EVENT_NAME);
    if (typed == m_szText)
        return;
    m_szText = typed.substr(0, LONGEST_TYPED_TEXT);
    SetModified();
}

void CTextField::WriteValue(ByteWriter& out) const
{
    out.UInt32(FORMAT_MARK);
    // The size is one more than the length, so "Hello" gives 6.
    out.UInt32(static_cast<std::uint32_t>(std::min(m_szText.size(), MAX_TEXT) + 1));
    out.Text(m_szText, MAX_TEXT + 1);
}

void CTextField::ReadValue(ByteReader& in)
{
    // In the older form the four bytes tested for the mark are already text, so reading must go
    // back to here.
    const std::size_t start = in.Position();
    if (in.UInt32() >= FORMAT_MARK) {
        // A damaged size is forced into 1 to 260 before it is used.
        m_szText = in.Text(std::clamp<std::size_t>(in.UInt32(), 1, MAX_TEXT + 1));
        return;
    }
    // The older form is nothing but the text.
    in.Seek(start);
    m_szText = in.Text(UNMARKED_TEXT_SIZE);
}

void CTextField::SetEditorFocus()
{
    Editor().SetPatternPage(PATTERN_PAGE_SINGLE, KIND_CLASS_CUT);
    FocusEdit(IDC_EVENT_NAME);
}
