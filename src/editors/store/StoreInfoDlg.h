#pragma once

#include "platform/framework/Wnd.h"

// A page of the store's attribute bar. The store fills and reads its controls; the page passes commands on and
// tells the store when it is left.
class CStoreInfoDlg : public CWnd {
public:
    // Adds the page to a tab host. Its keys are those of the accelerator table.
    void AddTo(HWND host, const char* title, int templateId, const char* accelerators);

    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    LRESULT OnPageLeft(WPARAM, LPARAM);
};
