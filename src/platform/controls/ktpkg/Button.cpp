/*
 * Runs one button window. Handle offers each message first to HandleProperty, for text, looks and
 * check state, then, unless the kind is passive, to HandleInput for mouse and keyboard, and last
 * to its own switch. State changes normally pass through Changed, which records the caption and
 * tool tip and invalidates the window; painting then draws from a fresh View. The parent may
 * destroy the window while it is being notified, so notifying comes last in each path.
 */
#include "platform/controls/ktpkg/Button.h"

#include "platform/controls/ControlMessages.h"
#include "platform/controls/common/ControlWindow.h"
#include "platform/controls/common/Drawing.h"
#include "platform/controls/ktpkg/ToolTips.h"

#include <windowsx.h>

#include <cstdlib>
#include <utility>

namespace controls {
namespace {

HINSTANCE ResourcesOf(HWND window)
{
    // This is the module that created the window, which need not be the library that holds this
    // code.
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtr(window, GWLP_HINSTANCE));
    return instance ? instance : GetModuleHandle(nullptr);
}

bool StartsGroup(HWND window)
{
    return (GetWindowLong(window, GWL_STYLE) & WS_GROUP) != 0;
}

const char* TextOrNothing(LPARAM text)
{
    // Covers null as well as ordinals, neither of which may be read as a string.
    return IS_INTRESOURCE(text) ? "" : reinterpret_cast<const char*>(text);
}

LONG AreaOf(const RECT& rect)
{
    return (rect.right - rect.left) * (rect.bottom - rect.top);
}

} // namespace

Button::Button(HWND window) : m_window{window}, m_look{ResourcesOf(window)} {}

LRESULT Button::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The optional tells "answered with 0", as BM_GETCHECK does for an unchecked button, from "not
    // handled".
    if (const auto answer = HandleProperty(message, wParam, lParam))
        return *answer;
    if (!IsPassive() && HandleInput(message, wParam, lParam))
        return 0;

    switch (message) {
    case WM_DESTROY:
        if (!m_toolTip.empty())
            SetToolTip(m_window, {});
        return 0;
    case WM_NCHITTEST:
        // A press on a label reaches the bar behind it, which can then be dragged.
        return IsPassive() && m_toolTip.empty() ? HTTRANSPARENT : HTCLIENT;
    case WM_GETDLGCODE:
        return DialogCode();
    case WM_ERASEBKGND:
        // Painting covers the whole client area in one copy, so erasing first would only flicker.
        return TRUE;
    case WM_PAINT:
        Paint(PaintDC{m_window});
        return 0;
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_ENABLE:
    case WM_KILLFOCUS:
        // ReleaseCapture sends WM_CAPTURECHANGED straight back, which clears m_pressed. The
        // assignment below is still needed for a press by the space bar, which takes no capture.
        if (GetCapture() == m_window)
            ReleaseCapture();
        m_pressed = m_hot = false;
        [[fallthrough]];
    case WM_SETFOCUS:
        Changed();
        return 0;
    default:
        return DefWindowProc(m_window, message, wParam, lParam);
    }
}

std::optional<LRESULT> Button::HandleProperty(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        // From here on, creation is handled like WM_SETTEXT with the window's initial name.
        lParam = reinterpret_cast<LPARAM>(reinterpret_cast<const CREATESTRUCT*>(lParam)->lpszName);
        [[fallthrough]];
    case WM_SETTEXT:
        m_look.Parse(TextOrNothing(lParam));
        Changed();
        // Gives 1 for WM_SETTEXT, meaning success, and 0 for WM_CREATE, which lets the creation go
        // on.
        return message == WM_SETTEXT;
    case WM_CTL_SHOWTEXT:
        m_look.Parse(TextOrNothing(lParam));
        ShowAtOnce();
        return TRUE;
    case WM_CTL_SETPROPERTY:
        m_look.SetProperty(LOWORD(wParam), lParam);
        Changed();
        return TRUE;
    case WM_CTL_HASCOLOUR:
        return m_look.HasColour(LOWORD(wParam), static_cast<COLORREF>(lParam));
    case WM_CTL_GETPICTURERECT:
        if (RECT* const answer = AnswerAt<RECT>(lParam))
            *answer = PictureRect(View());
        return TRUE;
    case WM_CTL_LENDTOOLTIP:
        // Only a window with the same parent can be given a tip; other requests are ignored,
        // though the answer is still TRUE.
        if (const auto sibling = reinterpret_cast<HWND>(wParam);
            TextAt(lParam) && GetParent(sibling) == GetParent(m_window))
            SetToolTip(sibling, TextAt(lParam));
        return TRUE;
    case WM_CTL_SETTOOLTIPS:
        EnableToolTips(wParam == CTL_TOOLTIPS_ON);
        return TRUE;
    case WM_SETFONT:
        m_font = reinterpret_cast<HFONT>(wParam);
        Changed();
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_font);
    case BM_GETCHECK:
        return m_checked ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
        // Does not notify the parent, so code can set the check without causing a command.
        Update(m_checked, wParam != BST_UNCHECKED);
        return 0;
    default:
        return std::nullopt;
    }
}

bool Button::HandleInput(UINT message, WPARAM wParam, LPARAM lParam)
{
    // These macros keep the sign: under capture, positions left of or above the window are
    // negative.
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_LBUTTONDBLCLK:
        // These kinds record no press here, so the button-up that follows makes no further click.
        // For the others the message replaces the second press of a quick pair and must count as
        // one.
        if ((Style() & KTB_TILE) || Kind() == KTB_PICTURE || Kind() == KTB_RADIO) {
            NotifyParent(m_window, BN_DOUBLECLICKED);
            return true;
        }
        [[fallthrough]];
    case WM_LBUTTONDOWN:
        OnPress(point);
        return true;
    case WM_MOUSEMOVE:
        OnMouseMove(point, wParam);
        return true;
    case WM_MOUSELEAVE:
        Update(m_hot, false);
        return true;
    case WM_LBUTTONUP:
        OnRelease();
        return true;
    case WM_CAPTURECHANGED:
        Update(m_pressed, false);
        return true;
    case WM_RBUTTONUP:
        // Returning false lets DefWindowProc have the message, which turns it into WM_CONTEXTMENU.
        if (!(Style() & KTB_RIGHT_CLICK))
            return false;
        NotifyParent(m_window, KTN_RIGHTCLICK);
        return true;
    case WM_KEYDOWN:
        // Key repeat sends this again and again, but Update reacts only to the first. The click
        // comes when the key is let go.
        if (wParam == VK_SPACE)
            Update(m_pressed, true);
        return true;
    case WM_KEYUP:
        if (wParam == VK_SPACE)
            OnRelease();
        return true;
    case BM_CLICK:
        if (IsWindowEnabled(m_window))
            Click();
        return true;
    default:
        return false;
    }
}

DWORD Button::Style() const
{
    return GetWindowLong(m_window, GWL_STYLE);
}

DWORD Button::Kind() const
{
    return Style() & KTB_KIND_MASK;
}

bool Button::IsPassive() const
{
    const DWORD kind = Kind();
    return kind == KTB_PANEL || kind == KTB_LABEL || kind == KTB_DISPLAY || kind == KTB_METER;
}

ButtonState Button::State() const
{
    // Selected wins over Disabled, so a checked button keeps that look when disabled; the view
    // carries the enabled flag separately.
    const bool selected = m_checked || (m_pressed && Kind() == KTB_PUSH);
    return selected ? ButtonState::Selected : IsWindowEnabled(m_window) ? ButtonState::Normal : ButtonState::Disabled;
}

ButtonView Button::View() const
{
    RECT bounds{};
    GetClientRect(m_window, &bounds);
    const bool enabled = IsWindowEnabled(m_window);
    // Asking for the focus is a trip to Wine's server, and a passive control never shows it.
    const bool focused = !IsPassive() && GetFocus() == m_window;
    return {m_look.In(State()), Style(), bounds, m_font, enabled, m_checked, m_pressed, m_hot, focused};
}

LRESULT Button::DialogCode() const
{
    if (IsPassive())
        return DLGC_STATIC;
    // UncheckRadioSiblings recognises the members of a set by DLGC_RADIOBUTTON.
    return Kind() == KTB_RADIO ? DLGC_BUTTON | DLGC_RADIOBUTTON : DLGC_BUTTON;
}

void Button::Changed()
{
    Record();
    InvalidateRect(m_window, nullptr, FALSE);
}

// Without a paint message; a hidden control is painted when it is shown.
void Button::ShowAtOnce()
{
    Record();
    if (IsWindowVisible(m_window))
        Paint(WindowDC{m_window});
}

// The caption depends on State, so toggling a button with captions "Off" and "On" changes its
// window text too. DefWindowProc is called directly because a WM_SETTEXT sent to the window would
// come back to HandleProperty, be parsed as new properties and end up here again.
void Button::Record()
{
    // The system's copy of the caption serves WM_GETTEXT, mnemonics and other processes.
    DefWindowProc(m_window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(m_look.In(State()).text.c_str()));
    if (m_toolTip != m_look.ToolTip()) {
        m_toolTip = m_look.ToolTip();
        SetToolTip(m_window, m_toolTip);
    }
}

void Button::Update(bool& flag, bool value)
{
    // The flag is stored before Changed runs, because Record reads it through State. An equal
    // value causes no repaint.
    if (std::exchange(flag, value) != value)
        Changed();
}

void Button::Paint(HDC target) const
{
    const ButtonView view = View();
    if (Kind() == KTB_PANEL || Kind() == KTB_LABEL)
        ExcludeFramedSiblings(target);
    // The exclusions were made on the target, so they limit the final copy and not the drawing off
    // screen.
    PaintBuffered(target, {view.bounds.right, view.bounds.bottom}, [&](HDC dc) {
        FillWithParentBackground(m_window, dc, view.bounds);
        PaintButton(dc, view);
    });
}

// A panel or a strip lies behind the smaller controls on it, whatever their order in the template.
void Button::ExcludeFramedSiblings(HDC dc) const
{
    RECT own{};
    GetWindowRect(m_window, &own);
    for (HWND sibling = GetWindow(m_window, GW_HWNDFIRST); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        RECT rect{};
        GetWindowRect(sibling, &rect);
        // The comparison also skips this window itself, whose area equals its own.
        if (!IsWindowVisible(sibling) || AreaOf(rect) >= AreaOf(own))
            continue;
        OffsetRect(&rect, -own.left, -own.top);
        ExcludeClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    }
}

void Button::OnPress(POINT point)
{
    if (Style() & WS_TABSTOP)
        SetFocus(m_window);
    m_pressPoint = point;
    // Capture brings the moves and the release here even when the mouse has left the button.
    SetCapture(m_window);
    Update(m_pressed, true);
}

void Button::OnMouseMove(POINT point, WPARAM keys)
{
    if (GetCapture() != m_window) {
        // Tracking ends with each WM_MOUSELEAVE, so it is requested anew on moves; without that
        // message m_hot would stay set.
        TRACKMOUSEEVENT tracking{sizeof tracking, TME_LEAVE, m_window, 0};
        TrackMouseEvent(&tracking);
        return Update(m_hot, true);
    }
    const bool dragged = std::abs(point.x - m_pressPoint.x) > GetSystemMetrics(SM_CXDRAG) ||
                         std::abs(point.y - m_pressPoint.y) > GetSystemMetrics(SM_CYDRAG);
    if (dragged && (Style() & KTB_TILE)) {
        // Losing the capture clears m_pressed, so the button-up after a drag is no click. It also
        // leaves the capture free for the parent.
        ReleaseCapture();
        return NotifyParent(m_window, (keys & MK_CONTROL) ? KTN_BEGINDRAG_CTRL : KTN_BEGINDRAG);
    }
    const RECT bounds = View().bounds;
    // Sliding off the button lifts it, and letting go there does nothing; sliding back presses it
    // again.
    Update(m_pressed, PtInRect(&bounds, point));
}

void Button::OnRelease()
{
    // Must be read before ReleaseCapture, whose WM_CAPTURECHANGED clears m_pressed at once.
    const bool clicked = m_pressed;
    if (GetCapture() == m_window)
        ReleaseCapture();
    Update(m_pressed, false);
    if (clicked)
        Click();
}

void Button::Click()
{
    if (Kind() == KTB_CHECK) {
        // A click selects a tile; it never deselects it.
        Update(m_checked, !m_checked || (Style() & KTB_TILE));
    }
    else if (Kind() == KTB_RADIO) {
        // The set is consistent before the parent hears of the click. A KTB_MANUAL_CHECK button
        // reaches only the notification and keeps its state.
        UncheckRadioSiblings();
        Update(m_checked, true);
    }
    NotifyParent(m_window, BN_CLICKED);
}

// Hidden and disabled members count too, which GetNextDlgGroupItem would skip.
void Button::UncheckRadioSiblings() const
{
    HWND member = m_window;
    // Walks back to the window that starts the group, or to the first sibling. With A and D having
    // WS_GROUP in the order A, B, C, D, a click on C goes back to A, then visits A, B and C and
    // stops at D.
    while (!StartsGroup(member) && GetWindow(member, GW_HWNDPREV))
        member = GetWindow(member, GW_HWNDPREV);
    do {
        // Asking for the dialog code instead of the class includes standard radio buttons in the
        // set.
        if (member != m_window && (SendMessage(member, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
            SendMessage(member, BM_SETCHECK, BST_UNCHECKED, 0);
        member = GetWindow(member, GW_HWNDNEXT);
    } while (member && !StartsGroup(member));
}

} // namespace controls
