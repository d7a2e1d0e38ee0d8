/*
 * Builds an event from a list of field kinds and keeps its place, marks, prepared output and the
 * event editor in step. The typed getters, Value and SetValue all rest on looking a field up by
 * its kind. The editor site holds the key of the event it shows, and g_lastShownEvent holds the
 * matching pointer: ShowInEditor sets both, MoveTo carries the key along and the destructor clears
 * them. ReadFromEditor takes values only while the key matches the event.
 */
#include "job/events/RollEvent.h"

#include "job/JobState.h"
#include "job/Sites.h"
#include "job/events/EventGroup.h"
#include "job/fields/Columns.h"
#include "job/fields/EditorControls.h"
#include "platform/base/Text.h"
#include "platform/cgeditor/CGCommands.h"

#include <algorithm>

namespace {

// No file has this time, and unlike 0 a save leaves it alone.
constexpr std::time_t NEVER_RENDERED = 1;

// The editor knows its event by a key, which must follow the event when rows come and go above it.
const CRollEvent* g_lastShownEvent = nullptr;

// The class made for a kind must agree with the getters below, since their static_casts check
// nothing at run time.
std::unique_ptr<CEventField> MakeField(CRollEvent& event, FieldKind kind, const char* name)
{
    switch (kind) {
    case FIELD_NAME:
        return std::make_unique<CNameField>(event, name);
    case FIELD_TEXT:
        return std::make_unique<CTextField>(event);
    case FIELD_FRAMES:
        return std::make_unique<CFramesField>(event);
    case FIELD_SOURCE:
        return std::make_unique<CSourceField>(event);
    case FIELD_IN:
    case FIELD_OUT:
    case FIELD_DURATION:
        return std::make_unique<CTimeCodeField>(event, kind);
    case FIELD_TRANSITION:
    case FIELD_PATTERN:
    case FIELD_BUTTON:
        return MakeEffectField(event, kind);
    case FIELD_NUMBER:
    case FIELD_TRIGGER:
    case FIELD_EXPAND:
        return MakeHeaderField(event, kind);
    default:
        return MakeItemField(event, kind);
    }
}

} // namespace

CRollEvent::CRollEvent(int kind, int index, std::span<const FieldKind> columns, const char* name)
    : m_nKind{kind}, m_nIndex{index}
{
    m_fields.reserve(columns.size());
    for (const FieldKind column : columns)
        m_fields.push_back(MakeField(*this, column, name));
}

CRollEvent::~CRollEvent()
{
    // Goes first, so that an EventRef already gives null if the calls below lead to code that asks
    // for this event.
    m_self.reset();
    // The key alone does not prove that this event is shown, because another object can carry the
    // same group number and index.
    if (g_lastShownEvent == this) {
        if (IsShownInEditor())
            g_pEventEditorSite->m_nShownEventKey = -1;
        g_lastShownEvent = nullptr;
    }
    if (g_pCallbackEvent == this)
        g_pCallbackEvent = nullptr;
    ReleaseOutput();
    if (!m_pHostPicture.empty())
        SendTitleCommand(CGCMD_BACKGROUND);
}

// Fields are paired by kind: one that only the copy has keeps its initial value, and one that only
// the source has is dropped. The host picture is not copied, so destroying the copy sends no
// CGCMD_BACKGROUND on its account.
std::unique_ptr<CRollEvent> CRollEvent::Clone(int kind) const
{
    std::unique_ptr<CRollEvent> copy = MakeEvent(kind, nullptr, IsHeader());
    for (const auto& field : copy->m_fields) {
        if (const CEventField* source = FindField(field->Kind()))
            field->CopyValue(*source);
    }
    copy->m_hImage = m_hImage;
    copy->m_pLayout = m_pLayout;
    copy->m_pEditorBlock8 = m_pEditorBlock8;
    copy->m_pEditorBlock9 = m_pEditorBlock9;
    copy->m_pszPagePath = m_pszPagePath;
    copy->m_hPaintList = m_hPaintList;
    copy->m_szEditorEntry = m_szEditorEntry;
    copy->m_szPaintEntry = m_szPaintEntry;
    copy->m_anPaintEntries = m_anPaintEntries;
    return copy;
}

void CRollEvent::MoveTo(CEventGroup* group, int groupNumber, int index)
{
    m_pGroup = group;
    // An unchanged place leaves the marks alone, so renumbering a group marks only the events that
    // really moved.
    if (groupNumber == m_nGroupNumber && index == m_nIndex)
        return;
    // Must be asked before the numbers change, because IsShownInEditor compares the editor's key
    // with the present place.
    const bool shown = g_lastShownEvent == this && IsShownInEditor();
    m_nGroupNumber = groupNumber;
    m_nIndex = index;
    if (shown)
        g_pEventEditorSite->m_nShownEventKey = GetKey();
    if (CValueField* number = ValueField(FIELD_NUMBER))
        number->m_nValue = groupNumber;
    // Every record of the event now belongs under another key.
    m_bChanged = true;
    for (const auto& field : m_fields)
        field->SetModified();
}

std::string CRollEvent::NumberText() const
{
    // Both numbers are stored from 1 and shown from 0: group 3, index 13 gives "02012", and a
    // header ends in "000".
    return Format("%02d%03d", m_nGroupNumber - 1, m_nIndex - 1);
}

std::string CRollEvent::Label() const
{
    if (const CNameField* name = NameField())
        return name->GetName();
    return TextField() ? TextField()->m_szText : std::string{};
}

CEventField* CRollEvent::FindField(FieldKind kind) const
{
    const auto found = std::ranges::find(m_fields, kind, &CEventField::Kind);
    return found == m_fields.end() ? nullptr : found->get();
}

// The kinds excluded here must not reach the cast, as their fields are read through getters of
// their own. A new kind whose field is no CValueField has to join the list.
CValueField* CRollEvent::ValueField(FieldKind kind) const
{
    const bool holdsNumber = kind != FIELD_NAME && kind != FIELD_TEXT && kind != FIELD_FRAMES && kind != FIELD_SPACER;
    return holdsNumber ? static_cast<CValueField*>(FindField(kind)) : nullptr;
}

CTimeCodeField* CRollEvent::TimeField(FieldKind kind) const
{
    const bool holdsTime = kind == FIELD_IN || kind == FIELD_OUT || kind == FIELD_DURATION;
    return holdsTime ? static_cast<CTimeCodeField*>(FindField(kind)) : nullptr;
}

CNameField* CRollEvent::NameField() const
{
    return static_cast<CNameField*>(FindField(FIELD_NAME));
}

CTextField* CRollEvent::TextField() const
{
    return static_cast<CTextField*>(FindField(FIELD_TEXT));
}

CFramesField* CRollEvent::FramesField() const
{
    return static_cast<CFramesField*>(FindField(FIELD_FRAMES));
}

CSourceField* CRollEvent::SourceField() const
{
    return static_cast<CSourceField*>(FindField(FIELD_SOURCE));
}

int CRollEvent::Value(FieldKind kind, int absent) const
{
    // The frame count is not a CValueField. Without a frames field the call falls through to
    // ValueField, which refuses the kind, and `absent` is returned.
    if (const CFramesField* length = kind == FIELD_FRAMES ? FramesField() : nullptr)
        return length->m_nFrames;
    const CValueField* field = ValueField(kind);
    return field ? field->m_nValue : absent;
}

void CRollEvent::SetValue(FieldKind kind, int value)
{
    if (CFramesField* length = kind == FIELD_FRAMES ? FramesField() : nullptr) {
        // The exchange stores the value and hands back the old one, so setting an equal value
        // leaves the field unmarked.
        if (std::exchange(length->m_nFrames, value) != value)
            length->SetModified();
    }
    else if (CValueField* field = ValueField(kind))
        field->Change(TimeField(kind) ? NormalizeTimeCode(value) : value);
}

bool CRollEvent::IsModified() const
{
    return m_bChanged || std::ranges::any_of(m_fields, &CEventField::IsModified);
}

void CRollEvent::MarkChanged()
{
    m_bChanged = true;
    if (m_pGroup)
        m_pGroup->m_bChanged = true;
    NoteJobRevision();
}

// Clears the event and its fields only; the group's own mark, which MarkChanged also set, stays.
void CRollEvent::ClearMarks()
{
    m_bChanged = false;
    m_bOnlineStale = false;
    for (const auto& field : m_fields)
        field->SetModified(false);
}

void CRollEvent::Select(bool selected)
{
    // Reads the old m_bSelected, so it must come before the next line. Deselecting a selected row
    // sets the note, deselecting it again keeps it, and selecting the row clears it.
    m_bWasSelected = !selected && (m_bSelected || m_bWasSelected);
    m_bSelected = selected;
}

void CRollEvent::InvalidateRender()
{
    m_timeRendered = NEVER_RENDERED;
}

void CRollEvent::ReleaseOutput()
{
    m_pPreloaded.reset();
    // Without the title editor site there is nobody to release the page to, but the handle is
    // forgotten all the same.
    if (m_hPrerendered && g_pTitleEditorSite)
        g_pTitleEditorSite->ReleasePrerendered(*this);
    m_hPrerendered = nullptr;
    m_nOnlineState = ONLINE_UNPREPARED;
    m_szOnlineFile.clear();
}

LRESULT CRollEvent::SendCommand(UINT command, LPARAM parameter) const
{
    return IsPage() ? SendTitleCommand(command, parameter) : 0;
}

const Bytes& CRollEvent::GetDisplayImage()
{
    return m_hImage;
}

void CRollEvent::FreeImage()
{
    m_hImage = Bytes{};
    m_hThumbnail.reset();
}

// By default only the transition control is enabled; a kind that needs others overrides this.
CRollEvent::EditorControls CRollEvent::UsedControls() const
{
    return {};
}

// The time edits are left to their fields, which know the group's trigger.
void CRollEvent::EnableControls() const
{
    const EditorControls used = UsedControls();
    EnableControl(IDC_EVENT_TRANSITION, used.transition);
    EnableControl(IDC_EVENT_TRIGGER, used.trigger);
    EnableControl(IDC_EVENT_SIZE, used.size);
    EnableControl(IDC_EVENT_FRAMES, used.frames);
    EnableControl(IDC_EVENT_FRAMES_TOGGLE, used.framesToggle);
    EnableControl(IDC_EVENT_NUMBER, false);
}

bool CRollEvent::IsShownInEditor() const
{
    return g_pEventEditorSite && g_pEventEditorSite->m_nShownEventKey == GetKey();
}

void CRollEvent::ShowInEditor(int mode)
{
    if (!g_pEventEditorSite || !g_bShowEventsInEditor)
        return;
    // Controls that keep another event's values must never be read into this one.
    g_pEventEditorSite->m_nShownEventKey = -1;
    // Leaves the key at -1, so ReadFromEditor does nothing until an event has been shown in full.
    if (!EditorShowsValues())
        return;
    EnableControls();
    for (const auto& field : m_fields)
        field->ShowInEditor(mode);
    SetControlText(IDC_EVENT_NUMBER, NumberText());
    // The trigger of the header that was last shown may be another group's.
    if (m_pGroup && !IsHeader())
        SetComboChoice(IDC_EVENT_TRIGGER, BoundTrigger(m_pGroup->Trigger()));
    UpdateEffectPage();
    // Set only after the controls are filled. A ReadFromEditor that ran in between would otherwise
    // take half-written values into the event.
    g_pEventEditorSite->m_nShownEventKey = GetKey();
    g_lastShownEvent = this;
}

void CRollEvent::ShowEffectInEditor()
{
    for (const FieldKind kind : {FIELD_TRANSITION, FIELD_PATTERN, FIELD_FRAMES}) {
        if (CEventField* field = FindField(kind))
            field->WriteToEditor();
    }
}

void CRollEvent::ReadFromEditor(int mode)
{
    if (!IsShownInEditor())
        return;
    // A field may show a message, and meanwhile anything can happen to the job.
    const EventRef self{this};
    // The reference is checked before m_fields is touched, on each round, because the vector dies
    // with the event.
    for (std::size_t i = 0; self.Get() && i < m_fields.size(); ++i)
        m_fields[i]->ReadFromEditor(mode);
}

void CRollEvent::DrawFields(HDC dc, int x, int y, int right, bool selected)
{
    // The fields share one cursor and are drawn in the order of the columns given to the
    // constructor.
    RowCursor row{.dc = dc, .x = x, .y = y, .right = right, .selected = selected};
    for (const auto& field : m_fields)
        field->Draw(row);
}
