// The layers a page was given by the layer commands, as the command line's dump shows them
// after the page was saved.
#include <gtest/gtest.h>

#include "cli/cli_run.h"
#include "command_fixture.h"
#include "io/document_file.h"
#include "support/scratch_folder.h"

namespace varn3d {
namespace {

TEST(LayerDump, SavedLayersShowInTheDump) {
    testing::CommandPage page;
    const int a = page.Point(1, 2);
    page.runner.SetLayerCount(3);  // four layers, the new one a copy of layer 1
    page.runner.MoveLayer(1);
    page.Select({a});
    page.Press('3', testing::kShift);  // hidden in layer 3
    const std::string path = testing::ScratchFolder() + "/layers.sgf";
    ASSERT_TRUE(SaveDocument(page.doc, path).Done);

    const testing::CliResult dump = testing::RunCli({"dump", path});
    ASSERT_EQ(dump.Status, 0) << dump.Err;
    EXPECT_NE(dump.Out.find("\"layerMax\":3"), std::string::npos) << dump.Out;
    EXPECT_NE(dump.Out.find("\"currentLayer\":1"), std::string::npos);
    EXPECT_NE(dump.Out.find("\"objShow\":\"1101"), std::string::npos);
}

}  // namespace
}  // namespace varn3d
