#pragma once

#include "editors/print/ContactSheet.h"
#include "platform/framework/views/View.h"

#include <optional>

// The still-store workspace's view. The store draws its browser into it.
class StoreView : public CFormView {
public:
    StoreView();

    bool Create(DWORD style, const RECT& rect, HWND parent) override;
    void OnInitialUpdate() override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The contact sheet: editors/print/ViewPrinting.cpp
    bool OnPreparePrinting(CPrintInfo& info) override;
    void OnPrint(HDC dc, CPrintInfo& info) override;
    void OnEndPrinting(CPrintInfo& info) override;

protected:
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnVScroll(UINT code, UINT position, HWND scrollBar) override;
    void OnSetFocus(HWND previous) override;

private:
    bool m_bStoreReady = false;
    std::optional<ContactSheet> m_contactSheet;
};
