#include "platform/toolkit/TabSheet.h"

#include "platform/framework/WindowTools.h"
#include "platform/toolkit/PageBindings.h"
#include "platform/toolkit/TabHost.h"
#include "platform/toolkit/ToolkitIds.h"

#include <algorithm>

TabSheet::TabSheet(HWND owner, std::string title, std::string okText, std::string cancelText)
    : m_owner{owner}, m_title{std::move(title)}, m_okText{std::move(okText)}, m_cancelText{std::move(cancelText)}
{
}

void TabSheet::AddPage(std::string title, HINSTANCE instance, int dialogId, DLGPROC procedure)
{
    m_pages.push_back({std::move(title), instance ? instance : GetModuleHandle(nullptr), dialogId, procedure, nullptr});
}

int TabSheet::Run()
{
    const INT_PTR result = DialogBoxParam(GetModuleHandle(nullptr), MAKEINTRESOURCE(IDD_TAB_SHEET), m_owner, DialogProc,
                                          reinterpret_cast<LPARAM>(this));
    return result == IDOK ? IDOK : IDCANCEL;
}

INT_PTR CALLBACK TabSheet::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtr(dialog, DWLP_USER, lParam);
        reinterpret_cast<TabSheet*>(lParam)->OnInitDialog(dialog);
        return TRUE;
    }
    const auto* const sheet = reinterpret_cast<TabSheet*>(GetWindowLongPtr(dialog, DWLP_USER));
    const WORD command = LOWORD(wParam);
    if (message != WM_COMMAND || !sheet || (command != IDOK && command != IDCANCEL))
        return FALSE;

    if (command == IDCANCEL) {
        for (const Page& page : sheet->m_pages)
            SendMessage(page.window, WM_COMMAND, IDCANCEL, 0);
    }
    if (command == IDCANCEL || sheet->Accept())
        EndDialog(dialog, command);
    return TRUE;
}

void TabSheet::OnInitDialog(HWND dialog)
{
    SetWindowText(dialog, m_title.c_str());
    SetDlgItemText(dialog, IDOK, m_okText.c_str());
    SetDlgItemText(dialog, IDCANCEL, m_cancelText.c_str());
    m_host = CreateTabHost(dialog);
    SetWindowPos(m_host, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    for (Page& page : m_pages)
        page.window = AddTabPage(m_host, page.title, page.instance, page.dialogId, page.procedure);
    std::erase_if(m_pages, [](const Page& page) { return !page.window; });
    FitToPages(dialog);
    CenterOverOwner(dialog);
}

// The template holds only the row of buttons, which moves below the pages.
void TabSheet::FitToPages(HWND dialog) const
{
    const RECT buttonRow = ClientRectOf(dialog);
    const int margin = buttonRow.right - RectInParent(GetDlgItem(dialog, IDCANCEL)).right;
    SIZE host{buttonRow.right - 2 * margin, 0};
    int tabId = FIRST_TAB_ID;
    for (const Page& page : m_pages) {
        const RECT rect = RectInParent(page.window);
        host.cx = std::max({host.cx, rect.right, RectInParent(GetDlgItem(m_host, tabId++)).right});
        host.cy = std::max(host.cy, rect.bottom);
    }
    MoveWindowTo(m_host, RectAt({margin, margin}, host));

    const SIZE growth{host.cx + 2 * margin - buttonRow.right, host.cy + margin};
    for (const int id : {IDOK, IDCANCEL}) {
        RECT rect = RectInParent(GetDlgItem(dialog, id));
        OffsetRect(&rect, growth.cx, growth.cy);
        MoveWindowTo(GetDlgItem(dialog, id), rect);
    }
    const RECT frame = WindowRectOf(dialog);
    SetWindowPos(dialog, nullptr, 0, 0, Width(frame) + growth.cx, Height(frame) + growth.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TabSheet::Accept() const
{
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (SendMessage(m_pages[i].window, WM_COMMAND, IDOK, 0) == TRUE) {
            SendMessage(m_host, TKM_TABSELECT, i, TRUE);
            return false;
        }
    }
    for (const Page& page : m_pages)
        StorePageControls(page.window, page.instance, page.dialogId);
    return true;
}
