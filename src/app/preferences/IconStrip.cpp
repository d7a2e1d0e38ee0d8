/*
 * Builds a horizontal strip of radio buttons with pictures and makes it answer list box messages.
 * CreateIconStrip puts a window over the placeholder, replaces its window procedure and fills it
 * with buttons. From then on, scroll requests, clicks and selection messages all end in ScrollTo
 * or in the buttons' check marks. Loops over the items stop at the first missing id, so the ids
 * must run from 0 without a gap.
 */
#include "app/preferences/IconStrip.h"

#include "platform/base/Handles.h"
#include "platform/controls/KTButton.h"
#include "platform/framework/WindowTools.h"
#include "platform/image/PictureLoader.h"
#include "shared/WindowUtilities.h"

#include <algorithm>

namespace {

constexpr int ITEM_MARGIN = 10;

// The strip keeps no data: its items are its children, whose ids are their indices, and the scroll bar holds the
// index of the leftmost one.
SIZE ItemSize()
{
    return {GetSystemMetrics(SM_CXICON) + ITEM_MARGIN, GetSystemMetrics(SM_CYICON) + ITEM_MARGIN};
}

int CountItems(HWND strip)
{
    int count = 0;
    while (GetDlgItem(strip, count))
        ++count;
    return count;
}

// With 32-pixel icons an item is 42 wide, so a client width of 200 holds 199 / 42 = 4. The minimum
// of 1 keeps page scrolling moving and the range in ScrollIntoView valid on a very narrow strip.
int CountFitting(HWND strip)
{
    return std::max<int>(1, (ClientRectOf(strip).right - 1) / ItemSize().cx);
}

void ScrollTo(HWND strip, int first)
{
    const int count = CountItems(strip);
    const int page = CountFitting(strip);
    // With 10 items of which 4 fit, the first may be 0 to 6. Callers rely on this clamp and pass
    // targets that are out of range.
    first = std::clamp(first, 0, std::max(0, count - page));
    // SIF_DISABLENOSCROLL greys the bar instead of hiding it when everything fits, so the client
    // area keeps its height.
    const SCROLLINFO bar{sizeof bar, SIF_ALL | SIF_DISABLENOSCROLL, 0, count - 1, static_cast<UINT>(page), first, 0};
    SetScrollInfo(strip, SB_HORZ, &bar, TRUE);
    // Items before the first one get a negative position and are clipped: with first at 3, item 5
    // lies at 84 and item 2 at -42.
    for (int i = 0; i < count; ++i)
        MoveWindowTo(GetDlgItem(strip, i), RectAt({(i - first) * ItemSize().cx, 0}, ItemSize()));
}

// Scrolls no further than needed. With 4 fitting, item 7 is visible for first positions 4 to 7, so
// 2 becomes 4 and 5 stays.
void ScrollIntoView(HWND strip, int index)
{
    ScrollTo(strip, std::clamp(GetScrollPos(strip, SB_HORZ), index - CountFitting(strip) + 1, index));
}

int ScrollTarget(HWND strip, WPARAM request)
{
    const int first = GetScrollPos(strip, SB_HORZ);
    switch (LOWORD(request)) {
    case SB_LINELEFT:
        return first - 1;
    case SB_LINERIGHT:
        return first + 1;
    case SB_PAGELEFT:
        return first - CountFitting(strip);
    case SB_PAGERIGHT:
        return first + CountFitting(strip);
    case SB_LEFT:
        return 0;
    case SB_RIGHT:
        // One past the last item; ScrollTo brings it back to the last full view.
        return CountItems(strip);
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return HIWORD(request);
    default:
        return first;
    }
}

int Selection(HWND strip)
{
    for (int i = 0; GetDlgItem(strip, i); ++i) {
        if (IsDlgButtonChecked(strip, i))
            return i;
    }
    return LB_ERR;
}

// An index without an item, such as -1, clears the selection and leaves the scroll position alone.
void Select(HWND strip, int index)
{
    for (int i = 0; GetDlgItem(strip, i); ++i)
        CheckDlgButton(strip, i, i == index);
    if (GetDlgItem(strip, index))
        ScrollIntoView(strip, index);
}

void OnItemCommand(HWND strip, int index, UINT code)
{
    if (code != BN_CLICKED && code != BN_DOUBLECLICKED)
        return;
    ScrollIntoView(strip, index);
    // Passes the click on to the dialog as a list box notification, so the dialog need not know
    // about the buttons.
    SendCommandToWindow(GetParent(strip), strip, 0, code == BN_CLICKED ? LBN_SELCHANGE : LBN_DBLCLK);
}

LRESULT CALLBACK IconStripWndProc(HWND strip, UINT message, WPARAM wParam, LPARAM lParam)
{
    const RECT client = ClientRectOf(strip);
    switch (message) {
    case WM_ERASEBKGND:
        return FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
    case WM_COMMAND:
        OnItemCommand(strip, LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_HSCROLL:
        ScrollTo(strip, ScrollTarget(strip, wParam));
        return 0;
    case LB_RESETCONTENT:
        while (HWND item = GetWindow(strip, GW_CHILD))
            DestroyWindow(item);
        return 0;
    case LB_SETSEL:
        // Here wParam is the state and lParam the index, as for a list box. Unlike LB_SETCURSEL,
        // this leaves the other items as they are.
        CheckDlgButton(strip, static_cast<int>(lParam), wParam != 0);
        return 0;
    case LB_SETCURSEL:
        Select(strip, static_cast<int>(wParam));
        return 0;
    case LB_GETSEL:
        return IsDlgButtonChecked(strip, static_cast<int>(wParam));
    case LB_GETCURSEL:
        return Selection(strip);
    case LB_GETCOUNT:
        return CountItems(strip);
    default:
        return DefWindowProc(strip, message, wParam, lParam);
    }
}

HWND CreateChild(const char* className, DWORD style, const RECT& rect, HWND parent, INT_PTR id)
{
    return CreateWindow(className, "", style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rect.left, rect.top,
                        Width(rect), Height(rect), parent, reinterpret_cast<HMENU>(id), ResourceModule(), nullptr);
}

void FillIconStrip(HWND strip, int firstBitmap, int lastBitmap, int selected)
{
    for (int index = 0; index <= lastBitmap - firstBitmap; ++index) {
        const UniqueBitmap stored{LoadBitmap(ResourceModule(), MAKEINTRESOURCE(firstBitmap + index))};
        const UniqueBitmap icon =
            LoadAsBitmap({.bitmap = stored.get()}, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
        // Stopping rather than skipping keeps the ids contiguous; items after a gap would be
        // neither counted nor scrolled.
        if (!icon)
            break;
        SetCtlBitmap(CreateChild(KTBTN_CLASS, KTB_RADIO, {}, strip, index), icon.get());
    }
    // The buttons were created with empty rectangles and get their size and place here. Select
    // alone would not do it when the index has no item.
    ScrollTo(strip, 0);
    Select(strip, selected);
}

} // namespace

void CreateIconStrip(HWND dialog, int placeholderId, int firstBitmap, int lastBitmap, int selected)
{
    HWND placeholder = GetDlgItem(dialog, placeholderId);
    RECT area = RectInParent(placeholder);
    // The placeholder gives the position and width; the height is that of one row plus the scroll
    // bar.
    area.bottom = area.top + ItemSize().cy + GetSystemMetrics(SM_CYHSCROLL);
    ShowWindow(placeholder, SW_HIDE);
    HWND strip = CreateChild(KTWND_CLASS, WS_CLIPCHILDREN | WS_HSCROLL, area, dialog, placeholderId + 1);
    if (!strip)
        return;
    // A new child lies below its older siblings, and clipped by the frame drawn around it, it would show nothing.
    SetWindowPos(strip, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Must come before the strip is used, since the class's own procedure receives its messages
    // until then. Messages that the new procedure does not handle go to DefWindowProc.
    SetWindowLongPtr(strip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(IconStripWndProc));
    FillIconStrip(strip, firstBitmap, lastBitmap, selected);
}
