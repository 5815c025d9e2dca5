// The documents of tests/fixtures read as the window reads them and rendered headless as
// the command line renders them, compared with their reference pictures.
#include <gtest/gtest.h>

#include <string>

#include "computed/kind_routines.h"
#include "io/document_file.h"
#include "render/offscreen.h"
#include "render/reference_compare.h"
#include "render/render_support.h"

namespace varn3d::testing {
namespace {

// One rendered document: the fixture's name and the page to show before rendering.
struct FixtureCase {
    const char* Fixture;  // in tests/fixtures, without ".sgf"
    int Page;             // 1-based; 0 for the page the document opens on
};

// Name of the reference picture and of the test: {"two_pages", 2} gives "fixture_two_pages_page2",
// while page 0 gives just "fixture_texts".
std::string ReferenceName(const FixtureCase& c) {
    std::string name = std::string("fixture_") + c.Fixture;
    return c.Page > 0 ? name + "_page" + std::to_string(c.Page) : name;
}

class FixtureReference : public ::testing::TestWithParam<FixtureCase> {};

// Loads the document with factory defaults, turns to the asked page if one is given, renders
// offscreen at the standard shot size and compares the result with the reference.
TEST_P(FixtureReference, MatchesItsReferencePicture) {
    EnsureGuiApplication();
    const FixtureCase& c = GetParam();
    Document document;
    const std::string path = std::string(VARN3D_FIXTURES) + "/" + c.Fixture + ".sgf";
    // Done is false when the document fails to load; the path is then printed.
    ASSERT_TRUE(LoadDocument(document, path, FactoryDefaults(), false).Done) << path;
    if (c.Page > 0) {
        // ShowPage takes a 0-based index, hence the minus one.
        ASSERT_TRUE(ShowPage(document, c.Page - 1));
    }
    const OffscreenImage image =
        RenderOffscreen(document.Table, &StandardKindRoutines(), kShotWidth, kShotHeight);
    // A null image carries the reason in Error.
    ASSERT_FALSE(image.Image.isNull()) << image.Error;
    EXPECT_TRUE(MatchesReference(image.Image, ReferenceName(c)));
}

// The name generator gives each instance its reference name, so the two pages of two_pages get
// distinct test names.
INSTANTIATE_TEST_SUITE_P(
    Documents, FixtureReference,
    ::testing::Values(
        FixtureCase{"three_objects", 0}, FixtureCase{"members", 0}, FixtureCase{"old_245", 0},
        FixtureCase{"old_2810", 0}, FixtureCase{"parameter", 0}, FixtureCase{"pictures", 0},
        FixtureCase{"texts", 0}, FixtureCase{"two_pages", 1}, FixtureCase{"two_pages", 2},
        FixtureCase{"solids_round", 0}, FixtureCase{"solids_faceted", 0},
        FixtureCase{"solids_translucent", 0}, FixtureCase{"solids_masked", 0},
        FixtureCase{"text_lines", 0}, FixtureCase{"picture_key", 0}, FixtureCase{"functions", 0},
        FixtureCase{"loci", 0}, FixtureCase{"functions_drawn", 0}, FixtureCase{"curves", 0},
        FixtureCase{"three_view", 0}, FixtureCase{"picture_fills", 0}),
    [](const auto& info) { return ReferenceName(info.param); });

}  // namespace
}  // namespace varn3d::testing
