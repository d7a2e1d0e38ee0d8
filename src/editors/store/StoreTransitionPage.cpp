#include "editors/store/StoreTransitionPage.h"

#include "editors/cg/EditorGlue.h"
#include "job/ControlIds.h"
#include "job/Environment.h"
#include "job/ValueTables.h"
#include "job/fields/FramesField.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/framework/LiveRecord.h"
#include "platform/framework/WindowTools.h"
#include "platform/store/Store.h"
#include "shared/PatternButtons.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int MAX_LENGTH = 9999;
constexpr int MAX_SIZE = 5;
constexpr int SPEED_DIGITS = 4;

int PageOfPattern(int pattern)
{
    if (pattern >= PATTERN_KEYED_CUT)
        return PATTERN_PAGE_CUTS;
    return pattern >= PATTERNS_PER_PAGE ? PATTERN_PAGE_SECOND : PATTERN_PAGE_FIRST;
}

} // namespace

void CStoreTransitionPage::Initialise()
{
    for (int transition = 0; transition < STORE_TRANSITION_COUNT; ++transition)
        ComboBox_AddString(Item(IDC_EVENT_TRANSITION), TransitionName(transition));
    StoreSetTransition(m_hWnd);
}

bool CStoreTransitionPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (id == ID_STORE_SHOW_TRANSITION || id == ID_STORE_READ_TRANSITION) {
        auto* record = FindLiveRecord<StoreTransitionRecord>(lParam);
        if (record && id == ID_STORE_READ_TRANSITION)
            *record = m_values;
        else if (record) {
            m_values = *record;
            Show();
        }
        return true;
    }
    if (!lParam)
        return CStoreInfoDlg::OnCommand(wParam, lParam);
    // A change is kept at once, so that the next take of the image has it.
    if (!m_bShowing && ReadControl(id, HIWORD(wParam)))
        StoreOnCommand(ID_STORE_UPDATE_INFO, 0);
    return true;
}

bool CStoreTransitionPage::ReadControl(int id, int code)
{
    if (id == IDC_EVENT_FRAMES && code == EN_CHANGE)
        ReadLength();
    else if (id == IDC_EVENT_SIZE && code == EN_CHANGE)
        m_values.size = std::clamp(LeadingInt(WindowTextOf(Item(id))), 1, MAX_SIZE);
    else {
        if (id == IDC_EVENT_TRANSITION && code == CBN_SELCHANGE)
            OnTransitionChosen();
        else if (id >= IDC_EVENT_PATTERN_FIRST && id <= IDC_EVENT_PATTERN_LAST && code == BN_CLICKED)
            OnPatternButton(id - IDC_EVENT_PATTERN_FIRST);
        else if (id == IDC_EVENT_FRAMES_TOGGLE && code == BN_CLICKED)
            m_values.speedMode = !m_values.speedMode;
        else
            return false;
        Show();
    }
    return true;
}

void CStoreTransitionPage::Show()
{
    const ScopedValue showing{m_bShowing, true};
    const EventKindClass kindClass = ClassOfTransition(m_values.transition);
    const int pattern = NormalizePattern(kindClass, m_values.pattern);
    ComboBox_SetCurSel(Item(IDC_EVENT_TRANSITION), BoundTransition(m_values.transition));
    if (const std::pair page{PageOfPattern(pattern), kindClass}; std::exchange(m_pageShown, page) != page)
        LoadPatternButtons(m_hWnd, page.first, kindClass);
    CheckRadioButton(m_hWnd, IDC_EVENT_PATTERN_FIRST, IDC_EVENT_PATTERN_LAST,
                     IDC_EVENT_PATTERN_FIRST + pattern % PATTERNS_PER_PAGE);
    CheckDlgButton(m_hWnd, IDC_EVENT_FRAMES_TOGGLE, !m_values.speedMode);
    const std::string length =
        m_values.speedMode ? FormatSpeed(m_values.speed, SPEED_DIGITS) : std::to_string(m_values.frames);
    SetDlgItemText(m_hWnd, IDC_EVENT_FRAMES, length.c_str());
    SetDlgItemInt(m_hWnd, IDC_EVENT_SIZE, m_values.size, TRUE);
}

void CStoreTransitionPage::ReadLength()
{
    const double typed = std::atof(WindowTextOf(Item(IDC_EVENT_FRAMES)).c_str());
    const double length = typed > 0 ? std::min<double>(typed, MAX_LENGTH) : 0;
    m_values.frames = m_values.speedMode ? FramesOfSpeed(length) : static_cast<int>(length);
    m_values.speed = m_values.speedMode ? length : SpeedOfFrames(m_values.frames);
}

void CStoreTransitionPage::OnTransitionChosen()
{
    m_values.transition = BoundTransition(ComboBox_GetCurSel(Item(IDC_EVENT_TRANSITION)));
    int pattern = m_values.pattern % PATTERNS_PER_PAGE;
    if (m_values.transition == TRANSITION_PUSH || (m_values.transition == TRANSITION_CUT && g_bDefaultNonKeyedCuts))
        pattern = 1;
    else if (m_values.transition == TRANSITION_CUT || m_values.transition == TRANSITION_DISSOLVE)
        pattern = 0;
    m_values.pattern = NormalizePattern(ClassOfTransition(m_values.transition), pattern);
    // Without a length the transition would come on as a cut.
    if (m_values.transition != TRANSITION_CUT && m_values.frames == 0) {
        m_values.frames = g_nFrameRate;
        m_values.speed = SpeedOfFrames(m_values.frames);
    }
}

// The last button turns to the other page of patterns.
void CStoreTransitionPage::OnPatternButton(int button)
{
    const EventKindClass kindClass = ClassOfTransition(m_values.transition);
    int base = PatternPageBase(m_pageShown.first);
    if (button == PATTERNS_PER_PAGE - 1) {
        base = PATTERNS_PER_PAGE - base;
        button = 0;
    }
    m_values.pattern = NormalizePattern(kindClass, base + button);
}
