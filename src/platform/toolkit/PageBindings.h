// Dialog pages whose controls are tied to INI keys by an IDIALOGDATA resource (see BindingKinds.h).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <windows.h>

// To a page: one stored value of a BIND_PAGE_VALUES entry. wParam: its index; lParam: a LiveRecord of a std::string.
constexpr UINT TKM_PAGESETVALUE = WM_USER + 3;
// To a page: the same, but the page fills the string with the value to be stored.
constexpr UINT TKM_PAGEGETVALUE = WM_USER + 4;
// To a page: its controls have been filled. Pages are dialogs, and the dialog manager takes WM_USER to WM_USER + 2
// for its own messages, so a page that passes this on must not be moved as if told to fit the screen.
constexpr UINT TKM_PAGELOADED = WM_USER + 5;

// The stored values of a page, each with its default where the file has none. An unknown key reads as empty.
class PageRecord {
public:
    void Add(std::string key, std::string value, std::string fallback);

    std::string Text(std::string_view key) const;
    // "TRUE" in any case, or a number other than 0.
    bool Flag(std::string_view key) const;
    // An integer, an index or a flag word.
    int Number(std::string_view key) const;
    // One number of a comma-separated list; the default list stands in where the stored one is too short.
    int NumberAt(std::string_view key, size_t index) const;

private:
    struct Entry {
        std::string key;
        std::string value;
        std::string fallback;
    };
    const Entry* Find(std::string_view key) const;

    std::vector<Entry> m_entries;
};

// Needs no window. A null instance means the program.
PageRecord ReadPageRecord(HINSTANCE instance, int dialogId);

// Fills the bound controls of a page, and stores them. The tab host and the sheet call these.
void LoadPageControls(HWND page, HINSTANCE instance, int dialogId);
void StorePageControls(HWND page, HINSTANCE instance, int dialogId);
