#include "playout/shotbox/ShotBoxBar.h"

#include "job/Environment.h"
#include "job/events/RollEvent.h"
#include "job/list/Numbering.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/controls/KTButton.h"
#include "platform/framework/WindowTools.h"
#include "platform/store/StripNotify.h"
#include "playout/channels/ProgramChannelBar.h"
#include "playout/shotbox/ShotBoxIds.h"
#include "shared/Frame.h"

#include <algorithm>

namespace {

constexpr int LONGEST_NUMBER = 39;

struct KeyCommand {
    WPARAM key;
    UINT command;
    bool consumed;
};

constexpr KeyCommand KEYS[]{
    {VK_RETURN, IDOK, false},           {VK_INSERT, IDC_SHOT_CHANNEL_1, false},
    {VK_F5, IDC_SHOT_CHANNEL_1, false}, {VK_HOME, IDC_SHOT_CHANNEL_2, false},
    {VK_F6, IDC_SHOT_CHANNEL_2, false}, {VK_PRIOR, IDC_SHOT_CHANNEL_3, false},
    {VK_F7, IDC_SHOT_CHANNEL_3, false}, {VK_END, IDC_SHOT_CHANNEL_3, true},
    {VK_DELETE, IDC_SHOT_CLEAR, true},  {VK_DECIMAL, IDC_SHOT_CLEAR, true},
    {VK_ADD, IDC_SHOT_PREVIEW, true},   {VK_SUBTRACT, IDC_SHOT_PREVIEW, true},
};

struct ToolTip {
    int control;
    const char* store;
    const char* playList = store;
};

constexpr ToolTip TOOL_TIPS[]{
    {IDC_SHOT_SOURCE, "Use the Store as the Source", "Use the Play List as the Source"},
    {IDC_SHOT_SCROLL_UP, "Scroll Up", "Line Up"},
    {IDC_SHOT_SCROLL_DOWN, "Scroll Down", "Line Down"},
    {IDC_SHOT_FIND, "Find an Image from the Store", "Find an Image from the Play List"},
    {IDC_SHOT_BACKSPACE, "Backspace in Number Field"},
    {IDC_SHOT_LEARN, "Switch Learn Mode On/Off"},
    {IDC_SHOT_CHANNEL_1, "Program Channel 1"},
    {IDC_SHOT_CHANNEL_2, "Program Channel 2"},
    {IDC_SHOT_CHANNEL_3, "Program Channel 3"},
    {IDC_SHOT_CLEAR, "Clear Number Field"},
    {IDC_SHOT_PREVIEW, "Preview Image"},
    {IDC_SHOT_TAKE, "Take Image to Video"},
};

UINT LastChannelButton()
{
    return IDC_SHOT_CHANNEL_1 + std::clamp(g_nBoards, 1, CProgramChannelBar::MAX_CHANNELS) - 1;
}

} // namespace

LRESULT CShotBoxBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == g_uShotBoxStripNotify)
        return OnShotBoxStripNotify(wParam, lParam);
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog();
        return FALSE;
    case WM_KEYDOWN:
        return OnKey(wParam);
    case WM_SHOWWINDOW:
        // The presets lie in the store, which is not yet open when the bar is made.
        for (int preset = IDC_SHOT_PRESET_FIRST; wParam && preset <= IDC_SHOT_PRESET_LAST; ++preset)
            LoadPreset(preset);
        break;
    }
    return CDockingBar::WindowProc(message, wParam, lParam);
}

bool CShotBoxBar::PreTranslateMessage(MSG* message)
{
    return PreTranslateInput(message);
}

void CShotBoxBar::OnInitDialog()
{
    for (UINT channel = IDC_SHOT_CHANNEL_1; channel <= IDC_SHOT_CHANNEL_3; ++channel)
        EnableWindow(Item(static_cast<int>(channel)), channel <= LastChannelButton());
    SendMessage(Item(IDC_SHOT_NUMBER), EM_LIMITTEXT, LONGEST_NUMBER, 0);
    OnUpdateCmdUI();
    UpdateControls();
}

// The channel can also be chosen on the program-channel bar and by automation.
void CShotBoxBar::OnUpdateCmdUI()
{
    const int selected = IDC_SHOT_CHANNEL_1 + bars::ProgramChannels().m_nChannel;
    if (!IsDlgButtonChecked(m_hWnd, selected))
        CheckRadioButton(m_hWnd, IDC_SHOT_CHANNEL_1, IDC_SHOT_CHANNEL_3, selected);
}

void CShotBoxBar::UpdateControls()
{
    const bool playList = IsPlayListSource();
    CheckDlgButton(m_hWnd, IDC_SHOT_LEARN, m_bLearn);
    EnableWindow(Item(IDC_SHOT_LEARN), !playList);
    for (const ToolTip& tip : TOOL_TIPS)
        SetCtlToolTip(Item(tip.control), playList ? tip.playList : tip.store);
    SendMessage(Item(IDC_SHOT_SOURCE), WM_CTL_LENDTOOLTIP, reinterpret_cast<WPARAM>(Item(IDC_SHOT_NUMBER)),
                reinterpret_cast<LPARAM>(playList ? "Play List Number" : "Store Image Number"));
    for (int preset = IDC_SHOT_PRESET_FIRST; preset <= IDC_SHOT_PRESET_LAST; ++preset)
        LoadPreset(preset);
}

bool CShotBoxBar::OnKey(WPARAM key)
{
    if (key == VK_ESCAPE)
        frame::FocusEditor();
    const KeyCommand* found = std::ranges::find(KEYS, key, &KeyCommand::key);
    if (found == std::end(KEYS))
        return false;
    OnButton(found->command, 0);
    return found->consumed;
}

bool CShotBoxBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id >= IDC_SHOT_PRESET_FIRST && id <= IDC_SHOT_PRESET_LAST)
        OnPreset(static_cast<int>(id), code);
    else if (id == IDC_SHOT_NUMBER && code == EN_UPDATE)
        RecallNumber(Recall::Typed);
    else if (id != IDC_SHOT_NUMBER)
        OnButton(id, lParam);
    return true;
}

void CShotBoxBar::OnButton(UINT id, LPARAM lParam)
{
    if (id >= IDC_SHOT_DIGIT_0 && id <= IDC_SHOT_DIGIT_9) {
        SendMessage(Item(IDC_SHOT_NUMBER), WM_CHAR, '0' + id - IDC_SHOT_DIGIT_0, 0);
        return FocusNumber(false);
    }
    switch (id) {
    case IDOK:
        return RecallNumber(Recall::Enter);
    case IDC_SHOT_TAKE:
        return RecallNumber(Recall::Take);
    case IDC_SHOT_PREVIEW:
        return RecallNumber(Recall::Preview);
    case IDC_SHOT_BACKSPACE:
        SendMessage(Item(IDC_SHOT_NUMBER), WM_CHAR, VK_BACK, 0);
        return;
    case IDC_SHOT_CLEAR:
        SetDlgItemText(m_hWnd, IDC_SHOT_NUMBER, "");
        return FocusNumber(false);
    case IDC_SHOT_CHANNEL_1:
    case IDC_SHOT_CHANNEL_2:
    case IDC_SHOT_CHANNEL_3:
        return SelectChannel(id);
    case IDC_SHOT_LEARN:
        return ReadLearnButton();
    case IDC_SHOT_SOURCE:
        return SetSource(!IsPlayListSource());
    case ID_SHOT_FOLLOW_WORKSPACE:
        return SetSource(g_nWorkspace == WORKSPACE_SEQUENCER);
    case ID_SHOT_SHOW_NUMBER:
        return ShowNumber(lParam);
    case IDC_SHOT_FIND:
        return IsPlayListSource() ? FindItem() : FindStill(lParam == SHOT_FIND_SILENTLY);
    case ID_SHOT_STEP_BACK:
    case IDC_SHOT_SCROLL_UP:
        return Step(-1, id == IDC_SHOT_SCROLL_UP);
    case ID_SHOT_STEP_FORWARD:
    case IDC_SHOT_SCROLL_DOWN:
        return Step(1, id == IDC_SHOT_SCROLL_DOWN);
    case ID_SHOT_MOVE_LINES:
        return MoveStoreLines(static_cast<int>(lParam));
    }
}

void CShotBoxBar::SelectChannel(UINT id)
{
    const UINT button = std::min(id, LastChannelButton());
    bars::ProgramChannels().SelectChannel(IDC_CHANNEL_FIRST + button - IDC_SHOT_CHANNEL_1);
    CheckRadioButton(m_hWnd, IDC_SHOT_CHANNEL_1, IDC_SHOT_CHANNEL_3, static_cast<int>(button));
    FocusNumber(true);
}

void CShotBoxBar::SetSource(bool playList)
{
    CheckDlgButton(m_hWnd, IDC_SHOT_SOURCE, playList);
    UpdateControls();
}

bool CShotBoxBar::IsPlayListSource() const
{
    return IsDlgButtonChecked(m_hWnd, IDC_SHOT_SOURCE);
}

int CShotBoxBar::Number() const
{
    return LeadingInt(WindowTextOf(Item(IDC_SHOT_NUMBER)));
}

void CShotBoxBar::WriteNumber(const std::string& text)
{
    const ScopedValue setting{m_bSettingNumber, true};
    SetDlgItemText(m_hWnd, IDC_SHOT_NUMBER, text.c_str());
}

void CShotBoxBar::ShowNumber(LPARAM imageNumber)
{
    if (!IsPlayListSource())
        WriteNumber(std::to_string(static_cast<int>(imageNumber)));
    else if (const CRollEvent* item = GetCurrentEvent(); item && !m_bSettingNumber)
        WriteNumber(item->NumberText());
}

void CShotBoxBar::FocusNumber(bool selectAll) const
{
    // Automation drives a hidden shot box too, and must not leave the operator's keys in it.
    if (IsShown())
        SetFocus(Item(IDC_SHOT_NUMBER));
    if (selectAll)
        SendMessage(Item(IDC_SHOT_NUMBER), EM_SETSEL, 0, -1);
}

UINT CShotBoxBar::TemplateId()
{
    return IDD_SHOT_BOX;
}

bool CShotBoxBar::EnterNumber(const std::string& text)
{
    return HasWindow() && SetDlgItemText(m_hWnd, IDC_SHOT_NUMBER, text.c_str());
}

bool CShotBoxBar::EnterPreset(int preset, const std::string& text)
{
    constexpr int PRESETS = IDC_SHOT_PRESET_LAST - IDC_SHOT_PRESET_FIRST + 1;
    if (preset < 1 || preset > PRESETS || !EnterNumber(text))
        return false;
    SavePreset(IDC_SHOT_PRESET_FIRST + preset - 1);
    return true;
}

bool CShotBoxBar::PostTake()
{
    return Post(WM_COMMAND, IDC_SHOT_TAKE);
}

bool CShotBoxBar::PostPreview()
{
    return Post(WM_COMMAND, IDC_SHOT_PREVIEW);
}

void CShotBoxBar::PostPresetPress(UINT preset)
{
    // Unsigned, so that a wild number wraps rather than overflows.
    Post(WM_COMMAND, IDC_SHOT_PRESET_FIRST - 1 + preset);
}

void CShotBoxBar::PostStep(int direction, bool wholePage)
{
    if (wholePage)
        Post(WM_COMMAND, direction < 0 ? IDC_SHOT_SCROLL_UP : IDC_SHOT_SCROLL_DOWN);
    else
        Post(WM_COMMAND, direction < 0 ? ID_SHOT_STEP_BACK : ID_SHOT_STEP_FORWARD);
}

void CShotBoxBar::PostMoveStoreLines(int lines)
{
    Post(WM_COMMAND, ID_SHOT_MOVE_LINES, lines);
}

void CShotBoxBar::FindNumberSilently()
{
    Send(WM_COMMAND, IDC_SHOT_FIND, SHOT_FIND_SILENTLY);
}

void CShotBoxBar::ShowImageNumber(int number)
{
    Send(WM_COMMAND, ID_SHOT_SHOW_NUMBER, number);
}

void CShotBoxBar::FollowWorkspace()
{
    Send(WM_COMMAND, ID_SHOT_FOLLOW_WORKSPACE);
}

void CShotBoxBar::CheckStoreSource()
{
    if (HasWindow())
        CheckDlgButton(m_hWnd, IDC_SHOT_SOURCE, BST_UNCHECKED);
}

bool CShotBoxBar::IsLearnChecked() const
{
    return HasWindow() && IsDlgButtonChecked(m_hWnd, IDC_SHOT_LEARN) == BST_CHECKED;
}

void CShotBoxBar::CheckLearn(bool learn)
{
    if (HasWindow())
        CheckDlgButton(m_hWnd, IDC_SHOT_LEARN, learn ? BST_CHECKED : BST_UNCHECKED);
}

void CShotBoxBar::ShowChannel(int channel)
{
    if (HasWindow())
        CheckRadioButton(m_hWnd, IDC_SHOT_CHANNEL_1, IDC_SHOT_CHANNEL_3, IDC_SHOT_CHANNEL_1 + channel);
}

bool CShotBoxBar::HasNumberFocus() const
{
    return HasWindow() && GetFocus() == Item(IDC_SHOT_NUMBER);
}

void CShotBoxBar::FocusNumberForTyping() const
{
    if (HasWindow())
        FocusNumber(true);
}
