#pragma once

#include "job/Sites.h"

#include <algorithm>

// The job's current item and the part of the job that the strip shows. Positions count from 1, and
// m_nCurrentItem is always m_nSelTile + m_nFirstVisible: once the current item has been scrolled out of view,
// m_nSelTile names no tile.
class StripSelection : public JobStripSite {
public:
    int m_nRows = 0; // one of these two is always 1
    int m_nColumns = 0;

    int TileCount() const { return std::max(1, m_nRows * m_nColumns); }

    // Pulls the selection back after deletions, so that the current item does not exceed the limit.
    void ClampCurrentItem(int limit) override;
    // Makes position tile + top current and scrolls it into view.
    void MoveTo(int tile, int top);
    // Shows the positions after `firstVisible`, as far as there are `positions`. The current item stays.
    void ScrollView(int firstVisible, int positions);

protected:
    ~StripSelection() = default;
};
