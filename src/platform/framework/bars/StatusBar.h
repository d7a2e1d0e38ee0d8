#pragma once

#include "platform/framework/bars/ControlBar.h"

/// The bar IDW_STATUS_BAR along the bottom: a message pane, set with SetWindowText, and the three lock-key indicators.
class CStatusBar : public CControlBar {
public:
    bool Create(CFrameWnd* frame);

    SIZE CalcFixedLayout(bool horizontal) override;
    void OnUpdateCmdUI() override;

protected:
    void OnSize(UINT type, int cx, int cy) override;

private:
    int m_height = 0;
    unsigned m_locksShown = 0;
};
