// The part of CFrameWnd that keeps, docks and lays out its bars.
#include "platform/framework/FrameWnd.h"

#include "platform/base/Scope.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/bars/ControlBar.h"
#include "platform/framework/bars/DockBar.h"
#include "platform/framework/bars/MiniDockFrameWnd.h"

#include <algorithm>

namespace {

/// Cuts a strip off one side of `free`.
RECT CutStrip(RECT& free, DWORD side, int thickness)
{
    RECT strip = free;
    if (side & CBRS_ALIGN_TOP)
        free.top = strip.bottom = free.top + thickness;
    else if (side & CBRS_ALIGN_BOTTOM)
        free.bottom = strip.top = free.bottom - thickness;
    else if (side & CBRS_ALIGN_LEFT)
        free.left = strip.right = free.left + thickness;
    else
        free.right = strip.left = free.right - thickness;
    return strip;
}

/// The nearest point at which a floating frame's caption can be reached.
POINT OnScreen(POINT point)
{
    constexpr LONG grip = 40;
    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfoA(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    return {std::max(work.left, std::min(point.x, work.right - grip)),
            std::max(work.top, std::min(point.y, work.bottom - grip))};
}

} // namespace

void CFrameWnd::AddControlBar(CControlBar& bar)
{
    m_bars.push_back(&bar);
    DelayRecalcLayout();
}

void CFrameWnd::RemoveControlBar(CControlBar& bar)
{
    std::erase(m_bars, &bar);
    // A floating frame that is destroyed takes its bar along, and must outlive its own handlers.
    for (const auto& floating : m_floatingFrames)
        floating->Forget(bar);
    DelayRecalcLayout();
}

CControlBar* CFrameWnd::GetControlBar(UINT id) const
{
    const auto found = std::ranges::find(m_bars, id, &CControlBar::GetBarId);
    return found == m_bars.end() ? nullptr : *found;
}

void CFrameWnd::EnableDocking(DWORD sides)
{
    // In the order of layout: the top and bottom take the whole width.
    for (const DWORD side : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT}) {
        if ((sides & side) && !GetDockBar(DockBarIdOf(side)))
            m_dockBars.emplace_back(std::make_unique<CDockBar>())->Create(m_hWnd, DockBarIdOf(side));
    }
}

CDockBar* CFrameWnd::GetDockBar(UINT dockBarId) const
{
    const auto found = std::ranges::find(m_dockBars, dockBarId, &CDockBar::GetId);
    return found == m_dockBars.end() ? nullptr : found->get();
}

void CFrameWnd::DockControlBar(CControlBar* bar, UINT dockBarId, const RECT* screenRect)
{
    if (!bar || !bar->HasWindow())
        return;
    const DWORD ownSide = bar->GetBarStyle() & bar->GetDockStyle();
    CDockBar* const dockBar = GetDockBar(dockBarId ? dockBarId : DockBarIdOf(ownSide ? ownSide : bar->GetDockStyle()));
    if (!dockBar)
        return;
    if (screenRect) {
        RecalcLayout();
        dockBar->DockAt(*bar, *screenRect);
    }
    else
        dockBar->DockInNewRow(*bar);
}

CMiniDockFrameWnd& CFrameWnd::FloatingFrameFor(CControlBar& bar)
{
    const auto found = std::ranges::find(m_floatingFrames, &bar, &CMiniDockFrameWnd::Bar);
    if (found != m_floatingFrames.end())
        return **found;
    CMiniDockFrameWnd& floating = *m_floatingFrames.emplace_back(std::make_unique<CMiniDockFrameWnd>(bar));
    floating.Create();
    return floating;
}

void CFrameWnd::FloatControlBar(CControlBar* bar, POINT screenPoint, DWORD alignment)
{
    if (!bar || !bar->HasWindow())
        return;
    CMiniDockFrameWnd& floating = FloatingFrameFor(*bar);
    const POINT corner = OnScreen(screenPoint);
    SetWindowPos(floating, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    bar->SetBarStyle((bar->GetBarStyle() & ~CBRS_ALIGN_ANY) | (alignment & CBRS_ALIGN_ANY));
    floating.DockBar().DockInNewRow(*bar);
    RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* bar, bool show, bool delay)
{
    if (!bar)
        return;
    bar->m_bVisible = show;
    if (delay)
        DelayRecalcLayout();
    else
        RecalcLayout();
}

// Hides the bars that were switched off, docks those that have no place yet, and puts the rest along their edges.
void CFrameWnd::PlaceFixedBars(RECT& free)
{
    for (CControlBar* bar : std::vector{m_bars}) {
        if (!bar->IsVisible())
            ShowWindow(*bar, SW_HIDE);
        else if (bar->GetDockStyle() && !bar->GetDockBar())
            DockControlBar(bar);
        else if (!bar->GetDockBar()) {
            const bool horizontal = bar->GetBarStyle() & CBRS_ORIENT_HORZ;
            const SIZE size = bar->CalcFixedLayout(horizontal);
            PlaceBar(*bar, CutStrip(free, bar->GetBarStyle(), horizontal ? size.cy : size.cx));
        }
    }
}

void CFrameWnd::RecalcLayout()
{
    if (m_bInLayout || !HasWindow() || IsIconic(m_hWnd))
        return;
    const ScopedValue inLayout{m_bInLayout, true};
    RECT free = ClientRect();
    PlaceFixedBars(free);
    m_bLayoutDelayed = false;

    for (const auto& dockBar : m_dockBars) {
        const int thickness = dockBar->Arrange(std::max(0, dockBar->IsHorizontal() ? Width(free) : Height(free)));
        MoveWindowTo(*dockBar, CutStrip(free, dockBar->GetSide(), thickness));
    }
    for (const auto& floating : m_floatingFrames)
        floating->RecalcLayout();

    m_paneRect = RectAt({free.left, free.top}, {std::max(0, Width(free)), std::max(0, Height(free))});
    if (const HWND pane = Item(IDW_PANE))
        MoveWindowTo(pane, m_paneRect);
}

void CFrameWnd::OnIdleUpdate()
{
    if (m_bLayoutDelayed)
        RecalcLayout();
    // A hidden frame's bars show nobody anything; they take the state of their commands again once it is shown, and
    // until then keep what the program last set on them, as the button that Exit releases.
    if (!IsWindowVisible(m_hWnd))
        return;
    for (CControlBar* bar : std::vector{m_bars}) {
        if (bar->IsVisible())
            bar->OnUpdateCmdUI();
    }
}

bool CFrameWnd::OnBarCheck(UINT id)
{
    CControlBar* const bar = GetControlBar(id);
    if (bar)
        ShowControlBar(bar, !bar->IsVisible(), false);
    return bar != nullptr;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI& ui)
{
    if (const CControlBar* bar = GetControlBar(ui.m_nID))
        ui.SetCheck(bar->IsVisible());
    else
        ui.ContinueRouting();
}
