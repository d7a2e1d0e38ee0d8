// Which command does what in the event editor, and the commands of its option buttons.
#include "playout/sequencer/editor/EventEditDlg.h"

#include "job/ControlIds.h"
#include "job/list/JobGroups.h"
#include "platform/base/Scope.h"
#include "platform/cgeditor/LayoutQueries.h"
#include "platform/controls/ControlMessages.h"
#include "platform/toolkit/MessageBox.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/sequencer/SequencerIds.h"
#include "shared/Commands.h"
#include "shared/Configuration.h"
#include "shared/Edition.h"
#include "shared/Frame.h"

#include <windowsx.h>

#include <algorithm>

namespace {

// Why the page's background cannot be played from the source just chosen; null when it can.
const char* SourceRefusal(const CRollEvent& event)
{
    // Other kinds of event, and pages without a layout, get an empty background and so are never
    // refused.
    const std::string background =
        event.IsPage() && !event.m_pLayout.empty() ? getLayoutBackground(&event.m_pLayout) : "";
    if (background.empty())
        return nullptr;
    // The file type is tested before the board, so an animation gets this message on every board;
    // any other background is refused on the 5200 only.
    if (IsAnimationFile(background))
        return "Animations must be accessed remotely";
    return g_nBoardType == BOARD_TYPE_5200 ? "Animations must be accessed via the QMT Drive" : nullptr;
}

} // namespace

// Tries the table, then the range of pattern buttons, then HandleControl. The result tells whether
// the id is known, not whether anything was done. Table handlers run whatever the notification
// code is, so a control that must react to one notification only belongs in HandleControl.
bool CEventEditDlg::HandleCommand(UINT id, UINT code)
{
    struct Entry {
        UINT id;
        void (CEventEditDlg::*run)();
    };
    static constexpr Entry COMMANDS[] = {
        {ID_DELETE_GROUP_HEADER, &CEventEditDlg::OnDeleteGroupHeader},
        {ID_INSERT_GROUP_HEADER, &CEventEditDlg::OnInsertGroupHeader},
        {ID_SET_IN_TIME, &CEventEditDlg::OnSetInTime},
        {ID_CONTRACT_ALL, &CEventEditDlg::OnContractAll},
        {ID_EXPAND_ALL, &CEventEditDlg::OnExpandAll},
        {ID_LOG_DOWN, &CEventEditDlg::OnLogDown},
        {ID_LOG_UP, &CEventEditDlg::OnLogUp},
        {ID_DELETE_CURRENT_GROUP, &CEventEditDlg::DeleteCurrentGroup},
        {ID_FIRST_EVENT, &CEventEditDlg::GoToFirstEvent},
        {ID_LAST_EVENT, &CEventEditDlg::GoToLastEvent},
        {ID_NEXT_EVENT, &CEventEditDlg::SelectNextEvent},
        {ID_PREVIOUS_EVENT, &CEventEditDlg::SelectPreviousEvent},
        {ID_EXTEND_TO_FIRST, &CEventEditDlg::ExtendSelectionToFirst},
        {ID_EXTEND_TO_LAST, &CEventEditDlg::ExtendSelectionToLast},
        {ID_EXTEND_UP, &CEventEditDlg::ExtendSelectionUp},
        {ID_EXTEND_DOWN, &CEventEditDlg::ExtendSelectionDown},
        {ID_APPLY_SPEED_MODE, &CEventEditDlg::ApplyFramesSpeedToAll},
        {ID_ANIMATION_SOURCE, &CEventEditDlg::OnAnimationSource},
        {IDC_EVENT_SOURCE_DISK, &CEventEditDlg::OnAnimationSource},
        {IDC_EVENT_SOURCE_MEMORY, &CEventEditDlg::OnAnimationSource},
        {IDC_EVENT_SOURCE_REMOTE, &CEventEditDlg::OnAnimationSource},
        {IDC_EVENT_FRAMES_TOGGLE, &CEventEditDlg::OnFramesSpeed},
        {IDC_LIVE_CLOCK, &CEventEditDlg::OnLiveClock},
    };
    if (const auto entry = std::ranges::find(COMMANDS, id, &Entry::id); entry != std::end(COMMANDS))
        (this->*entry->run)();
    else if (id >= IDC_EVENT_PATTERN_FIRST && id <= IDC_EVENT_PATTERN_LAST) {
        // Other notifications of a pattern button are claimed too, but change nothing.
        if (code == BN_CLICKED)
            OnPatternButton(id);
    }
    else
        return HandleControl(id, code);
    return true;
}

// The commands whose handler takes an argument or depends on the notification.
bool CEventEditDlg::HandleControl(UINT id, UINT code)
{
    switch (id) {
    case IDC_SET_IN_TIME:
    case IDC_SET_OUT_TIME:
    case ID_SET_OUT_TIME: {
        // The flag is set for this one call. ID_SET_OUT_TIME turns it on; the two buttons do so
        // only on a right click, which is looked for in the low byte of the code.
        const ScopedValue advance{g_bAdvanceAfterTimeSet, id == ID_SET_OUT_TIME || LOBYTE(code) == KTN_RIGHTCLICK};
        id == IDC_SET_IN_TIME ? OnSetInTime() : OnSetOutTime();
        return true;
    }
    case IDC_EVENT_TRIGGER:
    case IDC_EVENT_TRANSITION:
        if (code == CBN_SELCHANGE)
            id == IDC_EVENT_TRIGGER ? OnSelchangeTrigger() : OnSelchangeTransition();
        return true;
    case IDC_EVENT_CHANNEL_1:
    case IDC_EVENT_CHANNEL_2:
    case IDC_EVENT_CHANNEL_3:
        StoreFieldInSelection(FIELD_CHANNELS);
        return true;
    case IDC_EVENT_FRAMES_SPIN:
    case IDC_EVENT_SIZE_SPIN:
    case IDC_EVENT_WAIT_SPIN:
        // Relies on each spin control's id being one below that of its edit: OnFieldChanged finds
        // the field by the edit's id and ignores ids it does not know.
        OnFieldChanged(Item(static_cast<int>(id) + 1));
        return true;
    case ID_FOCUS_SPEED:
        FocusField(FIELD_FRAMES, IDC_EVENT_FRAMES);
        return true;
    case ID_FOCUS_NAME:
        FocusField(FIELD_NAME, IDC_EVENT_NAME);
        return true;
    case ID_FOCUS_SIZE:
        FocusField(FIELD_SIZE, IDC_EVENT_SIZE);
        return true;
    default:
        return false;
    }
}

// A group with a selection gets the first chance to take the focus in a field of its own; the
// page's edit is the fallback.
void CEventEditDlg::FocusField(FieldKind kind, int editId) const
{
    if (CEventGroup* group = FindGroupWithSelection(); group && group->FocusFieldOfKind(kind))
        return;
    SetFocus(Item(editId));
    // Selects the whole text, so that typing replaces it.
    Edit_SetSel(Item(editId), 0, -1);
}

void CEventEditDlg::OnSelchangeTrigger()
{
    m_nTriggerIndex = BoundTrigger(ComboBox_GetCurSel(Item(IDC_EVENT_TRIGGER)));
    StoreFieldInSelection(FIELD_TRIGGER);
    // Has to follow the store: StoreFieldInSelection holds the times while it runs, and
    // RecalcTimes does nothing during that.
    RecalcTimes();
    ShowTypedFields();
}

void CEventEditDlg::OnAnimationSource()
{
    // Only the current row is tested, and its answer decides for the whole selection.
    const CRollEvent* event = CurrentRow();
    const char* refusal = event ? SourceRefusal(*event) : nullptr;
    if (!refusal) {
        StoreFieldInSelection(FIELD_SOURCE);
        return;
    }
    ToolkitMessageBox(frame::Window(), refusal, GetProductTitle(), MB_ICONWARNING);
    // Nothing was stored, so showing the row again brings the page back to the event's own values.
    ShowCurrentRowInEditor();
}

// Only the way in which the length is given changes: the number in the box must not be read in the other unit.
void CEventEditDlg::OnFramesSpeed()
{
    // Read before CommitTyping, which can show the length field afresh.
    const bool inFrames = IsDlgButtonChecked(m_hWnd, IDC_EVENT_FRAMES_TOGGLE) == BST_CHECKED;
    CommitTyping();
    for (const CRollEvent* event : SelectedEvents()) {
        // Events without a length field are passed over.
        if (CFramesField* field = event->FramesField()) {
            // The number is regulated only on the way to frames, and before the mode changes; in
            // the other direction it stays as it is.
            if (inFrames)
                field->m_nFrames = getRegulatedFrames(m_hWnd, field->m_nFrames);
            field->SetSpeedMode(inFrames);
        }
    }
    ShowCurrentRowInEditor();
    RedrawEventList();
}

void CEventEditDlg::ApplyFramesSpeedToAll()
{
    // Goes through the whole job, selected or not, and gives each length field the unit that the
    // editor shows. The editor is refreshed once, after the loop.
    for (const CRollEvent* event : AllEvents()) {
        if (CFramesField* field = event->FramesField())
            field->ApplySpeedMode();
    }
    ShowCurrentRowInEditor();
    RedrawEventList();
}
