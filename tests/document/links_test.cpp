// Resolving object numbers to rows, and placing the controls objects own.
#include "document/links.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;

// A link that matches an object's Id resolves to that object's row, links 1, 3 and 5 resolve to
// themselves, and 8, 9, 10 or any unknown number resolve to 0 and set Undefined.
TEST(ResolveLinks, TranslatesNumbersToRows) {
    ObjectTable table;
    const int a = AddObject(table, 1, 1);
    const int b = AddObject(table, 1, 1);
    table[a].Id = 40;
    table[b].Id = 41;
    const int child = AddObject(table, 2, 1);
    struct Case {
        int link;
        int row;
        bool undefined;
    } const cases[] = {
        {40, a, false}, {41, b, false},  {3, 3, false},     {1, 1, false},
        {5, 5, false},  {8, 0, true},    {9, 0, true},      {10, 0, true},
        {77, 0, true},  {1000, 0, true}, {123456, 0, true},
    };
    for (const Case& c : cases) {
        table[child].Links[4] = c.link;
        // Parents is overwritten with a stale row each time, so every case proves that
        // ResolveLinks rewrites the slot.
        table[child].Parents[4] = 900;  // stale
        table[child].Undefined = false;
        ResolveLinks(table, table.LastRow);
        EXPECT_EQ(table[child].Parents[4], c.row) << "link " << c.link;
        EXPECT_EQ(table[child].Undefined, c.undefined) << "link " << c.link;
    }
}

// A deleted row keeps the parents it had, and a slot with no link keeps its value.
TEST(ResolveLinks, LeavesDeletedObjectsAndUnusedSlotsAlone) {
    ObjectTable table;
    const int a = AddObject(table, 1, 1);
    const int dead = AddObject(table, 2, 1, {a});
    table[dead].DelTag = dead;
    table[dead].Links[0] = 77;
    table[a].Parents[3] = 2;  // a slot without a link keeps its value
    ResolveLinks(table, table.LastRow);
    EXPECT_EQ(table[dead].Parents[0], a);
    EXPECT_EQ(table[a].Parents[3], 2);
}

// A cutter resolves to an object row or to coordinate plane 6, while axis row 3 and missing row
// 500 become 0 without setting Undefined.
TEST(ResolveLinks, FindsCutterPlanesFromRowFiveOn) {
    ObjectTable table;
    const int plane = AddObject(table, 4, 1);
    const int solid = AddObject(table, 6, 1);
    table[solid].Cutters[0] = {plane, 0, 1};
    table[solid].Cutters[1] = {6, 0, 2};     // coordinate plane XOZ
    table[solid].Cutters[2] = {3, 99, 1};    // an axis is no cutter
    table[solid].Cutters[3] = {500, 99, 1};  // gone
    ResolveLinks(table, table.LastRow);
    EXPECT_EQ(table[solid].Cutters[0].Row, plane);
    EXPECT_EQ(table[solid].Cutters[1].Row, 6);
    EXPECT_EQ(table[solid].Cutters[2].Row, 0);
    EXPECT_EQ(table[solid].Cutters[3].Row, 0);
    EXPECT_FALSE(table[solid].Undefined);
}

// Records what the table asks of the window's controls.
class RecordingControls : public ControlHost {
  public:
    // Which rows claim to own a control, the calls made in order, and the last placement given to
    // each row.
    std::map<int, bool> rows;  // row -> has a control
    std::vector<std::string> calls;
    std::map<int, ControlPlacement> placed;

    bool HasControl(int row) const override { return rows.contains(row) && rows.at(row); }
    void CreateControl(int row) override { calls.push_back("create " + std::to_string(row)); }
    void TagControls(int row) override { calls.push_back("tag " + std::to_string(row)); }
    void PlaceButton(int row, const ControlPlacement& p) override {
        calls.push_back("button " + std::to_string(row));
        placed[row] = p;
    }
    void PlaceSlider(int row, const ControlPlacement& p) override {
        calls.push_back("slider " + std::to_string(row));
        placed[row] = p;
    }
    void HideControl(int row) override { calls.push_back("hide " + std::to_string(row)); }
    // The fixed client offset of 30 and slider height of 20 feed the expected tops below.
    int ClientOffsetY() const override { return 30; }
    int SliderHeight(int) const override { return 20; }
};

TEST(RelinkObjects, PlacesButtonsAndSlidersFromTheirRecords) {
    ObjectTable table;
    const int button = AddObject(table, 14, 1);
    table[button].Pos = TPos{40.4f, 100.6f, 0, 0, 0};
    table[button].Width = 70;
    table[button].Shape3 = 24;
    table[button].Return = true;
    const int slider = AddObject(table, 11, 2);
    table[slider].Pos = TPos{200, 300, 0, 0, 0};
    table[slider].TagScreenX = 5;
    table[slider].TagScreenY = 7;
    table[slider].TraceLen = 100;
    table[slider].Trace = true;
    const int text = AddObject(table, 10, 1);
    const int newButton = AddObject(table, 14, 2);
    const int dead = AddObject(table, 14, 1);
    table[dead].DelTag = dead;

    RecordingControls controls;
    controls.rows = {{button, true}, {slider, true}, {text, true}, {dead, true}};
    RelinkObjects(table, table.LastRow, true, false, controls);

    // First every row that has a control is tagged, then they are placed or hidden in row order;
    // text row 13 is hidden, new button 14 has no control so one is created, and deleted row 15
    // gets no call.
    const std::vector<std::string> expected = {"tag 11",    "tag 12",  "tag 13",   "button 11",
                                               "slider 12", "hide 13", "create 14"};
    EXPECT_EQ(controls.calls, expected);
    const ControlPlacement b = controls.placed[button];
    EXPECT_EQ((std::vector{b.Left, b.Top, b.Width, b.Height}),
              (std::vector{40, 101 - 24 - 30, 70, 24}));
    EXPECT_TRUE(b.Visible);
    // Placing a button clears its Return flag.
    EXPECT_FALSE(table[button].Return);
    const ControlPlacement s = controls.placed[slider];
    EXPECT_EQ((std::vector{s.Left, s.Top, s.Width, s.Height}),
              (std::vector{205, 300 - 7 - 20 - 30 + 12, 108, 8}));
    EXPECT_TRUE(s.Visible);
    (void)newButton;
}

TEST(RelinkObjects, HidesControlsOfOtherLayers) {
    ObjectTable table;
    table.CurrentLayer = 2;
    const int button = AddObject(table, 14, 1);
    const int slider = AddObject(table, 11, 2);
    // The button is not shown on current layer 2, and the slider, though shown there, is switched
    // off through Trace.
    table[button].ObjShow[2] = false;
    table[slider].ObjShow[2] = true;
    table[slider].Trace = false;  // slider switched off
    RecordingControls controls;
    controls.rows = {{button, true}, {slider, true}};
    RelinkObjects(table, table.LastRow, true, false, controls);
    EXPECT_FALSE(controls.placed[button].Visible);
    EXPECT_FALSE(controls.placed[slider].Visible);
    // The fifth argument shows every button, whatever its layer.
    RelinkObjects(table, table.LastRow, true, true, controls);
    EXPECT_TRUE(controls.placed[button].Visible) << "show-all shows every button";
}

TEST(RelinkObjects, WithoutPlacementOnlyTagsControls) {
    ObjectTable table;
    const int button = AddObject(table, 14, 1);
    RecordingControls controls;
    controls.rows = {{button, true}};
    // With the placement flag false, only the tag calls are made.
    RelinkObjects(table, table.LastRow, false, false, controls);
    EXPECT_EQ(controls.calls, std::vector<std::string>{"tag 11"});
}

}  // namespace
}  // namespace varn3d
