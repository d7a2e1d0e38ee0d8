// How the main frame puts its bars next to one another.
#include "app/frame/MainFrame.h"

#include "job/Environment.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/bars/ControlBar.h"
#include "platform/framework/bars/DockBar.h"
#include "shared/Commands.h"

#include <algorithm>
#include <array>

namespace {

// The first of these that shows leads its side.
constexpr std::array<UINT, 6> RIGHT_BARS{IDW_CG_PALETTE,     IDW_STORE_PALETTE, IDW_ANIMATION_PALETTE,
                                         IDW_SCRAP_BOOK_BAR, IDW_LOGO_PALETTE,  IDW_SHOT_BOX};
constexpr std::array<UINT, 6> BOTTOM_BARS{IDW_PROGRAM_CHANNEL_BAR, IDW_EDIT_DIALOG_BAR, IDW_SEQUENCER_BAR,
                                          IDW_STORE_INFO_BAR,      IDW_ANIMATION_BAR,   IDW_LOGO_BAR};

// Gives the attribute bar of a workspace, or 0 for one that has none.
UINT AttributeBarId(WorkspaceMode workspace)
{
    switch (workspace) {
    case WORKSPACE_CG:
        return IDW_EDIT_DIALOG_BAR;
    case WORKSPACE_SEQUENCER:
        return IDW_SEQUENCER_BAR;
    case WORKSPACE_ANIMATION:
        return IDW_ANIMATION_BAR;
    case WORKSPACE_STORE:
        return IDW_STORE_INFO_BAR;
    case WORKSPACE_FRAME_GRAB:
        return IDW_FRAME_GRAB_BAR;
    case WORKSPACE_LOGO:
        return IDW_LOGO_BAR;
    default:
        return 0;
    }
}

} // namespace

// Puts `bar` right behind `neighbour`. A neighbour without a dock bar is docked first so that
// there is a place to dock behind. If it still isn't docked, `bar` goes to its default place,
// unless it already has a dock bar, in which case it stays put. A bar without a window is ignored.
void CMainFrame::DockBarAfter(CControlBar& bar, CControlBar& neighbour)
{
    if (!bar.HasWindow())
        return;
    if (!neighbour.GetDockBar())
        DockControlBar(&neighbour);
    if (neighbour.IsDocked())
        neighbour.GetDockBar()->DockAfter(bar, neighbour);
    else if (!bar.GetDockBar())
        DockControlBar(&bar);
}

void CMainFrame::DockBarBeside(CControlBar& bar, CControlBar& neighbour)
{
    DockBarAfter(bar, neighbour);
}

// Mode 0 docks right behind the neighbour; any other at the far end of the column.
void CMainFrame::DockBarBelow(CControlBar& bar, CControlBar* neighbour, int mode)
{
    if (neighbour)
        DockBarAfter(bar, *neighbour);
    // With a neighbour and mode 1 the bar is first docked behind it, which brings it to the right
    // column, and then moved to that column's end. Without a neighbour a bar that isn't docked is
    // left alone.
    if ((!neighbour || mode != 0) && bar.IsDocked())
        bar.GetDockBar()->DockAtEnd(bar);
}

void CMainFrame::DockBarAtRightTop(CControlBar& bar)
{
    CDockBar* const right = GetDockBar(IDW_DOCKBAR_RIGHT);
    // A bar that the operator took to the other side stays there.
    CDockBar* const side = bar.IsDocked() ? bar.GetDockBar() : right;
    if (side && bar.HasWindow())
        side->DockAtStart(bar);
}

// `side` is IDW_DOCKBAR_RIGHT or IDW_DOCKBAR_BOTTOM.
void CMainFrame::RestackDockedBars(UINT includedBar, UINT side)
{
    // Edition 'G' keeps its bars in the order they have.
    if (g_chEdition == 'G')
        return;
    const bool right = side == IDW_DOCKBAR_RIGHT;
    for (const UINT id : right ? RIGHT_BARS : BOTTOM_BARS) {
        CControlBar* const bar = GetControlBar(id);
        // The list order is the priority: the first bar that qualifies moves to the start and the
        // search ends, so the others keep their order. A floating bar is passed over. On the
        // right, `includedBar` counts even while hidden, so a bar about to be shown can already
        // take the lead.
        if (bar && !bar->IsFloating() && (bar->IsVisible() || (right && id == includedBar)))
            return GetDockBar(right ? IDW_DOCKBAR_RIGHT : IDW_DOCKBAR_BOTTOM)->DockAtStart(*bar);
    }
}

RECT CMainFrame::GetFreeClientRect()
{
    // Only the pane's size is used, moved to the origin and shortened by the border. A pane of 800
    // by 600 with a frame of 4 and a border of 1 gives {0, 0, 800, 595}; a pane lower than the
    // border gives height 0, not a negative one.
    const RECT pane = PaneRect();
    const int border = GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYBORDER);
    return {0, 0, Width(pane), std::max(0, Height(pane) - border)};
}

// Writes `*id` only when the workspace has an attribute bar, so otherwise the caller's value is
// unchanged. `id` may be null, and the result is null for a workspace without such a bar.
CControlBar* CMainFrame::GetAttributeBar(UINT* id)
{
    const UINT barId = AttributeBarId(g_nWorkspace);
    if (barId && id)
        *id = barId;
    return barId ? GetControlBar(barId) : nullptr;
}
