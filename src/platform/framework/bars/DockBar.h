#pragma once

#include "platform/framework/Wnd.h"
#include "platform/framework/bars/BarStyles.h"

#include <optional>
#include <vector>

class CControlBar;

/// One side of a frame, or the inside of a floating frame. It holds bars in rows; on the left and right a row stands
/// upright. Each bar lies at the offset that it asks for, pushed along by its neighbours; what does not fit in a row
/// is shown in an extra row until there is room again. The frame lays the bars out anew after every change.
class CDockBar : public CWnd {
public:
    /// Asks for the far end of a row.
    static constexpr int FarEnd = 30000;

    /// Where a bar is, told in terms that outlast the run.
    struct Place {
        int row = 0;     ///< Among the rows that show a bar.
        int offset = 0;  ///< Along the row.
        UINT after = 0;  ///< The visible bar before it in its row, or 0.
        UINT before = 0; ///< The one behind it, or 0.
    };

    ~CDockBar() override;
    /// `id` is an IDW_DOCKBAR_ id.
    bool Create(HWND parent, UINT id);

    UINT GetId() const { return m_nId; }
    /// Its CBRS_ALIGN_ bit; 0 in a floating frame.
    DWORD GetSide() const;
    bool IsHorizontal() const { return (GetSide() & CBRS_ORIENT_VERT) == 0; }
    int Length() const { return m_length; }

    /// In a new row behind the others.
    void DockInNewRow(CControlBar& bar);
    /// In the row under the middle of a screen rectangle, or a new row on that side.
    void DockAt(CControlBar& bar, const RECT& screenRect);
    /// In the row of a bar of this dock bar, right behind it.
    void DockAfter(CControlBar& bar, const CControlBar& neighbour);
    /// First or last in its present row, or in the first row that shows a bar when it comes from elsewhere.
    void DockAtStart(CControlBar& bar);
    void DockAtEnd(CControlBar& bar);
    void DockAt(CControlBar& bar, const Place& place);
    Place PlaceOf(const CControlBar& bar) const;
    void Remove(CControlBar& bar);

    /// Places the bars for a side of this length; gives the thickness that they take.
    int Arrange(int length);

protected:
    bool OnEraseBkgnd(HDC dc) override;

private:
    struct Slot {
        CControlBar* bar;
        int offset;
    };
    using Row = std::vector<Slot>;
    struct Position {
        size_t row;
        size_t slot;
    };
    struct Shown {
        CControlBar* bar;
        int offset;
        int length;
        int thickness;
    };

    std::optional<Position> Find(UINT barId) const;
    std::vector<size_t> VisibleRows() const;
    size_t HomeRow(const CControlBar& bar);
    size_t AddRow(size_t index);
    void Insert(CControlBar& bar, Position position, int offset);
    void Purge(const CControlBar* bar);
    int ArrangeLine(std::vector<Shown>& line, int start);

    UINT m_nId = 0;
    int m_length = 0;
    std::vector<Row> m_rows;
    /// Where the lines between the rows are drawn.
    std::vector<int> m_dividers;
};

/// The IDW_DOCKBAR_ id of the first of top, bottom, left and right that a style names; 0 for none.
UINT DockBarIdOf(DWORD style);
/// Shows a bar at a rectangle of its parent, unless it is there already.
void PlaceBar(CControlBar& bar, const RECT& rect);
