#include "playout/sequencer/editor/EventEditDlg.h"

#include "job/ControlIds.h"
#include "job/list/JobGroups.h"
#include "job/list/JobTimes.h"
#include "platform/base/Scope.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/sequencer/SequencerIds.h"

#include <windowsx.h>

#include <algorithm>

namespace {

// The edits into which the operator types a field's value.
struct FieldEdit {
    int id;
    FieldKind kind;
};

constexpr FieldEdit FIELD_EDITS[] = {
    {IDC_EVENT_NAME, FIELD_NAME},         {IDC_EVENT_SIZE, FIELD_SIZE}, {IDC_EVENT_WAIT, FIELD_WAIT},
    {IDC_EVENT_FRAMES, FIELD_FRAMES},     {IDC_EVENT_IN, FIELD_IN},     {IDC_EVENT_OUT, FIELD_OUT},
    {IDC_EVENT_DURATION, FIELD_DURATION},
};

constexpr int TIME_EDITS[] = {IDC_EVENT_IN, IDC_EVENT_OUT, IDC_EVENT_DURATION};

// A comment's text is typed where other events have their name.
CEventField* EditedField(const CRollEvent& event, FieldKind kind)
{
    CEventField* field = event.FindField(kind);
    return !field && kind == FIELD_NAME ? event.FindField(FIELD_TEXT) : field;
}

// Reads the field, and tells whether the editor held another value than it.
bool ReadChanges(CEventField& field)
{
    const bool wasModified = field.IsModified();
    field.SetModified(false);
    field.ReadFromEditor();
    const bool changed = field.IsModified();
    if (wasModified)
        field.SetModified();
    return changed;
}

void FillComboBox(HWND box, std::span<const char* const> names, int selection)
{
    ComboBox_ResetContent(box);
    for (const char* name : names)
        ComboBox_AddString(box, name);
    ComboBox_SetCurSel(box, selection);
}

} // namespace

CEventEditDlg::~CEventEditDlg()
{
    if (g_pEventEditorSite == this)
        g_pEventEditorSite = nullptr;
    if (g_pSeqEventEdit == this)
        g_pSeqEventEdit = nullptr;
}

bool CEventEditDlg::OnInitDialog()
{
    g_pEventEditorSite = this;
    for (size_t edit = 0; edit < m_apTimeEdits.size(); ++edit) {
        m_apTimeEdits[edit] = std::make_unique<CTimeCodeEdit>(g_nFrameRate);
        m_apTimeEdits[edit]->SubclassDlgItem(TIME_EDITS[edit], m_hWnd);
        m_apTimeEdits[edit]->SetTime(0, 0, 0, 0);
    }
    FillComboBox(Item(IDC_EVENT_TRANSITION), g_aszTransitionNames, TRANSITION_CUT);
    FillComboBox(Item(IDC_EVENT_TRIGGER), g_aszTriggerNames, BoundTrigger(m_nTriggerIndex));
    SetDlgItemTextA(m_hWnd, IDC_CLOCK_EDIT, FormatTimeCode(0, TIMECODE_SHORT_HOURS).c_str());
    return false;
}

void CEventEditDlg::OnFieldChanged(HWND control)
{
    const int id = GetDlgCtrlID(control);
    const auto edit = std::ranges::find(FIELD_EDITS, id, &FieldEdit::id);
    if (GetParent(control) != m_hWnd || (edit == std::end(FIELD_EDITS) && id != IDC_CLOCK_EDIT))
        return;
    Edit_SetModify(control, FALSE);
    if (id == IDC_CLOCK_EDIT) {
        PresetClock();
        return;
    }
    for (const auto& timeEdit : m_apTimeEdits) {
        if (*timeEdit == control)
            timeEdit->UpdateFromWindow();
    }
    // An emptied box must not wipe the values of a whole selection, but it does clear a single event's name.
    const bool single = CountSelectedEvents() == 1;
    if (GetWindowTextLengthA(control) > 0 || (single && edit->kind == FIELD_NAME))
        StoreFieldInSelection(edit->kind);
    RecalcTimes();
    if (single)
        ShowTypedFields();
    RedrawEventList();
}

// Shows what the fields made of the typed value, and the times that follow from it.
void CEventEditDlg::ShowTypedFields() const
{
    const CRollEvent* event = ShownEvent();
    for (const FieldEdit& edit : FIELD_EDITS) {
        CEventField* field = event && edit.kind != FIELD_NAME ? event->FindField(edit.kind) : nullptr;
        if (field && !Edit_GetModify(Item(edit.id)))
            field->ShowInEditor();
    }
    // The focus may be on its way to one of these edits, whose text is then to be typed over.
    if (GetParent(GetFocus()) == m_hWnd && !Edit_GetModify(GetFocus()))
        SendMessageA(GetFocus(), EM_SETSEL, 0, -1);
}

void CEventEditDlg::CommitTyping()
{
    const CRollEvent* shown = ShownEvent();
    for (const FieldEdit& edit : FIELD_EDITS) {
        if (shown && shown->m_bSelected && Edit_GetModify(Item(edit.id)))
            OnFieldChanged(Item(edit.id));
    }
    if (Edit_GetModify(Item(IDC_CLOCK_EDIT)))
        OnFieldChanged(Item(IDC_CLOCK_EDIT));
}

void CEventEditDlg::StoreFieldInSelection(FieldKind kind)
{
    const std::string typedLength = ItemText(IDC_EVENT_FRAMES);
    const CRollEvent* probed = CurrentRow();
    // Each field would show what it made of the value, for the next to read, and have the whole job worked out again.
    const ScopedValue silent{m_bShowValues, false};
    const ScopedValue once{m_bTimesHeld, true};
    CEventField* probe = probed && probed->m_bSelected ? EditedField(*probed, kind) : nullptr;
    if (m_bSelectionOnly || !probe || ReadChanges(*probe)) {
        for (CRollEvent* event : SelectedEvents()) {
            CEventField* field = RowOf(event) == event ? EditedField(*event, kind) : nullptr;
            if (field && kind == FIELD_FRAMES) {
                // The number is meant in the unit that the editor shows, which need not be this event's.
                event->FramesField()->ApplySpeedMode();
                SetDlgItemTextA(m_hWnd, IDC_EVENT_FRAMES, typedLength.c_str());
            }
            if (field)
                field->ReadFromEditor();
        }
    }
    RedrawEventList();
}

void CEventEditDlg::ReadEventFields(CRollEvent* event)
{
    if ((!event || event == ShownEvent()) && CountSelectedEvents() == 1)
        CommitTyping();
}

void CEventEditDlg::RecalcTimes()
{
    if (!m_bTimesHeld)
        RecalcJobTimes();
}

void CEventEditDlg::ShowTimes() const
{
    const CRollEvent* event = CountSelectedEvents() == 1 ? ShownEvent() : nullptr;
    for (const FieldEdit& edit : FIELD_EDITS) {
        CTimeCodeField* field = event ? event->TimeField(edit.kind) : nullptr;
        if (field && !Edit_GetModify(Item(edit.id)) && ItemText(edit.id) != FormatTimeCode(field->GetValue()))
            field->ShowInEditor();
    }
}
