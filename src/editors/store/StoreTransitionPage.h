#pragma once

#include "editors/store/StoreInfoDlg.h"
#include "job/ValueTables.h"
#include "platform/store/StoreImageRecord.h"

#include <utility>

// The page on which the operator sets how the store's current image comes on air.
class CStoreTransitionPage : public CStoreInfoDlg {
public:
    // Fills the page's controls and registers it with the store.
    void Initialise();

    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Show();
    // False for a notification that changes nothing.
    bool ReadControl(int id, int code);
    void ReadLength();
    void OnTransitionChosen();
    void OnPatternButton(int button);

    StoreTransitionRecord m_values;
    std::pair<int, EventKindClass> m_pageShown{PATTERN_PAGE_RESET, KIND_CLASS_SPARE};
    bool m_bShowing = false;
};
