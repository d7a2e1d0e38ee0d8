#include "playout/sequencer/editor/EventEditorPage.h"

#include "job/list/Numbering.h"
#include "platform/base/Scope.h"
#include "platform/toolkit/TabHost.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/sequencer/editor/EventEditDlg.h"
#include "playout/sequencer/list/EventListPanel.h"
#include "shared/Commands.h"
#include "shared/Frame.h"
#include "shared/ResourceIds.h"

#include <windowsx.h>

namespace {

// Posted to the page, so that the values are shown once it is visible and the fields agree to write to it.
constexpr WPARAM ID_SHOW_VALUES = 15000;

void AttachPage(HWND page)
{
    g_pSeqEventEdit->Attach(page);
    g_pSeqEventEdit->OnInitDialog();
    const HACCEL keys = LoadAcceleratorsA(ResourceModule(), MAKEINTRESOURCEA(IDR_SEQUENCER_KEYS));
    SendMessageA(page, TKM_TABACCEL, reinterpret_cast<WPARAM>(keys), reinterpret_cast<LPARAM>(page));
    g_bEventPageCreated = true;
}

// The Run page works on one event, so the selection shrinks to its first.
void LeavePage()
{
    {
        const ScopedValue force{g_pSeqEventEdit->m_bForceRead, true};
        g_pSeqEventEdit->CommitTyping();
    }
    if (CRollEvent* first = FirstSelectedEvent(); first && g_pEventListPanel)
        MakeEventCurrent(first);
}

bool IsEditNotification(WORD code)
{
    return code == EN_SETFOCUS || code == EN_KILLFOCUS || code == EN_CHANGE || code == EN_UPDATE;
}

void OnPageCommand(WPARAM wParam, LPARAM lParam)
{
    if (IsEditNotification(HIWORD(wParam)))
        return;
    if (wParam == ID_SHOW_VALUES) {
        ShowCurrentRowInEditor();
        return;
    }
    if (LOWORD(wParam) == ID_PAGE_ENTER) {
        const ScopedValue toWholeSelection{g_pSeqEventEdit->m_bSelectionOnly, true};
        g_pSeqEventEdit->OnFieldChanged(GetFocus());
        frame::FocusEditor();
    }
    frame::Send(WM_COMMAND, wParam, lParam);
}

} // namespace

INT_PTR CALLBACK EventEditorPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        AttachPage(page);
        return FALSE;
    case WM_DESTROY:
        if (g_pSeqEventEdit)
            g_pSeqEventEdit->Detach();
        return FALSE;
    case TKM_TABFOCUS:
        if (g_pSeqEventEdit)
            g_pSeqEventEdit->CommitTyping();
        return TRUE;
    case TKM_TABSHOW:
        PostMessageA(page, WM_COMMAND, ID_SHOW_VALUES, 0);
        return TRUE;
    case TKM_TABHIDE:
        LeavePage();
        return TRUE;
    case WM_COMMAND:
        OnPageCommand(wParam, lParam);
        return TRUE;
    default:
        return FALSE;
    }
}
