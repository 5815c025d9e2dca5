// The standard transformations of one point, each with its numbers, and the faults they
// must not repeat: angles converted twice, NaN where a map is undefined, dead slots read.
#include "geometry/point_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "construction_fixture.h"
#include "geometry/images.h"

namespace varn3d {
namespace {

using testing::At;
using testing::Construction;

// Builds a source point and its image under rotation, symmetry, projection, scaling, translation,
// vector transformation and inversion, recomputes, and checks the image's Pos against coordinates
// worked out by hand. Image puts the source in slot 0 and the defining objects in slots 1 onward,
// writing each one's Id into Links; a 0 leaves the slot empty. PointCase pairs a builder with the
// expected position. The constants are fixed rows of the fixture, used as defining objects.
// Further tests cover angles taken from other objects, degenerate definitions that must be
// undefined, deleted or later slots, ratio pairs, and moving the source.
constexpr int kOrigin = 1, kXAxis = 2, kZAxis = 4, kXoy = 7;

struct PointCase {
    std::string Name;
    // Builds the source point and the image in `doc`; returns the image row.
    std::function<int(Construction&)> Build;
    double X = 0, Y = 0, Z = 0;
};

int Image(Construction& doc, int subKind, int source, std::initializer_list<int> defining = {}) {
    const int row = doc.Add(Kind::Point, subKind, {source});
    int slot = 1;
    for (const int d : defining) {
        doc[row].Parents[slot] = d;
        // Padding with zeros reaches later slots, as in {kXoy, 0, ratio}, where the ratio lands in
        // slot 3.
        doc[row].Links[slot] = d > 0 ? doc[d].Id : 0;
        ++slot;
    }
    return row;
}

int Rotation(Construction& doc, int source, double degrees, std::initializer_list<int> defining) {
    const int row = Image(doc, SubKind::Rotation, source, defining);
    // With Degree set, Angle is read in degrees.
    doc[row].Angle = static_cast<float>(degrees);
    doc[row].Degree = true;
    return row;
}

TEST(TransformPoint, EachTransformationOfAPoint) {
    // With no axis, the 90° rotation turns (1,0,0) about z to (0,1,0).
    const std::vector<PointCase> cases = {
        {"rotation about z", [](Construction& d) { return Rotation(d, d.Point(1, 0, 0), 90, {}); },
         0, 1, 0},
        {"rotation about z, reversed",
         [](Construction& d) {
             // With the z axis in slot 1 and Shadow set, the quarter turn goes the other way and
             // gives (0,−1,0).
             const int r = Rotation(d, d.Point(1, 0, 0), 90, {kZAxis});
             d[r].Shadow = true;
             return r;
         },
         0, -1, 0},
        {"rotation about the (1,1,1) line",
         [](Construction& d) {
             const int axis = d.Segment(d.Point(0, 0, 0), d.Point(1, 1, 1));
             // 120° about the (1,1,1) diagonal cycles the axes x → y → z, so (1,0,0) goes to
             // (0,1,0).
             return Rotation(d, d.Point(1, 0, 0), 120, {axis});
         },
         0, 1, 0},
        {"rotation about a point, axis from a plane's normal",
         [](Construction& d) { return Rotation(d, d.Point(2, 0, 5), 180, {d.Point(1, 0, 0)}); }, 0,
         0, 5},
        {"reflection in the XOY plane",
         [](Construction& d) { return Image(d, SubKind::Symmetry, d.Point(1, 2, 3), {kXoy}); }, 1,
         2, -3},
        {"reflection in the x axis",
         [](Construction& d) { return Image(d, SubKind::Symmetry, d.Point(1, 2, 3), {kXAxis}); }, 1,
         -2, -3},
        {"reflection in a point",
         [](Construction& d) {
             // Reflection in (1,1,1) maps the origin to 2·(1,1,1) − (0,0,0) = (2,2,2).
             return Image(d, SubKind::Symmetry, d.Point(0, 0, 0), {d.Point(1, 1, 1)});
         },
         2, 2, 2},
        {"projection onto XOY by default",
         [](Construction& d) { return Image(d, SubKind::Projection, d.Point(1, 2, 4)); }, 1, 2, 0},
        {"projection with ratio 0.5",
         [](Construction& d) {
             // The ratio 0.5 in slot 3 moves the point halfway to the plane, so z goes from 4 to
             // 2.
             return Image(d, SubKind::Projection, d.Point(1, 2, 4), {kXoy, 0, d.Value(0.5)});
         },
         1, 2, 2},
        {"projection along a line's direction",
         [](Construction& d) {
             const int along = d.Segment(d.Point(0, 0, 0), d.Point(1, 0, 1));
             // Along (1,0,1) from (0,0,2), dropping 2 in z also takes 2 off x, which lands at
             // (−2,0,0).
             return Image(d, SubKind::Projection, d.Point(0, 0, 2), {kXoy, along});
         },
         -2, 0, 0},
        {"central projection from a point",
         [](Construction& d) {
             // The ray from (0,0,4) through (1,0,2) drops 2 in z per unit of x, so it reaches z =
             // 0 at x = 2.
             return Image(d, SubKind::Projection, d.Point(1, 0, 2), {kXoy, d.Point(0, 0, 4)});
         },
         2, 0, 0},
        {"scaling with a negative ratio from three points",
         [](Construction& d) {
             const int m = d.Point(0, 0, 0), n = d.Point(1, 0, 0), o = d.Point(-2, 0, 0);
             // The points in slots 3 to 5 give the signed ratio (o − m)/(n − m) = −2. With slots 1
             // and 2 empty, (1,1,0) scaled by −2 about the origin is (−2,−2,0).
             return Image(d, SubKind::Scaling, d.Point(1, 1, 0), {0, 0, m, n, o});
         },
         -2, -2, 0},
        {"scaling by the stored ratio about a point",
         [](Construction& d) {
             const int r = Image(d, SubKind::Scaling, d.Point(3, 1, 0), {d.Point(1, 1, 0)});
             // About (1,1,0) with ratio 0.5, the point (3,1,0) moves halfway in, to (2,1,0).
             d[r].Angle = 0.5f;
             return r;
         },
         2, 1, 0},
        {"translation by a parameter",
         [](Construction& d) {
             const int r = Image(d, SubKind::Translation, d.Point(1, 1, 1), {d.Value(3)});
             // TransVec (1,2,0) times the value 3, added to (1,1,1), gives (4,3,1).
             d[r].TransVec = MakeVec(1, 2, 0);
             return r;
         },
         4, 3, 1},
        {"vector transformation, a multiple of the vector",
         [](Construction& d) {
             const int r = Image(d, SubKind::VectorTransform, d.Point(1, 1, 1),
                                 {d.Point(0, 0, 0), d.Point(2, 0, 0)});
             // Without Degree, Angle 1.5 multiplies the vector: (1,1,1) + 1.5·(2,0,0) = (4,1,1).
             d[r].Angle = 1.5f;
             return r;
         },
         4, 1, 1},
        {"vector transformation, a distance along the vector",
         [](Construction& d) {
             const int r = Image(d, SubKind::VectorTransform, d.Point(1, 1, 1),
                                 {d.Point(0, 0, 0), d.Point(2, 0, 0)});
             d[r].Angle = 0.5f;
             // With Degree set, Angle 0.5 is a distance along the unit vector, so x goes from 1 to
             // 1.5.
             d[r].Degree = true;
             return r;
         },
         1.5, 1, 1},
        {"inversion",
         [](Construction& d) {
             const int r = Image(d, SubKind::Inversion, d.Point(2, 0, 0), {kOrigin});
             // For radius 3 about the origin, the distance 2 becomes 3²/2 = 4.5 on the same ray.
             d[r].Angle = 3;
             return r;
         },
         4.5, 0, 0},
        {"inversion, the opposite ray",
         [](Construction& d) {
             const int r = Image(d, SubKind::Inversion, d.Point(2, 0, 0), {kOrigin});
             d[r].Angle = 3;
             // Locked puts the image on the opposite ray, at −4.5.
             d[r].Locked = true;
             return r;
         },
         -4.5, 0, 0},
        {"inversion radius from an object",
         [](Construction& d) {
             // For radius 2 from the value, the distance 4 becomes 2²/4 = 1, so the image is
             // (0,1,0).
             return Image(d, SubKind::Inversion, d.Point(0, 4, 0), {kOrigin, d.Value(2)});
         },
         0, 1, 0},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Construction doc;
        const int image = c.Build(doc);
        doc.Recompute();
        ASSERT_FALSE(doc[image].Undefined);
        // The tolerance 1e-5 covers rounding in the trigonometry.
        EXPECT_TRUE(At(doc[image].Pos, c.X, c.Y, c.Z, 1e-5));
    }
}

// The right angle at the origin between the x and y axes, measured.
int AngleMeasurement(Construction& d, bool degrees) {
    const int m = d.Add(Kind::Calculation, CalculationSub::Angle,
                        {d.Point(1, 0, 0), d.Point(0, 0, 0), d.Point(0, 2, 0)});
    // Invert switches the measurement to degrees. The rotation must still read it as the same
    // quarter turn.
    d[m].Invert = degrees;
    return m;
}

TEST(TransformPoint, DerivedAnglesAreRadiansStoredInTheImagesOwnUnit) {
    // Each mark gives a quarter turn; an image in degrees must store 90 and turn by 90.
    const std::vector<std::function<std::array<int, 3>(Construction&)>> marks = {
        [](Construction& d) {  // two perpendicular lines
            const int o = d.Point(0, 0, 0);
            return std::array{d.Segment(o, d.Point(1, 0, 0)), d.Segment(o, d.Point(0, 1, 0)), 0};
        },
        [](Construction& d) {  // three points, the angle at the middle one
            return std::array{d.Point(1, 0, 0), d.Point(0, 0, 0), d.Point(0, 3, 0)};
        },
        [](Construction& d) {  // an angle measurement in radians
            return std::array{AngleMeasurement(d, false), 0, 0};
        },
        [](Construction& d) {  // an angle measurement shown in degrees
            return std::array{AngleMeasurement(d, true), 0, 0};
        },
    };
    for (size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(i);
        for (const bool degree : {true, false}) {
            Construction doc;
            const auto [m, n, o] = marks[i](doc);
            // The z axis goes in slot 1 and the marks in slots 3 to 5, so the turn comes from the
            // marks, not from the image's own Angle.
            const int image =
                Image(doc, SubKind::Rotation, doc.Point(1, 0, 0), {kZAxis, 0, m, n, o});
            doc[image].Degree = degree;
            doc.Recompute();
            ASSERT_FALSE(doc[image].Undefined);
            // Without Degree, the stored angle is acos 0 = π/2. Either way (1,0,0) ends at
            // (0,1,0).
            EXPECT_NEAR(doc[image].Angle, degree ? 90 : std::acos(0.0), 1e-4);
            EXPECT_TRUE(At(doc[image].Pos, 0, 1, 0, 1e-5));
        }
    }
}

TEST(TransformPoint, DegenerateDefinitionsAreUndefinedNeverNaN) {
    const std::vector<PointCase> cases = {
        {"projection direction parallel to the plane",
         [](Construction& d) {
             const int along = d.Segment(d.Point(0, 0, 0), d.Point(1, 0, 0));
             // The direction (1,0,0) lies in XOY, so no line along it meets the plane.
             return Image(d, SubKind::Projection, d.Point(0, 0, 2), {kXoy, along});
         }},
        {"central projection from the point itself",
         [](Construction& d) {
             // The centre is the point itself, so there is no ray to follow.
             return Image(d, SubKind::Projection, d.Point(1, 0, 2), {kXoy, d.Point(1, 0, 2)});
         }},
        {"projection ratio over a line of no length",
         [](Construction& d) {
             const int o = d.Point(0, 0, 0);
             const int m = d.Segment(o, d.Point(1, 0, 0));
             const int n = d.Segment(o, d.Point(0, 0, 0));
             // With Size 0 the second line has no length, so the ratio of the two lines has
             // nothing to divide by.
             d[n].Size = 0;
             return Image(d, SubKind::Projection, d.Point(1, 2, 4), {kXoy, 0, m, n});
         }},
        {"angle at a point that coincides with an arm",
         [](Construction& d) {
             const int n = d.Point(0, 0, 0);
             // The arm point coincides with the vertex n, so the first arm has no direction.
             return Image(d, SubKind::Rotation, d.Point(1, 0, 0),
                          {kZAxis, 0, d.Point(0, 0, 0), n, d.Point(0, 1, 0)});
         }},
        {"scaling ratio from coincident points",
         [](Construction& d) {
             const int m = d.Point(1, 0, 0), n = d.Point(1, 0, 0), o = d.Point(2, 0, 0);
             // m and n coincide, so (o − m)/(n − m) has a zero divisor.
             return Image(d, SubKind::Scaling, d.Point(1, 1, 0), {0, 0, m, n, o});
         }},
        {"vector of no length",
         [](Construction& d) {
             // Both ends are (2,0,0), a vector of zero length.
             return Image(d, SubKind::VectorTransform, d.Point(1, 1, 1),
                          {d.Point(2, 0, 0), d.Point(2, 0, 0)});
         }},
        {"point at the centre of inversion",
         [](Construction& d) {
             const int r = Image(d, SubKind::Inversion, d.Point(0, 0, 0), {kOrigin});
             // A point at the centre has no image for any radius.
             d[r].Angle = 3;
             return r;
         }},
        {"inversion of radius zero",
         [](Construction& d) { return Image(d, SubKind::Inversion, d.Point(1, 0, 0), {kOrigin}); }},
        {"reflection without a mirror",
         [](Construction& d) { return Image(d, SubKind::Symmetry, d.Point(1, 0, 0)); }},
        {"rotation about a plane",
         [](Construction& d) { return Rotation(d, d.Point(1, 0, 0), 90, {kXoy}); }},
        {"rotation by an infinite angle",
         [](Construction& d) {
             const int r = Rotation(d, d.Point(1, 0, 0), 90, {});
             // An infinite angle defines no turn.
             d[r].Angle = std::numeric_limits<float>::infinity();
             return r;
         }},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Construction doc;
        const int image = c.Build(doc);
        doc.Recompute();
        // Each case checks only the Undefined flag.
        EXPECT_TRUE(doc[image].Undefined);
    }
}

TEST(TransformPoint, DeletedOrLaterSlotsAreNeverRead) {
    Construction doc;
    const int dead = doc.Value(45);
    const int image = Rotation(doc, doc.Point(1, 0, 0), 90, {kZAxis, 0, dead});
    // DelTag marks the value in slot 3 as deleted. The rotation must keep its own 90° rather than
    // read 45.
    doc[dead].DelTag = 1;
    const int later = Rotation(doc, doc.Point(1, 0, 0), 90, {kZAxis, 0, 0});
    // Slot 3 names a row added after this one, the value created next. The image must be undefined
    // while its own Angle stays 90.
    doc[later].Parents[3] = later + 1;
    doc.Value(45);
    doc.Recompute();
    ASSERT_FALSE(doc[image].Undefined);
    EXPECT_FLOAT_EQ(doc[image].Angle, 90);
    EXPECT_TRUE(At(doc[image].Pos, 0, 1, 0));
    EXPECT_TRUE(doc[later].Undefined);
    EXPECT_FLOAT_EQ(doc[later].Angle, 90);
}

TEST(TransformPoint, RatioCombinationsNoRuleCoversTakeTheFirstValue) {
    Construction doc;
    const int m = doc.Value(2);
    const int n = doc.Segment(doc.Point(0, 0, 0), doc.Point(1, 0, 0));
    // A value followed by a segment is a pair no ratio rule covers, so the first value, 2, is
    // taken. It scales (1,1,0) about the origin to (2,2,0).
    const int image = Image(doc, SubKind::Scaling, doc.Point(1, 1, 0), {kOrigin, 0, m, n});
    doc.Recompute();
    EXPECT_FLOAT_EQ(doc[image].Angle, 2);
    EXPECT_TRUE(At(doc[image].Pos, 2, 2, 0));
}

TEST(TransformPoint, DraggingTheSourceMovesItsImageAtOnce) {
    Construction doc;
    const int source = doc.Point(1, 0, 0);
    const int image = Rotation(doc, source, 90, {});
    const int second = Image(doc, SubKind::Symmetry, image, {kXoy});
    doc.Recompute();
    // Move alone, with no further Recompute, must update the image and the image of that image.
    // (0,2,1) turned 90° about z is (−2,0,1), and its reflection in XOY is (−2,0,−1).
    doc.Move(source, 0, 2, 1);
    EXPECT_TRUE(At(doc[image].Pos, -2, 0, 1));
    EXPECT_TRUE(At(doc[second].Pos, -2, 0, -1));
}

}  // namespace
}  // namespace varn3d
