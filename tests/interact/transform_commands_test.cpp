// The Transform menu: marks kept by number and checked on use, and the image commands
// that define, record and compute an image of each selected object.
#include "interact/transform_commands.h"

#include <gtest/gtest.h>

#include "document/deletion.h"
#include "interact_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using Viewport = testing::BasicViewport<>;

// The rows in the order they were selected; the commands read nothing else.
Selection Selected(ObjectTable&, std::initializer_list<int> rows) {
    Selection s;
    s.Rows = rows;
    return s;
}

TEST(TransformMarks, KeepNumbersAndForgetObjectsThatAreGone) {
    Viewport v;
    const int a = v.AddPoint(0, 0), b = v.AddPoint(1, 0), c = v.AddPoint(2, 0),
              d = v.AddPoint(3, 0);
    TransformMarks marks;
    EXPECT_TRUE(ChooseMark(marks, MarkSlot::Ratio, v.table, Selected(v.table, {a, b, c, d})));
    EXPECT_EQ(MarkedRows(marks, MarkSlot::Ratio, v.table), (std::array{a, b, c}));
    v.table[b].DelTag = 1;
    EXPECT_EQ(MarkedRows(marks, MarkSlot::Ratio, v.table), (std::array{a, 0, c}));
    EXPECT_FALSE(ChooseMark(marks, MarkSlot::Ratio, v.table, Selection{}));
    EXPECT_EQ(MarkedRows(marks, MarkSlot::Ratio, v.table), (std::array{0, 0, 0}));

    // The custom transformation keeps the first and last, the lower row first.
    ChooseMark(marks, MarkSlot::Custom, v.table, Selected(v.table, {d, b, a}));
    EXPECT_EQ(MarkedRows(marks, MarkSlot::Custom, v.table), (std::array{a, d, 0}));
    v.table[a].Tag = "A";
    v.table[d].Tag = "D";
    EXPECT_EQ(CustomTransformCaption(marks, v.table, Language::English), "Transform A→D");
    EXPECT_EQ(CustomTransformCaption(marks, v.table, Language::Simplified), "变换 A→D");
    ClearMarks(marks);
    EXPECT_EQ(MarkedRows(marks, MarkSlot::Custom, v.table), (std::array{0, 0, 0}));
    EXPECT_EQ(CustomTransformCaption(marks, v.table, Language::English), "");
    EXPECT_EQ(MarkSlotOfTag(86), MarkSlot::Angle);
    EXPECT_FALSE(MarkSlotOfTag(89).has_value());
}

TEST(ImageCommands, RotationByAMarkedAxisAndAngle) {
    Viewport v;
    const int p = v.AddPoint(1, 0, 0);
    const int o = v.AddPoint(0, 0, 0), x = v.AddPoint(1, 0, 0), y = v.AddPoint(0, 1, 0);
    TransformMarks marks;
    ChooseMark(marks, MarkSlot::Mirror, v.table, Selected(v.table, {4}));  // the z axis
    ChooseMark(marks, MarkSlot::Angle, v.table, Selected(v.table, {x, o, y}));
    const std::vector<int> made = CreateImages(v.context, marks, Selected(v.table, {p}), 123);
    ASSERT_EQ(made.size(), 1u);
    const TmyObject& image = v.table[made[0]];
    EXPECT_EQ(image.Kind, Kind::Point);
    EXPECT_EQ(image.SubKind, SubKind::Rotation);
    EXPECT_EQ(image.Parents[0], p);
    EXPECT_EQ(image.Parents[1], 4);
    EXPECT_EQ(image.Parents[3], x);
    EXPECT_EQ(image.Links[4], v.table[o].Id);
    EXPECT_TRUE(image.Degree);
    EXPECT_FALSE(image.Undefined);
    EXPECT_NEAR(image.Angle, 90, 1e-3);
    EXPECT_NEAR(image.Pos.y, 1, 1e-5);
    EXPECT_EQ(v.table.CurrentRow, made[0]);
    EXPECT_EQ(image.Tag, v.table[p].Tag + "'");

    // One undo step per image takes it away again.
    const HistoryStep undo = UndoStep(v.table, v.history);
    EXPECT_TRUE(undo.Applied);
    EXPECT_NE(v.table[made[0]].DelTag, 0);
}

TEST(ImageCommands, OnlyKindsWithImagesAreTransformed) {
    Viewport v;
    const int p = v.AddPoint(1, 2, 0);
    const int value = AddObject(v.table, Kind::Calculation, CalculationSub::Parameter);
    const int line = AddObject(v.table, Kind::Line, LineSub::TwoPoint, {p, v.AddPoint(0, 0, 0)});
    EXPECT_TRUE(CanTransform(v.table, line, SubKind::Inversion));
    EXPECT_FALSE(CanTransform(v.table, value, SubKind::Symmetry));
    EXPECT_FALSE(CanTransform(v.table, line, SubKind::CustomTransform));
    // Curves and surfaces built from polylines map too; an iteration's points do not.
    const int conic = AddObject(v.table, Kind::Conic, ConicSub::Ellipse);
    const int iteration = AddObject(v.table, Kind::Iteration, 1);
    EXPECT_TRUE(CanTransform(v.table, conic, SubKind::Rotation));
    EXPECT_FALSE(CanTransform(v.table, conic, SubKind::Inversion));
    EXPECT_FALSE(CanTransform(v.table, iteration, SubKind::Rotation));
    TransformMarks marks;
    EXPECT_TRUE(CreateImages(v.context, marks, Selected(v.table, {value}), 122).empty());
    // Inverting a line gives a circle about the origin by default.
    const std::vector<int> made = CreateImages(v.context, marks, Selected(v.table, {line}), 129);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(v.table[made[0]].Kind, Kind::Circle);
    EXPECT_EQ(v.table[made[0]].Parents[1], 1);
}

TEST(ImageCommands, TheObjectLimitStopsBeforeAnythingIsCopied) {
    Viewport v;
    const int p = v.AddPoint(1, 2, 0);
    while (v.table.LastRow < kMaxObjectId) AddObject(v.table, Kind::Point, PointSub::Free);
    const int last = v.table.LastRow;
    TransformMarks marks;
    EXPECT_TRUE(CreateImages(v.context, marks, Selected(v.table, {p}), 125).empty());
    EXPECT_EQ(v.table.LastRow, last);
    EXPECT_FALSE(v.messenger.Shown.empty());
}

// With nothing selected the commands pick with the mouse: the source, then what defines
// the image (a third pick where the second leaves it open); the marks give the rest.
TEST(ImageTools, TheMousePicksTheSourceAndWhatDefinesTheImage) {
    Viewport v;
    const int p = v.AddPoint(1, 0, 0), centre = v.AddPoint(0, 0, 0), up = v.AddPoint(0, 0, 1);
    TransformMarks marks;
    v.Tools().UseMarks(&marks);
    EXPECT_TRUE(CreateImages(v.context, marks, Selection{}, 123).empty());

    struct Case {
        int tag;
        std::vector<int> picks;
        int kind;
        TPos expected;
    } cases[] = {
        {122, {p, centre}, Kind::Point, TPos{-1, 0, 0, 0, 0}},       // reflection in a point
        {123, {p, 4}, Kind::Point, TPos{0.866025f, 0.5f, 0, 0, 0}},  // 30° about the z axis
        {123,
         {p, centre, 4},
         Kind::Point,
         TPos{0.866025f, 0.5f, 0, 0, 0}},                          // about a point, along z
        {124, {p, centre}, Kind::Point, TPos{0.3f, 0, 0, 0, 0}},   // the default ratio
        {125, {p}, Kind::Point, TPos{2, 0, 0, 0, 0}},              // the default vector
        {126, {p, centre, up}, Kind::Point, TPos{1, 0, 1, 0, 0}},  // from centre to up
        {129, {p, centre}, Kind::Point, TPos{9, 0, 0, 0, 0}},      // radius 3
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(v.Tools().StartTool(c.tag)) << c.tag;
        const int built = v.table.LastRow;
        for (size_t i = 0; i < c.picks.size(); ++i) {
            EXPECT_TRUE(v.Tools().Accepts(c.picks[i])) << c.tag << " pick " << i;
            v.Click(0, 0, c.picks[i]);
        }
        const TmyObject& image = v.table[built];
        EXPECT_EQ(image.Kind, c.kind) << c.tag;
        EXPECT_EQ(image.SubKind, ImageSubKindOfTag(c.tag));
        EXPECT_EQ(image.Parents[0], p);
        EXPECT_EQ(image.Links[0], v.table[p].Id);
        EXPECT_EQ(image.Tag, v.table[p].Tag + "'");
        EXPECT_FALSE(image.Undefined) << c.tag;
        EXPECT_NEAR(image.Pos.x, c.expected.x, 1e-5) << c.tag;
        EXPECT_NEAR(image.Pos.y, c.expected.y, 1e-5) << c.tag;
        EXPECT_NEAR(image.Pos.z, c.expected.z, 1e-5) << c.tag;
        v.Tools().ChooseSelectionArrow();
    }
}

TEST(ImageTools, OnlyWhatHasImagesIsOffered) {
    Viewport v;
    const int p = v.AddPoint(1, 0, 0);
    const int value = AddObject(v.table, Kind::Calculation, CalculationSub::Parameter);
    const int cube = AddObject(v.table, Kind::Solid, SolidSub::Polyhedron, {p, 4});
    ASSERT_TRUE(v.Tools().StartTool(129));  // inversion: no polyhedra
    EXPECT_TRUE(v.Tools().Accepts(p));
    EXPECT_FALSE(v.Tools().Accepts(cube));
    EXPECT_FALSE(v.Tools().Accepts(value));
    v.Tools().ChooseSelectionArrow();
    ASSERT_TRUE(v.Tools().StartTool(123));
    EXPECT_TRUE(v.Tools().Accepts(cube));
    EXPECT_FALSE(v.Tools().Accepts(value));
    v.Click(0, 0, p);
    EXPECT_FALSE(v.Tools().Accepts(cube));  // the axis is a point or a line
    EXPECT_TRUE(v.Tools().Accepts(4));
}

}  // namespace
}  // namespace varn3d
