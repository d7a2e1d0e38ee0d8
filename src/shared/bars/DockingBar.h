#pragma once

#include "platform/framework/bars/DialogBar.h"

/// Base of the main frame's dialog bars, the job strip aside. A press on an empty spot or on the floating frame's
/// caption runs DragControlBar; the drop is snapped into the dock bar, and the frame then tidies that side.
class CDockingBar : public CDialogBar {
public:
    /// What the frame does after the bar was docked.
    enum class Relayout {
        RightSide, ///< CMainFrame::RecalcBarLayout
        Bottom,    ///< CMainFrame::RedockBottomBars
    };

    /// Only the program-channel bar is dropped without the small shift to the left.
    explicit CDockingBar(Relayout relayout, bool shiftLeft = true) : m_relayout(relayout), m_bShiftLeft(shiftLeft) {}

    void AdjustDropRect(RECT& rect, const CDockBar& dockBar) const override;
    void OnDocked() override;

private:
    Relayout m_relayout;
    bool m_bShiftLeft;
};
