#include "platform/toolkit/TabHost.h"

#include "platform/base/Handles.h"
#include "platform/base/Scope.h"
#include "platform/controls/ControlMessages.h"
#include "platform/framework/WindowTools.h"
#include "platform/toolkit/PageBindings.h"
#include "platform/toolkit/ToolkitFont.h"

#include <commctrl.h>

#include <map>
#include <vector>

namespace {

constexpr char HOST_CLASS[] = "TessalyTabHost";
constexpr int TAB_POINTS = 8;
constexpr int TAB_PADDING_X = 12;
constexpr int TAB_PADDING_Y = 4;

struct Accelerators {
    HACCEL table = nullptr;
    HWND target = nullptr;
};

struct Page {
    HWND tab = nullptr;
    HWND window = nullptr;
};

struct Host {
    std::vector<Page> pages;
    int current = -1;
};

// Never destroyed, since windows may still get messages while the static objects are.
struct Registry {
    std::map<HWND, Host> hosts;
    std::map<HWND, DLGPROC> pageProcedures;
    std::map<HWND, Accelerators> accelerators;
    const DLGPROC* pendingProcedure = nullptr; // of the page that is being created
};

Registry& TheRegistry()
{
    static union Lasting {
        Lasting() : registry{} {}
        ~Lasting() {}
        Registry registry;
    } lasting;
    return lasting.registry;
}

Host* FindHost(HWND window)
{
    const auto found = TheRegistry().hosts.find(window);
    return found == TheRegistry().hosts.end() ? nullptr : &found->second;
}

SIZE TabSize(const std::string& title)
{
    const MemoryDC dc;
    const ScopedSelect font{dc, ToolkitFont(TAB_POINTS)};
    SIZE size{};
    GetTextExtentPoint32(dc, title.c_str(), static_cast<int>(title.size()), &size);
    return {size.cx + 2 * TAB_PADDING_X, size.cy + 2 * TAB_PADDING_Y};
}

void PlacePage(HWND host, HWND page)
{
    RECT area = ClientRectOf(host);
    area.top = TabRowHeight();
    MoveWindowTo(page, area);
}

void MarkCurrentTab(const Host& host)
{
    for (int i = 0; i < std::ssize(host.pages); ++i)
        SendMessage(host.pages[i].tab, BM_SETCHECK, i == host.current, 0);
}

bool SelectPage(Host& host, WPARAM index)
{
    if (index >= host.pages.size() || !IsWindowEnabled(host.pages[index].tab))
        return false;
    if (static_cast<int>(index) == host.current)
        return true;

    HWND entering = host.pages[index].window;
    HWND leaving = host.current >= 0 ? host.pages[host.current].window : nullptr;
    if (leaving) {
        SendMessage(leaving, TKM_TABHIDE, 0, 0);
        // The page's procedure may itself have selected another page.
        leaving = host.pages[host.current].window;
    }
    const bool hadFocus = leaving && (GetFocus() == leaving || IsChild(leaving, GetFocus()));
    host.current = static_cast<int>(index);
    MarkCurrentTab(host);
    ShowWindow(leaving, SW_HIDE);
    ShowWindow(entering, SW_SHOWNA);
    if (hadFocus)
        SetFocus(entering);
    SendMessage(entering, TKM_TABSHOW, 0, 0);
    return true;
}

void OnTabClicked(Host& host, WPARAM index)
{
    if (!SelectPage(host, index))
        return MarkCurrentTab(host);
    if (SendMessage(host.pages[index].window, TKM_TABQUERY, 0, 0))
        SetFocus(host.pages[index].window);
}

void SetAccelerators(HWND window, WPARAM table, LPARAM target)
{
    TheRegistry().accelerators[window] = {reinterpret_cast<HACCEL>(table), reinterpret_cast<HWND>(target)};
}

void PaintTabRow(HWND window)
{
    const PaintDC dc{window};
    const RECT line{0, TabRowHeight() - 1, ClientRectOf(window).right, TabRowHeight()};
    FillRect(dc, &line, GetSysColorBrush(COLOR_SCROLLBAR));
}

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        TheRegistry().hosts[window] = {};
    Host* const host = FindHost(window);
    if (!host)
        return DefWindowProc(window, message, wParam, lParam);

    switch (message) {
    case TKM_TABSELECT:
        return SelectPage(*host, wParam);
    case TKM_TABENABLE:
        if (wParam < host->pages.size())
            EnableWindow(host->pages[wParam].tab, lParam != 0);
        return 0;
    case TKM_TABACCEL:
        SetAccelerators(window, wParam, lParam);
        return 0;
    case WM_COMMAND:
        if (lParam && HIWORD(wParam) == BN_CLICKED)
            OnTabClicked(*host, LOWORD(wParam) - FIRST_TAB_ID);
        return 0;
    case WM_SIZE:
        for (const Page& page : host->pages)
            PlacePage(window, page.window);
        return 0;
    case WM_PAINT:
        PaintTabRow(window);
        return 0;
    case WM_NCHITTEST:
        // A press beside the tabs belongs to the bar, which can be dragged by it.
        return HTTRANSPARENT;
    case WM_NCDESTROY:
        TheRegistry().hosts.erase(window);
        TheRegistry().accelerators.erase(window);
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

INT_PTR CALLBACK PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    Registry& registry = TheRegistry();
    if (registry.pendingProcedure && !registry.pageProcedures.contains(page))
        registry.pageProcedures[page] = *std::exchange(registry.pendingProcedure, nullptr);
    if (message == TKM_TABACCEL) {
        SetAccelerators(page, wParam, lParam);
        return TRUE;
    }

    const auto found = registry.pageProcedures.find(page);
    const DLGPROC procedure = found == registry.pageProcedures.end() ? nullptr : found->second;
    const INT_PTR handled = procedure ? procedure(page, message, wParam, lParam) : FALSE;
    if (message == TKM_TABQUERY && handled)
        SetWindowLongPtr(page, DWLP_MSGRESULT, TRUE);
    // A press on an empty spot of a page, like one beside the tabs, belongs to what holds the tab host: a bar is
    // dragged by it. The page's controls lie above it and take their own.
    if (message == WM_NCHITTEST && !handled) {
        SetWindowLongPtr(page, DWLP_MSGRESULT, HTTRANSPARENT);
        return TRUE;
    }
    if (message == WM_NCDESTROY) {
        registry.pageProcedures.erase(page);
        registry.accelerators.erase(page);
    }
    // A page that is being created must not take the focus.
    return message == WM_INITDIALOG ? FALSE : handled;
}

// The child of the page that a window is, or lies in; other windows stand for themselves.
HWND ControlOf(HWND page, HWND window)
{
    while (IsChild(page, window) && GetParent(window) != page)
        window = GetParent(window);
    return window;
}

LRESULT CALLBACK WatchFocus(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data)
{
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(control, WatchFocus, id);
    const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
    if (message == WM_KILLFOCUS) {
        const auto page = reinterpret_cast<HWND>(data);
        SendMessage(page, TKM_TABFOCUS, reinterpret_cast<WPARAM>(ControlOf(page, control)),
                    reinterpret_cast<LPARAM>(ControlOf(page, reinterpret_cast<HWND>(wParam))));
    }
    return result;
}

// A label or a readout never holds the focus, and a subclass costs each of its messages trips to Wine's server; the
// run panel's time readouts change every frame.
BOOL CALLBACK StartWatchingFocus(HWND control, LPARAM page)
{
    if (!(SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_STATIC))
        SetWindowSubclass(control, WatchFocus, 0, static_cast<DWORD_PTR>(page));
    return TRUE;
}

HWND CreateTab(HWND window, const Host& host, const std::string& title)
{
    const int left = host.pages.empty() ? 0 : RectInParent(host.pages.back().tab).right;
    // Only a sheet's tabs are reached with the Tab key; those of a bar leave the focus where it is.
    DWORD style = WS_CHILD | WS_VISIBLE | KTB_RADIO | KTB_TAB;
    if (!(GetWindowLong(GetParent(window), GWL_STYLE) & WS_CHILD))
        style |= WS_TABSTOP;
    HWND tab =
        CreateWindow(KTBTN_CLASS, title.c_str(), style, left, 0, TabSize(title).cx, TabRowHeight(), window,
                     reinterpret_cast<HMENU>(FIRST_TAB_ID + host.pages.size()), GetModuleHandle(nullptr), nullptr);
    SendMessage(tab, WM_SETFONT, reinterpret_cast<WPARAM>(ToolkitFont(TAB_POINTS)), FALSE);
    if (!host.pages.empty())
        SetWindowPos(tab, host.pages.back().tab, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return tab;
}

} // namespace

int TabRowHeight()
{
    return TabSize("X").cy;
}

HWND CreateTabHost(HWND parent)
{
    WNDCLASS hostClass{};
    hostClass.lpfnWndProc = HostProc;
    hostClass.hInstance = GetModuleHandle(nullptr);
    hostClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    hostClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    hostClass.lpszClassName = HOST_CLASS;
    RegisterClass(&hostClass);

    const RECT area = ClientRectOf(parent);
    return CreateWindowEx(WS_EX_CONTROLPARENT, HOST_CLASS, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                          area.right, area.bottom, parent, nullptr, hostClass.hInstance, nullptr);
}

HWND AddTabPage(HWND window, const std::string& title, HINSTANCE instance, int dialogId, DLGPROC procedure)
{
    Host* const host = FindHost(window);
    if (!host)
        return nullptr;
    const ScopedValue pending{TheRegistry().pendingProcedure, &procedure};
    HWND page = CreateDialog(instance, MAKEINTRESOURCE(dialogId), window, PageProc);
    if (!page)
        return nullptr;

    ShowWindow(page, SW_HIDE);
    SetWindowLong(page, GWL_STYLE, GetWindowLong(page, GWL_STYLE) | WS_GROUP);
    SetWindowLong(page, GWL_EXSTYLE, GetWindowLong(page, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
    host->pages.push_back({CreateTab(window, *host, title), page});
    SetWindowPos(page, HWND_BOTTOM, 0, TabRowHeight(), 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    // A sheet is still to be sized after its pages.
    if (GetWindowLong(GetParent(window), GWL_STYLE) & WS_CHILD)
        PlacePage(window, page);
    EnumChildWindows(page, StartWatchingFocus, reinterpret_cast<LPARAM>(page));
    LoadPageControls(page, instance, dialogId);
    if (host->current < 0) {
        host->current = 0;
        MarkCurrentTab(*host);
        ShowWindow(page, SW_SHOWNA);
    }
    return page;
}

int CurrentTabPage(HWND window)
{
    const Host* const host = FindHost(window);
    return host ? host->current : -1;
}

bool TranslateTabAccelerator(MSG& message)
{
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST)
        return false;
    const auto& tables = TheRegistry().accelerators;
    for (HWND window = message.hwnd; window; window = GetAncestor(window, GA_PARENT)) {
        const auto found = tables.find(window);
        if (found != tables.end() && TranslateAccelerator(found->second.target, found->second.table, &message))
            return true;
    }
    return false;
}
