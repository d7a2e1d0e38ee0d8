#include "platform/framework/bars/DockBar.h"

#include "platform/framework/FrameWnd.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/bars/ControlBar.h"

#include <algorithm>
#include <array>

namespace {

struct Side {
    DWORD alignment;
    UINT id;
};

constexpr std::array<Side, 4> SIDES{{{CBRS_ALIGN_TOP, IDW_DOCKBAR_TOP},
                                     {CBRS_ALIGN_BOTTOM, IDW_DOCKBAR_BOTTOM},
                                     {CBRS_ALIGN_LEFT, IDW_DOCKBAR_LEFT},
                                     {CBRS_ALIGN_RIGHT, IDW_DOCKBAR_RIGHT}}};

/// Around each row; a divider line takes one pixel of it.
constexpr int ROW_MARGIN = 2;
/// A bar that is dropped this close behind another closes up to it.
constexpr int SNAP_DISTANCE = 12;

/// Swaps the axes of a rectangle on an upright side, so that x always runs along the rows.
RECT Lying(const RECT& rect, bool horizontal)
{
    return horizontal ? rect : RECT{rect.top, rect.left, rect.bottom, rect.right};
}

} // namespace

UINT DockBarIdOf(DWORD style)
{
    const auto side = std::ranges::find_if(SIDES, [style](const Side& each) { return style & each.alignment; });
    return side == SIDES.end() ? 0 : side->id;
}

CDockBar::~CDockBar()
{
    for (const Row& row : m_rows) {
        for (const Slot& slot : row)
            slot.bar->m_pDockBar = nullptr;
    }
}

bool CDockBar::Create(HWND parent, UINT id)
{
    m_nId = id;
    return CWnd::Create(nullptr, "", WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, {}, parent, id);
}

DWORD CDockBar::GetSide() const
{
    const auto side = std::ranges::find(SIDES, m_nId, &Side::id);
    return side == SIDES.end() ? 0 : side->alignment;
}

std::optional<CDockBar::Position> CDockBar::Find(UINT barId) const
{
    for (size_t row = 0; row < m_rows.size(); ++row) {
        for (size_t slot = 0; slot < m_rows[row].size(); ++slot) {
            if (m_rows[row][slot].bar->GetBarId() == barId)
                return Position{row, slot};
        }
    }
    return std::nullopt;
}

std::vector<size_t> CDockBar::VisibleRows() const
{
    std::vector<size_t> rows;
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (std::ranges::any_of(m_rows[row], [](const Slot& slot) { return slot.bar->IsVisible(); }))
            rows.push_back(row);
    }
    return rows;
}

size_t CDockBar::AddRow(size_t index)
{
    m_rows.emplace(m_rows.begin() + static_cast<ptrdiff_t>(index));
    return index;
}

size_t CDockBar::HomeRow(const CControlBar& bar)
{
    if (const auto position = Find(bar.GetBarId()))
        return position->row;
    const auto rows = VisibleRows();
    return rows.empty() ? AddRow(m_rows.size()) : rows.front();
}

// The position counts the bar's old slot too, so that one is taken out only afterwards.
void CDockBar::Insert(CControlBar& bar, Position position, int offset)
{
    if (bar.m_pDockBar && bar.m_pDockBar != this)
        bar.m_pDockBar->Remove(bar);
    if (const auto old = Find(bar.GetBarId()))
        m_rows[old->row][old->slot].bar = nullptr;
    Row& row = m_rows[position.row];
    row.insert(row.begin() + static_cast<ptrdiff_t>(position.slot), {&bar, std::clamp(offset, 0, FarEnd)});
    Purge(nullptr);

    bar.m_pDockBar = this;
    if (GetSide())
        bar.m_dwStyle = (bar.m_dwStyle & ~CBRS_ALIGN_ANY) | GetSide();
    if (GetParent(bar) != m_hWnd) {
        ShowWindow(bar, SW_HIDE);
        SetParent(bar, m_hWnd);
    }
    bar.GetDockSite()->DelayRecalcLayout();
}

void CDockBar::Purge(const CControlBar* bar)
{
    for (Row& row : m_rows)
        std::erase_if(row, [bar](const Slot& slot) { return slot.bar == bar; });
    std::erase_if(m_rows, [](const Row& row) { return row.empty(); });
}

void CDockBar::Remove(CControlBar& bar)
{
    Purge(&bar);
    bar.m_pDockBar = nullptr;
}

void CDockBar::DockInNewRow(CControlBar& bar)
{
    Insert(bar, {AddRow(m_rows.size()), 0}, 0);
}

void CDockBar::DockAfter(CControlBar& bar, const CControlBar& neighbour)
{
    if (const auto position = Find(neighbour.GetBarId()))
        Insert(bar, {position->row, position->slot + 1}, 0);
}

void CDockBar::DockAtStart(CControlBar& bar)
{
    Insert(bar, {HomeRow(bar), 0}, 0);
}

void CDockBar::DockAtEnd(CControlBar& bar)
{
    const size_t row = HomeRow(bar);
    Insert(bar, {row, m_rows[row].size()}, FarEnd);
}

void CDockBar::DockAt(CControlBar& bar, const RECT& screenRect)
{
    RECT inClient = screenRect;
    MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&inClient), 2);
    const RECT drop = Lying(inClient, IsHorizontal());
    const LONG middle = (drop.top + drop.bottom) / 2;
    if (middle < 0)
        return Insert(bar, {AddRow(0), 0}, drop.left);

    for (const size_t row : VisibleRows()) {
        LONG rowEnd = 0;
        LONG previousEnd = 0;
        size_t place = 0;
        for (size_t slot = 0; slot < m_rows[row].size(); ++slot) {
            const CControlBar& other = *m_rows[row][slot].bar;
            if (!other.IsVisible())
                continue;
            const RECT rect = Lying(RectInParent(other), IsHorizontal());
            rowEnd = std::max(rowEnd, rect.bottom + ROW_MARGIN);
            if (&other != &bar && rect.left < drop.left) {
                place = slot + 1;
                previousEnd = rect.right;
            }
        }
        if (middle < rowEnd)
            return Insert(bar, {row, place}, drop.left < previousEnd + SNAP_DISTANCE ? 0 : drop.left);
    }
    Insert(bar, {AddRow(m_rows.size()), 0}, drop.left);
}

CDockBar::Place CDockBar::PlaceOf(const CControlBar& bar) const
{
    Place place;
    const auto position = Find(bar.GetBarId());
    if (!position)
        return place;
    const Row& row = m_rows[position->row];
    place.row =
        static_cast<int>(std::ranges::count_if(VisibleRows(), [&](size_t each) { return each < position->row; }));
    place.offset = row[position->slot].offset;
    for (size_t slot = 0; slot < row.size(); ++slot) {
        if (slot < position->slot && row[slot].bar->IsVisible())
            place.after = row[slot].bar->GetBarId();
        else if (slot > position->slot && row[slot].bar->IsVisible() && !place.before)
            place.before = row[slot].bar->GetBarId();
    }
    return place;
}

void CDockBar::DockAt(CControlBar& bar, const Place& place)
{
    if (const auto after = Find(place.after))
        return Insert(bar, {after->row, after->slot + 1}, place.offset);
    if (const auto before = Find(place.before))
        return Insert(bar, *before, place.offset);

    if (bar.m_pDockBar == this)
        Remove(bar);
    const auto rows = VisibleRows();
    const auto wanted = static_cast<size_t>(place.row);
    Insert(bar, {AddRow(wanted < rows.size() ? rows[wanted] : m_rows.size()), 0}, place.offset);
}

int CDockBar::Arrange(int length)
{
    m_length = length;
    const std::vector<int> oldDividers = std::exchange(m_dividers, {});
    int thickness = 0;
    // A bar may dock or float others while it is asked for its size.
    for (const Row& row : std::vector{m_rows}) {
        std::vector<Shown> line;
        int used = 0;
        for (const Slot& slot : row) {
            if (!slot.bar->IsVisible())
                continue;
            const RECT size = Lying(RectAt({}, slot.bar->CalcFixedLayout(IsHorizontal())), IsHorizontal());
            if (used + size.right > length) {
                thickness = ArrangeLine(line, thickness);
                used = 0;
            }
            line.push_back({slot.bar, slot.offset, size.right, size.bottom});
            used += size.right;
        }
        thickness = ArrangeLine(line, thickness);
    }
    if (m_dividers != oldDividers)
        Invalidate();
    return thickness;
}

// Places the bars of one line across from `start`, empties the line and gives where the next one starts.
int CDockBar::ArrangeLine(std::vector<Shown>& line, int start)
{
    if (line.empty())
        return start;
    int remaining = 0;
    int thickness = 0;
    for (const Shown& shown : line) {
        remaining += shown.length;
        thickness = std::max(thickness, shown.thickness);
    }
    int taken = 0;
    for (const Shown& shown : line) {
        const int offset = std::max(taken, std::min(shown.offset, m_length - remaining));
        PlaceBar(*shown.bar,
                 Lying(RectAt({offset, start + ROW_MARGIN}, {shown.length, shown.thickness}), IsHorizontal()));
        taken = offset + shown.length;
        remaining -= shown.length;
    }
    line.clear();

    const int end = start + thickness + 2 * ROW_MARGIN;
    const bool paneFollows = GetSide() & (CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT);
    m_dividers.push_back(paneFollows ? end - 1 : start);
    return end;
}

void PlaceBar(CControlBar& bar, const RECT& rect)
{
    const RECT present = RectInParent(bar);
    if (!EqualRect(&present, &rect) || !(GetWindowLongA(bar, GWL_STYLE) & WS_VISIBLE))
        SetWindowPos(bar, nullptr, rect.left, rect.top, Width(rect), Height(rect),
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOCOPYBITS);
}

// A flat tool bar has its parent draw its background, by this message.
bool CDockBar::OnEraseBkgnd(HDC dc)
{
    const RECT client = ClientRect();
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    for (const int divider : m_dividers) {
        const RECT line = Lying({0, divider, m_length, divider + 1}, IsHorizontal());
        FillRect(dc, &line, GetSysColorBrush(COLOR_BTNSHADOW));
    }
    return true;
}
