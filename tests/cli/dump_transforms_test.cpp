// varn3d-cli dump on a document with images and an iteration: the images where their
// transformations put them, the iteration's collected points in its vertex list.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <optional>
#include <string>

#include "cli/cli_run.h"
#include "cli/json_tree.h"
#include "document/pages.h"
#include "io/document_file.h"
#include "io/sgf_writer.h"
#include "support/scratch_folder.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using testing::JsonNode;
using testing::JsonReader;
using testing::RunCli;

// Scans only the first page's objects and matches each object's printed "row" text against the
// decimal row number, so the table indexes returned by AddObject must be the dump's "row" values.
// It returns the named member of the first match, or null when no object has that row or the
// object lacks the key.
const JsonNode* Node(const JsonNode& root, int row, const std::string& key) {
    const JsonNode& objects = *root.Find("pages")->Items[0].Find("objects");
    for (const JsonNode& o : objects.Items) {
        if (o.Find("row")->Raw == std::to_string(row)) return o.Find(key);
    }
    return nullptr;
}

// Gives "(missing)" in place of a null node, so a failed lookup shows up as a readable mismatch in
// EXPECT_EQ and is never dereferenced.
std::string Field(const JsonNode& root, int row, const std::string& key) {
    const JsonNode* node = Node(root, row, key);
    return node ? node->Raw : "(missing)";
}

// x, y and z of a vector field.
std::array<double, 3> Xyz(const JsonNode& root, int row, const std::string& key) {
    const JsonNode* node = Node(root, row, key);
    // A missing field, or one with fewer than three items, yields 999 in every slot, so every
    // nearby check against it fails visibly.
    if (!node || node->Items.size() < 3) return {999, 999, 999};
    return {std::stod(node->Items[0].Raw), std::stod(node->Items[1].Raw),
            std::stod(node->Items[2].Raw)};
}

TEST(CliDumpTransforms, ShowsImagesAndIterations) {
    Document document;
    ObjectTable& t = document.Table;
    const int p = AddObject(t, Kind::Point, PointSub::Free);
    // The free point sits at x = 1, so a quarter turn about z should bring it to (0, 1) and a
    // shift of 1 along x should bring it to (2, 0, 0).
    t[p].Pos = TPos{1, 0, 0, 0, 0};
    const int turned = AddObject(t, Kind::Point, SubKind::Rotation, {p});
    // With Degree set, the 90 is taken as degrees: the checks below expect (1, 0) turned to (0,
    // 1).
    t[turned].Angle = 90;
    t[turned].Degree = true;
    const int moved = AddObject(t, Kind::Point, SubKind::Translation, {p});
    t[moved].TransVec = TPos{1, 0, 0, 0, 0};
    const int iteration = AddObject(t, Kind::Iteration, 1, {0, p, moved});
    // Five generations of three points give the fifteen vertices checked below.
    t[iteration].Style = 5;
    t[iteration].Width = 1;
    t[iteration].Return = true;
    const std::string path = testing::ScratchFolder() + "/transforms.sgf";
    // The temporary stream is flushed and closed at the end of this statement, before the CLI
    // opens the file, and binary mode writes the bytes unchanged.
    std::ofstream(path, std::ios::binary) << WriteSgf(SavedContent(document));

    const testing::CliResult r = RunCli({"dump", path, "--geometry"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    JsonReader reader(r.Out);
    const std::optional<JsonNode> root = reader.Read();
    ASSERT_TRUE(root) << reader.Error();
    EXPECT_EQ(Field(*root, turned, "subKind"), "9");
    EXPECT_EQ(Field(*root, turned, "undefined"), "false");
    const auto pos = Xyz(*root, turned, "pos");
    EXPECT_NEAR(pos[0], 0, 1e-6);
    EXPECT_NEAR(pos[1], 1, 1e-6);
    // Generations 1 to 5 of the point, its turn and its translation: fifteen points.
    EXPECT_EQ(Field(*root, iteration, "vertCount"), "15");
    // This is an exact array comparison with no tolerance, so any rounding in the stored vector
    // fails it.
    EXPECT_EQ(Xyz(*root, iteration, "ruleX"), (std::array<double, 3>{2, 0, 0}));
}

}  // namespace
}  // namespace varn3d
