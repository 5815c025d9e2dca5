// varn3d-cli render in every export format: the file named by the output's extension, the
// options of each picture format honoured, vectors with dashed hidden edges and text labels.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "cli/cli_run.h"
#include "support/scratch_folder.h"

namespace varn3d {
namespace {

using testing::CliResult;
using testing::RunCli;

// Document that every export test renders, found in the folder given by VARN3D_FIXTURES.
const std::string kCube = std::string(VARN3D_FIXTURES) + "/masked_cube.sgf";

// Renders the cube at 400x300 into the scratch folder under name, appending any extra options, and
// returns the output path; a nonzero status or any stderr output fails the test, but the path is
// returned anyway.
std::string Render(const std::string& name, std::vector<std::string> options = {}) {
    const std::string out = testing::ScratchFolder() + "/" + name;
    std::vector<std::string> args = {"render", kCube, "-o", out, "--size", "400x300"};
    args.insert(args.end(), options.begin(), options.end());
    const CliResult r = RunCli(args, testing::kNoDisplay);
    EXPECT_EQ(r.Status, 0) << name;
    EXPECT_EQ(r.Err, "") << name;
    return out;
}

// Reads the whole file as bytes; a missing file gives an empty string.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts the non-overlapping matches of pattern in text.
int Count(const std::string& text, const std::string& pattern) {
    const std::regex re(pattern);
    return int(
        std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
}

TEST(CliExport, PicturesDecodeAtTheAskedSize) {
    // "CUBE.PNG" checks that an upper-case extension still picks the format.
    for (const char* name : {"cube.png", "cube.jpg", "cube.bmp", "cube.gif", "CUBE.PNG"}) {
        QImageReader reader(QString::fromStdString(Render(name)));
        EXPECT_EQ(reader.size(), QSize(400, 300)) << name;
        EXPECT_FALSE(reader.read().isNull()) << name;
    }
    // format() reports what the contents are, so this proves the file holds PNG data and not only
    // a PNG name.
    QImageReader png(QString::fromStdString(Render("format.png")));
    EXPECT_EQ(png.format(), "png");
}

TEST(CliExport, PictureOptionsReachTheFile) {
    const std::string low = Bytes(Render("q60.jpg", {"--quality", "60"}));
    const std::string high = Bytes(Render("q100.jpg", {"--quality", "100"}));
    // Lower JPEG quality must give the smaller file.
    EXPECT_LT(low.size(), high.size());
    for (const int bits : {1, 4, 8, 24}) {
        const std::string bmp = Bytes(Render("b.bmp", {"--bits", std::to_string(bits)}));
        ASSERT_GT(bmp.size(), 30u);
        // Byte 28 of a BMP is the low byte of the info header's bits-per-pixel field.
        EXPECT_EQ(uint8_t(bmp[28]), bits);
    }
    // The GIF's global colour table: 2^(n+1) entries, n in the low bits of byte 10.
    const std::string gif = Bytes(Render("c8.gif", {"--colors", "8"}));
    ASSERT_GT(gif.size(), 13u);
    // With eight colours n can be at most 2, since 2 << 2 is 8.
    EXPECT_LE(2 << (uint8_t(gif[10]) & 7), 8);
}

// Each case pairs bad arguments with the message expected on stderr; 59 lies just below the
// quality range, and an unknown extension is refused with no options at all.
TEST(CliExport, BadOptionsAndExtensionsAreUsageErrors) {
    const std::string out = testing::ScratchFolder() + "/bad";
    const struct {
        std::vector<std::string> Extra;
        std::string Output, Message;
    } cases[] = {
        {{"--quality", "59"}, "x.jpg", "--quality 59: give a quality from 60 to 100"},
        {{"--quality", "abc"}, "x.jpg", "--quality abc: give a quality from 60 to 100"},
        {{"--bits", "16"}, "x.bmp", "--bits 16: give 1, 4, 8 or 24"},
        {{"--colors", "12"}, "x.gif", "--colors 12: give 8, 16, 32, 64, 128 or 256"},
        {{}, "x.tif", "x.tif: name a .png, .jpg, .bmp, .gif, .svg, .pdf or .eps file"},
    };
    for (const auto& c : cases) {
        // The output name is appended to "bad" without a separator, e.g. a file "badx.jpg" in the
        // scratch folder.
        std::vector<std::string> args = {"render", kCube, "-o", out + c.Output};
        args.insert(args.end(), c.Extra.begin(), c.Extra.end());
        const CliResult r = RunCli(args, testing::kNoDisplay);
        EXPECT_EQ(r.Status, 1) << c.Message;
        EXPECT_NE(r.Err.find(c.Message), std::string::npos) << r.Err;
        // A usage error must leave no output file behind.
        EXPECT_FALSE(std::filesystem::exists(out + c.Output));
    }
}

// The cube's wire is drawn whole and its three hidden edges again dashed; its name is text.
TEST(CliExport, SvgOfACubeHasDashedHiddenEdgesAndTextLabels) {
    const std::string svg = Bytes(Render("cube.svg"));
    const int dashed = Count(svg, "<polyline[^>]*stroke-dasharray");
    const int lines = Count(svg, "<polyline");
    EXPECT_GE(dashed, 3);
    // Subtracting the dashed polylines leaves the solid ones, which must cover all twelve cube
    // edges.
    EXPECT_GE(lines - dashed, 12);
    EXPECT_EQ(Count(svg, "<text[^>]*>cube</text>"), 1);
}

// PDF: the header, exactly one page object and the end-of-file marker; EPS: the PostScript header,
// the EPSF marker and the label as a PostScript string.
TEST(CliExport, PdfAndEpsAreWholeDocuments) {
    const std::string pdf = Bytes(Render("cube.pdf"));
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    // The word boundary keeps "/Type /Pages" from matching.
    EXPECT_EQ(Count(pdf, "/Type /Page\\b"), 1);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    const std::string eps = Bytes(Render("cube.eps"));
    EXPECT_EQ(eps.substr(0, 15), "%!PS-Adobe-3.0 ");
    EXPECT_NE(eps.find("EPSF"), std::string::npos);
    EXPECT_NE(eps.find("(cube)"), std::string::npos);
}

}  // namespace
}  // namespace varn3d
