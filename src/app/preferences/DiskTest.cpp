/*
 * Times a drive by writing four database files and reading back the first three, then turns the
 * weighted time into a rating. MeasureDisk makes a folder of its own, runs the passes through one
 * shared timing routine and clears up on leaving. A failed pass ends the test without a score.
 * RatingOfScore maps the score to a scale on which a lower time gives a higher rating.
 */
#include "app/preferences/DiskTest.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/recorddb/RecordDb.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace {

struct TestFile {
    DbKey records;
    // Sizes run from this value to one byte under its double: 5000 gives 5000 to 9999 bytes.
    size_t smallest; // the largest record is just under twice this size
    double weight;
};

// The last file is not read back: it only pushes the others out of the drive's cache.
constexpr std::array<TestFile, 4> TEST_FILES{{{499, 5000, 0.2}, {199, 30000, 0.3}, {99, 100000, 0.5}, {99, 100000, 0}}};
constexpr double WRITE_SHARE = 0.1;
constexpr DWORD SETTLE_MS = 1000;

bool WriteTestFile(const std::string& path, const TestFile& file)
{
    const UniqueDb db{DbOpen(path)};
    DbTransaction transaction{db.get()};
    const Bytes data(2 * file.smallest);
    // The generator starts from its default seed, so each run writes the same sequence of sizes
    // and scores stay comparable.
    std::minstd_rand random;
    for (DbKey key = 1; key <= file.records; ++key) {
        if (!DbWrite(db.get(), key, ByteView{data}.first(file.smallest + random() % file.smallest)))
            return false;
    }
    return transaction.Commit();
}

bool ReadTestFile(const std::string& path, const TestFile& file)
{
    const UniqueDb db{DbOpen(path)};
    for (DbKey key = 1; key <= file.records; ++key) {
        if (!DbRead(db.get(), key))
            return false;
    }
    return true;
}

} // namespace

std::optional<double> MeasureDisk(const std::string& folder, const std::function<void()>& step)
{
    const std::string name = JoinPath(folder, "in_testdir");
    std::string testFolder = name;
    // Tries in_testdir, then in_testdir1, in_testdir2 and so on, so a folder that already exists
    // is never used or removed. An error other than an existing name ends the test.
    for (int attempt = 1; !CreateDirectory(testFolder.c_str(), nullptr); ++attempt) {
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            return std::nullopt;
        testFolder = name + std::to_string(attempt);
    }
    const auto pathOf = [&](size_t index) { return JoinPath(testFolder, Format("test%zu.dat", index + 1)); };
    const ScopeExit tidy{[&] {
        // The files go first because RemoveDirectory removes only an empty folder.
        for (size_t i = 0; i < TEST_FILES.size(); ++i)
            DbRemoveFile(pathOf(i));
        RemoveDirectory(testFolder.c_str());
    }};

    double score = 0;
    const auto runPasses = [&](auto pass, size_t count, double share) {
        for (size_t i = 0; i < count; ++i) {
            const ULONGLONG start = GetTickCount64();
            if (!pass(pathOf(i), TEST_FILES[i]))
                return false;
            // A write pass of 1000 ms on the first file adds 1000 * 0.2 * 0.1 = 20, and a read
            // pass of the same length adds 200.
            score += static_cast<double>(GetTickCount64() - start) * TEST_FILES[i].weight * share;
            step();
        }
        return true;
    };
    if (!runPasses(WriteTestFile, TEST_FILES.size(), WRITE_SHARE))
        return std::nullopt;
    Sleep(SETTLE_MS);
    return runPasses(ReadTestFile, TEST_FILES.size() - 1, 1) ? std::optional{score} : std::nullopt;
}

int RatingOfScore(double score)
{
    constexpr double bestScore = 200;
    constexpr double scoreStep = 50;
    constexpr double ratingStep = 5;
    constexpr double bestRating = 100;
    // Each started 50 above 200 costs 5 points: 200 gives 100, 201 gives 95, and 1200 or more
    // gives 0. Scores below 200 yield negative steps, which the clamp holds at 100.
    const double steps = std::ceil((score - bestScore) / scoreStep);
    return static_cast<int>(std::clamp(bestRating - steps * ratingStep, 0.0, bestRating));
}
