#pragma once

#include "shared/bars/DockingBar.h"

// The bar in which the frame grabber shows its controls.
class CFrameGrabBar : public CDockingBar {
public:
    CFrameGrabBar() : CDockingBar(Relayout::Bottom) {}

    // The grabber first; only what it leaves goes on to the frame.
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
};
