#include "job/list/JobTimes.h"

#include "job/list/JobEvents.h"
#include "tests/support/SmallJob.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

class JobTimes : public testing::Test, public SmallJob {
protected:
    // Start, end and duration of every row, headers included.
    static Lines Recalculated()
    {
        RecalcJobTimes();
        Lines lines;
        for (const CRollEvent* event : AllEvents()) {
            const auto time = [&](FieldKind kind) { return FormatTimeCode(event->Value(kind)); };
            lines.push_back(time(FIELD_IN) + ' ' + time(FIELD_OUT) + ' ' + time(FIELD_DURATION));
        }
        return lines;
    }
};

TEST_F(JobTimes, TimedGroupsRunOnFromTheFirstStartUntilAManualOneComes)
{
    AddGroup(TRIGGER_TIMED);
    AddEvent(EVENT_LAYOUT, 10, 40).SetValue(FIELD_IN, PackTimeCode(10, 0, 0, 0));
    AddEvent(EVENT_COMMENT, 0, 25).SetValue(FIELD_IN, PackTimeCode(5, 0, 0, 0));
    AddGroup(TRIGGER_PC_CLOCK);
    AddEvent(EVENT_DVE, 30, -5);
    AddGroup(TRIGGER_GPI);
    AddEvent(EVENT_LAYOUT, 5, 25).SetValue(FIELD_IN, PackTimeCode(7, 0, 0, 0));
    AddGroup(TRIGGER_TIME_CODE);
    AddEvent(EVENT_LAYOUT, 1).SetValue(FIELD_IN, PackTimeCode(2, 0, 0, 0));
    ClearModifiedMarks();

    EXPECT_EQ(Recalculated(), (Lines{
                                  "10:00:00:00 10:00:03:00 00:00:03:00",
                                  "10:00:00:00 10:00:02:00 00:00:02:00",
                                  "10:00:02:00 10:00:03:00 00:00:01:00",
                                  "10:00:03:00 10:00:04:00 00:00:01:00",
                                  "10:00:03:00 10:00:04:00 00:00:01:00",
                                  "00:00:00:00 00:00:00:00 00:00:00:00",
                                  "00:00:00:00 00:00:01:05 00:00:01:05",
                                  "02:00:00:00 02:00:00:01 00:00:00:01",
                                  "02:00:00:00 02:00:00:01 00:00:00:01",
                              }));
    EXPECT_EQ(GetJobModifiedState(), JOB_UNCHANGED);
}

TEST_F(JobTimes, AMissLongerThanTheEventNeverEndsItBeforeItsStart)
{
    AddGroup(TRIGGER_TIMED);
    AddEvent(EVENT_LAYOUT, 10, -11).SetValue(FIELD_IN, PackTimeCode(1, 0, 0, 0));
    AddEvent(EVENT_LAYOUT, INT_MIN, INT_MIN);
    EXPECT_EQ(Recalculated(), Lines(3, "01:00:00:00 01:00:00:00 00:00:00:00"));
}

} // namespace
