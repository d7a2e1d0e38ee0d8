#pragma once

#include "platform/framework/views/View.h"

// The view of the CG workspace: it holds the CG host dialog and hands its commands and characters to the editor.
class CGView : public CView {
public:
    ~CGView() override;

    void OnInitialUpdate() override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;
    void OnDraw(HDC dc) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnSetFocus(HWND previous) override;
    void OnChar(UINT character, UINT repeat, UINT flags) override;
    bool OnEraseBkgnd(HDC) override { return true; }

private:
    bool m_bActivating = false;
};
