// Time codes, the value tables and the locked pool.
#include "job/Environment.h"
#include "job/ValueTables.h"
#include "job/events/LockedBlock.h"
#include "job/fields/FramesField.h"
#include "job/time/TimeCode.h"
#include "platform/base/Scope.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(TimeCode, CarriesOnceAndWrapsAsItsCallersExpect)
{
    // Values are packed a byte to a part, hours highest, at 25 frames a second here. A carry is
    // made once: 60 frames become 1 second and 35 frames, not 2 seconds and 10. A borrow runs
    // through seconds and minutes but leaves the hour at 0, so 5 less 10 frames gives 00:59:59:20.
    // FramesToTimeCode does not wrap at a day: 2,160,000 frames give hour 24.
    const std::pair<PackedTimeCode, const char*> cases[] = {
        {TimeCodeAdd(0x00003B14, 0x0000000A), "00:01:00:05"},
        {TimeCodeAdd(0x00000200, -0x00000105), "00:00:00:20"},
        {TimeCodeAdd(-0x00000105, 0x00000200), "00:00:00:20"},
        {TimeCodeSubtract(5, 10), "00:59:59:20"},
        {NormalizeTimeCode(0x173B3B19), "00:00:00:00"},
        {NormalizeTimeCode(60), "00:00:01:35"},
        {FramesToTimeCode(90'000), "01:00:00:00"},
        {FramesToTimeCode(2'160'000), "24:00:00:00"},
        {ParseTimeCode("1:02:03:04"), "01:02:03:04"},
        {ParseTimeCode("12:34:56:78"), "12:34:57:53"},
        {ParseTimeCode("0000012:03:04"), "00:00:03:04"},
        {ParseTimeCode("1:2:3:4"), "00:00:00:00"},
    };
    for (const auto& [time, text] : cases)
        EXPECT_EQ(FormatTimeCode(time), text);
    EXPECT_EQ(FormatTimeCode(0x01020304, TIMECODE_MINUTES), "02:03:04");
    EXPECT_EQ(FormatTimeCode(0x01020304, TIMECODE_SHORT_HOURS), "1:02:03:04");

    // At 30 frames a second, 59 frames are 1 second and 29 frames, 0x011D. The sign belongs to the
    // whole packed value, and both directions must agree on it.
    const ScopedValue ntsc{g_nFrameRate, 30};
    EXPECT_EQ(FramesToTimeCode(-59), -0x0000011D);
    EXPECT_EQ(TimeCodeToFrames(-0x0000011D), -59);
}

// The checked build traps on an overflow.
TEST(TimeCode, WildNumbersGiveATimeOfDay)
{
    for (const int a : {INT_MIN, -1, 1, INT_MAX}) {
        for (const int b : {INT_MIN, INT_MAX, FramesToTimeCode(INT_MAX), ParseTimeCode("99999999999:9:9:9")}) {
            EXPECT_LT(TimeCodeHours(TimeCodeAdd(a, b)), 24);
            EXPECT_LT(TimeCodeHours(TimeCodeSubtract(a, b)), 24);
        }
    }
}

TEST(ValueTables, PatternsGoIntoTheRangeOfTheirClass)
{
    // The board type matters as well as the class: wipe 31 stays 31 on board 100 but becomes 0 on
    // board 5100.
    const struct {
        int board;
        EventKindClass kindClass;
        int pattern, expected;
    } cases[] = {
        {100, KIND_CLASS_DVE, 10, 74},    {100, KIND_CLASS_DVE, 40, 72},     {100, KIND_CLASS_DVE, 32, 96},
        {100, KIND_CLASS_DVE, 70, 70},    {100, KIND_CLASS_LOUVRE, 7, 0},    {100, KIND_CLASS_LOUVRE, 28, 28},
        {100, KIND_CLASS_PUSH, 0, 1},     {100, KIND_CLASS_PUSH, 35, 35},    {100, KIND_CLASS_PUSH, INT_MIN + 3, 1},
        {100, KIND_CLASS_WIPE, 31, 31},   {100, KIND_CLASS_WIPE, 100, 4},    {5100, KIND_CLASS_WIPE, 31, 0},
        {5200, KIND_CLASS_WIPE, 5, 0},    {5200, KIND_CLASS_WIPE, 32, 32},   {100, KIND_CLASS_CUT, 5, 101},
        {100, KIND_CLASS_REVEAL, 1, 129}, {100, KIND_CLASS_COMMENT, 77, 77},
    };
    for (const auto& each : cases) {
        // NormalizePattern has no board argument; the board reaches it through this global.
        const ScopedValue board{g_nBoardType, each.board};
        EXPECT_EQ(NormalizePattern(each.kindClass, each.pattern), each.expected)
            << "class " << each.kindClass << ", pattern " << each.pattern;
    }

    std::vector<int> louvres;
    // The loop starts below the range and runs well past 28, the last pattern on offer. Pattern 7
    // is a gap, which agrees with louvre 7 becoming 0 above.
    for (int pattern = -1; pattern <= 64; ++pattern) {
        if (IsPatternAvailable(KIND_CLASS_LOUVRE, pattern))
            louvres.push_back(pattern);
    }
    EXPECT_EQ(louvres, (std::vector{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 20, 23, 28}));
}

TEST(ValueTables, ANumberOutOfRangeIsCut)
{
    EXPECT_EQ(ClassOfTransition(TRANSITION_PUSH), KIND_CLASS_PUSH);
    EXPECT_EQ(ClassOfTransition(TRANSITION_DISSOLVE), KIND_CLASS_CROSS_FADE);
    for (const int wild : {-1, 16, INT_MAX}) {
        EXPECT_STREQ(TransitionName(wild), "Cut");
        EXPECT_EQ(ClassOfKindIndex(wild), KIND_CLASS_CUT);
        EXPECT_STREQ(TriggerName(wild), "Manual");
    }
}

TEST(Speed, ShowsItsSignificantDigits)
{
    // The 4 counts digits in all, not decimals: 1.23456 rounds to 1.235, while a whole number
    // keeps one zero after the point.
    EXPECT_EQ(FormatSpeed(2, 4), "2.0");
    EXPECT_EQ(FormatSpeed(1.23456, 4), "1.235");
}

TEST(LockedBlock, CountsWhatItHolds)
{
    const Bytes data(4000, 7);
    LockedBlock first = AllocLockedBlock(data);
    ASSERT_TRUE(first);
    {
        const LockedBlock second = AllocLockedBlock(data);
        EXPECT_EQ(CopyBytes(second.View()), data);
        // Each block counts as 4256 bytes, 256 more than its data. The totals are absolute, so
        // nothing else may hold locked bytes while this test runs.
        EXPECT_EQ(g_nLockedBytes, 2 * 4256U);
    }
    // The second block went back at the end of its scope. The first would live until the test
    // returns, so it must be reset before the total is read.
    first.reset();
    EXPECT_EQ(g_nLockedBytes, 0U);
}

} // namespace
