// Choosing a transition, which decides what kind of event a row is and so may replace the selected events.
#include "playout/sequencer/editor/EventEditDlg.h"

#include "editors/cg/CGEditorProc.h"
#include "editors/cg/EditorGlue.h"
#include "job/ControlIds.h"
#include "job/JobState.h"
#include "job/list/JobGroups.h"
#include "platform/base/Scope.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/toolkit/MessageBox.h"
#include "playout/sequencer/CurrentEvent.h"

#include <windowsx.h>

#include <algorithm>

namespace {

constexpr int FIRST_ITEM = 2;
constexpr int STILL_PAGE_TYPE = 0;

// The transitions by which a page that stands still comes on.
bool IsStillTransition(TransitionIndex transition)
{
    return transition <= TRANSITION_PUSH;
}

// The kind that an event must be in order to have the transition; none for the two effects.
std::optional<int> KindFor(TransitionIndex transition)
{
    if (transition == TRANSITION_COMMENT)
        return EVENT_COMMENT;
    return IsStillTransition(transition) ? std::optional<int>{EVENT_LAYOUT} : std::nullopt;
}

// The transition that is being replaced. A single row without one, such as a comment, cannot be converted.
std::optional<TransitionIndex> OldTransition(const CRollEvent* first)
{
    const bool several = CountSelectedEvents() > 1;
    for (const CRollEvent* event : AllEvents()) {
        const bool counts = event == first || (several && event->GetKey() > first->GetKey());
        if (counts && event->FindField(FIELD_TRANSITION))
            return BoundTransition(event->Value(FIELD_TRANSITION));
    }
    return std::nullopt;
}

bool BoardOffers(TransitionIndex transition)
{
    return g_nBoardType != BOARD_TYPE_5200 || transition == TRANSITION_CUT || transition >= TRANSITION_HW_EFFECT;
}

bool Refuse(HWND owner, const char* reason)
{
    ToolkitMessageBox(owner, reason, g_szCaption, MB_ICONWARNING);
    return false;
}

// Refuses an impossible conversion, and asks before one that loses a page or its movement.
bool Confirm(HWND owner, TransitionIndex from, TransitionIndex to, int index)
{
    if (from >= TRANSITION_HW_EFFECT)
        return true;
    if (to == TRANSITION_HW_EFFECT || (to == TRANSITION_COMMENT && g_chEdition == 'C'))
        return Refuse(owner, "Invalid Conversion");
    if (to == TRANSITION_COMMENT && index <= FIRST_ITEM)
        return Refuse(owner, "Cannot convert first item in a group to a comment!");
    if (to != TRANSITION_COMMENT && !(from == TRANSITION_CG_EFFECT && IsStillTransition(to)))
        return true;
    const std::string name = to == TRANSITION_DISSOLVE ? "Cross Fade" : TransitionName(to);
    return ToolkitMessageBox(owner, "WARNING: Convert event to " + name + " ?", g_szCaption,
                             MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// IDYES: events of other kinds are replaced as well; IDNO: only pages change. It asks when several groups are
// concerned.
int AskToConvertAll(HWND owner, TransitionIndex to)
{
    int counted = 0;
    bool kindChanges = false;
    for (const CEventGroup* group : AllGroups()) {
        const CRollEvent* event = group->FindSelectedEvent();
        if (event && event->IsHeader() && !group->m_bExpanded && to <= TRANSITION_CG_EFFECT)
            event = group->FindNextEvent(EVENT_LAYOUT);
        if (!event || event->IsHeader())
            continue;
        ++counted;
        kindChanges |= !event->IsPage() && KindFor(to).value_or(event->m_nKind) != event->m_nKind;
    }
    if (!kindChanges || counted < 2)
        return IDYES;
    return ToolkitMessageBox(owner, "Convert all items ?", g_szCaption, MB_YESNOCANCEL | MB_ICONWARNING);
}

// Goes through the CG editor, so that the page's picture and its on-line file follow.
void MakePageStill(CRollEvent& page)
{
    if (!page.m_pLayout.empty() && GetLayoutType(&page.m_pLayout) == STILL_PAGE_TYPE)
        return;
    const ScopedValue target{g_pCallbackEvent, &page};
    SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    SetLayoutType(STILL_PAGE_TYPE);
    SendCGCommand(CGCMD_UPDATE, CGUPDATE_ALWAYS);
}

void SetPageTransition(CRollEvent& page, TransitionIndex to, bool nonKeyedCuts, bool isNew)
{
    const bool changes = isNew || page.Value(FIELD_TRANSITION) != to;
    // A page that comes on by a plain transition, or that newly gets the CG effect, starts again as a still page:
    // only a page that keeps its CG effect keeps the type that the editor gave it.
    if (IsStillTransition(to) || changes)
        MakePageStill(page);
    if (changes) {
        const bool cuts = to == TRANSITION_CUT || to == TRANSITION_DISSOLVE;
        const int pattern = to == TRANSITION_PUSH || (cuts && nonKeyedCuts) ? 1 : 0;
        page.SetValue(FIELD_PATTERN, NormalizePattern(ClassOfTransition(to), pattern));
    }
    page.SetValue(FIELD_TRANSITION, to);
}

// The old event goes first, so that a full group has room for the new one.
CRollEvent* ReplaceEvent(CRollEvent* event, int kind)
{
    CEventGroup* group = event->m_pGroup;
    const int index = event->m_nIndex;
    event->Select(false);
    UnlinkEvent(event);
    CRollEvent* replacement = group->InsertAt(index, MakeEvent(kind));
    replacement->Select(true);
    return replacement;
}

} // namespace

void CEventEditDlg::OnSelchangeTransition()
{
    const TransitionIndex to = BoundTransition(ComboBox_GetCurSel(Item(IDC_EVENT_TRANSITION)));
    const ScopeExit showOutcome{ShowCurrentRowInEditor};
    const CRollEvent* first = FirstSelectedEvent();
    const auto from = first ? OldTransition(first) : std::nullopt;
    if (!from || IsJobBusy() || !BoardOffers(to) || !Confirm(m_hWnd, *from, to, first->m_nIndex))
        return;
    const int answer = AskToConvertAll(m_hWnd, to);
    if (answer == IDCANCEL)
        return;
    const ScopedValue pending{m_logged, EventRef{}};
    ConvertSelection(to, answer == IDYES);
    MoveStripTo(CurrentRow());
    SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    ShowChangedJob();
}

void CEventEditDlg::ConvertSelection(TransitionIndex to, bool changeKinds)
{
    const ScopedValue hold{g_bShowEventsInEditor, false};
    for (CRollEvent* event : SelectedEvents()) {
        if (event->IsHeader())
            continue;
        bool replaced = false;
        if (const std::optional<int> kind = changeKinds ? KindFor(to) : std::nullopt; kind && *kind != event->m_nKind) {
            event = ReplaceEvent(event, *kind);
            replaced = true;
        }
        if (event->IsPage() && to <= TRANSITION_CG_EFFECT) {
            if (replaced && !m_logged.Get())
                m_logged = EventRef{event};
            SetPageTransition(*event, to, m_bDefaultNonKeyedCuts, replaced);
        }
    }
}
