/*
 * Keeps an event's path name, shown name, render name and id. SetName derives the shown name from
 * the path, and SetId derives the render name from the id; each change through SetRenderName also
 * raises the highest number shared by all name fields. A label typed in the editor replaces both
 * the path name and the shown name.
 */
#include "job/fields/NameField.h"

#include "job/RowStyle.h"
#include "job/events/RollEvent.h"
#include "job/fields/Columns.h"
#include "job/fields/EditorControls.h"
#include "platform/base/Text.h"

#include <algorithm>

namespace {

constexpr std::size_t LONGEST_DRAWN_NAME = 127;
constexpr const char* UNNAMED_GROUP = "Group";

// An effect cue made without a name says what it drives until the operator labels it.
const char* UnlabelledName(int kind)
{
    return kind == EVENT_DVE ? "DVE (Unlabelled)" : kind == EVENT_SWITCHER ? "SWITCHER (Unlabelled)" : nullptr;
}

} // namespace

bool IsAlphanumeric(std::string_view text)
{
    // Explicit ranges keep the test independent of the locale and valid for negative chars. An
    // empty text passes.
    return std::ranges::all_of(
        text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

CNameField::CNameField(CRollEvent& event, const char* name) : CEventField{event, FIELD_NAME, NAME_WIDTH}
{
    // A given name comes first, then the text for an unlabelled effect cue. A nameless header gets
    // a shown name while its path name stays empty.
    if (name && *name)
        SetName(name);
    else if (const char* unlabelled = UnlabelledName(event.m_nKind))
        SetName(unlabelled);
    else if (event.IsHeader())
        m_shownName = UNNAMED_GROUP;
}

void CNameField::SetName(std::string_view text)
{
    m_pathName = text.substr(0, MAX_PATH_NAME);
    // "pages\Title" shows "Title". Without a backslash, rfind gives npos, and adding 1 wraps to 0,
    // so the whole text is shown.
    if (!m_pathName.starts_with('<'))
        SetShownName(std::string_view{m_pathName}.substr(m_pathName.rfind('\\') + 1));
}

void CNameField::SetShownName(std::string_view name)
{
    m_shownName = name.substr(0, MAX_NAME);
}

void CNameField::SetRenderName(std::string_view name)
{
    m_renderName = name.substr(0, MAX_RENDER_NAME);
    RaiseHighestNumber();
}

void CNameField::SetId(int id)
{
    m_nId = id;
    SetRenderName(std::to_string(id));
}

void CNameField::RaiseHighestNumber() const
{
    // The number can rise here but not fall: with 40 so far, id 12 and render name "57", it
    // becomes 57.
    s_highestNumber = std::max({s_highestNumber, m_nId, LeadingInt(m_renderName)});
}

void CNameField::CopyValue(const CEventField& source)
{
    // The source must be a name field, as the cast isn't checked. The id is copied, but the render
    // name is left alone, since it names the event's own file.
    const auto& other = static_cast<const CNameField&>(source);
    m_pathName = other.m_pathName;
    m_shownName = other.m_shownName.empty() && Event().IsHeader() ? UNNAMED_GROUP : other.m_shownName;
    m_nId = other.m_nId;
    m_bNamedByUser = other.m_bNamedByUser;
}

// A header has no transition, so its name runs on over that column.
void CNameField::Draw(RowCursor& row)
{
    const int transition = Event().FindField(FIELD_TRANSITION) ? ScaleColumn(TRANSITION_WIDTH) + CELL_SPACING : 0;
    WidenToLeave(row, CELL_SPACING + transition + WIDTH_FROM_PATTERN);
    // A name above the limit leaves the cell empty, while the stored name stays whole.
    DrawTextCell(row, m_shownName.size() <= LONGEST_DRAWN_NAME ? std::string_view{m_shownName} : "");
}

void CNameField::ValueToEditor(int mode)
{
    const bool blank = ShowsBlank(mode);
    SetControlText(IDC_EVENT_NAME, blank ? "" : m_shownName);
    EnableControl(IDC_EVENT_NAME, !blank);
    SelectTextIfPicked(IDC_EVENT_NAME);
}

void CNameField::ValueFromEditor()
{
    EnableControl(IDC_EVENT_NAME, true);
    // Cut before the comparison, so that an overlong text whose kept part is already stored counts
    // as unchanged.
    const std::string typed = ControlText(IDC_EVENT_NAME).substr(0, MAX_NAME);
    if (typed == m_shownName)
        return;
    m_shownName = typed;
    // A label that the operator types names the event as a client's label does: in the exports, the name index and
    // a client's look-up by name. A file name kept from before would otherwise outlive it there.
    m_pathName = typed;
    m_bNamedByUser = !typed.empty();
    SetModified();
}

void CNameField::WriteValue(ByteWriter& out) const
{
    // ReadValue must take the same items in the same order and with the same sizes.
    out.Text(m_pathName, MAX_PATH_NAME + 1);
    out.Text(m_shownName, MAX_NAME + 1);
    out.Text(m_renderName, MAX_RENDER_NAME + 1);
    out.Int32(m_nId);
    out.Int32(m_bNamedByUser);
}

void CNameField::ReadValue(ByteReader& in)
{
    m_pathName = in.Text(MAX_PATH_NAME + 1);
    m_shownName = in.Text(MAX_NAME + 1);
    const std::string renderName = in.Text(MAX_RENDER_NAME + 1);
    m_nId = in.Int32();
    m_bNamedByUser = in.Int32() != 0;
    // Comes after the id is read, because the setter also counts the id towards the highest
    // number. A render name with other characters is dropped, as it serves as a file name.
    SetRenderName(IsAlphanumeric(renderName) ? renderName : "");
}

void CNameField::SetEditorFocus()
{
    FocusEdit(IDC_EVENT_NAME);
}
