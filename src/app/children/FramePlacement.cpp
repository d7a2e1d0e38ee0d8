#include "app/children/FramePlacement.h"

#include "platform/framework/WindowTools.h"
#include "shared/AppState.h"
#include "shared/Configuration.h"

#include <algorithm>

namespace {

constexpr char MAXIMIZED_SUFFIX[] = "maximized";

} // namespace

void SaveFramePlacement(const std::string& viewKey, const RECT& placement)
{
    if (IsRectEmpty(&placement))
        return;
    ProfileWriteInt(PREFERENCES_SECTION, viewKey + "x", std::max<int>(placement.left, 0));
    ProfileWriteInt(PREFERENCES_SECTION, viewKey + "y", std::max<int>(placement.top, 0));
    ProfileWriteInt(PREFERENCES_SECTION, viewKey + "dx", Width(placement));
    ProfileWriteInt(PREFERENCES_SECTION, viewKey + "dy", Height(placement));
}

std::optional<RECT> LoadFramePlacement(const std::string& viewKey, const RECT& freeArea)
{
    const auto read = [&](const char* suffix) { return ProfileGetInt(PREFERENCES_SECTION, viewKey + suffix, 0); };
    const POINT corner{read("x"), read("y")};
    const SIZE size{read("dx"), read("dy")};
    if (size.cx <= 0 || size.cy <= 0 || !PtInRect(&freeArea, corner) || size.cx >= freeArea.right - corner.x ||
        size.cy >= freeArea.bottom - corner.y)
        return std::nullopt;
    return RectAt(corner, size);
}

void SaveMaximizedState(const std::string& viewKey)
{
    for (const std::string& key : {std::string{LAYOUT_VIEW_KEY}, viewKey})
        ProfileWriteInt(PREFERENCES_SECTION, key + MAXIMIZED_SUFFIX, static_cast<int>(g_nLayoutViewSysCmd));
}

void LoadMaximizedState()
{
    const int stored = ProfileGetInt(PREFERENCES_SECTION, std::string{LAYOUT_VIEW_KEY} + MAXIMIZED_SUFFIX, 0);
    g_nLayoutViewSysCmd = stored == SC_MAXIMIZE ? SC_MAXIMIZE : SC_RESTORE;
}
