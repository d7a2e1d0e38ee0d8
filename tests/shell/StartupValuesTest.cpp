// What the command line and the values of the settings file mean.

#include "app/settings/SettingValues.h"
#include "app/startup/CommandLine.h"

#include <gtest/gtest.h>

#include <tuple>

TEST(CommandLine, ASwitchBeginsAWordAndTheRestIsTheFile)
{
    // A switch must be a whole word: "/shows/a.tlj" begins like "/s" but stays a file. Quotes keep
    // "-Shows" inside the name, and the two blanks in "at  ten" survive.
    const std::tuple<const char*, const char*, bool, bool> cases[] = {
        // arguments, file, hidden, embedded
        {"", "", false, false},
        {"-embedding", "", false, true},
        {"-Embedding a.tlj", "a.tlj", false, false},
        {"/s", "", true, false},
        {"-O -? -B", "", false, false},
        {R"(C:\JOBS\NEWS-SHOW.TLJ)", R"(C:\JOBS\NEWS-SHOW.TLJ)", false, false},
        {R"(-S C:\My Jobs\at  ten.tlj)", R"(C:\My Jobs\at  ten.tlj)", true, false},
        {R"("C:\My -Shows\a.tlj" -s)", R"(C:\My -Shows\a.tlj)", true, false},
        {"/shows/a.tlj", "/shows/a.tlj", false, false},
    };
    for (const auto& [arguments, file, hidden, embedded] : cases) {
        const CommandLine line = ParseCommandLine(arguments);
        // Compares the three results at once, with the std::string in the tie compared by its
        // characters.
        EXPECT_EQ(std::tie(line.file, line.hidden, line.embedded), std::tuple(file, hidden, embedded)) << arguments;
    }
}

TEST(SettingValues, TheLastDiskRatingNeedsNoBlankAndSurplusOnesAreDropped)
{
    // No blank follows 30, and it must still count.
    EXPECT_EQ(ParseDiskRatings("10 20 30"), (DiskRatings{10, 20, 30}));
    std::string many;
    for (int rating = 1; rating <= 40; ++rating)
        many += std::to_string(rating) + ' ';
    // Forty ratings go in and the last one kept is 26, so 27 to 40 are dropped.
    EXPECT_EQ(ParseDiskRatings(many).back(), 26);
}

TEST(SettingValues, AnExtensionMatchesAWholeEntryInAnyCase)
{
    EXPECT_TRUE(IsExtensionInList("PXA,PVD", "clip.pvd"));
    // In turn: no extension, an empty one, one shorter than PXA, one longer, and a dot that
    // belongs to the folder.
    for (const char* name : {"clip", "clip.", "clip.px", "clip.pxab", "old.pxa\\clip"})
        EXPECT_FALSE(IsExtensionInList("PXA,PVD", name)) << name;
}

TEST(SettingValues, AnImpossibleRasterGivesTheDefault)
{
    EXPECT_EQ(SaneRasterSide(1920, 512), 1920);
    // Zero, a negative side and one far too large each fall back to the 512 passed in.
    for (const int side : {0, -720, 1'000'000})
        EXPECT_EQ(SaneRasterSide(side, 512), 512);
}
