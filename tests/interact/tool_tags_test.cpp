// Decoding tool tags into the kind, subtype and starting values of the object built.
#include "interact/tool_tags.h"

#include <gtest/gtest.h>

#include <string>

namespace varn3d {
namespace {

TEST(DecodeToolTag, GivesKindSubtypeAndStartingValues) {
    struct Case {
        int tag, value;
        int kind, subKind;
        bool invert, ret;
        float size, angle, width;
        int style;
    } const cases[] = {
        {21, 0, 2, 1, false, false, 0, 0, 0, 0},      // segment
        {27, 0, 2, 1, true, false, 20, 0, 0, 0},      // ray: a segment with Invert, length 20
        {28, 0, 2, 1, false, true, 40, 0, 0, 0},      // line: a segment with Return, length 40
        {29, 0, 2, 19, false, false, 0, 0, 0, 0},     // tangent
        {22, 2, 2, 2, false, false, 0, 2, 0, 0},      // vector, mode from the menu item
        {22, 4, 2, 2, false, false, 0, 4, 0, 0},      // the cross product is the last mode
        {22, 9, 2, 2, false, false, 0, 4, 0, 0},      // beyond it: the last
        {125, 0, 12, 11, false, false, 0, 0, 0, 0},   // translation
        {129, 0, 12, 15, false, false, 0, 0, 0, 0},   // inversion
        {192, 0, 19, 2, false, false, 0, 0, 0, 0},    // ellipse
        {46, 0, 4, 6, false, false, 0, 0, 0, 0},      // polygon by vertices
        {46, 5, 4, 6, true, false, 0, 0, 105, 0},     // regular pentagon
        {46, 99, 4, 6, true, false, 0, 0, 99, 0},     // rectangle
        {46, 150, 4, 6, true, false, 0, 0, 199, 0},   // side count clamped to 99
        {113, 5, 11, 5, false, false, 0, 0, 0, 0},    // measurement from the sub-menu
        {101, 0, 10, 1, false, false, 0, 0, 0, 0},    // text
        {63, 2, 6, 3, false, false, 0, 0, 0, 2},      // cube
        {63, 6, 6, 3, false, false, 0, 0, 0, 6},      // cuboid
        {63, 0, 6, 3, false, false, 0, 0, 0, 1},      // no item: the tetrahedron
        {63, 65, 6, 3, false, false, 0, 0, 0, 6},     // beyond the cuboid: the cuboid
        {64, 8, 6, 4, false, false, 0, 0, 0, 8},      // octagonal frustum
        {64, 1, 6, 4, false, false, 0, 0, 0, 3},      // fewer than three sides: three
        {64, 0, 6, 4, false, false, 0, 0, 0, 0},      // frustum over a polygon
        {64, 103, 6, 4, false, false, 0, 0, 0, 103},  // side count a value may change
        {64, 250, 6, 4, false, false, 0, 0, 0, 199},  // ... at most 99 of them
        {61, 0, 6, 1, false, false, 0, 0, 0, 0},      // sphere
        {66, 0, 6, 6, false, false, 0, 0, 0, 0},      // sphere through three points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tag) + "/" + std::to_string(c.value));
        const auto decoded = DecodeToolTag(c.tag, c.value);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->Kind, c.kind);
        EXPECT_EQ(decoded->SubKind, c.subKind);
        EXPECT_EQ(decoded->Invert, c.invert);
        EXPECT_EQ(decoded->Return, c.ret);
        EXPECT_EQ(decoded->Size, c.size);
        EXPECT_EQ(decoded->Angle, c.angle);
        EXPECT_EQ(decoded->Width, c.width);
        EXPECT_EQ(decoded->Style, c.style);
    }
}

TEST(DecodeToolTag, RejectsTagsThatNameNoConstruction) {
    struct Case {
        int tag, value;
    } const cases[] = {{0, 0}, {-21, 0}, {20, 0}, {210, 0}, {113, 0}, {113, 25}, {5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_FALSE(DecodeToolTag(c.tag, c.value).has_value());
    }
}

}  // namespace
}  // namespace varn3d
