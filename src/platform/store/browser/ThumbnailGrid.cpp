/*
 * Draws the images of the browser's list as rows of cards and turns keys, wheel and mouse into
 * scrolling, picks and drags. The scroll position is held only as the top row, which ScrollTo
 * alone assigns; FirstPlace, CellRect and PlaceAt work out the rest from it and the client size.
 * Picks go to the Browser, and painting reads the list, the selection and the settings back from
 * there. A press on a selected image lives in m_press until the mouse capture is lost.
 */
#include "platform/store/browser/ThumbnailGrid.h"

#include "platform/base/Handles.h"
#include "platform/framework/ScrollBars.h"
#include "platform/framework/WindowTools.h"
#include "platform/image/Bitmaps.h"
#include "platform/image/Dib.h"
#include "platform/store/StoreIds.h"
#include "platform/store/browser/Browser.h"
#include "platform/store/browser/ImageDrag.h"
#include "platform/toolkit/ToolkitFont.h"

#include <algorithm>
#include <cstdlib>

namespace store {
namespace {

constexpr COLORREF BACKGROUND = RGB(43, 47, 54);
constexpr COLORREF CARD = RGB(60, 65, 74);
constexpr COLORREF SELECTED_CARD = RGB(23, 105, 210);
constexpr COLORREF CURRENT_OUTLINE = RGB(190, 220, 255);
constexpr COLORREF CAPTION = RGB(236, 239, 243);
constexpr COLORREF NUMBER = RGB(255, 208, 110);
constexpr COLORREF NOTICE = RGB(160, 168, 180);
constexpr int CARD_MARGIN = 3;
constexpr int CARD_PADDING = 4;
constexpr std::size_t CACHED_THUMBNAILS = 600;

void FillWith(HDC dc, const RECT& area, COLORREF colour)
{
    SetDCBrushColor(dc, colour);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

POINT ToScreen(HWND window, POINT point)
{
    ClientToScreen(window, &point);
    return point;
}

} // namespace

bool ThumbnailGrid::CreateIn(HWND view)
{
    m_scrollBar = GetDlgItem(view, IDC_STORE_SCROLL);
    return Create(nullptr, "", WS_VISIBLE | WS_TABSTOP, {}, view, IDC_STORE_GRID);
}

void ThumbnailGrid::Fill(int viewWidth, int viewHeight)
{
    // Taken before the windows move, because the number of columns may change with the width. With
    // top row 5 of 4 columns the first place is 20; at 6 columns the grid then scrolls to row 20 /
    // 6 = 3, which holds places 18 to 23.
    const int first = FirstPlace();
    const int width = std::max(0, viewWidth - GetSystemMetrics(SM_CXVSCROLL));
    MoveWindowTo(m_hWnd, {0, 0, width, viewHeight});
    MoveWindowTo(m_scrollBar, {width, 0, viewWidth, viewHeight});
    ScrollTo(first / Cells().cx);
}

SIZE ThumbnailGrid::Cells() const
{
    const RECT client = ClientRect();
    // A cell that shows only in part is not counted: 640 by 500 gives 4 by 3. The minimum of 1
    // keeps the divisions by cx elsewhere from dividing by zero.
    return {std::max<LONG>(1, client.right / CELL.cx), std::max<LONG>(1, client.bottom / CELL.cy)};
}

void ThumbnailGrid::ScrollTo(int row)
{
    const SIZE cells = Cells();
    // Rounds up, so a last row that is only partly filled counts: 10 images in 4 columns make 3
    // rows. With 2 rows on show the top row then stays within 0 to 1.
    const int rows = (m_browser.list.Size() + cells.cx - 1) / cells.cx;
    m_topRow = std::clamp<int>(row, 0, std::max<int>(0, rows - cells.cy));
    if (!HasWindow())
        return;
    SetScrollLines(m_scrollBar, rows, cells.cy, m_topRow);
    Invalidate(false);
}

void ThumbnailGrid::ScrollIntoView(int place)
{
    const SIZE cells = Cells();
    const int row = place / cells.cx;
    // Moves no further than needed: with 3 rows on show and the top at 2, row 7 allows top rows 5
    // to 7 and so gives 5, while a row already on show leaves the top as it is.
    if (place != ImageList::NONE)
        ScrollTo(std::clamp<int>(m_topRow, row - cells.cy + 1, row));
}

void ThumbnailGrid::Scroll(UINT scrollBarCode)
{
    ScrollTo(ScrolledPosition(m_scrollBar, scrollBarCode, Cells().cy));
}

void ThumbnailGrid::ReportPick(int place) const
{
    // The id counts from the first place on show, so a pick above it or beyond the range of ids is
    // not reported.
    const int id = ID_STORE_THUMBNAIL_FIRST + place - FirstPlace();
    if (HasWindow() && id >= ID_STORE_THUMBNAIL_FIRST && id <= ID_STORE_THUMBNAIL_LAST)
        SendMessage(GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

// The reference holds only until a later call empties the cache, so use it before asking for
// another. Whatever DecodeDib returns is kept, an empty picture too, so such an image is not read
// again at each paint.
const Picture& ThumbnailGrid::ThumbnailOf(int number)
{
    if (const auto found = m_thumbnails.find(number); found != m_thumbnails.end())
        return found->second;
    if (m_thumbnails.size() >= CACHED_THUMBNAILS)
        m_thumbnails.clear();
    return m_thumbnails[number] = DecodeDib(m_browser.catalog.Thumbnail(number));
}

void ThumbnailGrid::LoadAhead()
{
    const int page = Cells().cx * Cells().cy;
    // One call loads at most one thumbnail, so the next page fills up over repeated calls. With 12
    // cells on show from place 8 this looks at places 20 to 31.
    for (int place = FirstPlace() + page; place < FirstPlace() + 2 * page; ++place) {
        const StoreImageRecord* image = m_browser.list.At(place);
        if (image && !m_thumbnails.contains(image->number)) {
            ThumbnailOf(image->number);
            return;
        }
    }
}

// The columns share what is left over of the width.
RECT ThumbnailGrid::CellRect(int place) const
{
    const int across = Cells().cx;
    // At 640 wide, 4 columns have a pitch of 160, so place 5 under top row 0 starts at 160 + 5 =
    // 165 across and 134 down. The lower bound keeps the indent from going negative when the
    // window is narrower than one cell.
    const int pitch = std::max<int>(CELL.cx, ClientRect().right / across);
    return RectAt({place % across * pitch + (pitch - CELL.cx) / 2, (place / across - m_topRow) * CELL.cy}, CELL);
}

int ThumbnailGrid::PlaceAt(POINT point) const
{
    const int across = Cells().cx;
    const int rowStart = (m_topRow + point.y / CELL.cy) * across;
    for (int place = rowStart; place < rowStart + across; ++place) {
        const RECT cell = CellRect(place);
        if (PtInRect(&cell, point) && m_browser.list.At(place))
            return place;
    }
    return ImageList::NONE;
}

void ThumbnailGrid::OnPaint()
{
    const PaintDC screen{m_hWnd};
    const RECT client = ClientRect();
    // Destruction runs backwards, so the font and then dc are let go before the bitmap that dc
    // draws on is deleted.
    const UniqueBitmap buffer{CreateCompatibleBitmap(screen, client.right, client.bottom)};
    const MemoryDC dc{screen, buffer.get()};
    const ScopedSelect font{dc, ToolkitFont(8)};
    SetBkMode(dc, TRANSPARENT);
    FillWith(dc, client, BACKGROUND);
    for (int place = FirstPlace(); m_browser.list.At(place) && CellRect(place).top < client.bottom; ++place)
        DrawCell(dc, CellRect(place), *m_browser.list.At(place));
    if (m_browser.list.Size() == 0)
        DrawEmptyNotice(dc, client);
    BitBlt(screen, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
}

void ThumbnailGrid::DrawCell(HDC dc, const RECT& cell, const StoreImageRecord& image)
{
    RECT card = cell;
    InflateRect(&card, -CARD_MARGIN, -CARD_MARGIN);
    // Comparing addresses works because both pointers come from Catalog::Find and lead into the
    // same map. The outline is filled first, and the card then covers all but its one-pixel rim.
    if (&image == m_browser.list.Current()) {
        RECT outline = card;
        InflateRect(&outline, 1, 1);
        FillWith(dc, outline, CURRENT_OUTLINE);
    }
    FillWith(dc, card, m_browser.list.IsSelected(image.number) ? SELECTED_CARD : CARD);

    const RECT area =
        RectAt({card.left + CARD_PADDING, card.top + CARD_PADDING}, {STORE_THUMBNAIL_WIDTH, STORE_THUMBNAIL_HEIGHT});
    if (const Picture& thumbnail = ThumbnailOf(image.number); !thumbnail.Empty())
        PaintPicture(dc, area, thumbnail);

    constexpr UINT FORMAT = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    const std::string number = std::to_string(image.number) + "  ";
    RECT line{area.left, area.bottom, area.right, card.bottom};
    SIZE extent{};
    GetTextExtentPoint32(dc, number.c_str(), static_cast<int>(number.size()), &extent);
    SetTextColor(dc, NUMBER);
    DrawText(dc, number.c_str(), -1, &line, FORMAT);
    line.left += extent.cx;
    SetTextColor(dc, CAPTION);
    DrawText(dc, m_browser.settings.CaptionOf(image).c_str(), -1, &line, FORMAT);
}

void ThumbnailGrid::DrawEmptyNotice(HDC dc, RECT area) const
{
    const char* notice = "This folio is empty. Add images with the store palette, or paste a picture.";
    if (!m_browser.catalog.IsOpen())
        notice = "The store could not be opened.";
    else if (m_browser.list.filter)
        notice = "No image of this folio matches the search.";
    const ScopedSelect font{dc, ToolkitFont(10)};
    SetTextColor(dc, NOTICE);
    DrawText(dc, notice, -1, &area, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

const MessageMap& ThumbnailGrid::GetMessageMap() const
{
    static const MessageMap map{CWnd::GetMessageMap(),
                                {
                                    on::Message(WM_GETDLGCODE, &ThumbnailGrid::OnGetDlgCode),
                                    on::Message(WM_MOUSEWHEEL, &ThumbnailGrid::OnMouseWheel),
                                    on::Message(WM_CAPTURECHANGED, &ThumbnailGrid::OnCaptureChanged),
                                }};
    return map;
}

LRESULT ThumbnailGrid::OnGetDlgCode(WPARAM, LPARAM)
{
    // During a press the grid claims all keys, so that Escape ends the press in OnKeyDown instead
    // of going to the dialog's own handling.
    return m_press ? DLGC_WANTALLKEYS : DLGC_WANTARROWS | DLGC_WANTCHARS;
}

LRESULT ThumbnailGrid::OnMouseWheel(WPARAM wParam, LPARAM)
{
    // Fine wheels send parts of a notch, which add up here. Two turns of -60 first give 0 rows
    // with -60 left over, then -120 / 120 = -1, which moves down one row.
    m_wheel += GET_WHEEL_DELTA_WPARAM(wParam);
    ScrollTo(m_topRow - m_wheel / WHEEL_DELTA);
    m_wheel %= WHEEL_DELTA;
    return 0;
}

// Runs for the grid's own ReleaseCapture too, so a press ends in this one place however the
// capture is lost.
LRESULT ThumbnailGrid::OnCaptureChanged(WPARAM, LPARAM)
{
    m_press.reset();
    return 0;
}

void ThumbnailGrid::OnKeyDown(UINT key, UINT, UINT)
{
    if (m_press) {
        if (key == VK_ESCAPE)
            ReleaseCapture();
        return;
    }
    const int across = Cells().cx;
    const int page = across * Cells().cy;
    const int count = m_browser.list.Size();
    const std::pair<UINT, int> steps[]{{VK_LEFT, -1},     {VK_RIGHT, 1},   {VK_UP, -across},  {VK_DOWN, across},
                                       {VK_PRIOR, -page}, {VK_NEXT, page}, {VK_HOME, -count}, {VK_END, count}};
    const auto step = std::ranges::find(steps, key, &std::pair<UINT, int>::first);
    if (step != std::end(steps) && count > 0) {
        // Home and End step by the whole count and leave it to the clamp to stop at the ends. With
        // no current image the place is -1, so Right picks place 0.
        const int place = std::clamp(m_browser.list.CurrentPlace() + step->second, 0, count - 1);
        m_browser.Pick(place, IsKeyHeld(VK_SHIFT) ? ImageList::Pick::Range : ImageList::Pick::Alone);
    }
    else if (key == VK_DELETE)
        PostMessage(m_browser.frame, WM_COMMAND, ID_STORE_DELETE, 0);
}

void ThumbnailGrid::OnLButtonDown(UINT flags, POINT point)
{
    SetFocus(m_hWnd);
    const int place = PlaceAt(point);
    if (place == ImageList::NONE)
        return;
    const int number = m_browser.list.At(place)->number;
    // A press within a selection keeps it, since it may be the start of dragging it all.
    const bool narrows = !(flags & (MK_SHIFT | MK_CONTROL)) && m_browser.list.IsSelected(number);
    if (flags & MK_SHIFT)
        m_browser.Pick(place, ImageList::Pick::Range);
    else if (flags & MK_CONTROL)
        m_browser.Pick(place, ImageList::Pick::Toggle);
    else if (!narrows)
        m_browser.Pick(place);
    // Control may just have taken the image out of the selection; then there is nothing to drag
    // and no press begins.
    if (m_browser.list.IsSelected(number)) {
        SetCapture(m_hWnd);
        m_press = Press{point, place, narrows};
    }
}

// Only the image that the first click picked is taken: that click may have scrolled another one under the mouse.
void ThumbnailGrid::OnLButtonDblClk(UINT flags, POINT point)
{
    const int place = PlaceAt(point);
    const bool plain = !(flags & (MK_SHIFT | MK_CONTROL));
    if (plain && place != ImageList::NONE && place == m_browser.list.CurrentPlace())
        NotifyJobStrip(m_browser.jobStrip, SNC_TAKESTORE);
}

void ThumbnailGrid::OnMouseMove(UINT, POINT point)
{
    if (!m_press)
        return;
    // Once set, dragging stays set, so coming back near the starting point is still a drag.
    m_press->dragging |= std::abs(point.x - m_press->point.x) > GetSystemMetrics(SM_CXDRAG) ||
                         std::abs(point.y - m_press->point.y) > GetSystemMetrics(SM_CYDRAG);
    if (m_press->dragging)
        OfferSelection(m_browser.jobStrip, ToScreen(m_hWnd, point), false);
}

void ThumbnailGrid::OnLButtonUp(UINT, POINT point)
{
    // Copied first, because ReleaseCapture sends WM_CAPTURECHANGED before it returns, and
    // OnCaptureChanged then clears m_press.
    const std::optional<Press> press = m_press;
    if (!press)
        return;
    ReleaseCapture();
    if (press->dragging) {
        m_browser.KeepEdits();
        OfferSelection(m_browser.jobStrip, ToScreen(m_hWnd, point), true);
    }
    else if (press->narrows)
        m_browser.Pick(press->place);
}

} // namespace store
