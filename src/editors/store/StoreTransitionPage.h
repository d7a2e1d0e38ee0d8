#pragma once

#include "editors/store/StoreInfoDlg.h"
#include "platform/store/StoreImageRecord.h"

// The page on which the operator sets how the store's current image comes on air.
class CStoreTransitionPage : public CStoreInfoDlg {
public:
    // Fills the page's controls and registers it with the store.
    void Initialise();

    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Show();
    void ReadEdits();
    void OnTransitionChosen();
    void OnPatternButton(int button);

    StoreTransitionRecord m_values;
};
