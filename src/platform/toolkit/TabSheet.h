#pragma once

#include <string>
#include <vector>

#include <windows.h>

// A modal, tabbed settings dialog. On OK every page is sent WM_COMMAND with IDOK, and one that sets DWLP_MSGRESULT to
// 1 keeps the sheet open; otherwise the bound controls of all pages are stored (see PageBindings.h).
class TabSheet {
public:
    TabSheet(HWND owner, std::string title, std::string okText = "&OK", std::string cancelText = "&Cancel");

    // The template is a child dialog (WS_CHILD | DS_CONTROL) of about 300 x 190 units; the sheet fits the largest.
    void AddPage(std::string title, HINSTANCE instance, int dialogId, DLGPROC procedure = nullptr);

    // IDOK or IDCANCEL.
    int Run();

private:
    struct Page {
        std::string title;
        HINSTANCE instance;
        int dialogId;
        DLGPROC procedure;
        HWND window;
    };

    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void OnInitDialog(HWND dialog);
    void FitToPages(HWND dialog) const;
    bool Accept() const;

    HWND m_owner;
    HWND m_host = nullptr;
    std::string m_title;
    std::string m_okText;
    std::string m_cancelText;
    std::vector<Page> m_pages;
};
