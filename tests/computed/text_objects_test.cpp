// Texts and pictures as computed: the two values that show or hide them, parents that
// make them undefined, where they are drawn, and which one the mouse is over.
#include "computed/text_objects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../geometry/construction_fixture.h"

namespace varn3d {
namespace {

using testing::Construction;

// Places the text at screen (100, 200) with a 40 by 20 pixel tag, the size TextPlacement reports
// for texts.
int AddText(Construction& doc, int subKind = TextSub::Text) {
    const int row = doc.Add(Kind::Text, subKind);
    doc[row].Pos = TPos{100, 200, 0, 0, 0};
    doc[row].TagPixW = 40;
    doc[row].TagPixH = 20;
    return row;
}

// Sets both the parent's row and its object number, so the slot is consistent whichever the
// computation reads.
void SetSlot(Construction& doc, int row, int slot, int parent) {
    doc[row].Parents[size_t(slot)] = parent;
    doc[row].Links[size_t(slot)] = doc[parent].Id;
}

// Shown exactly when the show value is at least the hide value: 1 and 2 or 2 and 2 show, 3 and 2
// or -1 and -3 hide. Recompute copies the two values into Angle and Shape3.
TEST(TextConditions, ShownWhileTheSecondValueReachesTheFirst) {
    const struct {
        double Hide, Show;
        bool Shown;
    } cases[] = {{1, 2, true}, {2, 2, true}, {3, 2, false}, {-1, -3, false}};
    for (const auto& c : cases) {
        Construction doc;
        const int hide = doc.Value(c.Hide), show = doc.Value(c.Show);
        const int text = AddText(doc);
        SetSlot(doc, text, kTextHideSlot, hide);
        SetSlot(doc, text, kTextShowSlot, show);
        doc.Recompute();
        EXPECT_FALSE(doc[text].Undefined);
        EXPECT_EQ(doc[text].Angle, float(c.Hide));
        EXPECT_EQ(doc[text].Shape3, float(c.Show));
        EXPECT_EQ(TextShown(doc.table, text), c.Shown) << c.Hide << " " << c.Show;
    }
}

TEST(TextConditions, OneConditionAloneNeverHides) {
    Construction doc;
    const int hide = doc.Value(5);
    const int text = AddText(doc);
    SetSlot(doc, text, kTextHideSlot, hide);
    // With two parents, a Shape3 of 1 below an Angle of 9 would hide the text. With only the hide
    // parent set, it stays shown and these values are not overwritten.
    doc[text].Angle = 9;
    doc[text].Shape3 = 1;
    doc.Recompute();
    EXPECT_TRUE(TextShown(doc.table, text));
    EXPECT_EQ(doc[text].Angle, 9);  // the thresholds of its own stay
}

TEST(TextConditions, UnusableParentsMakeTheTextUndefined) {
    enum Fault { Later, Deleted, UndefinedParent, AnchorNotAPoint, Fine };
    for (const Fault fault : {Later, Deleted, UndefinedParent, AnchorNotAPoint, Fine}) {
        Construction doc;
        const int point = doc.Point(1, 2, 3);
        const int value = doc.Value(1);
        const int text = AddText(doc);
        const int later = doc.Point(0, 0, 0);
        SetSlot(doc, text, kTextAnchorSlot, fault == AnchorNotAPoint ? value : point);
        if (fault == Later) SetSlot(doc, text, kTextHideSlot, later);
        if (fault == Deleted) doc[value].DelTag = value;
        if (fault == Deleted) SetSlot(doc, text, kTextShowSlot, value);
        doc.Recompute();
        // The point is marked after Recompute, and then only the text is recomputed, so it reads
        // the undefined point as it stands.
        if (fault == UndefinedParent) {
            doc[point].Undefined = true;
            ComputeTextObject(doc.table, text);
        }
        EXPECT_EQ(doc[text].Undefined, fault != Fine) << int(fault);
    }
}

TEST(TextPlacement, OwnPlaceStaysOnScreenWithoutChangingTheRecord) {
    Construction doc;
    const int text = AddText(doc);
    const struct {
        float X, Y;
        int DrawnX, DrawnY;
    } cases[] = {{100, 200, 100, 200},
                 {-30, 10, 0, kTextTopMargin},
                 {std::numeric_limits<float>::quiet_NaN(), 60, 0, 60}};
    for (const auto& c : cases) {
        doc[text].Pos.x = c.X;
        doc[text].Pos.y = c.Y;
        // With no anchor and a screen 600 high, a negative x goes to 0, a y of 10 rises to
        // kTextTopMargin, and a NaN x is drawn at 0.
        const ScreenRect r = TextPlacement(doc[text], std::nullopt, 600);
        EXPECT_EQ(r.X, c.DrawnX);
        EXPECT_EQ(r.Y, c.DrawnY);
        EXPECT_EQ(r.W, 40);
        EXPECT_EQ(r.H, 20);
    }
    // Only the returned rectangle moves, while the record keeps the last position it was given.
    EXPECT_EQ(doc[text].Pos.y, 60);
}

TEST(TextPlacement, TextOnAPointStandsAtItsOffsetsFromThePointUpwards) {
    Construction doc;
    const int text = AddText(doc);
    doc[text].RuleY.y = 15;
    doc[text].RuleY.w = 25;
    // RuleY.y and RuleY.w offset the text from the point, whose y counts upward, so x is 300 + 15
    // and y is flipped to 600 - (100 + 25).
    const ScreenRect r = TextPlacement(doc[text], std::make_pair(300.0, 100.0), 600);
    EXPECT_EQ(r.X, 315);
    EXPECT_EQ(r.Y, 600 - 125);
}

TEST(TextPlacement, PicturesAreTheirPixelSizeTimesTheirZoom) {
    Construction doc;
    const int picture = AddText(doc, TextSub::Picture);
    doc[picture].Pos.z = 30;
    doc[picture].Pos.w = 10;
    const struct {
        float Zoom;
        int W, H;
    } cases[] = {{1, 30, 10}, {2.5f, 75, 25}, {0, 30, 10}, {-2, 30, 10}};
    for (const auto& c : cases) {
        doc[picture].Size = c.Zoom;
        const ScreenRect r = TextSize(doc[picture]);
        EXPECT_EQ(r.W, c.W) << c.Zoom;
        EXPECT_EQ(r.H, c.H) << c.Zoom;
    }
}

TEST(TextPicking, TextsBeforePicturesAndOnlyWhatShows) {
    Construction doc;
    const int picture = AddText(doc, TextSub::Picture);
    doc[picture].Pos.z = 100;
    doc[picture].Pos.w = 100;
    doc[picture].Size = 1;
    const int text = AddText(doc);
    for (const int row : {picture, text}) {
        doc[row].TagScreenX = 10;
        doc[row].TagScreenY = 60;
    }
    doc.Recompute();
    // Both tags start at (10, 60). (20, 70) lies in both, and the text wins. (80, 150) lies only
    // in the 100 by 100 picture, and (200, 150) in neither.
    EXPECT_EQ(TextAt(doc.table, 0, false, 20, 70), text);
    EXPECT_EQ(TextAt(doc.table, 0, false, 80, 150), picture);
    EXPECT_EQ(TextAt(doc.table, 0, false, 200, 150), -1);

    doc[text].NoSel = true;
    EXPECT_EQ(TextAt(doc.table, 0, false, 20, 70), picture);
    doc[picture].ObjShow[0] = false;
    EXPECT_EQ(TextAt(doc.table, 0, false, 20, 70), -1);
    // Turning off ObjShow[0] hides the picture from a search with false, while passing true finds
    // it anyway.
    EXPECT_EQ(TextAt(doc.table, 0, true, 20, 70), picture);
    EXPECT_EQ(TextAt(doc.table, 99, false, 20, 70), -1);
}

TEST(TextPicking, TheRubberBandTakesTextsItOverlaps) {
    Construction doc;
    const int text = AddText(doc);
    doc[text].TagScreenX = 100;
    doc[text].TagScreenY = 100;
    // The text covers x 100 to 140 and y 100 to 120. A rectangle reaching 100 just meets its
    // corner and counts, while one stopping at x 99 does not.
    EXPECT_TRUE(TextOverlaps(doc[text], ScreenRect{130, 110, 100, 100}));
    EXPECT_TRUE(TextOverlaps(doc[text], ScreenRect{0, 0, 100, 100}));  // touching a corner
    EXPECT_FALSE(TextOverlaps(doc[text], ScreenRect{0, 0, 99, 500}));
}

}  // namespace
}  // namespace varn3d
