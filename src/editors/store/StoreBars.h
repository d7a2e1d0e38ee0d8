#pragma once

#include "editors/store/StoreInfoDlg.h"
#include "editors/store/StoreTransitionPage.h"
#include "platform/store/StoreIds.h"
#include "shared/bars/DockingBar.h"

// The buttons that pick a folio (template IDD_STORE_FOLIO_BAR). It lines up with the editor tool bar.
class CStoreFolioBar : public CDialogBar {
public:
    SIZE CalcFixedLayout(bool horizontal) override;
};

// The store's attribute bar, with the pages that describe the current image.
class CStoreInfoBar : public CDockingBar {
public:
    CStoreInfoBar() : CDockingBar(Relayout::Bottom) {}

    // Makes the pages in the bar's window and returns their tab host.
    HWND CreatePages();

    CStoreInfoDlg m_keyInfoPage;
    CStoreInfoDlg m_memoPage;
    CStoreInfoDlg m_imageInfoPage;
    CStoreTransitionPage m_transitionPage;
};
