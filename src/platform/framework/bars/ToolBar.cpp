/*
 * Wraps the Windows toolbar control as a dockable bar with pictures, check states, embedded combo
 * boxes, tips and status-bar prompts. m_buttons mirrors the control's buttons in the same order,
 * so an index from the control also finds the entry here. Commands get their state through
 * OnUpdateCmdUI, which sends a ButtonUI to the dock site for each button. Mouse moves over buttons
 * and over embedded controls both end in ShowFlyBy, and m_flyByCommand remembers whose prompt this
 * bar last put up. SetButtons must come before AddComboBox, which needs the gap it fills.
 */
#include "platform/framework/bars/ToolBar.h"

#include "platform/base/Text.h"
#include "platform/framework/FrameWnd.h"
#include "platform/framework/WindowTools.h"

#include <algorithm>

namespace {

constexpr int GRIPPER_WIDTH = 9;
constexpr int END_MARGIN = 3;
constexpr SIZE BUTTON_PADDING{7, 8};
constexpr int BITS_PER_PIXEL = 32;

// Carries the answer to a command update back to the bar: what is set on it lands on the button
// with that command.
class ButtonUI : public CCmdUI {
public:
    ButtonUI(CToolBar& bar, UINT id) : CCmdUI(id), m_bar(bar) {}
    void Enable(bool enable) override { m_bar.EnableButton(m_nID, enable); }
    void SetCheck(bool check) override { m_bar.CheckButton(m_nID, check); }

private:
    CToolBar& m_bar;
};

BYTE StyleOf(ToolButton::Kind kind)
{
    switch (kind) {
    case ToolButton::Kind::Check:
        return BTNS_CHECK;
    case ToolButton::Kind::CheckGroup:
        return BTNS_CHECKGROUP;
    case ToolButton::Kind::Separator:
        return BTNS_SEP;
    default:
        return BTNS_BUTTON;
    }
}

/// Makes pictures grey and faint, for disabled buttons.
void Fade(std::span<RGBQUAD> pixels)
{
    for (RGBQUAD& pixel : pixels) {
        const auto grey = static_cast<BYTE>((pixel.rgbRed + pixel.rgbGreen + pixel.rgbBlue) / 3);
        // The fields run blue, green, red, alpha. Red 200, green 100 and blue 30 become grey 110,
        // and a full alpha of 255 becomes 102.
        pixel = {grey, grey, grey, static_cast<BYTE>(pixel.rgbReserved * 2 / 5)};
    }
}

/// A tool is a button's command, or the window of a control that the bar holds.
template <typename DisplayInfo>
UINT CommandOfTool(const DisplayInfo& info)
{
    const UINT_PTR tool = info.hdr.idFrom;
    return (info.uFlags & TTF_IDISHWND) ? static_cast<UINT>(GetDlgCtrlID(reinterpret_cast<HWND>(tool)))
                                        : static_cast<UINT>(tool);
}

// A tip over a list that has dropped down would hide the first entries.
bool IsListDropped(HWND control)
{
    return SendMessageA(control, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

template <class DisplayInfo>
bool ToolsListIsDropped(const DisplayInfo& info)
{
    // The flag must be tested first: without it idFrom is a command number and no window handle.
    return (info.uFlags & TTF_IDISHWND) && IsListDropped(reinterpret_cast<HWND>(info.hdr.idFrom));
}

} // namespace

bool CToolBar::Create(CFrameWnd* frame, DWORD style, UINT id)
{
    // The CCS_ flags keep the control from sizing and aligning itself, so that the frame's layout
    // can place it.
    constexpr DWORD windowStyle =
        WS_CLIPCHILDREN | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN;
    if (!CWnd::Create(TOOLBARCLASSNAMEA, "", windowStyle, {}, *frame, id))
        return false;
    // The control must know the size of the structure before any button is added.
    Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    // The indent keeps the left end free for the dots that OnPaint draws.
    Send(TB_SETINDENT, GRIPPER_WIDTH);
    InitBar(*frame, style, id);
    return true;
}

bool CToolBar::LoadPictures(UINT bitmapId)
{
    // A DIB section keeps the alpha channel and gives the direct access to the pixels that Fade
    // needs.
    const UniqueBitmap strip{static_cast<HBITMAP>(
        LoadImageA(ResourceModule(), MAKEINTRESOURCEA(bitmapId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))};
    BITMAP info{};
    if (!GetObjectA(strip.get(), sizeof info, &info) || info.bmBitsPixel != BITS_PER_PIXEL)
        return false;

    const int side = info.bmHeight;
    // ImageList_Add copies the strip and cuts it into squares: 160 by 16 pixels give ten pictures.
    // The strip may therefore be changed or freed afterwards.
    const auto makeList = [&] {
        UniqueImageList list{ImageList_Create(side, side, ILC_COLOR32, 0, 1)};
        ImageList_Add(list.get(), strip.get(), nullptr);
        return list;
    };
    m_pictures = makeList();
    // Fading overwrites the strip in place, so the normal list has to be made before it. Rows of
    // 32-bit pixels have no padding, so width times height covers them all.
    Fade({static_cast<RGBQUAD*>(info.bmBits), static_cast<size_t>(info.bmWidth) * side});
    m_disabledPictures = makeList();

    // The control only borrows the lists; the members own them and must keep them while it draws.
    Send(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(m_pictures.get()));
    Send(TB_SETDISABLEDIMAGELIST, 0, reinterpret_cast<LPARAM>(m_disabledPictures.get()));
    // Pictures 16 pixels high give buttons of 23 by 24.
    m_buttonSize = {side + BUTTON_PADDING.cx, side + BUTTON_PADDING.cy};
    Send(TB_SETBUTTONSIZE, 0, MAKELPARAM(m_buttonSize.cx, m_buttonSize.cy));
    return m_pictures != nullptr;
}

bool CToolBar::SetButtons(std::span<const ToolButton> buttons)
{
    // Deletes the first button until the control reports that none is left.
    while (Send(TB_DELETEBUTTON, 0)) {
    }
    m_buttons.assign(buttons.begin(), buttons.end());
    std::vector<TBBUTTON> entries;
    for (const ToolButton& button : buttons) {
        TBBUTTON& entry = entries.emplace_back();
        entry.iBitmap = button.image;
        entry.idCommand = static_cast<int>(button.command);
        entry.fsState = static_cast<BYTE>(TBSTATE_ENABLED | (button.checked ? TBSTATE_CHECKED : 0));
        entry.fsStyle = StyleOf(button.kind);
        // No button has a text.
        entry.iString = -1;
    }
    const bool added = Send(TB_ADDBUTTONSA, entries.size(), reinterpret_cast<LPARAM>(entries.data())) != 0;
    Send(TB_SETBUTTONSIZE, 0, MAKELPARAM(m_buttonSize.cx, m_buttonSize.cy));
    GetDockSite()->DelayRecalcLayout();
    return added;
}

HWND CToolBar::AddComboBox(UINT id, int dropHeight, DWORD extraStyle)
{
    RECT gap{};
    // This looks the gap up by its id and fails if SetButtons has not added one.
    if (!Send(TB_GETRECT, id, reinterpret_cast<LPARAM>(&gap)))
        return nullptr;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | extraStyle;
    // The height given to a drop-down combo box includes its list; the closed box takes its height
    // from the font. That is why the font is set before the box is measured and centred: in a gap
    // 24 high, a box of 21 moves down by 1. A box taller than the gap stays at 0 or below.
    const HWND combo = CreateWindowExA(0, WC_COMBOBOXA, "", style, gap.left, gap.top, Width(gap), dropHeight, m_hWnd,
                                       reinterpret_cast<HMENU>(UINT_PTR{id}), ResourceModule(), nullptr);
    SendMessageA(combo, WM_SETFONT, static_cast<WPARAM>(Send(WM_GETFONT)), FALSE);
    const int top = gap.top + (Height(gap) - Height(WindowRectOf(combo))) / 2;
    SetWindowPos(combo, nullptr, gap.left, std::max(top, 0), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ExplainControl(combo);
    return combo;
}

// The control gets the mouse that the bar would otherwise see, so the bar asks for its tip and its prompt itself.
void CToolBar::ExplainControl(HWND control)
{
    if (const auto tips = reinterpret_cast<HWND>(Send(TB_GETTOOLTIPS))) {
        // The tip watches the control's mouse by itself and asks the bar for the text, which
        // OnNotify finds through the control's id.
        TTTOOLINFOA tool{.cbSize = sizeof tool,
                         .uFlags = TTF_IDISHWND | TTF_SUBCLASS,
                         .hwnd = m_hWnd,
                         .uId = reinterpret_cast<UINT_PTR>(control),
                         .lpszText = LPSTR_TEXTCALLBACKA};
        SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
    SetWindowSubclass(control, RelayControlMouse, 0, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK CToolBar::RelayControlMouse(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                             DWORD_PTR bar)
{
    switch (message) {
    case WM_MOUSEMOVE: {
        // Tracking ends with each leave message, so every move asks for it again.
        TRACKMOUSEEVENT leaving{sizeof leaving, TME_LEAVE, control, 0};
        TrackMouseEvent(&leaving);
        reinterpret_cast<CToolBar*>(bar)->ShowFlyBy(static_cast<UINT>(GetDlgCtrlID(control)));
        break;
    }
    case WM_MOUSELEAVE:
        reinterpret_cast<CToolBar*>(bar)->EndFlyBy(static_cast<UINT>(GetDlgCtrlID(control)));
        break;
    case WM_LBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        // These may drop the list down; the tip that was up then gives way to it.
        const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
        const auto tips = reinterpret_cast<HWND>(reinterpret_cast<CToolBar*>(bar)->Send(TB_GETTOOLTIPS));
        if (tips && IsListDropped(control))
            SendMessageA(tips, TTM_POP, 0, 0);
        return result;
    }
    case WM_NCDESTROY:
        // The subclass must go before its window does; the message still travels on below.
        RemoveWindowSubclass(control, RelayControlMouse, 0);
        break;
    default:
        break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

bool CToolBar::HasButton(UINT command) const
{
    // Gaps count here too, unlike in IsPictureButton.
    return std::ranges::find(m_buttons, command, &ToolButton::command) != m_buttons.end();
}

bool CToolBar::IsPictureButton(UINT command) const
{
    return std::ranges::any_of(m_buttons, [command](const ToolButton& button) {
        return button.command == command && button.kind != ToolButton::Kind::Separator;
    });
}

bool CToolBar::IsButtonChecked(UINT command) const
{
    // A command that the bar lacks reads as unchecked, whatever the control would answer.
    return HasButton(command) && Send(TB_ISBUTTONCHECKED, command);
}

void CToolBar::CheckButton(UINT command, bool check)
{
    // OnUpdateCmdUI goes through all buttons each time, so a state that already holds is not sent
    // again.
    if (IsButtonChecked(command) != check)
        Send(TB_CHECKBUTTON, command, check);
}

void CToolBar::EnableButton(UINT command, bool enable)
{
    if ((Send(TB_ISBUTTONENABLED, command) != 0) != enable)
        Send(TB_ENABLEBUTTON, command, enable);
}

void CToolBar::ReleaseButtonAt(size_t position)
{
    if (position >= m_buttons.size() || m_buttons[position].kind == ToolButton::Kind::Separator)
        return;
    CheckButton(m_buttons[position].command, false);
    EnableButton(m_buttons[position].command, true);
}

SIZE CToolBar::CalcFixedLayout(bool)
{
    RECT last{};
    if (!m_buttons.empty())
        Send(TB_GETITEMRECT, m_buttons.size() - 1, reinterpret_cast<LPARAM>(&last));
    // The last button sets the extent: with its right edge at 216, its top at 0 and buttons 24
    // high, the bar is 219 by 24. Without buttons the rectangle stays zero, leaving the margin by
    // one button height.
    return {last.right + END_MARGIN, last.top + m_buttonSize.cy};
}

void CToolBar::OnUpdateCmdUI()
{
    for (const ToolButton& button : m_buttons) {
        if (button.kind == ToolButton::Kind::Separator)
            continue;
        ButtonUI ui{*this, button.command};
        GetDockSite()->OnCmdMsg({button.command, 0, &ui});
    }
}

UINT CToolBar::CommandAt(POINT point) const
{
    // Off the buttons the control answers with a negative index or that of a separator. As size_t
    // a negative number is larger than any button count, so the one comparison below rejects it.
    // The result 0 means no command.
    const auto index = static_cast<size_t>(static_cast<int>(Send(TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point))));
    return index < m_buttons.size() && m_buttons[index].kind != ToolButton::Kind::Separator ? m_buttons[index].command
                                                                                            : 0;
}

void CToolBar::OnLButtonDown(UINT flags, POINT point)
{
    // A press beside the buttons, on the dots or on a gap, drags the bar.
    if (CommandAt(point))
        Default();
    else
        DragControlBar(flags, point);
}

// The program may write over the prompt of the command under the mouse, as a new workspace does: then the next move
// over it says it again.
void CToolBar::ShowFlyBy(UINT command)
{
    if (!(GetBarStyle() & CBRS_FLYBY))
        return;
    // The exchange comes first, so the new command is stored in any case. Moving from a button to
    // an empty place shows prompt 0 once; further moves there do nothing.
    if (std::exchange(m_flyByCommand, command) != command ||
        (command != 0 && !GetDockSite()->ShowsCommandPrompt(command)))
        GetDockSite()->ShowCommandPrompt(command);
}

void CToolBar::OnMouseMove(UINT flags, POINT point)
{
    ShowFlyBy(CommandAt(point));
    CControlBar::OnMouseMove(flags, point);
}

// Wine reports a window that the mouse has left a little later, and the mouse may already be on a control of the bar
// whose prompt must stay.
void CToolBar::EndFlyBy(UINT command)
{
    // When the mouse goes from a combo box to a button, ShowFlyBy may already have stored the
    // button's command; the late leave of the box then changes nothing.
    if (m_flyByCommand == command)
        ClearFlyBy();
}

// The status bar is every bar's, and by the time this bar hears that the mouse has left, another bar may have put up
// the prompt of what is under the mouse now: the bar takes away only a prompt that is still its own.
void CToolBar::ClearFlyBy()
{
    // The command is forgotten even if the prompt on show is another's, so that coming back counts
    // as a change.
    const UINT shown = std::exchange(m_flyByCommand, 0);
    if (shown != 0 && GetDockSite()->ShowsCommandPrompt(shown))
        GetDockSite()->ShowCommandPrompt(0);
}

// The bar hears that the mouse left it also when the mouse went on to a control of the bar, and may hear it after the
// control took the mouse: the control's prompt is the control's to take away.
LRESULT CToolBar::OnMouseLeave(WPARAM, LPARAM)
{
    // A combo box has the id of a separator, so its prompt does not pass this test.
    if (IsPictureButton(m_flyByCommand))
        ClearFlyBy();
    return Default();
}

void CToolBar::OnPaint()
{
    CControlBar::OnPaint();
    // A floating bar is dragged by its frame's caption and needs no dots.
    if (!IsDocked())
        return;
    constexpr int dot = 2;
    constexpr int margin = 5;
    const WindowDC dc{m_hWnd};
    // With buttons 24 high the dots start at 5, 9, 13 and 17; the last ends exactly at the margin.
    for (int y = margin; y + dot <= m_buttonSize.cy - margin; y += 2 * dot) {
        const RECT rect = RectAt({dot + 1, y}, {dot, dot});
        FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNSHADOW));
    }
}

LRESULT CToolBar::OnNotify(WPARAM, LPARAM lParam)
{
    const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
    // The lambda is generic because the tip may ask with the ANSI or the wide structure. An empty
    // text keeps the tip from showing, and lstrcpyn cuts a long one to fit szText.
    const auto tipOf = [this](const auto& info) {
        return ToolsListIsDropped(info) ? std::string{} : ToolTip(CommandOfTool(info));
    };
    if (header.code == TTN_GETDISPINFOW) {
        auto& info = *reinterpret_cast<NMTTDISPINFOW*>(lParam);
        lstrcpynW(info.szText, Widen(tipOf(info)).c_str(), std::size(info.szText));
        return 0;
    }
    if (header.code == TTN_GETDISPINFOA) {
        auto& info = *reinterpret_cast<NMTTDISPINFOA*>(lParam);
        lstrcpynA(info.szText, tipOf(info).c_str(), std::size(info.szText));
        return 0;
    }
    return Default();
}

std::string CToolBar::ToolTip(UINT command) const
{
    if (!(GetBarStyle() & CBRS_TOOLTIPS))
        return {};
    return GetDockSite() ? GetDockSite()->CommandString(command, 1) : ResourceStringLine(command, 1);
}

const MessageMap& CToolBar::GetMessageMap() const
{
    static const MessageMap map{
        CControlBar::GetMessageMap(),
        {on::Message(WM_NOTIFY, &CToolBar::OnNotify), on::Message(WM_MOUSELEAVE, &CToolBar::OnMouseLeave)}};
    return map;
}
