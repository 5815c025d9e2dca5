// The hand-written fixtures, each loaded and checked field by field, then saved and read
// again.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "computed/kind_routines.h"
#include "document/colors.h"
#include "document/members.h"
#include "geometry/recompute.h"
#include "io/fixture_support.h"
#include "io/record_text.h"
#include "support/scratch_folder.h"

namespace varn3d {
namespace {

using testing::FixturePath;
using testing::LoadFixture;
using testing::PageRows;

// Primary colours with their fourth channel at 1, as the loaded objects are expected to carry
// them.
constexpr TColor kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// The file's three objects land at rows 11, 12 and 13, the segment at 13 built on the two points
// before it. The lower rows hold scene settings read from the header lines.
TEST(SgfFixtures, ThreeObjects) {
    Document d = LoadFixture(FixturePath("three_objects.sgf"));
    const ObjectTable& t = d.Table;
    ASSERT_EQ(t.LastRow, 13);
    EXPECT_EQ(d.Pages.size(), 1u);
    EXPECT_EQ(d.Pages[0].Name, "Page1");
    EXPECT_EQ(d.Path, FixturePath("three_objects.sgf"));
    // A freshly loaded document counts as unmodified, and its path is the file it was read from.
    EXPECT_FALSE(IsModified(d));

    const TmyObject& a = t[11];
    EXPECT_EQ(a.Id, 11);
    EXPECT_EQ(a.Kind, 1);
    EXPECT_EQ(a.SubKind, 1);
    EXPECT_EQ(a.Tag, "A");
    EXPECT_EQ(a.Pos, (TPos{1, 2, 3, 0, 0}));
    EXPECT_EQ(a.TagPos, (std::array<float, 4>{-16, 1, 0, 0}));
    EXPECT_EQ(a.TagColor, 255);
    EXPECT_EQ(a.TagSize, 16);
    EXPECT_EQ(a.TagFont, "Times New Roman");
    EXPECT_EQ(a.TagStyle, "0000");
    EXPECT_EQ(a.Color, kRed);
    EXPECT_EQ(a.Param1.w, 255);  // the colour as a number
    EXPECT_EQ(a.Width, 6);
    EXPECT_EQ(a.Style, 1);
    EXPECT_EQ(a.RuleY, (TPos{0, 0, 1, 0, 0}));  // written X, Z, Y, W
    EXPECT_EQ(a.BaseRow, 11);
    EXPECT_TRUE(a.ObjShow[0]);
    EXPECT_TRUE(a.TagShow[0]);
    // The second point's coordinates mix a negative value, a quarter and a five-digit value with a
    // fraction, and each must come back as exactly the same float.
    EXPECT_EQ(t[12].Pos, (TPos{-4.5f, 0.25f, 12345.5f, 0, 0}));

    const TmyObject& segment = t[13];
    EXPECT_EQ(segment.Kind, 2);
    EXPECT_EQ(segment.Links[0], 11);
    EXPECT_EQ(segment.Links[1], 12);
    EXPECT_EQ(segment.Parents[0], 11);
    EXPECT_EQ(segment.Parents[1], 12);
    EXPECT_EQ(segment.Color, kBlue);
    EXPECT_FALSE(segment.TagShow[0]);

    // Row 1 is a scene row, so its Links, Param, Param1, Parents[22] and Strs[0] hold scene
    // settings read from the file rather than links, parents or texts.
    const TmyObject& scene = t[1];
    EXPECT_EQ(scene.Links[0], 0);
    EXPECT_EQ(scene.Links[4], 16711680);
    EXPECT_EQ(scene.Param, (TPos{0, 0, 250, 300, 0}));
    EXPECT_EQ(scene.Param1.x, 34);
    EXPECT_EQ(scene.Param1.y, 29);
    EXPECT_EQ(scene.Parents[22], 800);
    EXPECT_EQ(scene.Strs[0], "1110111110001111000");
    EXPECT_EQ(t[2].Size, 13);  // axis lengths applied to the axes
    EXPECT_EQ(t[4].Angle, 2.2f);
    EXPECT_FLOAT_EQ(t[5].Color.a, 0.1f);
    EXPECT_EQ(t[5].Style, 10);
    EXPECT_EQ(t[2].Tag, "x");
}

// CurrentPage is 1 after loading, and row 1's scene flags differ between d.Table and PageRows(d,
// 0). So d.Table is not the first page's rows, and the first page is checked through PageRows.
TEST(SgfFixtures, PagesAndLayers) {
    Document d = LoadFixture(FixturePath("two_pages.sgf"));
    ASSERT_EQ(d.Pages.size(), 2u);
    EXPECT_EQ(d.Pages[0].Name, "First page");
    EXPECT_EQ(d.Pages[1].Name, "Second page");
    EXPECT_EQ(d.Pages[1].Number, 1);
    EXPECT_EQ(d.PageSerial, 1);
    EXPECT_EQ(d.CurrentPage, 1);
    EXPECT_EQ(d.LayerMax, 1);
    EXPECT_EQ(d.Table.CurrentLayer, 0);
    EXPECT_EQ(d.Table[12].Tag, "α");
    // FlagText renders the show flags as 0 and 1 characters, one per layer; only as many
    // characters as each check needs are compared.
    EXPECT_EQ(testing::FlagText(d.Table[12].TagShow).substr(0, 3), "010");
    EXPECT_TRUE(SceneFlag(d.Table[1], 11));  // the tick-mark line
    EXPECT_TRUE(SceneFlag(d.Table[1], 12));
    EXPECT_EQ(d.Table[0].AuxInt1, 11);
    EXPECT_EQ(d.Table[0].AuxInt2, 12);

    const TObjType& first = PageRows(d, 0);
    EXPECT_EQ(first[0].Kind, 2);     // highest layer
    EXPECT_EQ(first[0].SubKind, 1);  // current layer
    EXPECT_EQ(testing::FlagText(first[11].ObjShow).substr(0, 4), "1100");
    EXPECT_EQ(testing::FlagText(first[12].ObjShow).substr(0, 4), "0110");
    EXPECT_FALSE(SceneFlag(first[1], 11));
    EXPECT_EQ(first[1].Parents[22], 800);  // the window is kept with the first page
}

// An old-format file is converted field by field as it loads. Each check pairs a value stored in
// the old form with the converted value the current code expects.
TEST(SgfFixtures, Version2810PassesItsGates) {
    Document d = LoadFixture(FixturePath("old_2810.sgf"));
    const ObjectTable& t = d.Table;
    ASSERT_EQ(d.Pages.size(), 1u);
    EXPECT_EQ(d.Pages[0].Name, "old_2810");
    EXPECT_EQ(t[2].Width, 1);       // the axis line is ignored
    EXPECT_EQ(t.CurrentLayer, 1);   // current layer := highest
    EXPECT_EQ(t[11].RuleY.z, 1);    // a point's slope z of 0 becomes 1
    EXPECT_EQ(t[13].Style, 20);     // circle fill style 5 → 10·5 − 30
    EXPECT_EQ(t[14].Angle, 0.5f);   // midline
    EXPECT_EQ(t[15].Angle0, 0.5f);  // middle plane
    EXPECT_EQ(t[15].Shape3, 3);
    EXPECT_EQ(t[16].Links[2], 0);  // arc: the third link moves to the fourth slot
    EXPECT_EQ(t[16].Links[3], 11);
}

// The loaded objects still sit at rows 11 to 14 with Id equal to row. Their references are
// remapped onto those rows, as the third object's links 11 and 12 and the fourth object's link 13
// show.
TEST(SgfFixtures, Version245NumbersFromOne) {
    Document d = LoadFixture(FixturePath("old_245.sgf"));
    const ObjectTable& t = d.Table;
    ASSERT_EQ(t.LastRow, 14);
    EXPECT_EQ(t[11].Id, 11);
    EXPECT_EQ(t[14].Id, 14);
    EXPECT_EQ(t[13].SubKind, 8);  // old subtype 5
    EXPECT_EQ(t[14].SubKind, 7);  // old subtype 3
    EXPECT_EQ(t[13].Links[0], 11);
    EXPECT_EQ(t[13].Links[1], 12);
    EXPECT_EQ(t[14].Links[0], 13);
    EXPECT_EQ(t[14].Links[1], 2);  // 250 − 248: the X axis
    EXPECT_EQ(t[14].Parents[1], 2);
}

// Texts keep non-ASCII characters and CR LF pairs. On t[11], Strs[1] holds the character codes, 0
// then 65 66 13 10 67 68, and Strs[2] holds the same characters as text. A trace length survives
// even while the trace flag stays off.
TEST(SgfFixtures, TextsCalculationsAndLinks) {
    Document d = LoadFixture(FixturePath("texts.sgf"));
    const ObjectTable& t = d.Table;
    EXPECT_EQ(t[11].Tag, "中文");
    EXPECT_EQ(t[11].Strs[1], "0 65 66 13 10 67 68");
    EXPECT_EQ(t[11].Strs[2], "AB\r\nCD");
    EXPECT_EQ(t[12].Strs[2], "你好");
    EXPECT_EQ(t[13].Strs[0], "2*A+1");
    EXPECT_EQ(t[13].Strs[1], "2*a+1");
    EXPECT_EQ(t[14].Strs[0], "http://example.org/a b");
    EXPECT_EQ(t[14].TraceLen, 2);
    EXPECT_FALSE(t[14].Trace);
}

// Every value object as computed: its formula as typed and in letters, its value and
// faults, and its saved place on the screen.
std::vector<std::string> ComputedValues(Document& d) {
    // Recomputing fills each calculation's Size with its value and sets Undefined, Return and
    // Shadow for its faults. That is why the document is taken by non-const reference.
    ComputeContext compute{d.Table, StandardKindRoutines()};
    RecomputePage(compute);
    std::vector<std::string> values;
    // Only Kind::Calculation rows from the first object row up are listed, in row order, so the
    // expected vector runs top to bottom through the table.
    for (int row = kFirstObjectRow; row <= d.Table.LastRow; ++row) {
        const TmyObject& o = d.Table[row];
        if (o.Kind != Kind::Calculation) continue;
        // Strs[0] is the formula as typed, and Strs[1] is the same formula with each named operand
        // replaced by a letter in order of appearance: d/ang becomes a/b. std::to_string prints
        // six decimals, which the expected strings match.
        values.push_back(o.Tag + " [" + o.Strs[0] + "] [" + o.Strs[1] + "] " +
                         std::to_string(o.Size) + (o.Undefined ? " undefined" : "") +
                         (o.Return ? " infinite" : "") + (o.Shadow ? " domain" : "") + " at " +
                         std::to_string(o.Pos.x) + ", " + std::to_string(o.Pos.y));
    }
    return values;
}

TEST(SgfFixtures, CalculationsKeepTheirFormulasAndValuesThroughASave) {
    const std::string path = varn3d::testing::ScratchFolder() + "/calculations.sgf";
    Document original = LoadFixture(FixturePath("calculations.sgf"));
    const std::vector<std::string> before = ComputedValues(original);
    // Traced values: d is 5 and ang about 0.6435, so c3 = 5/0.643501 ≈ 7.77, c_1 = 5·0.002+1 =
    // 1.01 and big = 5² = 25. sqrt(-5) leaves the domain, so c2 is reported undefined with the
    // domain flag and a value of 0.
    const std::vector<std::string> expected = {
        "d [] [] 5.000000 at 40.000000, 100.000000",
        "ang [] [] 0.643501 at 40.000000, 130.000000",
        "r [] [] 0.000000 undefined infinite at 40.000000, 160.000000",
        "c_1 [d*2e-3+1] [a*2e-3+1] 1.010000 at 40.000000, 190.000000",
        "c2 [sqrt(-d)] [sqrt(-a)] 0.000000 undefined domain at 40.000000, 220.000000",
        "c3 [d/ang] [a/b] 7.769994 at 40.000000, 250.000000",
        "big [d^2] [a^2] 25.000000 at 900.000000, -40.000000"};
    EXPECT_EQ(before, expected);
    // After a save and reload the same strings must come back, so formulas, values, faults and
    // screen places all survive the file, big's negative y included.
    ASSERT_TRUE(SaveDocument(original, path).Done);
    Document again = LoadFixture(path);
    EXPECT_EQ(ComputedValues(again), before);
    // The scratch file is removed only when the save succeeded; a failed ASSERT returns before
    // this line.
    std::remove(path.c_str());
}

TEST(SgfFixtures, PicturesAndPictureNames) {
    Document d = LoadFixture(FixturePath("pictures.sgf"));
    const ObjectTable& t = d.Table;
    // An embedded picture keeps its type and its bytes as hexadecimal text; an even length means
    // every byte is written as two digits.
    EXPECT_EQ(t[14].Image.Type, ".PNG");
    EXPECT_EQ(t[14].Image.Hex.substr(0, 16), "89504E470D0A1A0A");
    EXPECT_EQ(t[14].Image.Hex.size() % 2, 0u);
    // Picture file names are kept as written, whether absolute or relative, with no resolution
    // against any folder.
    EXPECT_EQ(t[15].Strs[0], "/home/teacher/wood.jpg");
    EXPECT_EQ(t[16].Strs[0], "./pics/stone.png");
    EXPECT_TRUE(t[15].Invert);
}

// A kind-11 object keeps its control rules in slots 11 and 12, each with a linked object and a
// slot position, alongside its random, trace and range settings.
TEST(SgfFixtures, ParameterWithControlRules) {
    Document d = LoadFixture(FixturePath("parameter.sgf"));
    const TmyObject& k = d.Table[12];
    EXPECT_EQ(k.Kind, 11);
    EXPECT_EQ(k.Links[11], 11);
    EXPECT_EQ(k.Links[12], 11);
    EXPECT_EQ(k.SlotPos[11].x, 1);
    EXPECT_EQ(k.SlotPos[12].y, 2);
    EXPECT_TRUE(k.Rand);
    EXPECT_TRUE(k.Trace);
    EXPECT_EQ(k.TraceLen, 120);
    EXPECT_EQ(k.Angle, 1.5f);  // a parameter's value is taken when its page is shown
    EXPECT_EQ(k.RuleY.x, -5);
    EXPECT_EQ(k.RuleY.y, 5);
}

// Twenty members follow the cube at rows 16 to 35. The first twelve are edges of kind 2 and the
// last eight are kind 1, and they differ in width, colour and show flags. Every member carries id
// 99+j, the cube as parent 0 and the cube's cutter.
TEST(SgfFixtures, CuttersAndMemberBlocks) {
    Document d = LoadFixture(FixturePath("members.sgf"));
    const ObjectTable& t = d.Table;
    const TmyObject& cube = t[15];
    EXPECT_TRUE(cube.Sected);
    EXPECT_EQ(cube.Cutters[0].Id, 14);
    EXPECT_EQ(cube.Cutters[0].Row, 14);
    EXPECT_EQ(cube.Cutters[0].Side, 1);
    for (int j = 1; j <= 20; ++j) {
        const TmyObject& m = t[15 + j];
        const bool edge = j <= 12;
        EXPECT_EQ(m.Kind, edge ? 2 : 1) << j;
        EXPECT_EQ(m.SubKind, 13);
        EXPECT_EQ(m.Id, 99 + j);
        EXPECT_EQ(m.Parents[0], 15);
        // Member 3's tag contains a space, which the file must keep apart from the generated c_N
        // names.
        EXPECT_EQ(m.Tag, j == 3 ? "c 3" : "c_" + std::to_string(j));
        EXPECT_EQ(m.Width, edge ? 2 : 5);
        EXPECT_EQ(m.Color, edge ? kGreen : kRed);
        EXPECT_EQ(m.ObjShow[5], edge);
        EXPECT_EQ(m.TagShow[0], !edge);
        EXPECT_EQ(m.Cutters[0].Id, 14);
        EXPECT_TRUE(m.Sected);
    }
    EXPECT_EQ(t[16].Style, 1);  // the style the edges share

    ASSERT_EQ(t[36].Tag, "X");
    EXPECT_EQ(t[37].Id, 41);
    EXPECT_EQ(t[38].Tag, "X_2");
    EXPECT_TRUE(t[38].Invert);
    EXPECT_EQ(t[38].Links[2], 40);
    EXPECT_EQ(t[38].Parents[2], 36);
    EXPECT_FALSE(t[37].ObjShow[0]);
    EXPECT_TRUE(t[38].ObjShow[0]);

    ASSERT_EQ(t[39].Tag, "hull");
    ASSERT_EQ(t.LastRow, 99);
    // Sixty members of hull fill rows 40 to 99 with ids from 200; every member whose index is a
    // multiple of three is hidden.
    for (int m = 0; m < 60; ++m) {
        EXPECT_EQ(t[40 + m].Id, 200 + m);
        EXPECT_EQ(t[40 + m].ObjShow[0], m % 3 != 0) << m;  // beyond 54 members too
    }
}

// Files from before member lines get the blocks a new solid would get, frustums over
// polygons counted from their base.
TEST(SgfFixtures, OldFilesGetTheMemberBlocksOfEverySolid) {
    // Each solid's row is found by tag, and the last matching row wins if a tag repeats. Its
    // generated member block is then compared, and the first member row after it must carry the
    // solid's tag plus _1.
    Document d = LoadFixture(FixturePath("old_solids.sgf"));
    const ObjectTable& t = d.Table;
    struct Case {
        const char* Tag;
        int Edges, Vertices;
    } const cases[] = {{"cube", 12, 8}, {"prism", 12, 8}, {"pyramid", 9, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tag);
        int owner = 0;
        for (int row = kFirstObjectRow; row <= t.LastRow; ++row) {
            if (t[row].Tag == c.Tag) owner = row;
        }
        ASSERT_GT(owner, 0);
        const MemberBlock block = GeneratedMembers(t, owner);
        EXPECT_EQ(block.Edges, c.Edges);
        EXPECT_EQ(block.Vertices, c.Vertices);
        EXPECT_EQ(t[owner + 1].Tag, std::string(c.Tag) + "_1");
    }
}

// Reads the whole file in binary mode so CR LF pairs are compared as written; a file that cannot
// be opened gives an empty string.
std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Renders every page's rows under a line with the page's name and number, so a round trip compares
// all pages and not only the current table.
std::string DocumentText(Document& d) {
    std::string text;
    for (int page = 0; page < int(d.Pages.size()); ++page) {
        const TObjType& rows = PageRows(d, page);
        text += "== page " + d.Pages[page].Name + " " + std::to_string(d.Pages[page].Number) +
                "\n" + testing::RowsText(rows, 0, int(rows.size()) - 1);
    }
    return text;
}

class SgfRoundTrip : public ::testing::TestWithParam<const char*> {};

// Two checks per fixture. Reloading the first save gives the same text for every page, and saving
// that reload gives identical bytes, so output is stable after one pass even for old fixtures
// converted on their first load.
TEST_P(SgfRoundTrip, LoadSaveLoadKeepsTheTablesAndSavingAgainTheBytes) {
    const std::string folder = varn3d::testing::ScratchFolder();
    const std::string first = folder + "/round_trip_1.sgf", second = folder + "/round_trip_2.sgf";
    Document original = LoadFixture(FixturePath(GetParam()));
    const std::string before = DocumentText(original);
    ASSERT_TRUE(SaveDocument(original, first).Done);
    Document again = LoadFixture(first);
    EXPECT_EQ(DocumentText(again), before);
    ASSERT_TRUE(SaveDocument(again, second).Done);
    EXPECT_EQ(Bytes(second), Bytes(first));
    std::remove(first.c_str());
    std::remove(second.c_str());
}

// Texts with their conditions and anchors, and pictures with and without their colour key,
// are written back exactly as they were read.
TEST(SgfFixtures, TextsAndPicturesSaveByteForByte) {
    // For these two fixtures the first save must already equal the fixture file byte for byte,
    // which is stronger than the two-pass round trip.
    for (const char* name : {"text_lines.sgf", "picture_key.sgf"}) {
        const std::string saved = varn3d::testing::ScratchFolder() + "/" + name;
        Document d = LoadFixture(FixturePath(name));
        ASSERT_TRUE(SaveDocument(d, saved).Done) << name;
        EXPECT_EQ(Bytes(saved), Bytes(FixturePath(name))) << name;
        std::remove(saved.c_str());
    }
    // t[15]'s text spans three lines joined by CR LF pairs.
    Document d = LoadFixture(FixturePath("text_lines.sgf"));
    const ObjectTable& t = d.Table;
    EXPECT_EQ(t[15].Strs[2], "AB\r\nCD\r\nEF");
    EXPECT_EQ(t[15].Style, 6);
    EXPECT_EQ(t[16].Parents[10], 11);
    EXPECT_EQ(t[16].RuleY.y, 8);
    EXPECT_EQ(t[17].Parents[1], 12);
    EXPECT_EQ(t[17].Parents[2], 13);
    EXPECT_TRUE(t[18].Shadow);
}

// Every listed fixture, old formats included, goes through the load, save and load round trip.
INSTANTIATE_TEST_SUITE_P(Fixtures, SgfRoundTrip,
                         ::testing::Values("three_objects.sgf", "two_pages.sgf", "old_2810.sgf",
                                           "old_245.sgf", "texts.sgf", "pictures.sgf",
                                           "parameter.sgf", "members.sgf", "solids.sgf",
                                           "text_lines.sgf", "picture_key.sgf", "calculations.sgf",
                                           "functions.sgf", "curves.sgf", "three_view.sgf"));

}  // namespace
}  // namespace varn3d
