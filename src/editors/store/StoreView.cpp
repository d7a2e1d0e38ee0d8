#include "editors/store/StoreView.h"

#include "editors/store/StoreBars.h"
#include "platform/framework/bars/StatusBar.h"
#include "platform/store/Store.h"
#include "shared/AppState.h"
#include "shared/Frame.h"
#include "shared/PlayoutWindows.h"
#include "shared/bars/EditorBar.h"

namespace {

void ShowNumberInShotBox(int number)
{
    playout::ShowImageNumber(number);
}

} // namespace

StoreView::StoreView() : CFormView(IDD_STORE_VIEW) {}

bool StoreView::Create(DWORD style, const RECT& rect, HWND parent)
{
    if (!CFormView::Create(style, rect, parent))
        return false;
    g_pStoreView = this;
    SetWindowText(m_hWnd, "Digital Store");
    const CStoreInfoBar& pages = bars::StoreInfo();
    StoreSetToolbarParam(bars::StoreFolio());
    StoreSetStatus(bars::Status());
    StoreSetDialogParam(m_hWnd, pages.m_keyInfoPage, playout::JobStripWindow());
    StoreSetTabbedParam(pages.m_memoPage, pages.m_imageInfoPage);
    StoreReSize(ClientRect().right, ClientRect().bottom);
    m_bStoreReady = true;
    return true;
}

void StoreView::OnInitialUpdate()
{
    g_apEditorBar[WORKSPACE_STORE] = std::make_unique<CEditorBar>(bars::StoreInfo().m_keyInfoPage, m_hWnd);
}

void StoreView::OnDestroy()
{
    m_bStoreReady = false;
    g_pStoreView = nullptr;
    StoreSetDialogParam(nullptr, nullptr, nullptr);
    CFormView::OnDestroy();
}

void StoreView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    if (activate && g_apEditorBar[WORKSPACE_STORE] && g_nWorkspace != WORKSPACE_STORE)
        frame::SwitchWorkspace(WORKSPACE_STORE);
    // The store that is left keeps its counts out of the status bar of the workspace that follows.
    if (activate)
        StoreUpdateDetails();
    else
        StoreKeepEdits();
    CFormView::OnActivateView(activate, activated, deactivated);
}

bool StoreView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (id < ID_STORE_THUMBNAIL_FIRST || id > ID_STORE_THUMBNAIL_LAST)
        return (m_bStoreReady && StoreOnCommand(wParam, lParam)) || CFormView::OnCommand(wParam, lParam);
    if (g_chEdition == 'C' && playout::IsShotBoxVisible()) {
        const std::vector<StoreImageRecord> shown = StoreGetArray();
        if (const std::size_t index = id - ID_STORE_THUMBNAIL_FIRST; index < shown.size())
            ShowNumberInShotBox(shown[index].number);
    }
    return true;
}

void StoreView::OnSize(UINT type, int cx, int cy)
{
    if (m_bStoreReady) {
        StoreReSize(cx, cy);
        // In another workspace the shot box's number is the operator's own.
        if (const auto image = StoreGetFirstSelected(); image && g_nWorkspace == WORKSPACE_STORE)
            ShowNumberInShotBox(image->number);
    }
    CFormView::OnSize(type, cx, cy);
}

void StoreView::OnVScroll(UINT code, UINT, HWND)
{
    if (m_bStoreReady)
        StoreOnVScroll(code);
}

void StoreView::OnSetFocus(HWND)
{
    if (m_bStoreReady)
        SetFocus(Item(IDC_STORE_GRID));
}
