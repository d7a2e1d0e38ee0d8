// What the words of the command line mean.

#include "app/startup/CommandLine.h"

#include <gtest/gtest.h>

#include <tuple>

TEST(CommandLine, ASwitchBeginsAWordAndTheRestIsTheFile)
{
    // Unknown switches are dropped and don't become the file. A dash inside a word belongs to the
    // name, and so do blanks, even two in a row. "/shows/a.tlj" begins like the switch /s but is a
    // file, as the word goes on.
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
        EXPECT_EQ(std::tie(line.file, line.hidden, line.embedded), std::tuple(file, hidden, embedded)) << arguments;
    }
}
