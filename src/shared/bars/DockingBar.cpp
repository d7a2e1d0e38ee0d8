#include "shared/bars/DockingBar.h"

#include "platform/framework/bars/DockBar.h"
#include "shared/Frame.h"

namespace {

/// Moves an edge pair that only grazes the dock bar into it, so that the bar joins a row instead of opening one.
void SnapInto(LONG& start, LONG& end, LONG dockStart, LONG dockEnd)
{
    const LONG half = (dockEnd - dockStart) / 2;
    LONG shift = 0;
    if (dockStart <= end && end <= dockStart + half)
        shift = half + 2;
    else if (start >= dockStart + half)
        shift = -(half + 2);
    start += shift;
    end += shift;
}

} // namespace

void CDockingBar::AdjustDropRect(RECT& rect, const CDockBar& dockBar) const
{
    if (m_bShiftLeft) {
        rect.left -= 2 * GetSystemMetrics(SM_CXBORDER);
        rect.right -= 2 * GetSystemMetrics(SM_CYBORDER);
    }
    const RECT dock = dockBar.WindowRect();
    if (dockBar.IsHorizontal())
        SnapInto(rect.top, rect.bottom, dock.top, dock.bottom);
    else
        SnapInto(rect.left, rect.right, dock.left, dock.right);
}

void CDockingBar::OnDocked()
{
    if (m_relayout == Relayout::RightSide)
        frame::RecalcBarLayout();
    else
        frame::RedockBottomBars();
    Invalidate(false);
}
