// Cumulative curve lengths: jumps past the continuity limit become breaks that add no
// length, except on planes, paths and closed function curves; and the length measurement
// reads the total they leave.
#include "geometry/polyline_lengths.h"

#include <gtest/gtest.h>

#include "construction_fixture.h"

namespace varn3d {
namespace {

using testing::Construction;

struct LengthCase {
    const char* Name;
    int Kind, SubKind;
    bool Invert;
    float Shape3;
    std::vector<float> Xs;  // vertices along the x axis
    std::vector<float> Ws;  // the cumulative lengths expected
    std::vector<bool> Joins;
};

TEST(PolylineLengths, JumpsBreakCurvesButNotPlanesOrPaths) {
    const LengthCase cases[] = {
        {"locus with a jump",
         Kind::Locus,
         1,
         false,
         1,
         {0, 1, 5, 6},
         {0, 1, 1, 2},
         {true, true, false, true}},
        {"limit raised to 0.1",
         Kind::Locus,
         1,
         false,
         0,
         {0, 0.05f, 0.5f},
         {0, 0.05f, 0.05f},
         {true, true, false}},
        {"path keeps its jumps", Kind::Path, 1, false, 1, {0, 1, 5}, {0, 1, 5}, {true, true, true}},
        {"plane outline", Kind::Plane, 6, false, 0, {0, 3, 0}, {0, 3, 6}, {true, true, true}},
        {"closed function curve",
         Kind::FunctionCurve,
         1,
         true,
         1,
         {0, 1, 2, 9},
         {0, 1, 2, 9},
         {true, true, true, true}},
        {"open function curve",
         Kind::FunctionCurve,
         1,
         false,
         1,
         {0, 1, 2, 9},
         {0, 1, 2, 2},
         {true, true, true, false}},
        {"single vertex", Kind::Conic, 1, false, 1, {4}, {0}, {true}},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Construction doc;
        const int row = doc.Add(c.Kind, c.SubKind);
        doc[row].Invert = c.Invert;
        doc[row].Shape3 = c.Shape3;
        for (const float x : c.Xs) doc.table.RowVerts[size_t(row)].push_back(TPos{x, 0, 0, 0, 0});
        PolylineLengths(doc.table, row);
        const TPosType& v = doc.table.RowVerts[size_t(row)];
        ASSERT_EQ(v.size(), c.Ws.size());
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_FLOAT_EQ(v[i].w, c.Ws[i]) << "vertex " << i;
            EXPECT_EQ(doc.table.RowJoin[size_t(row)][i], c.Joins[i]) << "vertex " << i;
        }
        if (c.Kind != Kind::Plane) {
            EXPECT_GE(doc[row].Shape3, 0.1f);
        }
    }
}

// The source: x = 1, 2, 3, 10, 11 on a locus whose jumps above 2 break it (3 long).
int SourceCurve(Construction& doc) {
    const int curve = doc.Add(Kind::Locus, 1);
    doc[curve].Shape3 = 2;
    for (const float x : {1.f, 2.f, 3.f, 10.f, 11.f})
        doc.table.RowVerts[size_t(curve)].push_back(TPos{x, 0, 0, 0, 0});
    PolylineLengths(doc.table, curve);
    return curve;
}

TEST(PolylineLengths, ATransformedCurveMapsItsSourceAndKeepsItsBreaks) {
    struct Case {
        const char* Name;
        int SubKind;
        float Angle;   // the scale ratio
        TPos Shift;    // the translation
        float FirstX;  // where the first vertex goes
        float Total;   // the length at the last vertex
    } const cases[] = {
        {"translation", SubKind::Translation, 0, TPos{5, 1, 0, 0, 0}, 6, 3},
        {"doubled", SubKind::Scaling, 2, {}, 2, 6},
        // The gap shrinks below the limit, yet stays the break the source has.
        {"shrunk", SubKind::Scaling, 0.1f, {}, 0.1f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Construction doc;
        const int source = SourceCurve(doc);
        const int image = doc.Add(Kind::Locus, c.SubKind, {source});
        doc[image].Shape3 = doc[source].Shape3;  // an image starts as a copy of its source
        doc[image].Angle = c.Angle;
        doc[image].TransVec = c.Shift;
        ASSERT_TRUE(PolylineLengths(doc.table, image));
        const TPosType& v = doc.table.RowVerts[size_t(image)];
        ASSERT_EQ(v.size(), 5u);
        EXPECT_FLOAT_EQ(v[0].x, c.FirstX);
        EXPECT_FLOAT_EQ(v.back().w, c.Total);
        EXPECT_EQ(doc.table.RowJoin[size_t(image)], doc.table.RowJoin[size_t(source)]);
    }
}

TEST(PolylineLengths, ATransformedCurveWithAVertexWithoutImageHasNoVertices) {
    Construction doc;
    const int source = SourceCurve(doc);
    const int centre = doc.Point(2, 0, 0);  // a vertex sits on the centre of inversion
    const int image = doc.Add(Kind::Locus, SubKind::Inversion, {source, centre});
    doc[image].Angle = 1;
    EXPECT_FALSE(PolylineLengths(doc.table, image));
    EXPECT_TRUE(doc.table.RowVerts[size_t(image)].empty());
    EXPECT_TRUE(doc.table.RowJoin[size_t(image)].empty());
}

TEST(PolylineLengths, TheLengthMeasurementReadsTheTotal) {
    Construction doc;
    const int curve = doc.Add(Kind::Locus, 1);
    doc[curve].Shape3 = 2;
    for (const float x : {0.f, 1.f, 2.f, 10.f, 11.f})
        doc.table.RowVerts[size_t(curve)].push_back(TPos{x, 0, 0, 0, 0});
    PolylineLengths(doc.table, curve);
    const int length = doc.Add(Kind::Calculation, CalculationSub::Length, {curve});
    RecomputeRange(doc.context, length, length);
    EXPECT_FLOAT_EQ(doc[length].Size, 3);
}

}  // namespace
}  // namespace varn3d
