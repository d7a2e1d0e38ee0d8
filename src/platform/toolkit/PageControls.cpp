// Moves values between a page's controls and the INI keys that they are bound to.

#include "platform/base/Text.h"
#include "platform/framework/LiveRecord.h"
#include "platform/framework/WindowTools.h"
#include "platform/toolkit/Binding.h"
#include "platform/toolkit/BindingKinds.h"
#include "platform/toolkit/PageBindings.h"

#include <algorithm>
#include <array>

using namespace toolkit;

namespace {

// Limits the loops over flag bits, since shifting a 32-bit word by 32 or more is undefined.
constexpr int FLAG_WORD_BITS = 32;

bool HasClass(HWND control, const char* name)
{
    std::array<char, 32> own{};
    GetClassName(control, own.data(), static_cast<int>(own.size()));
    return EqualsNoCase(own.data(), name);
}

bool IsCombo(HWND control)
{
    return HasClass(control, "ComboBox");
}

// Fills the page's direct children that are list or combo boxes from the resource with the
// control's own id. A list that already has items is skipped, so loading a page again does not
// double them.
void FillLists(HWND page, HINSTANCE instance)
{
    for (HWND control = GetWindow(page, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        const bool combo = IsCombo(control);
        if ((!combo && !HasClass(control, "ListBox")) || SendMessage(control, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0))
            continue;
        for (const std::string& item : ReadListItems(instance, GetDlgCtrlID(control)))
            SendMessage(control, combo ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
}

void ShowText(HWND control, const std::string& text)
{
    // A text that is among the items selects its item. For any other text CB_ERR, which is -1,
    // clears the selection, and the text then goes into the edit field, if the combo box has one.
    if (IsCombo(control)) {
        const LRESULT item = SendMessage(control, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(text.c_str()));
        SendMessage(control, CB_SETCURSEL, item, 0);
        if (item != CB_ERR)
            return;
    }
    SetWindowText(control, text.c_str());
}

void Show(HWND page, const Binding& binding)
{
    const std::string value = binding.StoredValue();
    // Parsed for every kind, but used only where the value is a flag word or an index.
    const int number = ParseProfileNumber(value);
    HWND control = GetDlgItem(page, binding.control);
    switch (binding.kind) {
    case BIND_INTEGER:
    case BIND_TEXT:
        return ShowText(control, value);
    case BIND_CHECK:
        CheckDlgButton(page, binding.control, IsTrue(value));
        return;
    case BIND_FLAGS:
        // With control 100, count 3 and the value 5, which is binary 101, boxes 100 and 102 are
        // checked and 101 is cleared.
        for (int bit = 0; bit < std::min(binding.count, FLAG_WORD_BITS); ++bit)
            CheckDlgButton(page, binding.control + bit, number >> bit & 1);
        return;
    case BIND_RADIO:
        if (IsCombo(control))
            SendMessage(control, CB_SETCURSEL, number, 0);
        // A number outside 0 to count - 1 leaves all the buttons clear.
        for (int i = 0; !IsCombo(control) && i < binding.count; ++i)
            CheckDlgButton(page, binding.control + i, i == number);
        return;
    case BIND_SELECTOR:
        SendMessage(control, LB_SETCURSEL, number, 0);
        return;
    case BIND_DECIMALS:
        for (int i = 0; i < binding.count; ++i)
            SetDlgItemText(page, binding.control + i, ListElement(value, binding.fallback, i).c_str());
        return;
    case BIND_PAGE_VALUES:
        // The control field is an index here, not a control id: with control 4 and count 2 the
        // page gets the indexes 4 and 5. The message is sent, not posted, so element outlives its
        // handling.
        for (int i = 0; i < binding.count; ++i) {
            const std::string element = ListElement(value, binding.fallback, i);
            SendMessage(page, TKM_PAGESETVALUE, binding.control + i, LiveRecord{element});
        }
        return;
    default:
        return;
    }
}

using Value = std::optional<std::string>;

Value IndexValue(LRESULT index)
{
    // CB_ERR and LB_ERR are negative, so a list without a selection offers no value.
    return index < 0 ? Value{} : std::to_string(index);
}

Value FlagsValue(HWND page, const Binding& binding)
{
    // Starting from the stored word keeps the bits that have no box. With 0x9 stored, two boxes
    // and only the second checked, bit 0 is cleared, bit 1 is set and bit 3 stays, which gives
    // 0xa.
    auto word = static_cast<unsigned>(ParseProfileNumber(binding.StoredValue()));
    for (int bit = 0; bit < std::min(binding.count, FLAG_WORD_BITS); ++bit) {
        if (GetDlgItem(page, binding.control + bit))
            word = (word & ~(1U << bit)) | (IsDlgButtonChecked(page, binding.control + bit) ? 1U << bit : 0);
    }
    // A single switch that is stored as 0 or 1 is read by plain decimal readers too.
    return Format(binding.fallback.starts_with("0x") ? "0x%x" : "%u", word);
}

Value RadioValue(HWND page, const Binding& binding)
{
    // A missing control has no class name and so is no combo box; the loop over the buttons then
    // decides.
    if (HWND control = GetDlgItem(page, binding.control); IsCombo(control))
        return IndexValue(SendMessage(control, CB_GETCURSEL, 0, 0));
    for (int i = 0; i < binding.count; ++i) {
        if (IsDlgButtonChecked(page, binding.control + i))
            return IndexValue(i);
    }
    return std::nullopt;
}

Value ListValue(HWND page, const Binding& binding)
{
    std::string list;
    for (int i = 0; i < binding.count; ++i) {
        std::string text;
        if (binding.kind == BIND_DECIMALS)
            text = WindowTextOf(GetDlgItem(page, binding.control + i));
        else
            SendMessage(page, TKM_PAGEGETVALUE, binding.control + i, LiveRecord{text});
        std::string element{Trim(text)};
        // One empty element gives up the whole list, because leaving it out would move the later
        // elements to wrong indexes.
        if (element.empty())
            return std::nullopt;
        // The comma separates the elements, so a decimal comma must become a point: 1,5 and 2 are
        // stored as 1.5,2.
        std::ranges::replace(element, ',', '.');
        list += (i > 0 ? "," : "") + element;
    }
    return list;
}

// Nothing when the page has no value to offer, which leaves the stored one alone.
Value ValueOf(HWND page, const Binding& binding)
{
    HWND control = GetDlgItem(page, binding.control);
    const std::string text = WindowTextOf(control);
    switch (binding.kind) {
    case BIND_INTEGER:
        // An edit that is empty or blank offers no value, so the stored integer stays.
        return Trim(text).empty() ? Value{} : std::to_string(LeadingInt(text));
    case BIND_TEXT:
        // Here an emptied edit does store an empty text; only a missing control or an empty combo
        // box offers nothing.
        return !control || (IsCombo(control) && text.empty()) ? Value{} : text;
    case BIND_CHECK:
        return !control ? Value{} : IsDlgButtonChecked(page, binding.control) ? "TRUE" : "FALSE";
    case BIND_FLAGS:
        return FlagsValue(page, binding);
    case BIND_RADIO:
        return RadioValue(page, binding);
    case BIND_SELECTOR:
        return control ? IndexValue(SendMessage(control, LB_GETCURSEL, 0, 0)) : Value{};
    case BIND_DECIMALS:
    case BIND_PAGE_VALUES:
        return ListValue(page, binding);
    default:
        return std::nullopt;
    }
}

} // namespace

void LoadPageControls(HWND page, HINSTANCE instance, int dialogId)
{
    const std::vector<Binding> bindings = ReadBindings(instance, dialogId);
    if (bindings.empty())
        return;
    // The lists come before the values, since Show selects among their items by text or index. The
    // loaded message comes last, when the controls hold their values. A dialog without bindings
    // gets neither.
    FillLists(page, instance);
    for (const Binding& binding : bindings)
        Show(page, binding);
    SendMessage(page, TKM_PAGELOADED, 0, 0);
}

void StorePageControls(HWND page, HINSTANCE instance, int dialogId)
{
    // The resource is read again here, so storing needs nothing kept from the load. Each binding
    // carries the file and section it belongs to, and one page can write to several.
    for (const Binding& binding : ReadBindings(instance, dialogId)) {
        if (const Value value = ValueOf(page, binding))
            binding.profile.Write(binding.key, *value);
    }
}
