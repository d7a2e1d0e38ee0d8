/*
 * Keeps the current item and the visible part in step while the selection is clamped, moved or
 * scrolled.
 */
#include "playout/strip/StripSelection.h"

void StripSelection::ClampCurrentItem(int limit)
{
    const int excess = m_nSelTile + m_nFirstVisible - limit;
    if (excess <= 0)
        return;
    // The tile gives way first, down to 1, then the view. Tile 3 with 4 scrolled off and limit 4
    // has an excess of 3: the tile becomes 1, the view 3.
    const int fromTile = std::clamp(m_nSelTile - 1, 0, excess);
    m_nSelTile -= fromTile;
    m_nFirstVisible -= std::min(m_nFirstVisible, excess - fromTile);
    m_nCurrentItem = m_nSelTile + m_nFirstVisible;
}

void StripSelection::MoveTo(int tile, int top)
{
    const int position = std::max(1, tile + top);
    const int tiles = TileCount();
    const bool isRow = m_nRows < m_nColumns;
    if (position > m_nFirstVisible + tiles)
        m_nFirstVisible = position - tiles;
    else if (position <= m_nFirstVisible + 1) {
        // Going backwards, a column shows the item on its last tile, with what leads up to it.
        const int wanted = top > 0 || isRow ? top : 0;
        // In a column of 4 tiles, position 5 with top 0 gives 1, so 2 to 5 show.
        m_nFirstVisible = std::clamp(wanted, std::max(0, position - tiles), position - 1);
    }
    m_nSelTile = position - m_nFirstVisible;
    m_nCurrentItem = position;
}

void StripSelection::ScrollView(int firstVisible, int positions)
{
    m_nFirstVisible = std::clamp(firstVisible, 0, std::max(0, positions - TileCount()));
    m_nSelTile = m_nCurrentItem - m_nFirstVisible;
}
