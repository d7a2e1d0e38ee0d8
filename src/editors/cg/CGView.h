#pragma once

#include "editors/print/Storyboard.h"
#include "platform/framework/views/View.h"

#include <optional>

// The view of the CG workspace: it holds the CG host dialog and hands its commands and characters to the editor.
class CGView : public CView {
public:
    ~CGView() override;

    void OnInitialUpdate() override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;
    void OnDraw(HDC dc) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The storyboard: editors/print/ViewPrinting.cpp
    bool OnPreparePrinting(CPrintInfo& info) override;
    void OnBeginPrinting(HDC dc, CPrintInfo& info) override;
    void OnPrint(HDC dc, CPrintInfo& info) override;
    void OnEndPrinting(CPrintInfo& info) override;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnSetFocus(HWND previous) override;
    void OnChar(UINT character, UINT repeat, UINT flags) override;
    bool OnEraseBkgnd(HDC) override { return true; }

private:
    bool m_bActivating = false;
    std::optional<Storyboard> m_storyboard;
};
