// The run list, which has a line for every event of the job, and its two search boxes.
#include "playout/run/RunPanel.h"

#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/framework/WindowTools.h"
#include "platform/store/Store.h"
#include "playout/sequencer/EventListPanel.h"
#include "playout/take/ClockSource.h"

#include <windowsx.h>

#include <algorithm>

namespace {

CRollEvent* EventFromListIndex(int line)
{
    return line < 0 ? nullptr : GetEventByIndex(line + 1);
}

int ListIndexOf(const CRollEvent& event)
{
    int line = event.m_nIndex - 1;
    for (const CEventGroup* group = g_pFirstGroup; group && group != event.m_pGroup; group = group->m_pNext)
        line += group->Size();
    return line;
}

std::string LineLabel(const CRollEvent& event)
{
    const CNameField* name = event.NameField();
    if (name && !name->GetName().empty())
        return name->GetName();
    return (event.IsHeader() ? "Group " : "Item ") + event.NumberText();
}

std::string_view WithoutLeadingZeros(std::string_view number)
{
    constexpr std::size_t MOST_ZEROS = 4;
    return number.substr(std::min({number.find_first_not_of('0'), MOST_ZEROS, number.size()}));
}

// As the store compares keys: in quotes, and one word.
std::string SearchKey(std::string text)
{
    std::ranges::replace(text, ' ', '-');
    return '"' + text + '"';
}

std::string FreeMemoryText()
{
    constexpr unsigned KILOBYTE = 1024;
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    GlobalMemoryStatusEx(&status);
    return std::to_string(status.ullAvailPhys / KILOBYTE) + "k";
}

int TextWidth(HDC dc, std::string_view text)
{
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

} // namespace

void CRunPanel::FillEventList()
{
    if (!HasWindow())
        return;
    RestartClock();
    CountLines();
    InvalidateRect(Item(IDC_RUN_LIST), nullptr, TRUE);
    SetDlgItemTextA(m_hWnd, IDC_RUN_FREE_MEMORY, FreeMemoryText().c_str());
    SelectCurrentEvent();
}

void CRunPanel::CountLines() const
{
    const HWND list = Item(IDC_RUN_LIST);
    if (const int count = CountAllEvents(); count != ListBox_GetCount(list))
        SendMessageA(list, LB_SETCOUNT, count, 0);
}

void CRunPanel::DrawLine(const DRAWITEMSTRUCT& item) const
{
    const bool selected = item.itemState & ODS_SELECTED;
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const CRollEvent* event = EventFromListIndex(static_cast<int>(item.itemID));
    if (!event)
        return;
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));

    const int gap = TextWidth(item.hDC, "0");
    RECT free = item.rcItem;
    InflateRect(&free, -gap / 2, 0);
    const auto draw = [&](const std::string& text, UINT format) {
        DrawTextA(item.hDC, text.c_str(), -1, &free, format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        return TextWidth(item.hDC, text) + gap;
    };
    free.left += draw(event->NumberText(), DT_LEFT);
    if (!event->IsHeader()) {
        free.left += 2 * gap;
        // Type is drawn a few pixels wider than it measures, so the in time keeps a whole figure's margin at the
        // right and is not clipped to its measure.
        if (event->FindField(FIELD_IN)) {
            free.right -= gap / 2;
            free.right -= draw(FormatTimeCode(event->Value(FIELD_IN)), DT_RIGHT | DT_NOCLIP);
        }
    }
    draw(LineLabel(*event), DT_LEFT | DT_END_ELLIPSIS);
}

void CRunPanel::SelectLine(int line) const
{
    CountLines();
    if (const HWND list = Item(IDC_RUN_LIST); ListBox_GetCurSel(list) != line)
        ListBox_SetCurSel(list, line);
}

void CRunPanel::SelectLineOf(const CRollEvent* event) const
{
    if (event && event->m_pGroup)
        SelectLine(ListIndexOf(*event));
}

void CRunPanel::SelectCurrentEvent()
{
    if (m_bSyncing)
        return;
    CRollEvent* current = GetCurrentRollEvent();
    const CRollEvent* item = ItemOrFirstPlayable(current);
    SelectLineOf(item ? item : current);
    ShowSelectionInBoxes();
}

CRollEvent* CRunPanel::SelectedEvent() const
{
    return EventFromListIndex(ListBox_GetCurSel(Item(IDC_RUN_LIST)));
}

void CRunPanel::SyncSelection()
{
    const CRollEvent* event = SelectedEvent();
    if (!event)
        return;
    const ScopedValue syncing{m_bSyncing, true};
    g_pJobStripSite->SelectItem(EventToStripPos(event), 0, true);
    if (g_pEventListPanel)
        g_pEventListPanel->EnsureVisible(EventIndexToListLine(ListIndexOf(*event) + 1));
}

bool CRunPanel::OnListKey(UINT key)
{
    const int selected = ListBox_GetCurSel(Item(IDC_RUN_LIST));
    const int last = CountAllEvents() - 1;
    switch (key) {
    case VK_HOME:
        SelectLine(0);
        break;
    case VK_END:
        SelectLine(last);
        break;
    case VK_UP:
        SelectLine(std::max(selected - 1, 0));
        break;
    case VK_DOWN:
        SelectLine(std::min(selected + 1, last));
        break;
    default:
        return false;
    }
    OnSelChangeEventList();
    return true;
}

// Take goes by the current event, so that must be the one which the operator sees selected here.
void CRunPanel::OnSelChangeEventList()
{
    SyncSelection();
    ShowSelectionInBoxes();
    FocusSearchEdit(false);
}

void CRunPanel::ShowSelectionInBoxes()
{
    const CRollEvent* event = SelectedEvent();
    const ScopedValue updating{m_bUpdatingBoxes, true};
    SetDlgItemTextA(m_hWnd, IDC_RUN_LABEL, event ? LineLabel(*event).c_str() : "");
    SetDlgItemTextA(m_hWnd, IDC_RUN_NUMBER, event ? event->NumberText().c_str() : "0000");
    // The next key starts a new search.
    for (const int id : {IDC_RUN_LABEL, IDC_RUN_NUMBER})
        Edit_SetSel(Item(id), 0, -1);
}

void CRunPanel::SetSearchMode(SearchMode mode)
{
    m_nSearchMode = mode;
    CheckDlgButton(m_hWnd, IDC_RUN_BY_NUMBER, mode == SearchMode::Number);
    CheckDlgButton(m_hWnd, IDC_RUN_BY_LABEL, mode == SearchMode::Label);
    FocusSearchEdit(false);
}

void CRunPanel::FocusSearchEdit(bool force)
{
    const bool byNumber = m_nSearchMode == SearchMode::Number;
    const HWND box = Item(byNumber ? IDC_RUN_NUMBER : IDC_RUN_LABEL);
    if (!box || (GetFocus() == box && !force))
        return;
    EnableWindow(box, TRUE);
    // A hidden page must not take the keys from the workspace that the operator is typing in.
    if (IsShown())
        SetFocus(box);
    Edit_SetSel(box, 0, -1);
    EnableWindow(Item(byNumber ? IDC_RUN_LABEL : IDC_RUN_NUMBER), FALSE);
}

void CRunPanel::OnChangeNumber()
{
    const std::string typed = ItemText(IDC_RUN_NUMBER);
    if (m_bUpdatingBoxes || typed.empty())
        return;
    FindLine([&](const CRollEvent& event) {
        return StoreComplexKeyCompare(WithoutLeadingZeros(event.NumberText()), WithoutLeadingZeros(typed));
    });
}

void CRunPanel::OnChangeLabel()
{
    const std::string typed = ItemText(IDC_RUN_LABEL);
    if (m_bUpdatingBoxes || typed.empty())
        return;
    const std::string pattern = SearchKey(typed + '*');
    FindLine([&](const CRollEvent& event) { return StoreComplexKeyCompare(SearchKey(LineLabel(event)), pattern); });
}

// Selects the first line that matches, with that line in the middle of the list.
void CRunPanel::FindLine(const std::function<bool(const CRollEvent&)>& matches)
{
    const std::vector<CRollEvent*> events = AllEvents();
    const auto found = std::ranges::find_if(events, [&](const CRollEvent* event) { return matches(*event); });
    if (found == events.end())
        return;
    const auto line = static_cast<int>(found - events.begin());
    SelectLine(line);
    const HWND list = Item(IDC_RUN_LIST);
    if (const int fitting = Height(ClientRectOf(list)) / LineHeight(); line >= fitting)
        ListBox_SetTopIndex(list, line - fitting + fitting / 2 + 1);
    SyncSelection();
}
