// Handing out object numbers and finding rows by number.
#include "document/object_ids.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using testing::RecordingMessenger;

// The numbers in taken are marked before the call. expected is the start of the run handed out, or
// nullopt when none fits.
struct AllocateCase {
    const char* name;
    std::vector<int> taken;
    int count;
    std::optional<int> expected;
};

// Numbers run from 11 to 999, which is 989 in all. A run of 989 fits at 11, and 990 fails. Some
// traces: with {11, 12, 14} taken, a run of three cannot use 13 alone and starts at 15; with {11,
// 15} taken, 12 to 14 fit the gap exactly. A zero or negative count gives 10.
TEST(AllocateIds, FindsTheFirstFreeRunOrFails) {
    std::vector<int> allButLast;
    for (int id = 11; id <= 998; ++id) allButLast.push_back(id);
    std::vector<int> gapsOfTwo;
    // Taking every third number leaves gaps of two free numbers, so no run of three exists.
    for (int id = 11; id <= 999; id += 3) gapsOfTwo.push_back(id);
    const AllocateCase cases[] = {
        {"empty page", {}, 1, 11},
        {"zero count", {}, 0, 10},
        {"negative count", {11}, -3, 10},
        {"skips a taken number", {11, 12}, 1, 13},
        {"run restarts after a taken number", {11, 12, 14}, 3, 15},
        {"run fits a gap exactly", {11, 15}, 3, 12},
        {"last number free", allButLast, 1, 999},
        {"run would pass 999", allButLast, 2, std::nullopt},
        {"no run of three anywhere", gapsOfTwo, 3, std::nullopt},
        {"a run of the whole range", {}, 989, 11},
        {"one more than the range", {}, 990, std::nullopt},
    };
    for (const AllocateCase& c : cases) {
        ObjectTable table;
        for (int id : c.taken) table.IdInUse[id] = true;
        RecordingMessenger messenger;
        EXPECT_EQ(AllocateIds(table, c.count, messenger), c.expected) << c.name;
        if (c.expected && c.count > 0) {
            for (int i = 0; i < c.count; ++i) EXPECT_TRUE(table.IdInUse[*c.expected + i]) << c.name;
            EXPECT_TRUE(messenger.Shown.empty()) << c.name;
        }
        // A failure shows ObjectLimit once and leaves number 1000 unmarked.
        if (!c.expected) {
            EXPECT_EQ(messenger.Shown, std::vector{MessageId::ObjectLimit}) << c.name;
            EXPECT_FALSE(table.IdInUse[1000]) << c.name;
        }
    }
}

TEST(AllocateIds, NeverHandsOutTheSameNumberTwice) {
    ObjectTable table;
    RecordingMessenger messenger;
    std::vector<int> seen;
    while (const auto id = AllocateIds(table, 1, messenger)) seen.push_back(*id);
    ASSERT_EQ(seen.size(), 989u);
    EXPECT_EQ(seen.front(), 11);
    EXPECT_EQ(seen.back(), 999);
    EXPECT_EQ(messenger.Shown.size(), 1u);
}

// Numbers 0 to 10 map straight to their rows. Other numbers are searched among object rows. After
// renumbering, b's row is no longer anyone's number, so it maps to 0, as do 58, -1 and 5000.
TEST(RowOfId, MapsReservedNumbersAndSearchesObjects) {
    ObjectTable table;
    const int a = AddObject(table, 1, 1);
    const int b = AddObject(table, 1, 1);
    table[b].Id = 57;
    struct Case {
        int id;
        int row;
    } const cases[] = {{0, 0},  {3, 3}, {8, 8},  {10, 10}, {a, a},
                       {57, b}, {b, 0}, {58, 0}, {-1, 0},  {5000, 0}};
    for (const Case& c : cases) EXPECT_EQ(RowOfId(table, c.id), c.row) << "id " << c.id;
}

// Row 40 carries number 40 but lies after LastRow, so the search does not reach it.
TEST(RowOfId, IgnoresRowsAfterLastRow) {
    ObjectTable table;
    table[40].Id = 40;
    EXPECT_EQ(RowOfId(table, 40), 0);
}

}  // namespace
}  // namespace varn3d
