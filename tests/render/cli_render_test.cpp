// varn3d-cli render as a black box: a picture drawn without any display, and nothing said
// on stderr but the command's own messages.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "cli/cli_run.h"
#include "support/scratch_folder.h"

namespace varn3d {
namespace {

using testing::CliResult;
using testing::RunCli;

// No display, no runtime folder, and a platform asked for that would need a display.
TEST(CliRender, DrawsWithoutADisplayAndSaysNothing) {
    const std::string out = testing::ScratchFolder() + "/rendered.png";
    const CliResult r = RunCli({"render", std::string(VARN3D_FIXTURES) + "/three_objects.sgf", "-o",
                                out, "--size", "160x120"},
                               testing::kNoDisplay);
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(QImage(QString::fromStdString(out)).size(), QSize(160, 120));

    const CliResult missing =
        RunCli({"render", "/nonexistent/x.sgf", "-o", out}, testing::kNoDisplay);
    EXPECT_EQ(missing.Status, 2);
    EXPECT_EQ(missing.Err,
              "varn3d-cli: Can't open file /nonexistent/x.sgf (No such file or directory)\n");
}

// A picture whose embedded data is no picture is said once; the page is drawn without it.
TEST(CliRender, UnreadablePictureIsSaidAndThePageStillDrawn) {
    const std::string out = testing::ScratchFolder() + "/broken.png";
    const CliResult r = RunCli({"render", std::string(VARN3D_FIXTURES) + "/picture_broken.sgf",
                                "-o", out, "--size", "160x120"},
                               testing::kNoDisplay);
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Err, "varn3d-cli: The picture can not be read\n");
    EXPECT_EQ(QImage(QString::fromStdString(out)).size(), QSize(160, 120));
}

}  // namespace
}  // namespace varn3d
