// The reserved rows and the factory defaults a new document starts from.
#include "document/reserved_rows.h"

#include <gtest/gtest.h>

#include "document/colors.h"

namespace varn3d {
namespace {

// Parents[1..10] hold object colours and Links[0..7] scene colours, all as packed integers of the
// kind ColorToInt produces.
TEST(FactoryDefaults, HoldTheDocumentedSceneAndObjectDefaults) {
    const TmyObject d = FactoryDefaults();
    EXPECT_EQ(d.Id, 8);
    EXPECT_EQ(d.Kind, 1);
    EXPECT_EQ(d.SubKind, 1);
    EXPECT_EQ(d.Tag, "o");
    EXPECT_FLOAT_EQ(d.Width, 4);
    EXPECT_EQ(d.Style, 1);
    EXPECT_EQ(d.Strs[0], "1110111110001111000");
    EXPECT_EQ(d.Strs[1], "Times New Roman");
    EXPECT_EQ(d.TagFont, "Times New Roman");
    EXPECT_EQ(d.TagSize, 16);
    EXPECT_EQ(d.TagStyle, "0000");
    const int objectColors[] = {255, 16711680, 65280, 32896, 6324416, 32896, 255, 0, 16711935, 255};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(d.Parents[1 + i], objectColors[i]) << i;
    const int sceneColors[] = {0, 255, 255, 32768, 16711680, 255, 32768, 16711680};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(d.Links[i], sceneColors[i]) << i;
    EXPECT_EQ(d.RuleX, (TPos{6, 2, 2, 1, 1}));
    EXPECT_EQ(d.RuleY, (TPos{2, 3, 1, 4, 0}));
    EXPECT_FLOAT_EQ(d.RuleZ.w, 2);
    EXPECT_EQ(d.Param, (TPos{0, 0, 250, 300, 0}));
    EXPECT_FLOAT_EQ(d.Param1.x, 34);
    EXPECT_FLOAT_EQ(d.Param1.y, 29);
    EXPECT_EQ(d.PlaneEq, (TPos{13, 10, 8.4f, 4.5f, 3}));
    // AuxValue is read on a copy because d is const.
    EXPECT_FLOAT_EQ(TmyObject(d).AuxValue(), 2.2f);
    EXPECT_EQ(d.Parents[22], 800);
    EXPECT_EQ(d.Parents[23], 600);
    EXPECT_EQ(ColorToInt(d.ColorB), 16711935);
}

// A fresh table already holds rows 0 to 10, each numbered after its row, with number 10 taken and
// 11 free. Row 1 copies Param and Strs[0] from row 8.
TEST(InitReservedRows, BuildsTheSceneFromTheDefaults) {
    ObjectTable table;  // a fresh table is an empty document
    EXPECT_EQ(table.LastRow, 10);
    for (int row = 0; row <= 10; ++row) EXPECT_EQ(table[row].Id, row);
    EXPECT_EQ(table[1].Param, table[8].Param);
    EXPECT_EQ(table[1].Strs[0], table[8].Strs[0]);
    const char* axisLabels[] = {"x", "y", "z"};
    const int axisColors[] = {255, 32768, 16711680};
    for (int axis = 0; axis < 3; ++axis) {
        const TmyObject& a = table[2 + axis];
        EXPECT_EQ(a.Kind, 2);
        EXPECT_EQ(a.SubKind, 2);
        EXPECT_EQ(a.Parents[0], 1);
        EXPECT_EQ(a.Links[0], 1);
        EXPECT_EQ(a.Tag, axisLabels[axis]);
        EXPECT_FLOAT_EQ(a.Shape3, 2);
        EXPECT_EQ(ColorToInt(a.Color), axisColors[axis]);
        // The axes get list numbers -6, -5 and -4.
        EXPECT_EQ(a.ListNo, 2 + axis - 8);
        const TmyObject& p = table[5 + axis];
        EXPECT_EQ(p.Kind, 4);
        EXPECT_EQ(p.SubKind, 1);
        EXPECT_FLOAT_EQ(p.Size, 3);
        EXPECT_FLOAT_EQ(p.Color.a, 0.2f);
        EXPECT_EQ(ColorToInt(p.Color), axisColors[axis]);
        EXPECT_TRUE(p.ObjShow[23] && p.TagShow[0]);
    }
    EXPECT_EQ(table[5].Tag, "YOZ");
    EXPECT_EQ(table[7].Tag, "XOY");
    EXPECT_TRUE(table.IdInUse[10]);
    EXPECT_FALSE(table.IdInUse[11]);
}

// Strs[2] of row 8 is read in two-column fields: the origin label first, then x and y. "a" is
// shorter than one field, and the axis labels come back as the fresh table's "x" and "y". "ox"
// fills only the origin field, which leaves the axis labels empty. Row 1 keeps Id 1 throughout.
TEST(ApplyDefaultsToScene, CutsAxisLabelsByColumn) {
    ObjectTable table;
    const struct {
        const char* labels;
        const char* x;
        const char* y;
    } cases[] = {
        {"a", "x", "y"},
        {"OOXXYYZZ", "XX", "YY"},
        {"原点横轴纵轴", "点", "横"},  // one Chinese character fills a label's two columns
        {"o 甲乙z ", "甲", "乙"},
        {"ox", "", ""},
    };
    for (const auto& c : cases) {
        table[8].Strs[2] = c.labels;
        ApplyDefaultsToScene(table);
        EXPECT_EQ(table[1].Id, 1);
        EXPECT_EQ(table[2].Tag, c.x) << c.labels;
        EXPECT_EQ(table[3].Tag, c.y) << c.labels;
    }
}

// The cases show red in the low byte, then green, then blue. Channels are rounded: 0.999 gives
// 255, and 0.5 gives 128. They are also clamped, so 1.2 gives 255 instead of overflowing into
// green, and -0.5 gives 0. The listed packed values round-trip unchanged.
TEST(Colors, PackEachChannelWithoutSpilling) {
    struct Case {
        TColor color;
        int packed;
    } const cases[] = {
        {{1, 0, 0, 1}, 255},
        {{0, 1, 0, 1}, 65280},
        {{0, 0, 1, 1}, 16711680},
        {{0.999f, 0, 0, 1}, 255},
        {{1.2f, 0, 0, 1}, 255},  // out of range is clamped, not carried into green
        {{-0.5f, 0.5f, 0, 1}, 128 * 256},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorToInt(c.color), c.packed) << c.packed;
    for (const int packed : {0, 255, 32896, 6324416, 16711935, 16777215}) {
        EXPECT_EQ(ColorToInt(ColorFromInt(packed)), packed);
    }
}

}  // namespace
}  // namespace varn3d
