// The run list, which has a line for every event of the job, and its two search boxes.
#include "playout/run/RunPanel.h"

#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/framework/WindowTools.h"
#include "platform/store/Store.h"
#include "playout/sequencer/list/EventListPanel.h"
#include "playout/take/ClockSource.h"

#include <windowsx.h>

#include <algorithm>
#include <cctype>

namespace {

// All of the box's text is selected, so that the next key starts a new search, with the caret at the start: a box
// scrolls to its caret, and a long label must show how it begins.
void SelectAllFromStart(HWND box)
{
    Edit_SetSel(box, GetWindowTextLengthA(box), 0);
}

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

// The in time, for an event that has one.
std::string InTimeText(const CRollEvent& event)
{
    return !event.IsHeader() && event.FindField(FIELD_IN) ? FormatTimeCode(event.Value(FIELD_IN)) : std::string{};
}

// Its number, then its name indented below its header's, then a tab and its in time.
std::string ListLineOf(const CRollEvent& event)
{
    constexpr std::string_view GAP = "  ";
    constexpr std::string_view ITEM_INDENT = "           ";
    constexpr std::string_view UNNAMED_INDENT = "            ";
    const std::string number = event.NumberText();
    const CNameField* nameField = event.NameField();
    // A header that nobody named shows "Group" in its row, but here its number tells it from the other groups.
    const bool unnamedHeader = nameField && event.IsHeader() && nameField->GetPathName().empty();
    const std::string name = nameField && !unnamedHeader ? nameField->GetName() : std::string{};
    if (!name.empty()) {
        const std::string_view indent = event.IsHeader() ? std::string_view{} : ITEM_INDENT;
        return number + std::string{GAP} + std::string{indent} + name + '\t' + InTimeText(event);
    }
    if (nameField && event.IsHeader())
        return number + std::string{GAP} + "Group " + number + '\t';
    return number + std::string{UNNAMED_INDENT} + "Item " + number + '\t' + InTimeText(event);
}

// What follows a line's number, up to its in time.
std::string LabelFromListLine(std::string_view line)
{
    constexpr std::size_t NUMBER_LENGTH = 5;
    line = line.substr(0, line.rfind('\t'));
    const std::size_t start = line.find_first_not_of(' ', NUMBER_LENGTH);
    return start == std::string_view::npos ? std::string{} : std::string{line.substr(start)};
}

// The number at the start of a line: four figures, or five when the fifth is one.
std::string_view NumberOfListLine(std::string_view line)
{
    constexpr std::size_t SHORT_NUMBER = 4;
    const bool fiveFigures = line.size() > SHORT_NUMBER && std::isdigit(static_cast<unsigned char>(line[SHORT_NUMBER]));
    return line.substr(0, fiveFigures ? SHORT_NUMBER + 1 : SHORT_NUMBER);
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

} // namespace

void CRunPanel::FillEventList()
{
    // Off-line the page is disabled and out of sight, and in a long job its lines cost more than the rest of an open:
    // they are made when the page is shown or when they are read.
    FillEventList(!g_bOnLine && !IsShown());
}

void CRunPanel::FillEventList(bool putOff)
{
    if (!HasWindow())
        return;
    RestartClock();
    m_bLinesDue = putOff;
    if (!putOff)
        MakeLines();
}

void CRunPanel::MakeLines()
{
    m_bLinesDue = false;
    FillLines();
    SetDlgItemTextA(m_hWnd, IDC_RUN_FREE_MEMORY, FreeMemoryText().c_str());
    SelectCurrentEvent();
}

void CRunPanel::FillLines() const
{
    const HWND list = Item(IDC_RUN_LIST);
    SetWindowRedraw(list, FALSE);
    ListBox_ResetContent(list);
    // In quarters of a character's width: the in times stand in a column of their own.
    constexpr int FIRST_TAB_STOP = 84;
    constexpr int IN_TIME_TAB_STOP = 120;
    int tabStops[]{FIRST_TAB_STOP, IN_TIME_TAB_STOP};
    ListBox_SetTabStops(list, std::size(tabStops), tabStops);
    for (const CRollEvent* event : AllEvents())
        ListBox_AddString(list, ListLineOf(*event).c_str());
    ListBox_SetCurSel(list, 0);
    SetWindowRedraw(list, TRUE);
    InvalidateRect(list, nullptr, TRUE);
}

// The page is filled again when it is shown; meanwhile a line must never stand for an event that is gone, nor for
// one of the job before.
void CRunPanel::KeepLinesWithJob()
{
    if (m_bLinesDue)
        MakeLines();
    else if (CountAllEvents() != ListBox_GetCount(Item(IDC_RUN_LIST)))
        FillLines();
}

std::string CRunPanel::ListLine(int line) const
{
    const HWND list = Item(IDC_RUN_LIST);
    const int length = ListBox_GetTextLen(list, line);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    text.resize(std::max(ListBox_GetText(list, line, text.data()), 0));
    return text;
}

void CRunPanel::SelectLine(int line)
{
    // Lines that are put off come with the current event's line selected; making them here would hold up a take.
    if (m_bLinesDue)
        return;
    KeepLinesWithJob();
    if (const HWND list = Item(IDC_RUN_LIST); ListBox_GetCurSel(list) != line)
        ListBox_SetCurSel(list, line);
}

void CRunPanel::SelectLineOf(const CRollEvent* event)
{
    if (event && event->m_pGroup)
        SelectLine(ListIndexOf(*event));
}

void CRunPanel::SelectCurrentEvent()
{
    if (m_bSyncing || m_bLinesDue)
        return;
    CRollEvent* current = GetCurrentRollEvent();
    const CRollEvent* item = ItemOrFirstPlayable(current);
    SelectLineOf(item ? item : current);
    ShowSelectionInBoxes();
}

CRollEvent* CRunPanel::SelectedEvent()
{
    KeepLinesWithJob();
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
    KeepLinesWithJob();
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
    const std::string label = event ? LabelFromListLine(ListLine(ListBox_GetCurSel(Item(IDC_RUN_LIST)))) : "";
    SetDlgItemTextA(m_hWnd, IDC_RUN_LABEL, label.c_str());
    SetDlgItemTextA(m_hWnd, IDC_RUN_NUMBER, event ? event->NumberText().c_str() : "0000");
    for (const int id : {IDC_RUN_LABEL, IDC_RUN_NUMBER})
        SelectAllFromStart(Item(id));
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
    SelectAllFromStart(box);
    EnableWindow(Item(byNumber ? IDC_RUN_LABEL : IDC_RUN_NUMBER), FALSE);
}

void CRunPanel::OnChangeNumber()
{
    const std::string typed = ItemText(IDC_RUN_NUMBER);
    if (m_bUpdatingBoxes || typed.empty())
        return;
    FindLine([&](std::string_view line) {
        return StoreComplexKeyCompare(WithoutLeadingZeros(NumberOfListLine(line)), WithoutLeadingZeros(typed));
    });
}

void CRunPanel::OnChangeLabel()
{
    const std::string typed = ItemText(IDC_RUN_LABEL);
    if (m_bUpdatingBoxes || typed.empty())
        return;
    const std::string pattern = SearchKey(typed + '*');
    FindLine(
        [&](std::string_view line) { return StoreComplexKeyCompare(SearchKey(LabelFromListLine(line)), pattern); });
}

// Selects the first line that matches, with that line in the middle of the list.
void CRunPanel::FindLine(const std::function<bool(std::string_view)>& matches)
{
    KeepLinesWithJob();
    const HWND list = Item(IDC_RUN_LIST);
    const int count = ListBox_GetCount(list);
    int line = 0;
    while (line < count && !matches(ListLine(line)))
        ++line;
    if (line >= count)
        return;
    SelectLine(line);
    if (const int fitting = Height(ClientRectOf(list)) / std::max(ListBox_GetItemHeight(list, 0), 1); line >= fitting)
        ListBox_SetTopIndex(list, line - fitting + fitting / 2 + 1);
    SyncSelection();
}
