// The child frames' places and their shared maximised state, in tessal.ini.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

/// The view key of the CG editor's frame, under which the maximised state is read back.
constexpr char LAYOUT_VIEW_KEY[] = "LayoutView";

/// An empty rectangle is not written.
void SaveFramePlacement(const std::string& viewKey, const RECT& placement);
/// Nothing when no place is stored, or when it would stick out of the free area.
std::optional<RECT> LoadFramePlacement(const std::string& viewKey, const RECT& freeArea);

/// Writes g_nLayoutViewSysCmd.
void SaveMaximizedState(const std::string& viewKey);
void LoadMaximizedState();
