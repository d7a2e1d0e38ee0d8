#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "playout/strip/DropPosition.h"
#include "playout/strip/Rearranging.h"
#include "playout/strip/StripSelection.h"

#include <gtest/gtest.h>

namespace {

TEST(DropPosition, OnlyTheMiddleOfATileOverwrites)
{
    constexpr RECT COLUMN[]{{10, 0, 150, 110}, {10, 114, 150, 224}};
    const std::pair<POINT, DropPosition> cases[]{
        {{80, 6}, {DROP_ABOVE, 0}},   {{80, 7}, {DROP_ON, 0}},      {{80, 103}, {DROP_ON, 0}},
        {{80, 104}, {DROP_BELOW, 0}}, {{80, 111}, {DROP_BELOW, 0}}, {{80, 112}, {DROP_ABOVE, 1}},
        {{10, 170}, {DROP_ON, 1}},    {{80, 300}, {DROP_BELOW, 1}}, {{9, 50}, {DROP_NONE, 0}},
        {{150, 50}, {DROP_NONE, 0}},
    };
    for (const auto& [point, drop] : cases)
        EXPECT_EQ(FindDropPosition(COLUMN, true, point), drop) << point.x << ", " << point.y;

    constexpr RECT ROW[]{{0, 0, 140, 110}, {142, 0, 282, 110}};
    EXPECT_EQ(FindDropPosition(ROW, false, {136, 2}), (DropPosition{DROP_RIGHT, 0}));
    EXPECT_EQ(FindDropPosition(ROW, false, {143, 50}), (DropPosition{DROP_LEFT, 1}));
    EXPECT_EQ(FindDropPosition(ROW, false, {200, 2}), (DropPosition{DROP_ON, 1}));
}

struct Selection final : StripSelection {
    Selection(int rows, int columns, int firstVisible, int tile = 1)
    {
        m_nRows = rows;
        m_nColumns = columns;
        m_nFirstVisible = firstVisible;
        m_nSelTile = tile;
        m_nCurrentItem = firstVisible + tile;
    }

    void RefreshTiles(int, bool) override {}
    void InvalidateTiles() override {}
    void SelectItem(int, int, bool) override {}
};

TEST(StripSelection, ScrollsTheChosenPositionIntoView)
{
    constexpr int SCROLLED = 10;
    const struct {
        int rows, columns, tile, top, firstVisible;
    } cases[]{
        {4, 1, 13, 0, 10}, {4, 1, 20, 0, 16}, {4, 1, 11, 0, 7}, {4, 1, 2, 0, 0},
        {4, 1, 1, 10, 10}, {4, 1, 2, 5, 5},   {1, 4, 2, 5, 5},  {1, 4, 9, 0, 5},
    };
    for (const auto& [rows, columns, tile, top, firstVisible] : cases) {
        Selection strip{rows, columns, SCROLLED};
        strip.MoveTo(tile, top);
        EXPECT_EQ(strip.m_nCurrentItem, tile + top);
        EXPECT_EQ(strip.m_nFirstVisible, firstVisible) << tile << " + " << top;
        EXPECT_EQ(strip.m_nSelTile, tile + top - firstVisible);
    }
}

TEST(StripSelection, OnlyDeletionsMoveTheCurrentItemNeverScrolling)
{
    Selection strip{4, 1, 10, 3};
    strip.ScrollView(99, 20);
    strip.ClampCurrentItem(20);
    EXPECT_EQ(strip.m_nFirstVisible, 16);
    EXPECT_EQ(strip.m_nCurrentItem, 13);
    strip.ClampCurrentItem(5);
    EXPECT_EQ(strip.m_nCurrentItem, 5);
    EXPECT_EQ(strip.m_nSelTile + strip.m_nFirstVisible, 5);
}

// The job "abc|d": two groups of pages, each named by a letter.
class Rearranging : public testing::Test {
protected:
    void SetUp() override
    {
        for (const std::string_view letters : {"abc", "d"}) {
            CEventGroup* group = InsertGroupAfter("", CountGroups(), GROUP_TYPE_PAGE);
            group->TakeEvents(2, 1);
            for (const char letter : letters)
                group->InsertAt(group->Size() + 1, Page(letter));
        }
    }

    void TearDown() override { DeleteGroups(); }

    static std::unique_ptr<CRollEvent> Page(char letter)
    {
        auto page = MakeEvent(EVENT_LAYOUT);
        page->NameField()->SetName(std::string(1, letter));
        page->m_pLayout = {static_cast<std::uint8_t>(letter)};
        page->SetValue(FIELD_WAIT, letter);
        return page;
    }

    static std::string Job()
    {
        std::string text;
        for (const CRollEvent* event : AllEvents())
            text += event->IsHeader() ? "|" : event->Label();
        return text.substr(1);
    }
};

TEST_F(Rearranging, InsertsBesideATileAtTheEndAndIntoACollapsedGroup)
{
    InsertAtStripPos(Page('x'), 1, true);
    InsertAtStripPos(Page('y'), 99, true);
    FindGroup(1)->SetExpanded(false);
    InsertAtStripPos(Page('z'), 1, false);
    EXPECT_EQ(Job(), "xabcz|dy");
    EXPECT_TRUE(FindGroup(1)->m_bExpanded);
}

TEST_F(Rearranging, MovesAnEventItselfAndDropsTheGroupThatItEmpties)
{
    CRollEvent& a = *StripPosToEvent(1);
    EXPECT_EQ(MoveToStripPos(a, 2, true), nullptr);
    EXPECT_EQ(MoveToStripPos(a, 2, false), &a);
    EXPECT_EQ(Job(), "bac|d");
    MoveToStripPos(*StripPosToEvent(4), 1, true);
    EXPECT_EQ(Job(), "dbac");
}

TEST_F(Rearranging, AnOverwriteKeepsTheTargetsTimingButAMoveBringsItsOwn)
{
    const CRollEvent* copy = OverwriteEvent(*StripPosToEvent(2), *StripPosToEvent(1));
    EXPECT_EQ(Job(), "aac|d");
    EXPECT_EQ(copy->m_pLayout, Bytes{'a'});
    EXPECT_EQ(copy->Value(FIELD_WAIT), 'b');

    const CRollEvent* moved = ReplaceEvent(*StripPosToEvent(4), *StripPosToEvent(3));
    EXPECT_EQ(Job(), "aa|c");
    EXPECT_EQ(moved->Value(FIELD_WAIT), 'c');
}

TEST_F(Rearranging, AFullGroupTakesNothingAndTheSourceStays)
{
    while (InsertAtStripPos(Page('x'), FindGroup(1)->Size() - 1, false)) {
    }
    const std::string before = Job();
    EXPECT_EQ(MoveToStripPos(*FindEvent(2, 2), 1, true), nullptr);
    EXPECT_EQ(Job(), before);
}

} // namespace
