/*
 * Runs ClockReader against a time that moves on only when the reader rests, and against the real
 * message queue of the test's thread. The tests shift the time or post messages, call Wait, and
 * then look at the ticks its callback noted, the messages the reader served and the time that went
 * by.
 */
#include "platform/clock/ClockReader.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

constexpr int RATE = 25;
constexpr int FRAMES_PER_HOUR = RATE * 60 * 60;

// Time passes only in rests, and each of them lasts a little too long, unless a message is waiting.
struct FakeTime : TimeBase {
    Duration Now() override { return now; }
    Duration TimeOfDay() override { return (now + timeOfDayAtStart) % 24h; }
    void Rest(Duration longest) override
    {
        MSG message{};
        if (PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE))
            return;
        now += longest + 3ms;
        ++rests;
    }

    Duration now{};
    Duration timeOfDayAtStart{};
    int rests = 0;
};

class Clock : public testing::Test {
protected:
    int Wait(int flags, int frames)
    {
        const auto callback = [this](int event, int value, int) {
            // A tick is noted and then goes on to the stop test. A key event decides by itself:
            // space fires, any other key aborts.
            if (event == TRIGGER_EVENT_TICK)
                ticks.push_back(value);
            if (event == TRIGGER_EVENT_KEY)
                return value == VK_SPACE ? TRIGGER_FIRE : TRIGGER_ABORT;
            return stop ? TRIGGER_ABORT : TRIGGER_GO_ON;
        };
        return reader.Wait(flags, frames, callback, 0);
    }

    static void Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        PostMessageA(nullptr, message, wParam, lParam);
    }

    FakeTime time;
    std::vector<int> ticks;
    std::vector<UINT> served;
    bool stop = false;
    ClockReader reader{RATE,
                       [this](MSG& message) {
                           served.push_back(message.message);
                           // Follows the last message served, so another message served after
                           // WM_CLOSE would clear it again.
                           stop = message.message == WM_CLOSE;
                       },
                       time};
};

TEST_F(Clock, CountsWholeFramesFromItsPresetAndWrapsAtMidnight)
{
    ClockReader ntsc{30, {}, time};
    time.now = 999ms;
    EXPECT_EQ(ntsc.Read(), 29);
    // 130 hours are five days and ten hours, so 10 * 90000 + 25 frames are left.
    time.now = 130h + 1s;
    EXPECT_EQ(reader.Read(), 10 * FRAMES_PER_HOUR + RATE);
    reader.Preset(250);
    EXPECT_EQ(reader.Read(), 250);
    time.now += 500ms;
    EXPECT_EQ(reader.Read(), 262);
}

TEST_F(Clock, LatenessDoesNotAddUpOverManyDurations)
{
    constexpr int PAGES = 200;
    constexpr int DURATION = 7;
    // Wait has to count from the last Read, not from its own start. In the second round Read gives
    // 8 at about 338 ms and the wait begins in frame 9, yet its 14 - 8 = 6 frames must end at 14,
    // not 15.
    for (int due = DURATION; due <= PAGES * DURATION; due += DURATION) {
        const int now = reader.Read();
        time.now += 30ms;
        ASSERT_EQ(Wait(WAIT_DURATION, due - now), TRIGGER_FIRE);
        ASSERT_EQ(ticks.back(), due);
        ASSERT_GE(time.now, due * 40ms);
        ASSERT_LT(time.now, due * 40ms + 5ms);
        time.now += 55ms;
    }
    // At most one rest per frame on average, so the reader doesn't poll in tiny steps.
    EXPECT_LE(time.rests, PAGES * DURATION);
}

TEST_F(Clock, WaitsForATimeCodeOrATimeOfDay)
{
    EXPECT_EQ(Wait(WAIT_TIMECODE, 3), TRIGGER_FIRE);
    EXPECT_EQ(ticks, (std::vector{0, 1, 2, 3}));
    const TimeBase::Duration fired = time.now;
    EXPECT_EQ(Wait(WAIT_TIMECODE, 1), TRIGGER_FIRE);
    EXPECT_EQ(time.now, fired) << "a time that has passed fires at once";

    time.now = 0s;
    // From 23:59:58 it takes three seconds to reach frame 25 of the day, 00:00:01.
    time.timeOfDayAtStart = 24h - 2s;
    EXPECT_EQ(Wait(WAIT_PCCLOCK, RATE), TRIGGER_FIRE);
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(time.now), 3s) << "one second past midnight";
}

TEST_F(Clock, ReportsSpaceAndEscAndServesEverythingElse)
{
    Post(WM_APP);
    // The repeat of a held key neither fires the wait nor is served, so the one WM_KEYDOWN in
    // served is that of 'A'.
    Post(WM_KEYDOWN, VK_SPACE, MAKELPARAM(1, KF_REPEAT));
    Post(WM_KEYDOWN, 'A');
    Post(WM_KEYDOWN, VK_SPACE);
    Post(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ(Wait(WAIT_SPACEBAR, 0), TRIGGER_FIRE);
    EXPECT_EQ(served, (std::vector<UINT>{WM_APP, WM_KEYDOWN}));
    // The escape was left in the queue when space ended the wait before, and aborts this one.
    EXPECT_EQ(Wait(WAIT_GPI, 0), TRIGGER_ABORT);
}

TEST_F(Clock, AStopEndsTheWaitBeforeTheNextMessageAndQuitStaysQueued)
{
    Post(WM_CLOSE);
    Post(WM_APP);
    EXPECT_EQ(Wait(WAIT_SPACEBAR, 0), TRIGGER_ABORT);
    EXPECT_EQ(served, std::vector<UINT>{WM_CLOSE});

    stop = false;
    PostQuitMessage(7);
    EXPECT_EQ(Wait(WAIT_DURATION, 1000), TRIGGER_ABORT);
    MSG message{};
    // GetMessage gives zero for WM_QUIT, so the wait ended on it and still left it, with its exit
    // code, for an outer loop.
    EXPECT_FALSE(GetMessageA(&message, nullptr, 0, 0));
    EXPECT_EQ(message.wParam, 7U);
}

} // namespace
