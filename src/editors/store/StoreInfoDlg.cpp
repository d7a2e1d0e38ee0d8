/*
 * Links a store page to its tab host, the frame and the store: keys go out as frame commands, and
 * leaving the tab becomes a store command.
 */
#include "editors/store/StoreInfoDlg.h"

#include "platform/store/Store.h"
#include "platform/toolkit/TabHost.h"
#include "shared/Frame.h"

void CStoreInfoDlg::AddTo(HWND host, const char* title, int templateId, const char* accelerators)
{
    // Attached first, as Send and m_hWnd below need the window.
    SubclassWindow(AddTabPage(host, title, ResourceModule(), templateId, nullptr));
    Send(TKM_TABACCEL, reinterpret_cast<WPARAM>(LoadAccelerators(ResourceModule(), accelerators)),
         reinterpret_cast<LPARAM>(m_hWnd));
}

// What the page's own controls report is the page's affair; its keys are commands for the frame.
bool CStoreInfoDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A control's notification carries its window here; a key carries zero.
    if (!lParam)
        frame::Send(WM_COMMAND, wParam);
    return true;
}

const MessageMap& CStoreInfoDlg::GetMessageMap() const
{
    static const MessageMap map{CWnd::GetMessageMap(), {on::Message(TKM_TABHIDE, &CStoreInfoDlg::OnPageLeft)}};
    return map;
}

LRESULT CStoreInfoDlg::OnPageLeft(WPARAM, LPARAM)
{
    StoreOnCommand(ID_STORE_PAGE_LEFT, 0);
    return 0;
}
