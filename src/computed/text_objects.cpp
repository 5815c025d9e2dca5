// Conditions, anchors and placement of texts and pictures.
#include "computed/text_objects.h"

#include <algorithm>
#include <cmath>

#include "geometry/points.h"

namespace varn3d {
namespace {

// A parent counts only when it lies before the row, so it was computed first, is a table row, is
// alive and is defined; 0 and negative numbers fail the first test.
bool UsableParent(const ObjectTable& table, int row, int parent) {
    return parent >= 1 && parent < row && table.IsRow(parent) && table[parent].Alive() &&
           !table[parent].Undefined;
}

// Both condition slots must name a row above zero; with one or neither set, the text has no
// condition and TextShown always lets it show.
bool BothConditions(const TmyObject& o) {
    return o.Parents[kTextHideSlot] > 0 && o.Parents[kTextShowSlot] > 0;
}

}  // namespace

void ComputeTextObject(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    bool usable = true;
    // Each slot that is set must hold a usable parent; an empty slot (0) is allowed.
    for (const int slot : {kTextHideSlot, kTextShowSlot, kTextAnchorSlot}) {
        const int p = o.Parents[size_t(slot)];
        if (p != 0 && !UsableParent(table, row, p)) usable = false;
    }
    const int anchor = o.Parents[kTextAnchorSlot];
    // This test runs only once `usable` is still true, so table[anchor] is read only for a row
    // already checked to exist.
    if (usable && anchor != 0 && table[anchor].Kind != Kind::Point) usable = false;
    o.Undefined = !usable;
    // An undefined text, or one without both conditions, keeps whatever Angle and Shape3 it had.
    if (!usable || !BothConditions(o)) return;
    // Angle takes the threshold (the hide slot's value) and Shape3 the value compared against it
    // in TextShown.
    o.Angle = ValueOf(table, o.Parents[kTextHideSlot], TPos{});
    o.Shape3 = ValueOf(table, o.Parents[kTextShowSlot], TPos{});
}

bool TextShown(const ObjectTable& table, int row) {
    const TmyObject& o = table[row];
    // For example, Angle 2 and Shape3 2 shows the text, while Shape3 1.9 hides it.
    return !BothConditions(o) || o.Shape3 >= o.Angle;
}

int TextAnchor(const ObjectTable& table, int row) {
    const int p = table[row].Parents[kTextAnchorSlot];
    // A slot naming no row, or 0 or less, gives 0, so callers treat 0 as having no anchor.
    return table.IsRow(p) && p > 0 ? p : 0;
}

ScreenRect TextSize(const TmyObject& o) {
    const bool picture = o.SubKind == TextSub::Picture;
    const double zoom = picture && std::isfinite(o.Size) && o.Size > 0 ? o.Size : 1.0;
    // A picture's pixel size is kept in Pos.z and Pos.w, a text's in TagPixW and TagPixH.
    const double w = picture ? o.Pos.z : o.TagPixW, h = picture ? o.Pos.w : o.TagPixH;
    auto pixels = [&](double v) {
        // Each side is capped at 100000 before rounding, so the int conversion stays in range; a
        // non-finite or non-positive side gives 0. For example, a picture 200 wide at zoom 1.5 is
        // 300 wide.
        return std::isfinite(v) && v > 0 ? int(std::lround(std::min(v * zoom, 1e5))) : 0;
    };
    return ScreenRect{0, 0, pixels(w), pixels(h)};
}

ScreenRect TextPlacement(const TmyObject& o, std::optional<std::pair<double, double>> anchor,
                         int height) {
    ScreenRect r = TextSize(o);
    // Clamping to ±1e6 before rounding keeps the int conversion in range for very large
    // coordinates.
    auto pixel = [](double v) { return int(std::lround(std::clamp(v, -1e6, 1e6))); };
    if (anchor) {
        const TPos& offset = o.RuleY;
        r.X = pixel(anchor->first + offset.y);
        // The anchor's y counts up from the bottom and is turned into a distance from the top:
        // height 600, anchor y 100 and offset 20 give Y 480.
        r.Y = pixel(height - (anchor->second + offset.w));
        return r;
    }
    // Non-finite stored coordinates count as 0 here only; the record keeps them.
    const double x = std::isfinite(o.Pos.x) ? o.Pos.x : 0, y = std::isfinite(o.Pos.y) ? o.Pos.y : 0;
    r.X = pixel(std::max(x, 0.0));
    // For example, a stored (−5, 30) is drawn at (0, 50).
    r.Y = pixel(std::max(y, double(kTextTopMargin)));
    return r;
}

namespace {

ScreenRect DrawnRect(const TmyObject& o) {
    ScreenRect r = TextSize(o);
    // The position recorded at the last draw is used, not TextPlacement, so hit tests match what
    // is on screen.
    r.X = o.TagScreenX;
    r.Y = o.TagScreenY;
    return r;
}

}  // namespace

bool TextOverlaps(const TmyObject& o, const ScreenRect& band) {
    const ScreenRect r = DrawnRect(o);
    // The comparisons are inclusive, so rectangles that only touch at an edge count as
    // overlapping; an empty rectangle never overlaps.
    return r.W > 0 && r.H > 0 && r.X <= band.X + band.W && band.X <= r.X + r.W &&
           r.Y <= band.Y + band.H && band.Y <= r.Y + r.H;
}

bool TextUnder(const TmyObject& o, int x, int y) {
    const ScreenRect r = DrawnRect(o);
    return r.W > 0 && r.H > 0 && r.Contains(x, y);
}

int TextAt(const ObjectTable& table, int layer, bool showAllLayers, int x, int y) {
    // Every text is searched before any picture, so a text wins over a picture at the same point;
    // within one kind, the lowest row wins.
    for (const int sub : {TextSub::Text, TextSub::Picture}) {
        for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
            const TmyObject& o = table[row];
            if (o.Kind != Kind::Text || o.SubKind != sub || !o.Alive() || o.Undefined || o.NoSel)
                continue;
            const bool visible =
                showAllLayers || (layer >= 0 && layer < kLayerCount && o.ObjShow[size_t(layer)]);
            if (visible && TextShown(table, row) && TextUnder(o, x, y)) return row;
        }
    }
    return -1;
}

}  // namespace varn3d
