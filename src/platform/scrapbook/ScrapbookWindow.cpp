/*
 * Shows the album as a list of thumbnails with buttons to add and delete. The list box holds no
 * content of its own: its items are empty, and DrawEntry looks them up in the album by index, so
 * ShowEntries must follow a change to the album. A drag runs from OnLButtonDown through
 * OnMouseMove to OnLButtonUp under mouse capture, and losing the capture ends it. Adding by button
 * goes by way of the main frame, which is asked to supply the object.
 */
#include "platform/scrapbook/ScrapbookWindow.h"

#include "platform/base/Text.h"
#include "platform/framework/WindowTools.h"
#include "platform/image/Bitmaps.h"
#include "platform/image/PictureOps.h"
#include "platform/scrapbook/EntryDrag.h"
#include "platform/scrapbook/Scrapbook.h"
#include "platform/toolkit/MessageBox.h"
#include "platform/toolkit/ToolkitFont.h"

#include <algorithm>

namespace scrapbook {
namespace {

constexpr char CAPTION[] = "Scrapbook";
constexpr int FONT_POINTS = 8;
constexpr int BUTTON_HEIGHT = 20;
constexpr int GAP = 2;
constexpr int ENTRY_BORDER = 2;
// A list box accepts no item height above 255 pixels.
constexpr int TALLEST_LIST_ITEM = 255;

POINT ToScreen(HWND window, POINT point)
{
    ClientToScreen(window, &point);
    return point;
}

} // namespace

void EntryList::Refill(size_t selection)
{
    const size_t count = m_album.Entries().size();
    Send(LB_RESETCONTENT);
    for (size_t i = 0; i < count; ++i)
        Send(LB_ADDSTRING);
    // After the last of three entries is removed, selection 2 becomes 1. With no entries, count -
    // 1 wraps to the largest size_t, the selection passes unchanged and the empty list box refuses
    // it.
    Send(LB_SETCURSEL, std::min(selection, count - 1));
    Invalidate();
}

void EntryList::DrawEntry(const DRAWITEMSTRUCT& item) const
{
    // Also catches the item number -1, which Windows sends for an empty list box that has the
    // focus.
    if (item.itemID >= m_album.Entries().size())
        return;
    const Album::Entry& entry = m_album.Entries()[item.itemID];
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(item.itemState & ODS_SELECTED ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    RECT area = item.rcItem;
    // The margin leaves a frame of the fill colour round the thumbnail, which is what shows the
    // selection.
    InflateRect(&area, -ENTRY_BORDER, -ENTRY_BORDER);
    if (!entry.thumbnail.Empty() && !IsRectEmpty(&area))
        PaintPicture(item.hDC, area, ScalePicture(entry.thumbnail, Width(area), Height(area)));
    // A page replaces what it is dropped on, so it must not pass for a picture.
    if (entry.kind == SCRAP_PAGE) {
        const ScopedSelect font{item.hDC, ToolkitFont(FONT_POINTS - 1)};
        // Opaque text brings its own background, so the label stays readable on top of the
        // thumbnail.
        SetBkMode(item.hDC, OPAQUE);
        SetBkColor(item.hDC, GetSysColor(COLOR_WINDOW));
        SetTextColor(item.hDC, GetSysColor(COLOR_WINDOWTEXT));
        DrawText(item.hDC, " Page ", -1, &area, DT_SINGLELINE);
    }
}

LRESULT EntryList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Comes both from ReleaseCapture and when another window takes the capture, so an interrupted
    // drag is forgotten here as well.
    if (message == WM_CAPTURECHANGED) {
        m_press.reset();
        m_dragging = false;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// An empty list has no items to draw, so the hint is painted in place of the list box's own
// output.
void EntryList::OnPaint()
{
    if (!m_album.Entries().empty())
        return CWnd::OnPaint();
    const PaintDC dc{m_hWnd};
    RECT area = ClientRect();
    FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
    // Takes a quarter off the top and the bottom: in a list 200 pixels high the text starts at 50.
    InflateRect(&area, -GAP, -Height(area) / 4);
    const ScopedSelect font{dc, ToolkitFont(FONT_POINTS)};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawText(dc, "Drop a tile here to keep it at hand.", -1, &area, DT_CENTER | DT_WORDBREAK | DT_NOCLIP);
}

bool EntryList::SelectAt(POINT point)
{
    // With item 3 on top and items 100 pixels high, a click at y = 250 gives 3 + 2 = 5. The lower
    // bound of 1 prevents a division by zero.
    const size_t index = Send(LB_GETTOPINDEX) + point.y / std::max<LRESULT>(1, Send(LB_GETITEMHEIGHT));
    // A click below the last entry selects nothing, and so starts no press.
    return index < m_album.Entries().size() && Send(LB_SETCURSEL, index) != LB_ERR;
}

std::optional<ScrapbookRecord> EntryList::ReadSelected() const
{
    auto record = m_album.Read(Selection());
    if (!record)
        ToolkitMessageBox(m_hWnd, "This entry of the scrap book cannot be read.", CAPTION, MB_ICONEXCLAMATION);
    return record;
}

// The list box's own mouse handling is left out: it would take the keyboard from the editor, and scroll in a drag.
void EntryList::OnLButtonDown(UINT, POINT point)
{
    if (!SelectAt(point))
        return;
    SetCapture(m_hWnd);
    m_press = point;
}

void EntryList::OnMouseMove(UINT, POINT point)
{
    // The album may have changed during the press, so the selection is checked again before it is
    // used as an index.
    if (!m_press || Selection() >= m_album.Entries().size())
        return;
    // Once past the system's drag distance it stays a drag, even if the cursor returns to where it
    // began.
    m_dragging |= std::abs(point.x - m_press->x) > GetSystemMetrics(SM_CXDRAG) ||
                  std::abs(point.y - m_press->y) > GetSystemMetrics(SM_CYDRAG);
    if (m_dragging)
        OfferEntry(m_frame, m_album.Entries()[Selection()].kind, ToScreen(m_hWnd, point));
}

void EntryList::OnLButtonUp(UINT flags, POINT point)
{
    // Saved first, because ReleaseCapture sends WM_CAPTURECHANGED at once and WindowProc then
    // clears m_dragging.
    const bool dropped = m_dragging;
    if (m_press)
        ReleaseCapture();
    if (auto record = dropped ? ReadSelected() : std::nullopt)
        DropEntry(m_frame, std::move(*record), ToScreen(m_hWnd, point), flags);
}

void EntryList::OnLButtonDblClk(UINT flags, POINT point)
{
    // The second press of a quick pair arrives as a double click; without this, no drag could
    // start from it.
    OnLButtonDown(flags, point);
}

void ScrapbookWindow::Show(HWND parent, const RECT& rect)
{
    m_list.m_frame = GetAncestor(parent, GA_ROOTOWNER);
    if (!Create(nullptr, CAPTION, WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, 0))
        return;
    const int width = Width(rect);
    // At a width of 200, Add spans 0 to 99 and Delete 101 to 200, which leaves the gap between
    // them.
    m_add.Create("Add", WS_VISIBLE | KTB_PUSH, {0, 0, (width - GAP) / 2, BUTTON_HEIGHT}, m_hWnd, SCRAPBOOK_ADD_ID);
    m_delete.Create("0`2`171`Delete`1D0`Remove the selected entry from the scrap book", WS_VISIBLE | KTB_PUSH,
                    {(width + GAP) / 2, 0, width, BUTTON_HEIGHT}, m_hWnd, SCRAPBOOK_DELETE_ID);
    for (const KTButton* button : {&m_add, &m_delete})
        button->Send(WM_SETFONT, reinterpret_cast<WPARAM>(ToolkitFont(FONT_POINTS)));

    constexpr DWORD listStyle =
        WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT | LBS_DISABLENOSCROLL;
    m_list.Create("ListBox", "", listStyle, {0, BUTTON_HEIGHT + GAP, width, Height(rect)}, m_hWnd, SCRAPBOOK_LIST_ID);
    // Measured once the list exists, to leave out border and scroll bar; LBS_DISABLENOSCROLL keeps
    // the bar there, so the width holds. A client width of 180 gives items 135 high, while 400
    // would give 300 and is held to 255.
    const int fourByThree = m_list.ClientRect().right * 3 / 4;
    m_list.Send(LB_SETITEMHEIGHT, 0, std::clamp(fourByThree, 1, TALLEST_LIST_ITEM));
    SetCurrentKind(SCRAP_PAGE);
    ShowEntries(0);
}

bool ScrapbookWindow::Add(const ScrapbookRecord& record)
{
    if (!m_album.Add(record))
        return false;
    // The album appends, so the new entry is the last one and becomes the selection.
    ShowEntries(m_album.Entries().size() - 1);
    return true;
}

void ScrapbookWindow::SetCurrentKind(int kind)
{
    SetCtlToolTip(m_add, Format("Add the current %s to the scrap book", kind == SCRAP_PAGE ? "page" : "selection"));
}

const MessageMap& ScrapbookWindow::GetMessageMap() const
{
    static const MessageMap map{CWnd::GetMessageMap(),
                                {
                                    on::Command(SCRAPBOOK_ADD_ID, &ScrapbookWindow::OnAdd),
                                    on::Command(SCRAPBOOK_DELETE_ID, &ScrapbookWindow::OnDelete),
                                    on::Message(WM_DRAWITEM, &ScrapbookWindow::OnDrawItem),
                                }};
    return map;
}

bool ScrapbookWindow::OnEraseBkgnd(HDC dc)
{
    const RECT client = ClientRect();
    return FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
}

LRESULT ScrapbookWindow::OnDrawItem(WPARAM, LPARAM item)
{
    // Windows sends the drawing requests of an owner-drawn list box to its parent, which passes
    // them back to the list.
    m_list.DrawEntry(*reinterpret_cast<const DRAWITEMSTRUCT*>(item));
    return TRUE;
}

void ScrapbookWindow::OnAdd()
{
    const size_t before = m_album.Entries().size();
    ScrapbookRecord record;
    record.window = m_hWnd;
    NotifyFrame(m_list.m_frame, SBN_ADD, record);
    // The frame adds the object while NotifyFrame is still waiting, so an unchanged count means
    // that nothing was added.
    if (m_album.Entries().size() == before)
        MessageBeep(MB_ICONWARNING);
}

void ScrapbookWindow::OnDelete()
{
    const size_t selection = m_list.Selection();
    if (selection >= m_album.Entries().size() || ToolkitMessageBox(m_hWnd, "Remove this entry from the scrap book?",
                                                                   CAPTION, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (!m_album.Remove(selection))
        ToolkitMessageBox(m_hWnd, "The scrap book cannot be changed.", CAPTION, MB_ICONEXCLAMATION);
    // The same index now names the entry after the removed one; Refill moves it back if there is
    // none.
    ShowEntries(selection);
}

void ScrapbookWindow::ShowEntries(size_t selection)
{
    m_list.Refill(selection);
    EnableWindow(m_delete, !m_album.Entries().empty());
}

} // namespace scrapbook
