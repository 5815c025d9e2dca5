// The export window's size fields, proposed save name and print scale.
#include "interact/export_window_model.h"

#include <gtest/gtest.h>

namespace varn3d {
namespace {

TEST(ExportWindowModel, SizeFieldsAreClampedWhateverIsTyped) {
    const struct {
        const char *W, *H;
        int WindowW, WindowH, Width, Height;
    } cases[] = {
        {"300", "200", 1000, 700, 300, 200},
        {"10", "5", 1000, 700, 40, 26},                                  // below the least sizes
        {"5000", "5000", 1000, 700, 860, 700},                           // beyond the window
        {"", "", 1000, 700, 40, 26},                                     // empty fields
        {"abc", "-12x", 1000, 700, 40, 26},                              // letters are no digits
        {"99999999999999999999", "7000000000000", 1000, 700, 860, 700},  // too long for an int
        {"300", "200", 150, 20, 40, 26},  // a tiny window: the least sizes win
    };
    for (const auto& c : cases) {
        const CaptureSize s = ClampCaptureSize(c.W, c.H, c.WindowW, c.WindowH);
        EXPECT_EQ(s.Width, c.Width) << c.W << " in " << c.WindowW;
        EXPECT_EQ(s.Height, c.Height) << c.H << " in " << c.WindowH;
    }
}

TEST(ExportWindowModel, ProposedNameIsTheFileNameUpToItsFirstDot) {
    const struct {
        const char *Path, *Name;
    } cases[] = {
        {"/home/u/cube.sgf", "cube"},
        {"/home/u/v1.2/cube.sgf", "cube"},
        {"C:\\work.old\\cube.sgf", "cube"},
        {"cube.v2.sgf", "cube"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ProposedImageName(c.Path), c.Name) << c.Path;
}

TEST(ExportWindowModel, PrintScaleIsWholeAndAtLeastOne) {
    EXPECT_EQ(PrintScale(600, 96), 6);
    EXPECT_EQ(PrintScale(300, 96), 3);
    EXPECT_EQ(PrintScale(72, 96), 1);
    EXPECT_EQ(PrintScale(600, 0), 1);
}

}  // namespace
}  // namespace varn3d
