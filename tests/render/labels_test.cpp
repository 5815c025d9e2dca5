// The label colour that stays readable, label pictures and label texture sizes.
#include "render/labels.h"

#include <gtest/gtest.h>

#include "render/render_support.h"
#include "render/textures.h"

namespace varn3d {
namespace {

// Colours are packed integers checked against the background: 255 on 0 stays 255, while a colour
// equal to its background changes, black to 0xFFFF and white to 0xFF0000.
TEST(Labels, ColourEqualToTheBackgroundIsInverted) {
    EXPECT_EQ(LabelColor(255, 0), 255);
    EXPECT_EQ(LabelColor(0, 0), 0xFFFF);
    EXPECT_EQ(LabelColor(0xFFFFFF, 0xFFFFFF), 0xFF0000);
}

TEST(Labels, PictureIsTheTextOnTheBackground) {
    testing::EnsureGuiApplication();
    TmyObject o;
    o.Tag = "A_1";
    o.TagFont = "Arial";
    o.TagSize = 12;
    o.TagColor = 255;
    o.TagStyle = "0000";
    // TagColor 255 must show up as red pixels, and the bottom-left pixel must be black.
    const QImage image = RenderLabelImage(o, 11, 0);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 10);
    EXPECT_EQ(image.pixelColor(0, image.height() - 1), QColor(Qt::black));  // the key
    bool red = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) red |= image.pixelColor(x, y) == QColor(Qt::red);
    }
    EXPECT_TRUE(red);
}

// The texture must stay while the label is unchanged and be rebuilt, with a key holding the new
// text, once Tag changes.
TEST(Labels, TextureRemadeOnlyWhenTheLabelChanges) {
    testing::SharedContext();
    ObjectTable table;
    GlObjects gl(kTableRows);
    const int row = testing::AddObject(table, 1, 1);
    table[row].Tag = "P";
    table[row].TagFont = "Arial";
    table[row].TagSize = 12;
    EnsureLabelTexture(table, row, gl, 0);
    const GLuint first = gl[row].TagTex;
    ASSERT_NE(first, 0u);
    const TextureSide side = TextureSize(table[row].TagPixW, table[row].TagPixH);
    // TagTexS is the fraction of the texture's width that the label's pixels fill.
    EXPECT_FLOAT_EQ(table[row].TagTexS, float(table[row].TagPixW) / float(side.Width));
    EnsureLabelTexture(table, row, gl, 0);
    EXPECT_EQ(gl[row].TagTex, first);
    table[row].Tag = "Q";
    EnsureLabelTexture(table, row, gl, 0);
    EXPECT_NE(gl[row].LabelKey.find('Q'), std::string::npos);
    // Frees the textures made on the shared context.
    gl.DeleteAll();
}

}  // namespace
}  // namespace varn3d
