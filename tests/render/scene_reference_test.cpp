// Scenes rendered headless and compared with their reference pictures: the scene
// furniture, point shapes, line stipples and tubes, fills and hatches, hidden parts,
// labels with scripts and the highlights of solids.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "geometry/recompute.h"
#include "render/reference_compare.h"
#include "render/render_support.h"

namespace varn3d::testing {
namespace {

void SetFlag(ObjectTable& t, SceneSwitch flag, bool on) { SetSwitch(t[1], flag, on); }

// Looking straight down the Z axis makes flat figures easy to read.
void TopView(ObjectTable& t) {
    t[1].Param.z = 0;
    t[1].Param.w = 0;
    t[1].Param1.x = 22;  // zoom
}

void AxesAndGrid(ObjectTable& t) {
    SetFlag(t, SceneSwitch::Marks, true);
    SetFlag(t, SceneSwitch::Origin, true);
}

void PointShapes(ObjectTable& t) {
    TopView(t);
    SetFlag(t, SceneSwitch::Grid, false);
    for (int style = 0; style <= 3; ++style) {
        const int row = AddPoint(t, -3 + 2.f * style, 2, 0, style);
        t[row].Width = 14;
    }
    for (const int style : {0, 1}) {
        const int row = AddPoint(t, -3 + 4.f * style, -2, 0, style);
        t[row].Width = 14;
        t[row].Selected = true;
    }
}

void LineStyles(ObjectTable& t) {
    TopView(t);
    SetFlag(t, SceneSwitch::Grid, false);
    for (int style = 0; style <= 7; ++style) {
        const float y = 4.f - style;
        const int a = AddPoint(t, -5, y, 0, 0);
        const int b = AddPoint(t, 4, y, 0, 0);
        const int line = AddSegment(t, a, b, style, style >= 4 ? 4 : 2);
        t[line].Shape3 = style % 4;  // arrows: none, start, end, both
    }
}

void FillsAndHatches(ObjectTable& t) {
    TopView(t);
    SetFlag(t, SceneSwitch::Grid, false);
    SetFlag(t, SceneSwitch::Axes, false);
    const TColor red{1, 0.2f, 0.2f, 1}, green{0.2f, 0.9f, 0.3f, 0.4f}, blue{0.3f, 0.5f, 1, 1};
    AddCircle(t, TPos{-4, 3, 0, 0, 0}, false, 1.5f, 10, red);
    AddCircle(t, TPos{0, 3, 0, 0, 0}, false, 1.5f, 30, blue);
    AddCircle(t, TPos{4, 3, 0, 0, 0}, false, 1.5f, 1, red);
    AddPolygon(t, {{-6, -4, 0, 0, 0}, {-2, -4, 0, 0, 0}, {-2, 0, 0, 0, 0}, {-6, 0, 0, 0, 0}}, 10,
               blue);
    AddPolygon(t, {{-1.5f, -4, 0, 0, 0}, {2, -4, 0, 0, 0}, {0, 0, 0, 0, 0}}, 70, red);
    // A translucent face over a line shows the line through it.
    const int a = AddPoint(t, 2, -2, 0.5f, 0);
    const int b = AddPoint(t, 7, -2, -0.5f, 0);
    AddSegment(t, a, b, 0, 3, TColor{1, 1, 1, 1});
    AddPolygon(t, {{3, -4, 0, 0, 0}, {6.5f, -4, 0, 0, 0}, {6.5f, 0, 0, 0, 0}, {3, 0, 0, 0, 0}}, 10,
               green);
}

void HiddenParts(ObjectTable& t) {
    SetFlag(t, SceneSwitch::Grid, false);
    const int face =
        AddPolygon(t, {{-3, -3, 0, 0, 0}, {3, -3, 0, 0, 0}, {3, 3, 0, 0, 0}, {-3, 3, 0, 0, 0}}, 11,
                   TColor{0.3f, 0.6f, 1, 0.6f});
    t[face].Mask = true;
    const int a = AddPoint(t, 1, 1.5f, -3, 0);
    const int b = AddPoint(t, 1, 1.5f, 4, 0);
    const int line = AddSegment(t, a, b, 0, 3, TColor{1, 0.8f, 0, 1});
    t[line].Mask = true;
}

void Labels(ObjectTable& t) {
    TopView(t);
    SetFlag(t, SceneSwitch::Grid, false);
    const char* names[] = {"A_1", "B^2", "", "Cxy"};
    for (int i = 0; i < 4; ++i) {
        const int row = AddPoint(t, -5.f + 3.5f * i, 1.5f * (i % 2), 0, 1);
        t[row].Tag = names[i];
        t[row].TagFont = "Times New Roman";
        t[row].TagSize = 16;
        t[row].TagColor = 0xFFFFFF;
        t[row].TagStyle = "0000";
        t[row].TagPos = {-16, 1, 0, 0};
        t[row].TagShow.fill(true);
    }
}

// A solid about (x, 0, 0), its axis along Z, computed as a document computes it.
int AddSolid(ObjectTable& t, int subKind, int style, float x, float size, TColor color) {
    const int centre = AddPoint(t, x, 0, 0, 0);
    const int axis = AddPoint(t, x, 0, 1, 0);
    for (const int point : {centre, axis}) t[point].ObjShow.fill(false);
    const int row = AddObject(t, Kind::Solid, subKind, {centre, axis});
    TmyObject& o = t[row];
    o.Style = style;
    o.Size = size;
    o.Shape3 = 2;  // a cone's height
    o.Return = true;
    o.Color = o.ColorB = color;
    ComputeContext compute{t, StandardKindRoutines(), nullptr};
    RecomputeRange(compute, row, row);
    return row;
}

// Selected solids show their wire in the highlight colour, over the faces of a filled one
// and instead of the wire of an unfilled one; a marked solid's wire is dashed.
void SolidHighlights(ObjectTable& t) {
    SetFlag(t, SceneSwitch::Grid, false);
    SetFlag(t, SceneSwitch::Axes, false);
    t[1].Param.z = 345;  // turned and tilted so that X runs across the picture
    t[1].Param.w = 295;
    t[1].Param1.x = 13;  // zoom
    const TColor orange{1, 0.55f, 0, 1}, blue{0.3f, 0.6f, 1, 1};
    t[AddSolid(t, SolidSub::Sphere, 4, -4, 1.5f, orange)].Selected = true;
    const int wire = AddSolid(t, SolidSub::Sphere, 4, 0, 1.5f, orange);
    t[wire].Return = false;
    t[wire].Selected = true;
    t[AddSolid(t, SolidSub::Cone, 4, 4, 1.3f, blue)].Marked = true;
}

struct SceneCase {
    const char* Name;
    std::function<void(ObjectTable&)> Build;
};

class SceneReference : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SceneReference, MatchesItsReferencePicture) {
    ObjectTable table;
    GetParam().Build(table);
    EXPECT_TRUE(MatchesReference(Shoot(table), GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneReference,
                         ::testing::Values(SceneCase{"axes_grid", AxesAndGrid},
                                           SceneCase{"point_shapes", PointShapes},
                                           SceneCase{"line_styles", LineStyles},
                                           SceneCase{"fills_hatches", FillsAndHatches},
                                           SceneCase{"hidden_parts", HiddenParts},
                                           SceneCase{"labels", Labels},
                                           SceneCase{"solid_highlights", SolidHighlights}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace varn3d::testing
