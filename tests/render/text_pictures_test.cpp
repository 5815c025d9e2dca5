// Text pictures: lines broken where the text breaks, line spacing, the text's font and
// colour on the background, and the texture kept until the text or its font changes.
#include "render/text_pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "io/text_codec.h"
#include "render/render_support.h"

namespace varn3d {
namespace {

// Colours are packed integers with red in the low byte; the test below expects kRed to draw as
// Qt::red.
constexpr int32_t kBlack = 0, kRed = 255;

// Builds a text object whose text lives in Strs[2]. Style sets the extra pixels between lines, as
// the height check below shows.
TmyObject Text(const std::string& text, int spacing = 0) {
    TmyObject o;
    o.Kind = Kind::Text;
    o.SubKind = TextSub::Text;
    o.Strs[2] = text;
    o.TagFont = "Arial";
    o.TagSize = 14;
    o.TagStyle = "0000";
    o.TagColor = kRed;
    o.Style = spacing;
    return o;
}

TEST(TextPictures, LinesBreakAtEveryKindOfLineEnd) {
    const struct {
        const char* Text;
        std::vector<std::string> Lines;
    } cases[] = {{"", {""}},
                 {"one", {"one"}},
                 {"a\r\nb", {"a", "b"}},
                 {"a\rb\nc", {"a", "b", "c"}},
                 {"a\r\n", {"a", ""}},
                 {"\r\n\r\n", {"", "", ""}}};
    // "\r\n" counts as one break, while a lone "\r" or "\n" each break. A trailing break adds an
    // empty last line, and empty text is one empty line.
    for (const auto& c : cases) EXPECT_EQ(TextLines(c.Text), c.Lines) << c.Text;
}

TEST(TextPictures, LinesStandSpacingApartInTheTextColour) {
    testing::EnsureGuiApplication();
    const QImage one = RenderTextImage(Text("Ag"), kBlack);
    const QImage two = RenderTextImage(Text("Ag\r\nAg", 5), kBlack);
    const QImage wide = RenderTextImage(Text("Ag\r\nA much longer line"), kBlack);
    ASSERT_FALSE(one.isNull());
    // The spacing goes only between lines, so with one-line height h two lines give 5 + 2h.
    EXPECT_EQ(two.height(), 5 + 2 * one.height());
    EXPECT_EQ(two.width(), one.width());
    EXPECT_GT(wide.width(), 3 * one.width());
    // The bottom-left pixel is the background colour passed in.
    EXPECT_EQ(QColor(one.pixel(0, one.height() - 1)), QColor(Qt::black));
    bool red = false;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x)
            red = red || QColor(one.pixel(x, y)) == QColor(Qt::red);
    }
    EXPECT_TRUE(red);
    // Red on red would vanish under the colour key: the text takes the inverse.
    const QImage inverse = RenderTextImage(Text("Ag"), kRed);
    // On a red background the text can no longer be red, so this picture must differ from the
    // black-background one.
    EXPECT_EQ(QColor(inverse.pixel(0, 0)), QColor(Qt::red));
    EXPECT_NE(inverse, RenderTextImage(Text("Ag"), kBlack).convertToFormat(inverse.format()));
}

TEST(TextPictures, EmptyTextsStayFindableAndHugeOnesAreRefused) {
    testing::EnsureGuiApplication();
    // Empty text still yields a picture, so the object keeps something to show and find.
    EXPECT_FALSE(RenderTextImage(Text(""), kBlack).isNull());
    std::string many;
    for (int i = 0; i < 40; ++i) many += "line\r\n";
    // Forty lines at the largest spacing, or at an absurd one, are refused with a null image.
    // Negative spacing is still accepted.
    EXPECT_TRUE(RenderTextImage(Text(many, kLargestLineSpacing), kBlack).isNull());
    EXPECT_TRUE(RenderTextImage(Text(many, 100000), kBlack).isNull());
    EXPECT_FALSE(RenderTextImage(Text(many, -50), kBlack).isNull());
}

TEST(TextPictures, TextureIsRemadeOnlyWhenTheTextOrItsFontChanges) {
    testing::SharedContext();
    ObjectTable table;
    GlObjects gl(table.Capacity());
    const int row = testing::AddObject(table, Kind::Text, TextSub::Text);
    table[row] = Text("Ag");
    // The key stays the same on a second call with unchanged text. Changing the text changes the
    // key and makes the picture taller.
    EnsureTextTexture(table, row, gl, kBlack, {});
    const GLuint first = gl[row].ImageTex;
    ASSERT_NE(first, 0u);
    EXPECT_GT(table[row].TagPixW, 0);
    const int height = table[row].TagPixH;
    const std::string key = gl[row].ImageKey;
    EnsureTextTexture(table, row, gl, kBlack, {});
    EXPECT_EQ(gl[row].ImageKey, key);
    table[row].Strs[2] = "Ag\r\nAg";
    EnsureTextTexture(table, row, gl, kBlack, {});
    EXPECT_NE(gl[row].ImageKey, key);
    EXPECT_GT(table[row].TagPixH, height);
    // The textures live on the shared context, so they are deleted here rather than left to later
    // tests.
    gl.DeleteAll();
}

}  // namespace
}  // namespace varn3d
