// The working table: every row of its capacity can be read and written, rows keep their
// place while later rows are written, and rows beyond the page read blank.
#include "document/object_table.h"

#include <gtest/gtest.h>

#include "document/pages.h"

namespace varn3d {
namespace {

TEST(ObjectTable, AddressesRowsUpTo1032AndReadsUnwrittenRowsBlank) {
    ObjectTable table;
    EXPECT_EQ(table.Capacity(), 1033);
    EXPECT_TRUE(table.IsRow(1032));
    EXPECT_FALSE(table.IsRow(1033));
    const ObjectTable& reading = table;
    EXPECT_EQ(reading[1032].Id, 0);
    EXPECT_TRUE(reading.RowVerts[1032].empty());
    table[1032].Tag = "far";
    table.RowVerts[1032].push_back(TPos{1, 2, 3, 0, 0});
    EXPECT_EQ(reading[1032].Tag, "far");
    EXPECT_EQ(reading.RowVerts[1032].size(), 1u);
    EXPECT_EQ(reading[1031].Tag, "");
}

// The reader and the member builders hold a record while they write the rows after it.
TEST(ObjectTable, ARowKeepsItsPlaceWhileLaterRowsAreWritten) {
    ObjectTable table;
    TmyObject& owner = table[11];
    TPosType& verts = table.RowVerts[11];
    owner.Tag = "owner";
    verts.assign(3, TPos{});
    for (int row = 12; row <= 1032; ++row) {
        table[row].Id = row;
        table.RowVerts[row].push_back(TPos{});
    }
    EXPECT_EQ(&owner, &table[11]);
    EXPECT_EQ(&verts, &table.RowVerts[11]);
    EXPECT_EQ(owner.Tag, "owner");
    EXPECT_EQ(verts.size(), 3u);
}

TEST(ObjectTable, PageSwitchesLeaveNothingBeyondTheSmallerPage) {
    Document d;
    for (int row = 11; row <= 40; ++row) {
        d.Table[row].Id = row;
        d.Table[row].Kind = Kind::Point;
        d.Table.RowVerts[row].push_back(TPos{});
    }
    d.Table.LastRow = 40;
    NewPage(d);
    d.Table[11].Id = 11;
    d.Table[11].Kind = Kind::Line;
    d.Table.LastRow = 11;
    SwitchPage(d, 0);
    EXPECT_EQ(d.Table.LastRow, 40);
    EXPECT_EQ(d.Table[40].Kind, Kind::Point);
    EXPECT_TRUE(d.Table.RowVerts[40].empty());  // geometry is recomputed, never stored
    SwitchPage(d, 1);
    const ObjectTable& table = d.Table;
    EXPECT_EQ(table[11].Kind, Kind::Line);
    for (int row = 12; row < table.Capacity(); ++row) {
        ASSERT_EQ(table[row].Id, 0) << row;
        ASSERT_TRUE(table.RowVerts[row].empty()) << row;
    }
}

}  // namespace
}  // namespace varn3d
