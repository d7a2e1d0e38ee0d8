/*
 * Shows the items of one category in a list box. The text of a line is all that ties it to its
 * item: lines are found, and the selection is read back, by the position at the start.
 */
#include "registry/RegistryList.h"

#include "platform/base/Text.h"

#include <windowsx.h>

#include <algorithm>

namespace {

std::string LineStart(WORD position)
{
    // The tab is part of what is searched for: without it, a search for position 100 would also
    // find 1000.
    return Format("%3d\t", position);
}

void AddLine(HWND list, const RegistryEntry& entry)
{
    ListBox_AddString(list, (LineStart(entry.position) + entry.name).c_str());
}

} // namespace

int RegistryFillList(HWND list, WORD category)
{
    SetWindowRedraw(list, FALSE);
    ListBox_ResetContent(list);
    for (const RegistryEntry& entry : RegistryListItems(category))
        AddLine(list, entry);
    SetWindowRedraw(list, TRUE);
    return ListBox_GetCount(list);
}

int RegistryListFind(HWND list, WORD position)
{
    return ListBox_FindString(list, -1, LineStart(position).c_str());
}

std::optional<RegistryEntry> RegistryListGetSel(HWND list)
{
    const int index = ListBox_GetCurSel(list);
    if (index == LB_ERR)
        return std::nullopt;
    std::string line(ListBox_GetTextLen(list, index), '\0');
    ListBox_GetText(list, index, line.data());
    const size_t tab = line.find('\t');
    if (tab == std::string::npos)
        return std::nullopt;
    return RegistryEntry{static_cast<WORD>(LeadingInt(Trim(line))), line.substr(tab + 1)};
}

void RegistryListRefresh(HWND list, WORD category, WORD position)
{
    // The old line is found by position alone, so a changed name does not matter. Deleting it can
    // lose the selection, which callers set again.
    if (const int index = RegistryListFind(list, position); index != LB_ERR)
        ListBox_DeleteString(list, index);
    RegistryEntry entry{position, {}};
    if (RegistryItemExists(category, position, &entry.name))
        AddLine(list, entry);
}

void RegistryListSelect(HWND list, WORD position)
{
    // A position without a line gives -1, which clears the selection.
    ListBox_SetCurSel(list, RegistryListFind(list, position));
}

void RegistryListDelete(HWND list, WORD position)
{
    const int index = RegistryListFind(list, position);
    if (index == LB_ERR)
        return;
    const int linesLeft = ListBox_DeleteString(list, index);
    // Deleting the last of three lines selects index 1; deleting the only line gives -1, no
    // selection.
    ListBox_SetCurSel(list, std::min(index, linesLeft - 1));
}
