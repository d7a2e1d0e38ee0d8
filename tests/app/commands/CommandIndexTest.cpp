/*
 * Checks the index that is built over several command tables: it must lead from an id to the very
 * entry that holds it, and name an id that two entries claim. SharedId is tried on sets of tables
 * with and without a repeat, Find on a set without one.
 */
#include "app/commands/CommandIndex.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <vector>

namespace {

struct Entry {
    UINT id;
    int handler;
};

constexpr Entry FILE_TABLE[] = {{100, 1}, {103, 2}, {108, 3}};
constexpr Entry EDIT_TABLE[] = {{162, 4}, {163, 5}};
constexpr Entry EDIT_AGAIN[] = {{162, 6}, {163, 7}};
constexpr Entry ONE_TWICE[] = {{500, 8}, {500, 9}};
constexpr Entry TAKES_NEW[] = {{212, 10}, {100, 11}};

// Merged in silence, an id in two tables would run only the first table's handler.
TEST(CommandIndex, EveryIdFindsItsOneEntryAndAnIdInTwoEntriesIsReported)
{
    struct Case {
        std::vector<std::span<const Entry>> tables;
        std::optional<UINT> shared;
    };
    // A repeat may lie within one table (500), or in tables that aren't neighbours (100, in the
    // first and the third). Where two ids are shared, 162 and 163, the lower is expected.
    const Case cases[] = {
        {{FILE_TABLE, EDIT_TABLE}, std::nullopt},
        {{FILE_TABLE, ONE_TWICE}, 500},
        {{FILE_TABLE, EDIT_TABLE, TAKES_NEW}, 100},
        {{EDIT_TABLE, EDIT_AGAIN}, 162},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(CommandIndex<Entry>{test.tables}.SharedId(), test.shared);
    }

    const std::span<const Entry> tables[] = {FILE_TABLE, EDIT_TABLE};
    const CommandIndex<Entry> index{tables};
    for (const std::span<const Entry> table : tables) {
        // Find is compared by address, so the entry has to be bound by reference.
        for (const Entry& entry : table)
            EXPECT_EQ(index.Find(entry.id), &entry);
    }
    EXPECT_EQ(index.Find(101), nullptr);
}

} // namespace
