// The 32 effect buttons: a page's patterns, or the registry's effects for a DVE or switcher event.
#include "playout/sequencer/editor/EventEditDlg.h"

#include "editors/data/EditorDataCallbacks.h"
#include "job/ControlIds.h"
#include "job/fields/EditorControls.h"
#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "platform/base/Scope.h"
#include "playout/sequencer/CurrentEvent.h"
#include "registry/RegistryManager.h"
#include "shared/Frame.h"
#include "shared/PatternButtons.h"

#include <algorithm>

namespace {

constexpr int LAST_DVE_PATTERN = PATTERN_FIRST_DVE + PATTERNS_PER_PAGE - 1;

struct ChosenEffect {
    int position;
    int pattern;
    RegistryItem item;
};

// The last button opens the Registry Manager; each of the others stands for one position.
std::optional<ChosenEffect> ChooseEffect(WORD category, UINT button)
{
    if (button != IDC_EVENT_PATTERN_LAST) {
        const auto position = static_cast<WORD>(button - IDC_EVENT_PATTERN_FIRST + 1);
        auto item = RegistryReadItem(category, position);
        if (!item)
            return std::nullopt;
        return ChosenEffect{position, PATTERN_FIRST_DVE + position - 1, std::move(*item)};
    }
    RegistryRequest request;
    if (RegistryShowDialog(frame::Window(), category, RDF_PICKER, &request) != TRUE)
        return std::nullopt;
    const ScopeExit release{[&] { RegistryReleaseData(request); }};
    const ByteView data{static_cast<const std::uint8_t*>(request.data), static_cast<size_t>(request.size)};
    // A pick from the list counts its position from the base itself: one more than the item's own button gives. A
    // position past the page stays an effect, at the last one.
    const int pattern = std::min(PATTERN_FIRST_DVE + request.position, LAST_DVE_PATTERN);
    return ChosenEffect{request.position, pattern, {request.name, CopyBytes(data)}};
}

void GiveEffect(CRollEvent& event, const ChosenEffect& effect)
{
    {
        const ScopedValue target{g_pCallbackEvent, &event};
        const ScopedValue mode{g_nEditorDataMode, event.m_nKind == EVENT_DVE ? EDITOR_DATA_DVE : EDITOR_DATA_SWITCHER};
        EditorPutData(EDC_LAYOUT, effect.item.data);
    }
    if (CNameField* name = event.NameField(); name && !effect.item.name.empty()) {
        name->SetName(effect.item.name);
        name->SetModified();
    }
    event.SetValue(FIELD_PATTERN, effect.pattern);
    event.MarkChanged();
}

// The page for a class that has only one; none for the wipes, which have two.
std::optional<int> FixedPageOf(EventKindClass kindClass)
{
    switch (kindClass) {
    case KIND_CLASS_CUT:
    case KIND_CLASS_CROSS_FADE:
        return PATTERN_PAGE_CUTS;
    case KIND_CLASS_CG_EFFECT:
        return PATTERN_PAGE_SINGLE;
    default:
        return std::nullopt;
    }
}

} // namespace

void CEventEditDlg::SetPatternPage(int page, EventKindClass kindClass)
{
    if (g_nBoardType == BOARD_TYPE_5200)
        page = PATTERN_PAGE_SINGLE;
    // The page is asked for while the current event is being shown, before the editor counts it as shown. A page of
    // another class is not that event's, and its patterns say nothing about the event's.
    CRollEvent* event = GetCurrentEvent();
    if (m_bPatternPagesEnabled && event && event->FindField(FIELD_PATTERN) &&
        ClassOfTransition(event->Value(FIELD_TRANSITION)) == kindClass) {
        const int pattern = event->Value(FIELD_PATTERN);
        if (pattern < PATTERN_FIRST_DVE && !IsPatternAvailable(kindClass, pattern))
            event->SetValue(FIELD_PATTERN, 0);
        NormalizePatternNumber(event);
    }
    LoadPage(page, kindClass);
}

void CEventEditDlg::SetDvePatternPage(int /*pattern*/)
{
    LoadPage(PATTERN_PAGE_DVE, KIND_CLASS_DVE);
}

void CEventEditDlg::LoadPage(int page, EventKindClass kindClass)
{
    if (!m_bPatternPagesEnabled || !HasWindow() || (page == m_nPatternPage && kindClass == m_nPatternPageClass))
        return;
    LoadPatternButtons(m_hWnd, page, kindClass);
    m_nPatternPage = page;
    m_nPatternPageClass = kindClass;
    m_nPatternPageBase = PatternPageBase(page);
}

void CEventEditDlg::OnPatternButton(UINT id)
{
    CRollEvent* event = FirstSelectedEvent();
    if (event && event->IsHeader())
        event = event->m_pGroup->FindSelectedEvent(event);
    if (!event)
        return;
    if (event->m_nKind == EVENT_DVE || event->m_nKind == EVENT_SWITCHER)
        ApplyRegistryEffect(*event, id);
    else if (event->IsPage())
        ChoosePattern(*event, id);
    RedrawEventList();
}

void CEventEditDlg::ChoosePattern(const CRollEvent& page, UINT button)
{
    const EventKindClass kindClass = ClassOfTransition(page.Value(FIELD_TRANSITION));
    if (const auto fixedPage = FixedPageOf(kindClass))
        SetPatternPage(*fixedPage, kindClass);
    else if (button == IDC_EVENT_PATTERN_LAST) {
        SetPatternPage(m_nPatternPage == PATTERN_PAGE_FIRST ? PATTERN_PAGE_SECOND : PATTERN_PAGE_FIRST, kindClass);
        const int position = page.Value(FIELD_PATTERN) - m_nPatternPageBase;
        for (int id = IDC_EVENT_PATTERN_FIRST; id <= IDC_EVENT_PATTERN_LAST; ++id)
            CheckDlgButton(m_hWnd, id, id - IDC_EVENT_PATTERN_FIRST == position);
        return;
    }
    // A command that no click sent has not checked its button.
    for (int id = IDC_EVENT_PATTERN_FIRST; id <= IDC_EVENT_PATTERN_LAST; ++id)
        CheckDlgButton(m_hWnd, id, id == static_cast<int>(button));
    StoreFieldInSelection(FIELD_PATTERN);
}

void CEventEditDlg::ApplyRegistryEffect(CRollEvent& event, UINT button)
{
    const EventRef target{&event};
    const auto effect = ChooseEffect(event.m_nKind == EVENT_DVE ? REGCAT_DVE : REGCAT_SWITCHER, button);
    if (effect && target.Get())
        GiveEffect(*target.Get(), *effect);
    ShowCurrentRowInEditor();
    // The list's pick checks the button of its position, though its pattern is the one after that button's.
    if (effect && button == IDC_EVENT_PATTERN_LAST)
        CheckOneOf(IDC_EVENT_PATTERN_FIRST, IDC_EVENT_PATTERN_LAST, effect->position - 1);
}
