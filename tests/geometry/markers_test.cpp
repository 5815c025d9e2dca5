// Line and angle markers: where their strokes, corners and arcs stand, and the inputs
// that are clamped or leave them undefined.
#include "geometry/markers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "geometry/construction_fixture.h"

namespace varn3d {
namespace {

using std::numbers::pi;
using testing::At;
using testing::Construction;

// Builds line and angle markers on segments, a circle and planes with the Construction fixture,
// recomputes, and checks the strokes in RowCurves against positions worked out by hand. LineMarker
// and AngleMarker fill in the marker row's fields so each test changes only what it probes.
// LineMarker writes the stroke count to TraceLen, the corner count to Style, the stroke size to
// Angle and the spacing to Shape3. AngleMarker asks for two marks. Undefined, RuleX, RuleY, Size
// and the curves hold results only after Recompute.
int LineMarker(Construction& doc, int marked, int strokes, int corners) {
    // The parent list leaves slot 0 at 0 and puts the marked object in slot 1.
    const int row = doc.Add(Kind::Marker, MarkerSub::Line, {0, marked});
    TmyObject& o = doc[row];
    o.TraceLen = strokes;
    o.Style = corners;
    o.Angle = 0.5f;   // stroke radius
    o.Shape3 = 0.2f;  // gap
    o.TagPos[2] = 0.5f;
    return row;
}

TEST(Markers, LineStrokesStandAroundTheMiddle) {
    Construction doc;
    const int line = doc.Segment(doc.Point(0, 0, 0), doc.Point(4, 0, 0));
    const int marker = LineMarker(doc, line, 3, 4);
    doc.Recompute();
    ASSERT_FALSE(doc[marker].Undefined);
    const TLocaType& strokes = doc.table.RowCurves[marker];
    // TraceLen 3 asks for three strokes, so there are exactly three curves.
    ASSERT_EQ(strokes.size(), 3u);
    EXPECT_TRUE(At(doc[marker].RuleX, 1.8, 0, 0));  // 2 − (3 − 1)·0.2/2
    // Stroke k lies in the plane x = 1.8 + 0.2·k, so the strokes at 1.8, 2.0 and 2.2 are centred
    // on the segment's midpoint at x = 2.
    for (size_t k = 0; k < strokes.size(); ++k) {
        ASSERT_EQ(strokes[k].size(), 5u);  // four corners, closed
        for (const TPos& p : strokes[k]) {
            EXPECT_NEAR(p.x, 1.8 + 0.2 * k, 1e-5);  // square to the line
            // Every corner lies 0.5 from the x axis, which is the stroke radius set in Angle, so
            // each stroke rings the line.
            EXPECT_NEAR(std::hypot(p.y, p.z), 0.5, 1e-5);
        }
    }
}

TEST(Markers, StrokeOnACurveFollowsItsTangent) {
    Construction doc;
    const int circle = doc.Circle(doc.Point(0, 0, 0), doc.Point(0, 0, 1), 2);
    const int marker = LineMarker(doc, circle, 1, 6);
    doc.Recompute();
    ASSERT_FALSE(doc[marker].Undefined);
    // With one stroke, the centre lies on the circle of radius 2 itself. The 0.01 allowance covers
    // the circle being followed chord by chord.
    const TPos centre = doc[marker].RuleX;
    EXPECT_NEAR(std::hypot(centre.x, centre.y), 2, 0.01);
    // The tangent of a circle is square to its radius, to within half a chord's turn.
    EXPECT_NEAR(VecDot(doc[marker].PlaneEq, centre) / 2, 0, 0.06);
}

TEST(Markers, CornerCountsAreClampedAndBadSizesRejected) {
    struct Case {
        int corners;
        float size;
        size_t vertices;  // of the first stroke; 0: undefined
    } const cases[] = {
        {0, 0.5f, 4},
        {-7, 0.5f, 4},
        {1000, 0.5f, 65},
        {12, 0.5f, 13},
        {5, std::numeric_limits<float>::quiet_NaN(), 0},
        {5, std::numeric_limits<float>::infinity(), 0},
    };
    // The cases show the corner count clamped to 3..64 before the closing vertex is added: 0 and
    // −7 give 4 vertices, 12 gives 13, and 1000 gives 65.
    for (const Case& c : cases) {
        Construction doc;
        const int line = doc.Segment(doc.Point(0, 0, 0), doc.Point(4, 0, 0));
        const int marker = LineMarker(doc, line, 1, c.corners);
        // Angle holds the stroke size and replaces LineMarker's 0.5. A NaN or infinite size must
        // leave the marker undefined with no curves.
        doc[marker].Angle = c.size;
        doc.Recompute();
        EXPECT_EQ(doc[marker].Undefined, c.vertices == 0) << c.corners;
        const TLocaType& strokes = doc.table.RowCurves[marker];
        // The empty() guard keeps an undefined marker from indexing strokes[0].
        EXPECT_EQ(strokes.empty() ? 0 : strokes[0].size(), c.vertices) << c.corners;
    }
}

// Two marks (TraceLen 2), the first at radius Angle = 1 and the next 0.5 further out (Shape3), so
// the outer mark sits at 1.5.
int AngleMarker(Construction& doc, int a, int b) {
    const int row = doc.Add(Kind::Marker, MarkerSub::Angle, {0, a, b});
    doc[row].TraceLen = 2;
    doc[row].Angle = 1;
    doc[row].Shape3 = 0.5f;
    return row;
}

TEST(Markers, AngleArcsAndRightCorners) {
    struct Case {
        const char* name;
        TPos end;         // of the second side, from the origin
        bool supplement;  // Shadow
        double theta;
        bool right;
    } const cases[] = {
        {"sixty degrees", {1, std::sqrt(3.f), 0, 0, 0}, false, pi / 3, false},
        {"its supplement", {1, std::sqrt(3.f), 0, 0, 0}, true, 2 * pi / 3, false},
        {"a right angle", {0, 3, 0, 0, 0}, false, pi / 2, true},
    };
    for (const Case& c : cases) {
        Construction doc;
        const int o = doc.Point(0, 0, 0);
        const int a = doc.Segment(o, doc.Point(3, 0, 0));
        const int b = doc.Segment(o, doc.Point(c.end.x, c.end.y, c.end.z));
        const int marker = AngleMarker(doc, a, b);
        // Shadow turns the marker to the supplement, so 60° is measured as 180° − 60° = 120°,
        // which is 2π/3.
        doc[marker].Shadow = c.supplement;
        doc.Recompute();
        ASSERT_FALSE(doc[marker].Undefined) << c.name;
        EXPECT_NEAR(doc[marker].Size, c.theta, 1e-5) << c.name;
        const TLocaType& marks = doc.table.RowCurves[marker];
        ASSERT_EQ(marks.size(), 2u) << c.name;
        if (c.right) {
            ASSERT_EQ(marks[1].size(), 3u);
            // In the right-angle case the outer mark is a three-point corner whose middle point is
            // (1.5, 1.5, 0), 1.5 along each side.
            EXPECT_TRUE(At(marks[1][1], 1.5, 1.5, 0)) << c.name;  // side 1 + 0.5
        } else {
            // The arc has trunc(θ·5) + 2 vertices: π/3 ≈ 1.047 gives 5 + 2 = 7, and 2π/3 ≈ 2.094
            // gives 10 + 2 = 12.
            EXPECT_EQ(marks[0].size(), size_t(std::trunc(c.theta * 5)) + 2) << c.name;
            // Every point of the outer arc lies at radius 1.5 from the vertex. The label at 1.7
            // sits 0.2 beyond it.
            for (const TPos& p : marks[1]) EXPECT_NEAR(VecLen(p), 1.5, 1e-5) << c.name;
        }
        // The label sits in the middle of the angle, beyond the outer mark.
        EXPECT_NEAR(VecLen(doc[marker].RuleY), 1.7, 1e-5) << c.name;
    }
}

TEST(Markers, ParallelSidesAreUndefined) {
    Construction doc;
    const int a = doc.Segment(doc.Point(0, 0, 0), doc.Point(3, 0, 0));
    const int b = doc.Segment(doc.Point(0, 1, 0), doc.Point(3, 1, 0));
    const int lines = AngleMarker(doc, a, b);
    // The plane at z = 2 is spanned by the x and y directions, so segment a, which runs along x,
    // is parallel to it.
    const int p = doc.Add(Kind::Plane, PlaneSub::ThreePoint,
                          {doc.Point(0, 0, 2), doc.Point(1, 0, 2), doc.Point(0, 1, 2)});
    const int lineAndPlane = AngleMarker(doc, p, a);
    doc.Recompute();
    EXPECT_TRUE(doc[lines].Undefined);
    EXPECT_TRUE(doc[lineAndPlane].Undefined);
    // An undefined marker draws no curves at all.
    EXPECT_TRUE(doc.table.RowCurves[lines].empty());
}

TEST(Markers, LineUprightOnAPlaneIsMarkedTwice) {
    Construction doc;
    const int plane = doc.Add(Kind::Plane, PlaneSub::ThreePoint,
                              {doc.Point(0, 0, 0), doc.Point(1, 0, 0), doc.Point(0, 1, 0)});
    const int upright = doc.Segment(doc.Point(1, 1, 0), doc.Point(1, 1, 3));
    const int marker = AngleMarker(doc, upright, plane);
    doc.Recompute();
    ASSERT_FALSE(doc[marker].Undefined);
    // Each marking has two marks (TraceLen 2), and the line is marked twice, so 2·2 = 4 curves.
    EXPECT_EQ(doc.table.RowCurves[marker].size(), 4u);
    // RuleX is the foot of the upright line on the plane, (1, 1, 0).
    EXPECT_TRUE(At(doc[marker].RuleX, 1, 1, 0));
}

}  // namespace
}  // namespace varn3d
