// A list box whose lines are a category's items: the position, a tab and the name.
#pragma once

#include "registry/RegistryFile.h"

#include <optional>

// Fills the list and returns the number of its lines.
int RegistryFillList(HWND list, WORD category);

// The index of the position's line, or -1.
int RegistryListFind(HWND list, WORD position);

std::optional<RegistryEntry> RegistryListGetSel(HWND list);

// Makes the position's line show what the registry holds there now; the line goes when that is nothing.
void RegistryListRefresh(HWND list, WORD category, WORD position);

void RegistryListSelect(HWND list, WORD position);

// Removes the position's line and selects the one that takes its place, or else the last.
void RegistryListDelete(HWND list, WORD position);
