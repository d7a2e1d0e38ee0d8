// The fields that choose how an event comes on: its transition, its pattern and a button cue's effect.
#include "job/RowStyle.h"
#include "job/Sites.h"
#include "job/events/RollEvent.h"
#include "job/fields/Columns.h"
#include "job/fields/EditorControls.h"
#include "platform/base/Text.h"

#include <algorithm>

namespace {

constexpr int FIRST_ITEM_INDEX = 2;
constexpr int LAST_PATTERN_BUTTON = PATTERNS_PER_PAGE - 1;

void CheckEffectButton(int position)
{
    CheckOneOf(IDC_EVENT_PATTERN_FIRST, IDC_EVENT_PATTERN_LAST, position);
}

std::optional<int> CheckedEffectButton()
{
    return CheckedOneOf(IDC_EVENT_PATTERN_FIRST, IDC_EVENT_PATTERN_LAST);
}

// Such events keep TRANSITION_HW_EFFECT whatever is chosen, and take their patterns from
// PATTERN_FIRST_DVE on.
bool IsDeviceEffect(const CRollEvent& event)
{
    return event.m_nKind == EVENT_DVE || event.m_nKind == EVENT_SWITCHER;
}

bool HasCutPatterns(TransitionIndex transition)
{
    return transition == TRANSITION_CUT || transition == TRANSITION_DISSOLVE;
}

bool HasLimitedPatterns(TransitionIndex transition)
{
    return transition == TRANSITION_TILE || transition == TRANSITION_LOUVRE || transition == TRANSITION_PUSH;
}

class CTransitionField : public CValueField {
public:
    explicit CTransitionField(CRollEvent& event)
        : CValueField{event, FIELD_TRANSITION, TRANSITION_WIDTH,
                      IsDeviceEffect(event) ? TRANSITION_HW_EFFECT : TRANSITION_CUT}
    {
    }

    // The width is worked out anew at each drawing because the column grows with the list. The
    // bounded value is stored, not just shown.
    void Draw(RowCursor& row) override
    {
        m_nWidth = ScaleColumn(TRANSITION_WIDTH);
        m_nValue = BoundTransition(m_nValue);
        DrawTextCell(row, TransitionName(m_nValue));
    }

private:
    // With several events selected the box shows no entry.
    void ValueToEditor(int mode) override
    {
        SetComboChoice(IDC_EVENT_TRANSITION, mode > 1 ? CB_ERR : BoundTransition(m_nValue));
    }

    // Turning an event into another kind is the editor's work, so a choice that would do that is not taken.
    void ValueFromEditor() override
    {
        const TransitionIndex chosen = BoundTransition(ComboChoice(IDC_EVENT_TRANSITION));
        if (chosen == m_nValue || (chosen == TRANSITION_CG_EFFECT && BoundTransition(m_nValue) <= TRANSITION_PUSH))
            return;
        const CRollEvent& event = Event();
        // A page at index 2 or below cannot become a comment: at index 2 the choice is refused and
        // the page gets a cut, at index 3 it is taken.
        const bool leadsAsComment = chosen == TRANSITION_COMMENT && event.m_nIndex <= FIRST_ITEM_INDEX;
        const bool refused = event.IsPage() && (chosen == TRANSITION_HW_EFFECT || leadsAsComment);
        m_nValue = IsDeviceEffect(event) ? TRANSITION_HW_EFFECT : refused ? TRANSITION_CUT : chosen;
        SetModified();
        if (refused) {
            // The message takes the focus, which has the editor read its controls again.
            ValueToEditor(1);
            ShowJobMessage("Invalid Conversion");
        }
    }

    void SetEditorFocus() override { FocusControl(IDC_EVENT_TRANSITION); }
};

// The number means something only together with the event's transition, which is read from the
// neighbouring field each time. The transition must therefore be up to date before the pattern is
// read, shown or drawn.
class CPatternField : public CValueField {
public:
    // A page starts with 0 or 1, which are not yet cut numbers; InRange makes them 96 and 97 once
    // the transition is a cut or a dissolve.
    explicit CPatternField(CRollEvent& event) : CValueField{event, FIELD_PATTERN, PATTERN_WIDTH}
    {
        if (IsDeviceEffect(event))
            m_nValue = PATTERN_FIRST_DVE;
        else if (event.IsPage())
            m_nValue = g_bDefaultNonKeyedCuts ? 1 : 0;
    }

    void Draw(RowCursor& row) override
    {
        DrawCellFrame(row.dc, row.x, row.y);
        m_nValue = InRange(m_nValue);
        PlaceLeft(row, 1);
        if (Transition() != TRANSITION_CG_EFFECT)
            DrawPatternPicture(row.dc, CellRect(), m_nValue);
        // The picture may have covered the frame's lines, so they are drawn once more.
        DrawCellFrame(row.dc, row.x, row.y);
    }

private:
    TransitionIndex Transition() const { return BoundTransition(Event().Value(FIELD_TRANSITION)); }
    EventKindClass Class() const { return Event().IsPlayable() ? ClassOfTransition(Transition()) : KIND_CLASS_CUT; }

    // The cuts have the numbers from 96 on, the shapes those below.
    int InRange(int pattern) const
    {
        if (HasCutPatterns(Transition()))
            return pattern < PATTERN_KEYED_CUT ? pattern + PATTERN_KEYED_CUT : pattern;
        const bool shaped = Transition() == TRANSITION_WIPE || HasLimitedPatterns(Transition());
        return shaped && pattern >= PATTERN_KEYED_CUT ? pattern - PATTERN_KEYED_CUT : pattern;
    }

    // Cuts, and transitions without a choice of patterns, have pages of their own. Otherwise the
    // page is the pattern divided by PATTERNS_PER_PAGE, held within the pages up to the reveals.
    int Page() const
    {
        if (Event().IsPlayable() && HasCutPatterns(Transition()))
            return PATTERN_PAGE_CUTS;
        const bool single = Transition() == TRANSITION_CG_EFFECT || Transition() == TRANSITION_COMMENT;
        return single ? PATTERN_PAGE_SINGLE : std::clamp<int>(m_nValue / PATTERNS_PER_PAGE, 0, PATTERN_PAGE_REVEALS);
    }

    void ShowButtons()
    {
        Editor().SetPatternPage(Page(), Class());
        // The remainder of the division that gave the page is the button on it.
        CheckEffectButton(m_nValue % PATTERNS_PER_PAGE);
    }

    // Replaces a pattern that the transition cannot use, so merely showing a playable event can
    // change its value. The range is put right first, because the tests after it expect numbers in
    // the transition's own range.
    void FitToTransition()
    {
        const TransitionIndex transition = Transition();
        m_nValue = InRange(m_nValue);
        if (HasLimitedPatterns(transition) && !IsPatternAvailable(Class(), m_nValue))
            m_nValue = FirstAvailablePattern(Class());
        else if (HasCutPatterns(transition) && m_nValue > PATTERN_NON_KEYED_CUT)
            m_nValue = PATTERN_KEYED_CUT;
        else if (transition == TRANSITION_CG_EFFECT || transition == TRANSITION_COMMENT)
            Change(0);
    }

    void ValueToEditor(int /*mode*/) override
    {
        if (m_nValue < 0) {
            // A negative value unchecks all the buttons and leaves the page as it is.
            CheckEffectButton(-1);
            return;
        }
        if (Event().IsPlayable())
            FitToTransition();
        ShowButtons();
    }

    // Tells whether a forced read may leave the value alone. For cuts only the unshifted 0 and 1
    // pass; a 96 does not, and the buttons are read.
    bool SuitsTransition() const
    {
        if (HasCutPatterns(Transition()))
            return m_nValue == 0 || m_nValue == 1;
        return HasLimitedPatterns(Transition()) && IsPatternAvailable(Class(), m_nValue);
    }

    // The pattern is the first number of the page on show plus the checked button, or button 0
    // when none is checked. The present value stays when the page does not belong to the event's
    // kind: device effects need a page from PATTERN_FIRST_DVE on, the others one below it.
    void ValueFromEditor() override
    {
        const int button = CheckedEffectButton().value_or(0);
        const int base = Editor().m_nPatternPageBase;
        int pattern = m_nValue;
        if (IsDeviceEffect(Event())) {
            if (base >= PATTERN_FIRST_DVE)
                pattern = PATTERN_FIRST_DVE + button;
        }
        else if (Editor().m_bForcePatternRead && SuitsTransition())
            return;
        else if (button != LAST_PATTERN_BUTTON && base < PATTERN_FIRST_DVE) // the last button turns the page
            pattern = base + button;
        // Cuts are brought to the range from 96 on here, as the page's base may still be that of
        // the shapes.
        Change(HasCutPatterns(Transition()) ? InRange(pattern) : pattern);
    }

    void SetEditorFocus() override
    {
        // Below 96 no cut has been settled yet, so this is where the editor's default decides: 1
        // gives the non-keyed cut, 0 gives it only if the default says so. From 96 on the value is
        // kept.
        if (Event().IsPlayable() && HasCutPatterns(Transition()) && m_nValue < PATTERN_KEYED_CUT)
            m_nValue = Editor().m_bDefaultNonKeyedCuts || m_nValue == 1 ? PATTERN_NON_KEYED_CUT : PATTERN_KEYED_CUT;
        ShowButtons();
    }
};

class CButtonField : public CValueField {
public:
    explicit CButtonField(CRollEvent& event) : CValueField{event, FIELD_BUTTON, BUTTON_WIDTH} {}

    // The doubled percent sign prints one, so 7 shows as "CS% 0007".
    void Draw(RowCursor& row) override { DrawTextCell(row, Format("CS%% %04d", m_nValue)); }

private:
    // The value itself is the button's position; one beyond the run leaves all the buttons
    // unchecked.
    void ValueToEditor(int /*mode*/) override
    {
        Editor().SetDvePatternPage(m_nValue);
        CheckEffectButton(m_nValue);
    }
    // With no button checked the present value stays.
    void ValueFromEditor() override { Change(CheckedEffectButton().value_or(m_nValue)); }
    void SetEditorFocus() override { ValueToEditor(1); }
};

} // namespace

std::unique_ptr<CEventField> MakeEffectField(CRollEvent& event, FieldKind kind)
{
    switch (kind) {
    case FIELD_TRANSITION:
        return std::make_unique<CTransitionField>(event);
    case FIELD_PATTERN:
        return std::make_unique<CPatternField>(event);
    case FIELD_BUTTON:
        return std::make_unique<CButtonField>(event);
    default:
        return nullptr;
    }
}
