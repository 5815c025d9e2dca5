// Value labels of measurements and calculations rendered headless in each interface
// language, kept inside the window where drawn without touching the saved place, and
// found under the mouse by the rectangle they were drawn in.
#include "render/value_labels.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "computed/kind_routines.h"
#include "io/document_file.h"
#include "render/offscreen.h"
#include "render/reference_compare.h"
#include "render/render_support.h"

namespace varn3d::testing {
namespace {

// d = 5.00, ang = 36.9°, r = ∞, c₁ = 1.0100, c2 undefined, c3 masked, and "big" saved
// beyond the window's top right.
constexpr int kDistance = 14, kBig = 20;

Document LoadCalculations() {
    EnsureGuiApplication();
    Document document;
    const std::string path = std::string(VARN3D_FIXTURES) + "/calculations.sgf";
    EXPECT_TRUE(LoadDocument(document, path, FactoryDefaults(), false).Done) << path;
    return document;
}

struct LanguageCase {
    Language Lang;
    const char* Name;
    friend void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.Name; }
};

class ValueLabelLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(ValueLabelLanguage, MatchesItsReferencePicture) {
    Document document = LoadCalculations();
    const OffscreenImage image = RenderOffscreen(document.Table, &StandardKindRoutines(),
                                                 kShotWidth, kShotHeight, {}, GetParam().Lang);
    ASSERT_FALSE(image.Image.isNull()) << image.Error;
    EXPECT_TRUE(MatchesReference(image.Image, std::string("value_labels_") + GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(Languages, ValueLabelLanguage,
                         ::testing::Values(LanguageCase{Language::Simplified, "simplified"},
                                           LanguageCase{Language::Traditional, "traditional"},
                                           LanguageCase{Language::English, "english"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The pictures differ only in the undefined text, too little for the reference tolerance
// to tell the languages apart: they are compared with each other as well.
TEST(ValueLabels, TheUndefinedTextFollowsTheLanguage) {
    std::vector<QImage> images;
    for (const Language lang : {Language::Simplified, Language::Traditional, Language::English}) {
        Document document = LoadCalculations();
        images.push_back(RenderOffscreen(document.Table, &StandardKindRoutines(), kShotWidth,
                                         kShotHeight, {}, lang)
                             .Image);
    }
    constexpr long kTextPixels = 20;
    EXPECT_GT(DifferentPixels(images[0], images[1]), kTextPixels);
    EXPECT_GT(DifferentPixels(images[0], images[2]), kTextPixels);
    EXPECT_GT(DifferentPixels(images[1], images[2]), kTextPixels);
}

TEST(ValueLabels, ClampedWhereDrawnAndFoundByTheirRectangle) {
    Document document = LoadCalculations();
    ObjectTable& t = document.Table;
    ASSERT_FALSE(
        RenderOffscreen(t, &StandardKindRoutines(), kShotWidth, kShotHeight).Image.isNull());
    const TmyObject& big = t[kBig];
    EXPECT_EQ(big.TagScreenX, kShotWidth - 40);
    EXPECT_EQ(big.TagScreenY, 50);
    EXPECT_FLOAT_EQ(big.Pos.x, 900);  // the saved place stays
    EXPECT_FLOAT_EQ(big.Pos.y, -40);
    const TmyObject& d = t[kDistance];
    ASSERT_GT(d.TagPixW, 0);
    struct Case {
        int X, Y, Row;
    } const cases[] = {
        {40 + 2, 100 + 2, kDistance},
        {40 + d.TagPixW - 1, 100 + d.TagPixH - 1, kDistance},
        {38, 102, -1},
        {kShotWidth - 35, 55, kBig},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueLabelAt(t, 0, false, c.X, c.Y), c.Row) << c.X << ", " << c.Y;
    }
    t[kDistance].ObjShow[0] = false;  // hidden in the layer: nothing to find
    EXPECT_EQ(ValueLabelAt(t, 0, false, 42, 102), -1);
    EXPECT_EQ(ValueLabelAt(t, 0, true, 42, 102), kDistance);
}

TEST(ValueLabels, DrawnPlaceKeepsTheLabelInTheWindow) {
    struct Case {
        TPos Saved;
        int X, Y;
    } const cases[] = {
        {TPos{40, 100, 0, 0, 0}, 40, 100},
        {TPos{-5, 10, 0, 0, 0}, 20, 50},
        {TPos{900, 900, 0, 0, 0}, 360, 300},
        {TPos{NAN, 60, 0, 0, 0}, 20, 60},
    };
    for (const Case& c : cases) {
        const ScreenPlace at = DrawnPlace(c.Saved, 400, 300);
        EXPECT_EQ(at.X, c.X);
        EXPECT_EQ(at.Y, c.Y);
    }
}

}  // namespace
}  // namespace varn3d::testing
