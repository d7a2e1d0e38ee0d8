// The frame's timer takes the first id from 2 to 15 that the system accepts, and no other.

#include "app/frame/TimerIds.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

TEST(FrameTimer, TakesTheFirstAcceptedIdOfTwoToFifteenAndZeroWhenNoneIs)
{
    struct Case {
        std::set<int> accepted;
        int chosen;
    };
    const Case cases[] = {
        {{1, 2, 3}, 2}, {{15}, 15}, {{4, 9}, 4}, {{1, 16}, 0}, {{}, 0},
    };
    for (const Case& test : cases) {
        std::vector<int> tried;
        const int chosen = ChooseFrameTimerId([&](int id) {
            tried.push_back(id);
            return test.accepted.contains(id);
        });
        EXPECT_EQ(chosen, test.chosen);
        // Once one is set, trying more would leave a second timer running.
        EXPECT_EQ(tried.back(), chosen == 0 ? LAST_FRAME_TIMER_ID : chosen);
        EXPECT_EQ(tried.front(), FIRST_FRAME_TIMER_ID);
    }
}

} // namespace
