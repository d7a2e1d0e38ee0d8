/*
 * Lines hold their own numbers, so the result shows which were kept.
 */
#include "platform/grabber/Fields.h"

#include <gtest/gtest.h>

using namespace grabber;

TEST(Fields, AFieldShowsEachOfItsLinesTwice)
{
    Picture frame{1, 5};
    frame.pixels = {0, 1, 2, 3, 4};
    EXPECT_EQ(SelectLines(frame, Lines::FullFrame), frame);
    EXPECT_EQ(SelectLines(frame, Lines::Field0).pixels, (std::vector<Pixel>{0, 0, 2, 2, 4}));
    EXPECT_EQ(SelectLines(frame, Lines::Field1).pixels, (std::vector<Pixel>{1, 1, 3, 3, 3}));
}
