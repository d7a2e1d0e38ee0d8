// What the values of the settings file mean.

#include "app/settings/SettingValues.h"

#include <gtest/gtest.h>

#include <string>

TEST(SettingValues, TheLastDiskRatingNeedsNoBlankAndSurplusOnesAreDropped)
{
    EXPECT_EQ(ParseDiskRatings("10 20 30"), (DiskRatings{10, 20, 30}));
    std::string many;
    for (int rating = 1; rating <= 40; ++rating)
        many += std::to_string(rating) + ' ';
    // Of the forty ratings the first 26 are kept; the blank after the last adds none.
    EXPECT_EQ(ParseDiskRatings(many).back(), 26);
}

TEST(SettingValues, AnExtensionMatchesAWholeEntryInAnyCase)
{
    EXPECT_TRUE(IsExtensionInList("PXA,PVD", "clip.pvd"));
    // In turn: no dot, nothing after the dot, only the start of an entry, more than an entry, and
    // a dot that belongs to the folder.
    for (const char* name : {"clip", "clip.", "clip.px", "clip.pxab", "old.pxa\\clip"})
        EXPECT_FALSE(IsExtensionInList("PXA,PVD", name)) << name;
}

TEST(SettingValues, AnImpossibleRasterGivesTheDefault)
{
    EXPECT_EQ(SaneRasterSide(1920, 512), 1920);
    // Too large a side is replaced as well, not cut down to a limit.
    for (const int side : {0, -720, 1'000'000})
        EXPECT_EQ(SaneRasterSide(side, 512), 512);
}
