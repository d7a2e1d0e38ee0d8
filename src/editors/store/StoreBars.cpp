/*
 * Lays out the folio buttons and builds the pages of the store's attribute bar. CalcFixedLayout
 * takes its height from the editor tool bar and its width from the scope button; CreatePages adds
 * four pages to one tab host and gives the host its own keys.
 */
#include "editors/store/StoreBars.h"

#include "platform/framework/WindowTools.h"
#include "platform/framework/bars/ToolBar.h"
#include "platform/toolkit/TabHost.h"
#include "shared/Commands.h"
#include "shared/Frame.h"

SIZE CStoreFolioBar::CalcFixedLayout(bool)
{
    constexpr int BUTTON_HEIGHT = 24;
    constexpr int MARGIN = 4;
    const CToolBar& toolBar = bars::EditorTools();
    const int height = toolBar.HasWindow() ? Height(WindowRectOf(toolBar)) : 0;
    const HWND scope = Item(IDC_STORE_SCOPE);
    // Without a tool bar window there is no height to match, so no button is moved.
    if (height == 0)
        return {};
    // The ids must run on from scope to filter; one without a control is skipped.
    for (int id = IDC_STORE_SCOPE; id <= IDC_STORE_FILTER; ++id) {
        if (const HWND button = Item(id)) {
            const RECT place = RectInParent(button);
            // A bar too low for full-height buttons keeps a margin below each one.
            const int buttonHeight = BUTTON_HEIGHT < height ? BUTTON_HEIGHT : height - MARGIN - place.top;
            // In a bar 40 high, a button is 24 high and starts at 8.
            MoveWindowTo(button, RectAt({place.left, (height - buttonHeight) / 2}, {Width(place), buttonHeight}));
        }
    }
    // The scope button is the rightmost, so without it the bar has nothing to show.
    return {scope ? RectInParent(scope).right + MARGIN : 0, height};
}

HWND CStoreInfoBar::CreatePages()
{
    constexpr int PAGE_KEYS = 131;
    constexpr int MEMO_KEYS = 12001;
    const HWND host = CreateTabHost(m_hWnd);
    m_keyInfoPage.AddTo(host, "Key Info", IDD_STORE_KEY_INFO, MAKEINTRESOURCE(PAGE_KEYS));
    m_memoPage.AddTo(host, "Memo", IDD_STORE_MEMO, MAKEINTRESOURCE(MEMO_KEYS));
    m_imageInfoPage.AddTo(host, "Image Info", IDD_STORE_IMAGE_INFO, MAKEINTRESOURCE(PAGE_KEYS));
    m_transitionPage.AddTo(host, "Transition", IDD_STORE_TRANSITION, "IDR_STORETYPETRANS");
    m_transitionPage.Initialise();
    SendMessage(host, TKM_TABACCEL, reinterpret_cast<WPARAM>(LoadAccelerators(ResourceModule(), "IDR_GLOBAL_TAB")),
                reinterpret_cast<LPARAM>(frame::Window()));
    return host;
}
