// varn3d-cli on a document of loci and surfaces: what they compute when it is loaded, and
// a save that writes back the same file and the same objects.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>

#include "cli/cli_run.h"
#include "cli/json_tree.h"
#include "support/scratch_folder.h"

namespace {

using varn3d::testing::CliResult;
using varn3d::testing::JsonNode;
using varn3d::testing::JsonReader;
using varn3d::testing::RunCli;

const std::string kLoci = std::string(VARN3D_FIXTURES) + "/loci.sgf";

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The midpoint of (5, 0, 2) and a point running round the circle of radius 3 about the
// origin traces a circle of radius 1.5; its image turned a quarter about z; a segment of
// length √10 turned about an axis 1 away in 6 pieces; a point joined to a segment.
TEST(CliLociDump, LociAndSurfacesAsLoaded) {
    const CliResult r = RunCli({"dump", kLoci});
    ASSERT_EQ(r.Status, 0) << r.Err;
    JsonReader reader(r.Out);
    const std::optional<JsonNode> root = reader.Read();
    ASSERT_TRUE(root) << reader.Error();
    const JsonNode& objects = *root->Find("pages")->Items[0].Find("objects");
    const struct {
        size_t index;
        const char* name;
        const char* vertCount;
        const char* curveCount;
        double size;  // below 0: not checked
    } cases[] = {
        {6, "locus", "77", "0", 3 * std::numbers::pi},
        {7, "rotated locus", "77", "0", 3 * std::numbers::pi},
        {14, "surface of revolution", "0", "7", 6},
        {19, "ruled surface", "0", "17", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.index, objects.Items.size());
        const JsonNode& o = objects.Items[c.index];
        EXPECT_EQ(o.Find("undefined")->Raw, "false");
        EXPECT_EQ(o.Find("vertCount")->Raw, c.vertCount);
        EXPECT_EQ(o.Find("curveCount")->Raw, c.curveCount);
        if (c.size >= 0) {
            EXPECT_NEAR(std::stod(o.Find("size")->Raw), c.size, 0.01);
        }
    }
}

TEST(CliLociDump, SavedAgainUnchanged) {
    const std::string out = varn3d::testing::ScratchFolder() + "/loci_again.sgf";
    const CliResult converted = RunCli({"convert", kLoci, out});
    ASSERT_EQ(converted.Status, 0) << converted.Err;
    EXPECT_EQ(FileText(out), FileText(kLoci));
    EXPECT_EQ(RunCli({"dump", out, "--geometry"}).Out, RunCli({"dump", kLoci, "--geometry"}).Out);
    std::filesystem::remove(out);
}

}  // namespace
