#include "editors/bars/PaletteBars.h"

#include "editors/bars/EditDialogBar.h"
#include "platform/framework/WindowTools.h"
#include "platform/scrapbook/Scrapbook.h"
#include "registry/RegistryManager.h"
#include "shared/AppState.h"
#include "shared/Frame.h"
#include "shared/ResourceIds.h"

namespace {

bool IsEditorCommand(UINT id)
{
    return id != IDOK && id != IDCANCEL && id != IDNO;
}

} // namespace

LRESULT CGPaletteBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (!IsEditorCommand(LOWORD(wParam)))
            return 0;
        SendToEditDialogBar(message, wParam, lParam);
        [[fallthrough]];
    case WM_SETFOCUS:
        frame::FocusEditor();
        return 0;
    case WM_NOTIFY:
    case WM_CHAR:
    case WM_TIMER:
    case WM_REGISTRY_NOTIFY: // a Registry Manager owned by the palette reports to the CG editor
        return SendToEditDialogBar(message, wParam, lParam);
    default:
        return CPaletteBar::WindowProc(message, wParam, lParam);
    }
}

void CScrapbookBar::OpenScrapBook()
{
    const RECT place = RectInParent(Item(IDC_SCRAP_BOOK_PLACE));
    ::DestroyWindow(Item(IDC_SCRAP_BOOK_PLACE));
    g_hwndScrapBook = SB_ExOpen("SCRAPBOOK.DAT", m_hWnd, place);
}

void CScrapbookBar::OnDocked()
{
    CPaletteBar::OnDocked();
    Invalidate();
}
