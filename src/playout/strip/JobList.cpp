/*
 * Keeps the job strip's window and its tile buttons in step with the job. A change of size leads
 * to LayOutTiles, which chooses the grid, makes, moves or destroys buttons, corrects the view and
 * then refreshes. RefreshTiles fills each tile from the job position that it shows, then sets the
 * check marks and the scroll bar. Scrolling leaves the buttons where they are: it changes
 * m_nFirstVisible and refills them. Positions count from 1 and tiles from 0, and PositionOfTile
 * joins the two.
 */
#include "playout/strip/JobList.h"

#include "job/RowStyle.h"
#include "job/files/OnlineFiles.h"
#include "job/list/Numbering.h"
#include "platform/base/Paths.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/framework/ScrollBars.h"
#include "platform/framework/WindowTools.h"
#include "platform/image/Dib.h"
#include "platform/image/PictureLoader.h"
#include "shared/AppState.h"

#include <algorithm>

namespace {

// The distance from one tile to the next, so the gaps are 2 across and 4 down.
constexpr SIZE CELL{CJobList::TILE_WIDTH + 2, CJobList::TILE_HEIGHT + 4};
constexpr int MARGIN = 4;
constexpr char TILE_PROPERTIES[] = "0`22`E0`1";
constexpr DWORD TILE_STYLE = WS_CHILD | WS_VISIBLE | KTB_TILE | KTB_MANUAL_CHECK;

int ScrollBarWidth()
{
    return GetSystemMetrics(SM_CXVSCROLL);
}

// Columns and rows that fit a size. The strip is a column as soon as two rows fit, else a row.
SIZE CellsFor(SIZE size)
{
    // With a height of 500, (500 - 4) / 114 gives 4 rows, hence a column of 4. A height of 200
    // gives one row, and the width then decides the columns. The lower limit keeps one tile even
    // in a size too small for it.
    const int rows = std::clamp<int>((size.cy - MARGIN) / CELL.cy, 1, CJobList::MAX_TILES);
    const int columns = std::clamp<int>((size.cx - MARGIN - ScrollBarWidth()) / CELL.cx, 1, CJobList::MAX_TILES);
    return {rows > 1 ? 1 : columns, rows};
}

// Moves the tile there, or makes it there with the strip's font and border colours.
void PlaceTile(KTButton& tile, const RECT& place, const CWnd& strip, UINT id)
{
    // A tile that exists is only moved and keeps its old colours, which is why RecalcSize destroys
    // the tiles first.
    if (tile.HasWindow())
        MoveWindowTo(tile, place);
    else if (tile.Create(TILE_PROPERTIES, TILE_STYLE, place, strip, id)) {
        tile.SetBackColour(g_crSelectedBorder, CTL_SELECTED);
        tile.SetBackColour(g_crUnselectedBorder, CTL_NORMAL);
        tile.Send(WM_SETFONT, strip.Send(WM_GETFONT));
    }
}

// The reverse of CellsFor: the size it gives for a column of 4 is counted as 4 rows again.
SIZE SizeOfCells(SIZE cells)
{
    return {cells.cx * CELL.cx + MARGIN + ScrollBarWidth(), cells.cy * CELL.cy + MARGIN};
}

UniqueBitmap LoadResourceBitmap(int id)
{
    return UniqueBitmap{static_cast<HBITMAP>(
        LoadImage(ResourceModule(), MAKEINTRESOURCE(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))};
}

UniqueIcon MakeCursor(int bitmapId)
{
    constexpr int SIDE = 32;
    constexpr std::array<BYTE, SIDE * SIDE / 8> NO_MASK{};
    const UniqueBitmap colours = LoadResourceBitmap(bitmapId);
    const UniqueBitmap mask{CreateBitmap(SIDE, SIDE, 1, 1, NO_MASK.data())};
    ICONINFO cursor{FALSE, SIDE / 2, SIDE / 2, mask.get(), colours.get()};
    // The hot spot is the middle of the picture. Windows copies both bitmaps into the cursor, so
    // they can be freed on return.
    return UniqueIcon{CreateIconIndirect(&cursor)};
}

std::string CaptionOf(CRollEvent* event)
{
    if (!event)
        return " ";
    if (g_dwOemFlags & OEM_FLAG_TILE_FILE_NAMES)
        return ToUpper(FileNameOf(GetOnlineFilePath(event))) + ' ';
    return event->NumberText() + "  ";
}

} // namespace

CJobList::CJobList()
{
    // The global holds one strip, so a second one would replace the first, and destroying either
    // clears it.
    g_pJobStripSite = this;
}

CJobList::~CJobList()
{
    g_pJobStripSite = nullptr;
}

bool CJobList::Create(CFrameWnd* frame, UINT templateId, DWORD style, UINT id)
{
    // The pictures are loaded before the window exists, because sizing it can already lay out
    // tiles that need the empty picture.
    m_hDefaultBitmap = LoadResourceBitmap(IDB_STRIP_EMPTY_TILE);
    m_cursors[DROP_ON] = MakeCursor(IDB_STRIP_DRAG_CURSOR);
    m_cursors[DROP_BELOW] = MakeCursor(IDB_STRIP_BELOW_CURSOR);
    m_cursors[DROP_ABOVE] = MakeCursor(IDB_STRIP_ABOVE_CURSOR);
    m_cursors[DROP_RIGHT] = MakeCursor(IDB_STRIP_RIGHT_CURSOR);
    m_cursors[DROP_LEFT] = MakeCursor(IDB_STRIP_LEFT_CURSOR);
    return CDialogBar::Create(frame, templateId, style | CBRS_SIZE_DYNAMIC, id);
}

const MessageMap& CJobList::GetMessageMap() const
{
    // Built once, at the first call, with the value that g_nJobStripNotify has by then.
    static const MessageMap map{CDialogBar::GetMessageMap(),
                                {
                                    on::Message(g_nJobStripNotify, &CJobList::OnJobStripNotify),
                                    on::Message(WM_MOUSEWHEEL, &CJobList::OnMouseWheel),
                                    on::Message(WM_CAPTURECHANGED, &CJobList::OnCaptureChanged),
                                }};
    return map;
}

SIZE CJobList::CalcFixedLayout(bool horizontal)
{
    if (!IsDocked())
        return SizeOfCells(m_floatingCells);
    SIZE size = SizeOfCells({1, 1});
    LONG& length = horizontal ? size.cx : size.cy;
    // A docked strip is one cell thick and fills the length available, but is never shorter than
    // one cell.
    length = std::max<LONG>(length, AvailableLength());
    return size;
}

void CJobList::OnFloatingResize(SIZE wanted)
{
    // Whole cells are kept, not pixels, so a floating strip snaps to full tiles.
    m_floatingCells = CellsFor(wanted);
}

void CJobList::OnSize(UINT type, int cx, int cy)
{
    CDialogBar::OnSize(type, cx, cy);
    LayOutTiles();
}

void CJobList::RecalcSize()
{
    for (KTButton& tile : m_aTiles) {
        if (tile.HasWindow())
            tile.DestroyWindow();
    }
    LayOutTiles();
}

void CJobList::LayOutTiles()
{
    if (!HasWindow())
        return;
    const RECT client = ClientRect();
    const int width = client.right - ScrollBarWidth();
    MoveWindowTo(Item(IDC_STRIP_SCROLL), {width, 0, client.right, client.bottom});

    // Asked before the new grid is stored, so it tells whether the current item was in view in the
    // old layout.
    const bool currentWasShown = m_nSelTile >= 1 && m_nSelTile <= TileCount();
    const SIZE cells = CellsFor({client.right, client.bottom});
    m_nColumns = cells.cx;
    m_nRows = cells.cy;
    // Centres the columns. The gap after the last one is not counted: one column in a width of 160
    // starts at 10 and leaves 10 on the right.
    const POINT first{(width - m_nColumns * CELL.cx + CELL.cx - TILE_WIDTH) / 2, MARGIN};
    for (int index = 0; index < MAX_TILES; ++index) {
        KTButton& tile = m_aTiles[index];
        const RECT place = RectAt({first.x + index % m_nColumns * CELL.cx, first.y + index / m_nColumns * CELL.cy},
                                  {TILE_WIDTH, TILE_HEIGHT});
        if (index < TileCount())
            PlaceTile(tile, place, *this, IDC_STRIP_TILE_FIRST + index);
        else if (tile.HasWindow())
            tile.DestroyWindow();
    }
    // A smaller grid must not lose a current item that was in view. With item 9 current, 4 tiles
    // and the view at 3, the view moves to 5 and shows positions 6 to 9. An item that was out of
    // view stays so.
    const int top = currentWasShown ? std::max(m_nFirstVisible, m_nCurrentItem - TileCount()) : m_nFirstVisible;
    ScrollView(top, std::max(CountJobLines() + 1, m_nCurrentItem));
    RefreshTiles();
}

void CJobList::RefreshTiles(int firstItem, bool updateChecks)
{
    // Filling tiles may lead back here; the inner call is dropped, as the outer one is still at
    // work.
    if (m_bRefreshing)
        return;
    const ScopedValue refreshing{m_bRefreshing, true};
    // The reverse of PositionOfTile: with the view at 5, position 8 is tile 2. Positions above the
    // view start at tile 0, and one below it fills no tile.
    for (int tile = std::max(0, firstItem - m_nFirstVisible - 1); tile < TileCount(); ++tile)
        FillTile(tile);
    if (updateChecks)
        UpdateCheckMarks();
    UpdateScrollBar();
}

void CJobList::FillTile(int tile)
{
    KTButton& button = m_aTiles[tile];
    if (!button.HasWindow())
        return;
    CRollEvent* event = ItemOrFirstPlayable(StripPosToEvent(PositionOfTile(tile)));
    // The button takes over a picture made for it, so it is released here. The empty picture stays
    // the strip's own, shared by the tiles, and also serves when a picture cannot be made.
    if (UniqueBitmap picture = event ? MakeTileBitmap(event->m_hImage, button.GetPictureRect()) : nullptr)
        button.SetBitmap(picture.release(), CTL_ALL_STATES | CTL_TAKE_OVER);
    else
        button.SetBitmap(m_hDefaultBitmap.get());
    SetWindowText(button, CaptionOf(event).c_str());
}

UniqueBitmap CJobList::MakeTileBitmap(ByteView picture, const RECT& area)
{
    if (picture.empty())
        return nullptr;
    if (!IsBmpFile(picture))
        return LoadAsBitmap({.dib = picture});
    // Leaves a margin and rounds down to a multiple of 4: a side of 110 becomes 104. A side too
    // small gives 0, not a negative length.
    const auto inside = [](int length) { return std::max(0, length - 4) / 4 * 4; };
    return LoadAsBitmap({.dib = picture}, inside(Width(area)), inside(Height(area)));
}

void CJobList::InvalidateTiles()
{
    for (const KTButton& tile : m_aTiles)
        tile.Invalidate(false);
}

void CJobList::UpdateCheckMarks()
{
    for (int tile = 0; tile < TileCount(); ++tile)
        m_aTiles[tile].Send(BM_SETCHECK, PositionOfTile(tile) == m_nCurrentItem);
}

std::optional<int> CJobList::TileOf(HWND window) const
{
    // The null test matters because a tile without a window has a null handle too and would match.
    for (int tile = 0; window && tile < TileCount(); ++tile) {
        if (m_aTiles[tile].m_hWnd == window)
            return tile;
    }
    return std::nullopt;
}

// One blank tile follows the job, for the page that the operator types next.
void CJobList::UpdateScrollBar()
{
    // The range also covers a view scrolled past the end: 10 lines with 4 tiles from 9 give 13,
    // not 11, so the bar can show that place.
    if (HasWindow())
        SetScrollLines(Item(IDC_STRIP_SCROLL), std::max(CountJobLines() + 1, m_nFirstVisible + TileCount()),
                       TileCount(), m_nFirstVisible);
}

void CJobList::ScrollTo(int firstVisible)
{
    const int before = m_nFirstVisible;
    ScrollView(firstVisible, CountJobLines() + 1);
    if (m_nFirstVisible != before)
        RefreshTiles();
}

void CJobList::OnVScroll(UINT code, UINT, HWND)
{
    ScrollTo(ScrolledPosition(Item(IDC_STRIP_SCROLL), code, m_nColumns, m_nColumns));
}

LRESULT CJobList::OnMouseWheel(WPARAM wParam, LPARAM)
{
    m_nWheel += GET_WHEEL_DELTA_WPARAM(wParam);
    // Small turns add up until a notch of 120 is reached: three turns of 50 scroll back one
    // position and leave 30. Division and remainder both round towards zero, so the other
    // direction works alike.
    ScrollTo(m_nFirstVisible - m_nWheel / WHEEL_DELTA);
    m_nWheel %= WHEEL_DELTA;
    return 0;
}
