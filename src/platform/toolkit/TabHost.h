// A row of tabs over dialog pages, for a docking bar or a settings sheet.
#pragma once

#include <string>

#include <windows.h>

// To the host. wParam: page index. A disabled page is refused; answers whether the page is in front.
constexpr UINT TKM_TABSELECT = 1124;
// To the host. wParam: page index; lParam: non-zero to enable it.
constexpr UINT TKM_TABENABLE = 1125;
// To a page that the operator has brought to the front: a non-zero answer gives it the keyboard focus.
constexpr UINT TKM_TABQUERY = 1144;
// To the host or to a page. wParam: an accelerator table (HACCEL); lParam: the window that gets its commands.
constexpr UINT TKM_TABACCEL = 1145;
// To a page when one of its controls loses the focus. wParam: that control; lParam: the window that gains it.
constexpr UINT TKM_TABFOCUS = 1146;
// To a page that was brought to the front.
constexpr UINT TKM_TABSHOW = 1147;
// To a page that is being left; it is still visible.
constexpr UINT TKM_TABHIDE = 1148;

// The tabs are "KTBtn" children of the host with ids from this one upwards.
constexpr int FIRST_TAB_ID = 22100;

// The pixels that the tabs take from the top of the host: about 13 dialog units.
int TabRowHeight();

// Creates a host that fills the client area of the parent, which destroys it.
HWND CreateTabHost(HWND parent);

// Creates a page at once from a child dialog template and returns its window. The first page is shown. The procedure
// may be null. A page with an IDIALOGDATA resource is filled from the INI file (see PageBindings.h).
HWND AddTabPage(HWND host, const std::string& title, HINSTANCE instance, int dialogId, DLGPROC procedure);

// The index of the page in front, or -1.
int CurrentTabPage(HWND host);

// For the message loop, before any dialog navigation: translates a key that is meant for a window inside a tab host
// with the page's accelerator table, then with the host's. True when the message is used up.
bool TranslateTabAccelerator(MSG& message);
