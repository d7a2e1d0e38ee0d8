// The part of CFrameWnd that keeps its bars' places in the INI file, one line a bar:
// Bar<id>=visible,dock bar id,row,offset,after,before,float x,float y,alignment
#include "platform/framework/FrameWnd.h"

#include "platform/base/IniFile.h"
#include "platform/base/Text.h"
#include "platform/framework/WinApp.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/bars/ControlBar.h"
#include "platform/framework/bars/DockBar.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

struct BarState {
    CControlBar* bar = nullptr;
    bool visible = false;
    UINT dockBarId = 0;
    CDockBar::Place place;
    POINT floatCorner{};
    DWORD alignment = 0;
};

std::string KeyOf(const CControlBar& bar)
{
    return Format("Bar%u", bar.GetBarId());
}

std::string DescribeBar(const CControlBar& bar)
{
    const CDockBar& dockBar = *bar.GetDockBar();
    const CDockBar::Place place = dockBar.PlaceOf(bar);
    const RECT floating = bar.IsFloating() ? WindowRectOf(GetParent(dockBar)) : RECT{};
    return Format("%d,%u,%d,%d,%u,%u,%ld,%ld,%lu", bar.IsVisible(), dockBar.GetId(), place.row, place.offset,
                  place.after, place.before, floating.left, floating.top, bar.GetBarStyle() & CBRS_ALIGN_ANY);
}

std::optional<BarState> ReadBar(const char* section, CControlBar& bar)
{
    std::array<char, 256> line{};
    GetPrivateProfileStringA(section, KeyOf(bar).c_str(), "", line.data(), line.size(),
                             CurrentApp()->m_strProfilePath.c_str());
    const auto words = Split(line.data(), ",");
    std::array<int, 9> numbers{};
    if (words.size() != numbers.size())
        return std::nullopt;
    std::ranges::transform(words, numbers.begin(), LeadingInt);
    const auto [visible, dockBarId, row, offset, after, before, x, y, alignment] = numbers;
    return BarState{&bar,
                    visible != 0,
                    static_cast<UINT>(dockBarId),
                    {row, offset, static_cast<UINT>(after), static_cast<UINT>(before)},
                    {x, y},
                    alignment & CBRS_ORIENT_VERT ? CBRS_ALIGN_LEFT : CBRS_ALIGN_TOP};
}

bool HasProfile()
{
    return CurrentApp() && !CurrentApp()->m_strProfilePath.empty();
}

} // namespace

void CFrameWnd::SaveBarState(const char* section, const std::vector<UINT>& barIds) const
{
    if (!HasProfile())
        return;
    for (const UINT id : barIds) {
        const CControlBar* const bar = GetControlBar(id);
        if (bar && bar->GetDockBar())
            static_cast<void>(WriteIniEntry(CurrentApp()->m_strProfilePath, section, KeyOf(*bar), DescribeBar(*bar)));
    }
}

void CFrameWnd::LoadBarState(const char* section)
{
    if (!HasProfile())
        return;
    std::vector<BarState> states;
    for (CControlBar* bar : m_bars) {
        if (const auto state = ReadBar(section, *bar))
            states.push_back(*state);
    }
    std::ranges::stable_sort(states, {}, [](const BarState& state) { return state.place.row; });
    for (const BarState& state : states) {
        ShowControlBar(state.bar, state.visible, true);
        CDockBar* const dockBar = GetDockBar(state.dockBarId);
        if (state.dockBarId == IDW_DOCKBAR_FLOAT)
            FloatControlBar(state.bar, state.floatCorner, state.alignment);
        else if (dockBar && (dockBar->GetSide() & state.bar->GetDockStyle()))
            dockBar->DockAt(*state.bar, state.place);
    }
    RecalcLayout();
}
