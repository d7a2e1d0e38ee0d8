/*
 * Ties the controls of a dialog page to settings through pairs of functions kept under the
 * control's id: one shows the present value, the other reacts to a notification. Open comes first,
 * then the Bind calls, then Update, which runs the show functions. Commands reach the notify
 * functions through OnCommand. Two members keep the directions apart: m_updating stops a refresh
 * from passing for the operator's input, and m_typedIn stops it from rewriting the edit that is
 * being typed in.
 */
#include "platform/cgeditor/ui/SettingsPage.h"

#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/controls/ControlLibraries.h"
#include "platform/controls/KTButton.h"
#include "platform/framework/WindowTools.h"
#include "platform/toolkit/TabHost.h"

namespace cg {
namespace {

// Our own notification: Enter was pressed in the control.
constexpr UINT ENTER_PRESSED = 0xFFFF;

bool HasDigit(const std::string& text)
{
    return text.find_first_of("0123456789") != std::string::npos;
}

} // namespace

void SettingsPage::Open(HWND tabHost, const char* title, int dialogId, std::function<void()> done)
{
    // Bindings hold state about the controls of one opening, such as the colour last painted, so
    // they must be made anew after each Open.
    m_bindings.clear();
    m_done = std::move(done);
    SubclassWindow(AddTabPage(tabHost, title, ResourceModule(), dialogId, nullptr));
}

void SettingsPage::ShowText(int id, const std::string& text) const
{
    // Typing "07" sets 7, and a refresh that follows must not turn the text into "7" under the
    // caret. Writing equal text again would move the caret too.
    if (id != m_typedIn && WindowTextOf(Item(id)) != text)
        SetWindowTextA(Item(id), text.c_str());
}

void SettingsPage::BindNumber(int id, Range range, Setting<int> setting)
{
    const HWND spinner = Item(id - 1);
    SendMessageA(spinner, WM_POS_SET, POS_MINIMUM, range.low);
    SendMessageA(spinner, WM_POS_SET, POS_MAXIMUM, range.high);
    const auto show = [=, this] {
        const std::optional<int> value = setting.get();
        EnableWindow(Item(id), value.has_value());
        EnableWindow(spinner, value.has_value());
        ShowText(id, value ? std::to_string(*value) : "");
    };
    const auto notify = [=, this](UINT code) {
        if (code == EN_KILLFOCUS)
            return Update();
        // A number that is out of range may be only half typed.
        const std::string text = WindowTextOf(Item(id));
        const int value = LeadingInt(text);
        // With a range of 10 to 100, typing 250 does nothing at the 2, sets 25 on the way and
        // ignores 250; only Enter clamps that to 100.
        const bool complete = code == ENTER_PRESSED || (code == EN_CHANGE && range.Holds(value));
        // Without a digit nothing is set, so emptying the edit before typing a new number leaves
        // the setting alone.
        if (complete && HasDigit(text) && range.Clamp(value) != setting.get()) {
            const ScopedValue typing{m_typedIn, id};
            setting.set(range.Clamp(value));
        }
    };
    m_bindings[id] = {show, notify};
}

void SettingsPage::BindCheck(int id, Setting<bool> setting)
{
    const auto show = [=, this] {
        EnableWindow(Item(id), setting.get().has_value());
        CheckDlgButton(m_hWnd, id, setting.get().value_or(false));
    };
    const auto notify = [=, this](UINT code) {
        if (code != BN_CLICKED)
            return;
        setting.set(!setting.get().value_or(false));
        m_done();
    };
    m_bindings[id] = {show, notify};
}

void SettingsPage::BindColour(int id, Setting<Pixel> setting)
{
    BindButton(id, [=] {
        if (const std::optional<Pixel> colour = ChooseColour(setting.get().value_or(PIXEL_WHITE)))
            setting.set(*colour);
    });
    // BindButton without `offered` leaves show empty, so it is filled in here. `shown` lives in
    // the stored function from one refresh to the next; CLR_INVALID equals no real colour, so the
    // first refresh paints.
    m_bindings[id].show = [=, this, shown = CLR_INVALID]() mutable {
        const std::optional<Pixel> colour = setting.get();
        EnableWindow(Item(id), colour.has_value());
        const COLORREF face = colour ? ColorRefOf(*colour) : GetSysColor(COLOR_BTNFACE);
        if (std::exchange(shown, face) != face)
            SetCtlBackColour(Item(id), face);
    };
}

void SettingsPage::BindList(int id, Setting<std::string> setting)
{
    const auto show = [=, this] {
        const HWND list = Item(id);
        const std::string text = setting.get().value_or("");
        EnableWindow(list, setting.get().has_value());
        if (WindowTextOf(list) == text)
            return;
        // A value from elsewhere, such as a font that is not installed here, is shown all the same.
        const auto entry = reinterpret_cast<LPARAM>(text.c_str());
        LRESULT index = SendMessageA(list, CB_FINDSTRINGEXACT, -1, entry);
        if (index == CB_ERR && !text.empty())
            index = SendMessageA(list, CB_ADDSTRING, 0, entry);
        // An empty text that is not in the list arrives here as CB_ERR, which is -1 and clears the
        // selection.
        SendMessageA(list, CB_SETCURSEL, index, 0);
    };
    const auto notify = [=, this](UINT code) {
        // The arrow keys can change the selection several times while the list is open, so the
        // keyboard is handed back only when it closes.
        if (code == CBN_SELCHANGE)
            setting.set(WindowTextOf(Item(id)));
        else if (code == CBN_CLOSEUP)
            m_done();
    };
    m_bindings[id] = {show, notify};
}

void SettingsPage::BindLabel(int id, std::function<std::string()> text)
{
    m_bindings[id].show = [=, this] { ShowText(id, text()); };
}

void SettingsPage::BindButton(int id, std::function<void()> action, std::function<bool()> offered)
{
    if (offered)
        m_bindings[id].show = [=, this] { EnableWindow(Item(id), offered()); };
    m_bindings[id].notify = [=, this](UINT code) {
        if (code != BN_CLICKED)
            return;
        action();
        m_done();
    };
}

void SettingsPage::Update()
{
    if (!HasWindow() || m_updating)
        return;
    // SetWindowTextA sends EN_CHANGE before it returns. The flag makes OnCommand drop it, or
    // showing a value would set it again.
    const ScopedValue updating{m_updating, true};
    for (const auto& [id, binding] : m_bindings) {
        if (binding.show)
            binding.show();
    }
}

bool SettingsPage::OnCommand(WPARAM wParam, LPARAM)
{
    const auto found = m_bindings.find(LOWORD(wParam));
    if (!m_updating && found != m_bindings.end() && found->second.notify)
        found->second.notify(HIWORD(wParam));
    return true;
}

bool SettingsPage::PreTranslateMessage(MSG* message)
{
    if (message->message != WM_KEYDOWN || (message->wParam != VK_RETURN && message->wParam != VK_ESCAPE))
        return false;
    // Must come before m_done: once the edit loses the focus, Update replaces text that was not
    // applied. Only number edits act on this code, so Enter does not click a button.
    if (message->wParam == VK_RETURN)
        OnCommand(MAKEWPARAM(GetDlgCtrlID(message->hwnd), ENTER_PRESSED), 0);
    m_done();
    return true;
}

std::optional<Pixel> ChooseColour(Pixel initial)
{
    const std::optional<COLORREF> colour = PickColor(GetActiveWindow(), ColorRefOf(initial));
    return colour ? std::optional{PixelFromColorRef(*colour)} : std::nullopt;
}

} // namespace cg
