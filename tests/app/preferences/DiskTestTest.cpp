/*
 * Checks the disk measurement: how a score becomes a rating, that a run removes its own files but
 * not a user's, and that a failed read gives no score. The runs work in a scratch folder that
 * stands for the drive.
 */
#include "app/preferences/DiskTest.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

TEST(DiskTest, TheRatingFallsByFiveForEachFiftyMilliseconds)
{
    // Up to 200 the rating is full, then each begun 50 costs five: 1150 is 19 steps, 1151 the
    // twentieth.
    for (const auto& [score, rating] : {std::pair{0, 100}, {200, 100}, {201, 95}, {250, 95}, {1150, 5}, {1151, 0}})
        EXPECT_EQ(RatingOfScore(score), rating) << score;
}

TEST(DiskTest, ItLeavesNothingBehindAndSparesFilesOfTheSameName)
{
    const ScratchFolder drive;
    ASSERT_TRUE(MakeFolders(drive.File("in_testdir")));
    ASSERT_TRUE(WriteWholeFile(drive.File("in_testdir\\test1.dat"), AsBytes("mine")));
    int steps = 0;
    EXPECT_TRUE(MeasureDisk(drive.Path(), [&] { ++steps; }));
    EXPECT_EQ(steps, DISK_TEST_STEPS);
    EXPECT_EQ(FileSizeOf(drive.File("in_testdir\\test1.dat")), 4U);
    EXPECT_FALSE(FolderExists(drive.File("in_testdir1")));
}

TEST(DiskTest, AFileThatCannotBeReadBackGivesNoScore)
{
    const ScratchFolder drive;
    // Every step deletes the test file.
    EXPECT_FALSE(MeasureDisk(drive.Path(), [&] { DeleteFile(drive.File("in_testdir\\test1.dat").c_str()); }));
}
