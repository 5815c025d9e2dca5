// Images of function curves and surfaces: every vertex, grid point or triangle corner of
// the source mapped, undefined samples kept undefined, and the cases with no image.
#include "computed/function_images.h"

#include <gtest/gtest.h>

#include <functional>

#include "function_fixture.h"

namespace varn3d {
namespace {

using testing::FunctionDocument;

// Rows linked as the rotation axis and the reflection plane below.
constexpr int kZAxis = 4, kXoy = 7;

// A transformation to check: Set fills the image row's defining fields, and Expected maps a source
// point to where its image must lie.
struct Transform {
    const char* Name;
    int SubKind;
    std::function<void(TmyObject&)> Set;  // the defining objects and numbers
    std::function<TPos(const TPos&)> Expected;
};

// Scaling keeps its factor in Angle; rotation sets Degree along with 90 in Angle; rotation and
// symmetry take their defining object in Parents[1]; translation reads TransVec.
const Transform kTransforms[] = {
    {"scaling by 2 about the origin", SubKind::Scaling, [](TmyObject& o) { o.Angle = 2; },
     [](const TPos& p) { return MakeVec(2.0 * p.x, 2.0 * p.y, 2.0 * p.z); }},
    {"rotation by 90 degrees about z", SubKind::Rotation,
     [](TmyObject& o) {
         o.Parents[1] = kZAxis;
         o.Angle = 90;
         o.Degree = true;
     },
     [](const TPos& p) { return MakeVec(-p.y, p.x, p.z); }},
    {"reflection in XOY", SubKind::Symmetry, [](TmyObject& o) { o.Parents[1] = kXoy; },
     [](const TPos& p) { return MakeVec(p.x, p.y, -p.z); }},
    {"translation", SubKind::Translation, [](TmyObject& o) { o.TransVec = MakeVec(1, 2, 3); },
     [](const TPos& p) { return MakeVec(p.x + 1.0, p.y + 2.0, p.z + 3.0); }},
};

::testing::AssertionResult Near(const TPos& a, const TPos& b) {
    // Each coordinate must agree within 1e-4; on failure both points are printed.
    if (std::abs(a.x - b.x) < 1e-4 && std::abs(a.y - b.y) < 1e-4 && std::abs(a.z - b.z) < 1e-4)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                         << b.x << ", " << b.y << ", " << b.z << ")";
}

// The image row has the source's kind, with the source in Parents[0]; Set then adds the
// transformation's own fields.
int ImageOf(FunctionDocument& doc, int source, const Transform& t) {
    const int row = doc.Add(doc[source].Kind, t.SubKind, {source});
    t.Set(doc[row]);
    doc[row].Shape3 = 100;
    return row;
}

TEST(FunctionImages, CurveVerticesAreMappedAndTheLengthFollows) {
    for (const Transform& t : kTransforms) {
        SCOPED_TRACE(t.Name);
        FunctionDocument doc;
        // t, t^2, 1 over [0, 2] in 8 steps gives nine vertices to map one by one.
        const int curve = doc.Curve(FunctionCurveSub::Parametric, "t", "t^2", "1", {0, 2, 8});
        const int image = ImageOf(doc, curve, t);
        doc.Recompute();
        ASSERT_FALSE(doc[image].Undefined);
        const TPosType &source = doc.Verts(curve), &mapped = doc.Verts(image);
        ASSERT_EQ(mapped.size(), source.size());
        for (size_t i = 0; i < source.size(); ++i)
            EXPECT_TRUE(Near(mapped[i], t.Expected(source[i])));
        // Lengths scale by the factor 2 under scaling; the rotation, reflection and translation
        // keep them.
        const double ratio = t.SubKind == SubKind::Scaling ? 2 : 1;
        EXPECT_NEAR(doc[image].Size, ratio * doc[curve].Size, 1e-4);
    }
}

TEST(FunctionImages, SurfaceGridsAndImplicitTrianglesAreMapped) {
    for (const Transform& t : kTransforms) {
        SCOPED_TRACE(t.Name);
        FunctionDocument doc;
        // z = x*y sampled 5 by 4, and an implicit unit sphere whose grid rows hold triangles.
        const int grid = doc.Surface(1, "x*y", {0, 1, 4}, {0, 2, 3});
        const int sphere =
            doc.Implicit(0, "x^2+y^2+z^2-1", {-1.5, 1.5, 6}, {-1.5, 1.5, 6}, {-1.5, 1.5, 6});
        doc[grid].Width = 1;  // hue by row: the image keeps the source's colours
        const int gridImage = ImageOf(doc, grid, t);
        const int sphereImage = ImageOf(doc, sphere, t);
        doc.Recompute();
        for (const auto& [source, image] : {std::pair{grid, gridImage}, {sphere, sphereImage}}) {
            ASSERT_FALSE(doc[image].Undefined);
            // Row for row and entry for entry, the image grid must match the source's shape.
            const TLocaType &from = doc.Grid(source), &to = doc.Grid(image);
            ASSERT_EQ(to.size(), from.size());
            const bool triangles = source == sphere;
            for (size_t r = 0; r < from.size(); ++r) {
                ASSERT_EQ(to[r].size(), from[r].size());
                for (size_t c = 0; c < from[r].size(); ++c) {
                    // A triangle's last three entries are its normals, kept as they are.
                    const bool normal = triangles && c >= 3;
                    EXPECT_TRUE(Near(to[r][c], normal ? from[r][c] : t.Expected(from[r][c])));
                }
            }
            // Only the number of colours is compared.
            EXPECT_EQ(doc.table.RowCurveColors[image].size(),
                      doc.table.RowCurveColors[source].size());
        }
        // The grid image's Pos is the image of the source's first grid point.
        EXPECT_TRUE(Near(doc[gridImage].Pos, t.Expected(doc.Grid(grid)[0][0])));
    }
}

// The undefined samples of 1/x lie at the origin, where an inversion has no value: they
// stay undefined, and the rest of the grid is inverted.
TEST(FunctionImages, UndefinedSamplesStayUndefined) {
    FunctionDocument doc;
    // x = -1, 0, 1 by y = 1, 2, 3; the row at x = 0 is undefined.
    const int surface = doc.Surface(1, "1/x", {-1, 1, 2}, {1, 3, 2});
    const int image = doc.Add(Kind::FunctionSurface, SubKind::Inversion, {surface});
    // Angle 1 gives inversion with s = 1 / |p|^2: the sample (1, 1, 1) goes to (1/3, 1/3, 1/3).
    doc[image].Angle = 1;
    doc.Recompute();
    ASSERT_FALSE(doc[image].Undefined);
    const TLocaType &from = doc.Grid(surface), &to = doc.Grid(image);
    ASSERT_EQ(to.size(), 3u);
    for (size_t i = 0; i < to.size(); ++i) {
        for (size_t j = 0; j < to[i].size(); ++j) {
            SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
            // A negative w marks an undefined sample; only row 1 carries them.
            ASSERT_EQ(to[i][j].w < 0, i == 1);
            if (i == 1) continue;
            const TPos& p = from[i][j];
            const double s = 1 / (p.x * p.x + p.y * p.y + p.z * p.z);
            EXPECT_TRUE(Near(to[i][j], MakeVec(s * p.x, s * p.y, s * p.z)));
        }
    }
}

TEST(FunctionImages, NoSourceNoImage) {
    struct Case {
        const char* Name;
        std::function<void(FunctionDocument&, int source, int image)> Spoil;
    } const cases[] = {
        {"undefined source", [](FunctionDocument& d, int s, int) { d[s].Strs[2] = "x^2+y^2+1"; }},
        {"deleted source", [](FunctionDocument& d, int s, int) { d[s].DelTag = 1; }},
        {"no source", [](FunctionDocument& d, int, int i) { d[i].Parents[0] = 0; }},
        {"source of another kind",
         [](FunctionDocument& d, int, int i) { d[i].Parents[0] = d.Point(0, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FunctionDocument doc;
        const int curve =
            doc.Curve(FunctionCurveSub::Implicit, "", "", "x^2+y^2-1", {-2, 2, 20}, {-2, 2, 20});
        const int image = ImageOf(doc, curve, kTransforms[0]);
        // Each case spoils one thing before the first recompute: a source formula with no zero, a
        // deleted source, an empty source link, or a link to a point.
        c.Spoil(doc, curve, image);
        doc.Recompute();
        // Any of these leaves the image undefined and with no vertices.
        EXPECT_TRUE(doc[image].Undefined);
        EXPECT_TRUE(doc.Verts(image).empty());
    }
}

// The custom map of A (free) and B := A reflected in XOY reflects the curve.
TEST(FunctionImages, TheCustomTransformationMapsThroughItsChain) {
    FunctionDocument doc;
    const int a = doc.Point(5, 5, 5);
    const int b = doc.Add(Kind::Point, SubKind::Symmetry, {a, kXoy});
    const int curve = doc.Curve(FunctionCurveSub::Parametric, "t", "1", "t", {0, 1, 4});
    const int image = doc.Add(Kind::FunctionCurve, SubKind::CustomTransform, {curve, a, b});
    doc.Recompute();
    ASSERT_FALSE(doc[image].Undefined);
    const TPosType &source = doc.Verts(curve), &mapped = doc.Verts(image);
    ASSERT_EQ(mapped.size(), source.size());
    for (size_t i = 0; i < source.size(); ++i)
        EXPECT_TRUE(Near(mapped[i], MakeVec(source[i].x, source[i].y, -source[i].z)));
    // Mapping the curve leaves A's own position at (5, 5, 5).
    EXPECT_TRUE(Near(doc[a].Pos, MakeVec(5, 5, 5)));
}

}  // namespace
}  // namespace varn3d
