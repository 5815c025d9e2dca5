// Export formats chosen by a file's extension.
#include "picture/export_format.h"

#include <gtest/gtest.h>

namespace varn3d {
namespace {

// Each case pairs a path with the expected format, or an empty optional for none; only the last
// part's extension counts, so the dot in "dir.png/a" names no format.
TEST(ExportFormat, ExtensionNamesTheFormatInAnyCase) {
    using F = ExportFormat;
    const struct {
        const char* Path;
        std::optional<F> Format;
    } cases[] = {
        {"a.png", F::Png},
        {"a.PNG", F::Png},
        {"a.jpg", F::Jpg},
        {"a.JPEG", F::Jpg},
        {"a.bmp", F::Bmp},
        {"a.gif", F::Gif},
        {"a.svg", F::Svg},
        {"a.Pdf", F::Pdf},
        {"a.eps", F::Eps},
        {"dir.png/a", {}},
        {"a", {}},
        {"a.tif", {}},
        {"my.folder/cube.gif", F::Gif},
    };
    // Streaming the path into the failure names the case that went wrong.
    for (const auto& c : cases) EXPECT_EQ(FormatOfPath(c.Path), c.Format) << c.Path;
}

TEST(ExportFormat, GifColourCountsArePowersOfTwoFromEightTo256) {
    for (const int n : {8, 16, 32, 64, 128, 256}) EXPECT_TRUE(IsGifColourCount(n)) << n;
    // Zero, negatives, powers below eight or above 256 and non-powers such as 12 must all be
    // refused.
    for (const int n : {0, 2, 4, 12, 257, 512, -8}) EXPECT_FALSE(IsGifColourCount(n)) << n;
}

}  // namespace
}  // namespace varn3d
