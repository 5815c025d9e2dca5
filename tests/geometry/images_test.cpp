// Transformed images of lines, circles, planes and solids, the custom transformation
// through two marked points, and the samples lines and planes are mapped by.
#include "geometry/images.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "construction_fixture.h"
#include "document/member_rows.h"
#include "geometry/custom_transform.h"
#include "geometry/image_mapping.h"

namespace varn3d {
namespace {

using testing::At;
using testing::Construction;

// These rows are passed as the fixed element of a transformation: 4 is the z axis and 7 is the XOY
// plane; the plane test below uses row 2 for the x axis.
constexpr int kZAxis = 4, kXoy = 7;

// Puts the source in parent slot 0 and the defining rows in slots 1, 2, … in the order given. For
// example, {0, 0, ratio} places the ratio in slot 3 and leaves slots 1 and 2 as 0.
int ImageOf(Construction& doc, int kind, int subKind, int source,
            std::initializer_list<int> defining = {}) {
    const int row = doc.Add(kind, subKind, {source});
    int slot = 1;
    for (const int d : defining) doc[row].Parents[slot++] = d;
    return row;
}

TEST(Images, SegmentRotatedAboutZ) {
    Construction doc;
    const int segment = doc.Segment(doc.Point(0, 0, 0), doc.Point(2, 0, 0));
    // A quarter turn about z, with Angle read in degrees because Degree is set, takes the end (2,
    // 0, 0) to (0, 2, 0). The length 2 is kept.
    const int image = ImageOf(doc, Kind::Line, SubKind::Rotation, segment, {kZAxis});
    doc[image].Angle = 90;
    doc[image].Degree = true;
    doc.Recompute();
    ASSERT_FALSE(doc[image].Undefined);
    EXPECT_TRUE(At(doc[image].Pos, 0, 0, 0));
    EXPECT_TRUE(At(doc[image].RuleX, 0, 2, 0));
    EXPECT_TRUE(At(doc[image].PlaneEq, 0, 1, 0));
    EXPECT_NEAR(doc[image].Size, 2, 1e-5);
}

TEST(Images, CircleScaledAndReflected) {
    Construction doc;
    const int circle = doc.Circle(doc.Point(1, 0, 1), doc.Point(1, 0, 2), 1);
    // With no centre given, the ratio 2 in Angle scales from the origin: the centre (1, 0, 1) goes
    // to (2, 0, 2) and the radius 1 becomes 2.
    const int scaled = ImageOf(doc, Kind::Circle, SubKind::Scaling, circle);
    doc[scaled].Angle = 2;
    const int mirrored = ImageOf(doc, Kind::Circle, SubKind::Symmetry, circle, {kXoy});
    // Thick is set after the images are added but before Recompute, so each image reads it during
    // the recompute. The mirror negates it to -0.5, just as it flips the normal to -z and the
    // centre to (1, 0, -1).
    doc[circle].Thick = 0.5f;
    doc.Recompute();
    const size_t vertices = doc.table.RowVerts[circle].size();
    ASSERT_GT(vertices, 3u);

    ASSERT_FALSE(doc[scaled].Undefined);
    EXPECT_TRUE(At(doc[scaled].Pos, 2, 0, 2));
    EXPECT_NEAR(doc[scaled].Size, 2, 1e-5);
    EXPECT_TRUE(At(doc[scaled].PlaneEq, 0, 0, 1));
    EXPECT_EQ(doc.table.RowVerts[scaled].size(), vertices);
    for (const TPos& p : doc.table.RowVerts[scaled])
        EXPECT_NEAR(VecDist(p, doc[scaled].Pos), 2, 1e-4);

    ASSERT_FALSE(doc[mirrored].Undefined);
    EXPECT_TRUE(At(doc[mirrored].Pos, 1, 0, -1));
    EXPECT_TRUE(At(doc[mirrored].PlaneEq, 0, 0, -1));
    EXPECT_FLOAT_EQ(doc[mirrored].Thick, -0.5f);
    EXPECT_EQ(doc.table.RowVerts[mirrored].size(), vertices);
}

TEST(Images, PlaneRotatedAboutTheXAxis) {
    Construction doc;
    const int plane = doc.Add(Kind::Plane, PlaneSub::ThreePoint,
                              {doc.Point(0, 0, 0), doc.Point(1, 0, 0), doc.Point(0, 1, 0)});
    // A quarter turn about the x axis takes the patch z = 0 to y = 0. Every sample must end with y
    // = 0, and the sample count must stay the same.
    const int image = ImageOf(doc, Kind::Plane, SubKind::Rotation, plane, {2});
    doc[image].Angle = 90;
    doc[image].Degree = true;
    doc.Recompute();
    ASSERT_FALSE(doc[plane].Undefined);
    ASSERT_FALSE(doc[image].Undefined);
    EXPECT_EQ(doc.table.RowVerts[image].size(), doc.table.RowVerts[plane].size());
    // The patch turns from z = 0 into y = 0: its normal is along y, its offset 0.
    EXPECT_NEAR(std::abs(doc[image].PlaneEq.y), 1, 1e-5);
    EXPECT_NEAR(doc[image].PlaneEq.w, 0, 1e-5);
    for (const TPos& p : doc.table.RowVerts[image]) EXPECT_NEAR(p.y, 0, 1e-5);
}

TEST(Images, CubeTranslatedKeepsItsFacesAndVertexCounts) {
    Construction doc;
    const int cube = doc.Add(Kind::Solid, SolidSub::Polyhedron,
                             {doc.Point(0, 0, 0), doc.Point(0, 0, 1), 0, 0, 0, doc.Value(2)});
    doc[cube].Style = 2;
    // The cube's member rows are rebuilt before the image row is added. The translation by (1, 0,
    // 0) must shift every point of every face curve by 1 in x and keep each curve's length.
    RebuildMemberRows(doc.table, cube, {});
    const int image = ImageOf(doc, Kind::Solid, SubKind::Translation, cube);
    doc[image].TransVec = MakeVec(1, 0, 0);
    doc.Recompute();
    ASSERT_FALSE(doc[image].Undefined);
    const TLocaType& from = doc.table.RowCurves[cube];
    const TLocaType& to = doc.table.RowCurves[image];
    ASSERT_EQ(to.size(), from.size());
    for (size_t i = 0; i < from.size(); ++i) {
        ASSERT_EQ(to[i].size(), from[i].size());
        for (size_t j = 0; j < from[i].size(); ++j) {
            EXPECT_TRUE(At(to[i][j], from[i][j].x + 1, from[i][j].y, from[i][j].z));
        }
    }
    EXPECT_TRUE(At(doc[image].Pos, doc[cube].Pos.x + 1, doc[cube].Pos.y, doc[cube].Pos.z));
}

TEST(Images, AScaledSphereKeepsItsRadiusAndTheRatioOnlyInAngle) {
    Construction doc;
    const int sphere = doc.Add(Kind::Solid, SolidSub::Sphere, {doc.Point(0, 0, 0), doc.Value(1.5)});
    doc[sphere].Style = 2;
    const int ratio = doc.Value(2);
    // The ratio row goes into slot 3. After recompute the image's Angle holds the ratio 2 and its
    // Size is 1.5 · 2 = 3.
    const int image = ImageOf(doc, Kind::Solid, SubKind::Scaling, sphere, {0, 0, ratio});
    doc.Recompute();
    ASSERT_FALSE(doc[image].Undefined);
    EXPECT_FLOAT_EQ(doc[image].Angle, 2);
    EXPECT_NEAR(doc[image].Size, 3, 1e-5);
}

// A free point A and B := A reflected in the XOY plane: the custom map is that reflection.
struct CustomDoc {
    Construction doc;
    int a = 0, b = 0;
    // A is at (5, 5, 5) and B at (5, 5, -5). The custom map follows the chain from A to B, and
    // that chain is a reflection in z.
    CustomDoc() {
        a = doc.Point(5, 5, 5);
        b = ImageOf(doc, Kind::Point, SubKind::Symmetry, a, {kXoy});
    }
};

TEST(CustomTransform, MapsThroughTheChainAndPutsItBack) {
    CustomDoc c;
    Construction& doc = c.doc;
    const int source = doc.Point(1, 2, 3);
    const int image = ImageOf(doc, Kind::Point, SubKind::CustomTransform, source, {c.a, c.b});
    doc.Recompute();
    ASSERT_FALSE(doc[image].Undefined);
    // The source (1, 2, 3) maps to (1, 2, -3), and A and B end where they started. After the
    // source is dragged to (0, 0, 1), its image follows to (0, 0, -1).
    EXPECT_TRUE(At(doc[image].Pos, 1, 2, -3));
    EXPECT_TRUE(At(doc[c.a].Pos, 5, 5, 5));
    EXPECT_TRUE(At(doc[c.b].Pos, 5, 5, -5));
    doc.Move(source, 0, 0, 1);
    EXPECT_TRUE(At(doc[image].Pos, 0, 0, -1));
}

TEST(CustomTransform, RowsOutOfOrderLeaveTheImageUndefined) {
    for (const bool swapped : {false, true}) {
        CustomDoc c;
        Construction& doc = c.doc;
        const int image = ImageOf(doc, Kind::Point, SubKind::CustomTransform, doc.Point(1, 2, 3));
        // In the first case the chain's second row is the image itself; in the second, B is given
        // before A. In either case the image is undefined and ChainOf returns no chain.
        doc[image].Parents[1] = swapped ? c.b : c.a;
        doc[image].Parents[2] = swapped ? c.a : image;  // B must stand before the image
        doc.Recompute();
        EXPECT_TRUE(doc[image].Undefined);
        EXPECT_FALSE(ChainOf(doc.table, image).has_value());
    }
}

// The kinds that only map their lists (loci, curves, surfaces) go through one entry for
// every transformation: the standard ones and the custom chain alike.
TEST(ImageMapping, ListsMapThroughStandardAndCustomImagesAlike) {
    CustomDoc c;
    Construction& doc = c.doc;
    const int source = doc.Point(1, 2, 3);
    const int custom = ImageOf(doc, Kind::Point, SubKind::CustomTransform, source, {c.a, c.b});
    const int mirror = ImageOf(doc, Kind::Point, SubKind::Symmetry, source, {kXoy});
    doc.Recompute();
    const TPosType list = {MakeVec(1, 0, 2), MakeVec(0, 1, -4)};
    for (const int image : {custom, mirror}) {
        TPosType out;
        // Both the custom chain and the plain mirror must send (1, 0, 2) to (1, 0, -2) and (0, 1,
        // -4) to (0, 1, 4), for vertex lists and curve lists alike.
        ASSERT_TRUE(MapImageVertices(doc.context, image, list, out)) << image;
        ASSERT_EQ(out.size(), 2u);
        EXPECT_TRUE(At(out[0], 1, 0, -2));
        EXPECT_TRUE(At(out[1], 0, 1, 4));
        TLocaType curves;
        ASSERT_TRUE(MapImageCurves(doc.context, image, {list, list}, curves));
        ASSERT_EQ(curves.size(), 2u);
        EXPECT_TRUE(At(curves[1][1], 0, 1, 4));
    }
    EXPECT_TRUE(At(doc[c.a].Pos, 5, 5, 5));  // the chain is put back
    EXPECT_TRUE(At(doc[c.b].Pos, 5, 5, -5));

    // The chain's own rows may be the list being mapped.
    doc.table.RowVerts[c.b] = list;
    TPosType& own = doc.table.RowVerts[c.b];
    ASSERT_TRUE(MapImageVertices(doc.context, custom, own, own));
    EXPECT_TRUE(At(own[1], 0, 1, 4));

    // Pointing the chain at the image itself leaves no chain. The call then returns false and
    // leaves `kept` as it was.
    doc[custom].Parents[2] = custom;  // no usable chain: nothing is written
    TPosType kept = {MakeVec(9, 9, 9)};
    EXPECT_FALSE(MapImageVertices(doc.context, custom, list, kept));
    EXPECT_TRUE(At(kept[0], 9, 9, 9));
}

TEST(CustomTransform, SampleCountsAreClamped) {
    const TPos o = MakeVec(0, 0, 0), x = MakeVec(10, 0, 0), xy = MakeVec(10, 10, 0);
    // A length of 10 at density 1, raised to 3, gives 30 segments and 31 samples. A NaN density
    // gives the same 31 samples. A zero length still gets three segments, and a length of 1e6 is
    // capped at kMaxLineSamples. The last sample's w holds the distance along the line, 10.
    EXPECT_EQ(SampleLine(o, x, 1).size(), 31u);  // density raised to 3
    EXPECT_EQ(SampleLine(o, o, 5).size(), 4u);   // at least three segments
    EXPECT_EQ(SampleLine(o, MakeVec(1e6, 0, 0), 3).size(), size_t(kMaxLineSamples) + 1);
    EXPECT_EQ(SampleLine(o, x, std::numeric_limits<double>::quiet_NaN()).size(), 31u);
    EXPECT_NEAR(SampleLine(o, x, 3).back().w, 10, 1e-5);

    // A side of 10 at density 0.5 gives 5 divisions, so a grid of 6 × 6 ending at (10, 10, 0). A
    // density of 1e9 is capped at kMaxSamplesPerSide. A flat patch and a negative density each
    // fall back to 2 rows.
    const TLocaType grid = SamplePlane(o, x, xy, 0.5);
    ASSERT_EQ(grid.size(), 6u);
    EXPECT_EQ(grid[0].size(), 6u);
    EXPECT_TRUE(At(grid[5][5], 10, 10, 0));
    EXPECT_EQ(SamplePlane(o, x, xy, 1e9).size(), size_t(kMaxSamplesPerSide) + 1);
    EXPECT_EQ(SamplePlane(o, o, o, 3).size(), 2u);  // no division by zero on a flat patch
    EXPECT_EQ(SamplePlane(o, x, xy, -1).size(), 2u);
}

}  // namespace
}  // namespace varn3d
