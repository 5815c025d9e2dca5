// varn3d-cli dump of function curves and surfaces: vertex, polyline and triangle counts and
// lengths as computed when the document is loaded.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "cli/cli_run.h"
#include "cli/json_tree.h"

namespace {

using varn3d::testing::CliResult;
using varn3d::testing::JsonNode;
using varn3d::testing::JsonReader;
using varn3d::testing::RunCli;

// Objects are compared by position, so the fixture must hold exactly these four in this order.
TEST(CliFunctionDump, CountsAndLengthsOfEachForm) {
    const CliResult r = RunCli({"dump", std::string(VARN3D_FIXTURES) + "/functions.sgf"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    JsonReader reader(r.Out);
    const std::optional<JsonNode> root = reader.Read();
    ASSERT_TRUE(root) << reader.Error();
    const JsonNode& objects = *root->Find("pages")->Items[0].Find("objects");
    struct Case {
        const char* name;
        const char* vertCount;
        const char* curveCount;
        double size;  // below 0: not checked
    };
    // The sphere's size is sqrt(3 × 4.0001²) / 2 ≈ 3.4642 and the circle's is 2π ≈ 6.2832. Counts
    // are compared as their printed text.
    const Case cases[] = {
        {"y = x^2 at 2 steps", "3", "0", 4.5764914},
        {"z = x*y/4, 12 by 12 steps", "0", "13", -1},
        {"implicit sphere", "0", "248", std::sqrt(3 * 4.0001 * 4.0001) / 2},
        {"implicit circle", "69", "0", 2 * 3.14159265},
    };
    // An ASSERT rather than an EXPECT, so the loop below never indexes past the dumped objects.
    ASSERT_EQ(objects.Items.size(), std::size(cases));
    for (size_t k = 0; k < std::size(cases); ++k) {
        const JsonNode& o = objects.Items[k];
        const Case& c = cases[k];
        EXPECT_EQ(o.Find("undefined")->Raw, "false") << c.name;
        EXPECT_EQ(o.Find("vertCount")->Raw, c.vertCount) << c.name;
        EXPECT_EQ(o.Find("curveCount")->Raw, c.curveCount) << c.name;
        if (c.size >= 0) {
            // Sizes are parsed back to double and allowed a 0.01 difference.
            EXPECT_NEAR(std::stod(o.Find("size")->Raw), c.size, 0.01) << c.name;
        }
    }
    // The 12 by 12 grid has 144 cells, and 144 × 2 = 288.
    EXPECT_EQ(objects.Items[1].Find("triangles")->Raw, "288");  // two per cell
    // This equals the surface's curveCount of 248 checked above.
    EXPECT_EQ(objects.Items[2].Find("triangles")->Raw, "248");   // one per entry
}

}  // namespace
