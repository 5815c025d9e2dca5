// Text and picture objects (kind 10): the two objects whose values decide whether they
// show, the point a text may hang on, and where and how large they are drawn.
#pragma once

#include <optional>
#include <utility>

#include "document/object_table.h"

namespace varn3d {

inline constexpr int kTextHideSlot = 1;  // its value is the threshold ...
inline constexpr int kTextShowSlot = 2;  // ... this one's value must reach
// The point the text moves with: the slot the property panel shows and binds, so a
// picture dropped or pasted onto a point is tied through this slot as well.
inline constexpr int kTextAnchorSlot = 10;
inline constexpr int kTextTopMargin = 50;  // a text is never drawn above this line

// Takes the values of the two condition objects into Angle and Shape3. A text whose
// condition objects or anchor are missing, deleted, not older than it or undefined (or
// whose anchor is no point) is undefined.
void ComputeTextObject(ObjectTable& table, int row);

// With both condition objects set a text shows only while the second value is at least
// the first; otherwise always.
bool TextShown(const ObjectTable& table, int row);

// The point the text hangs on, or 0.
int TextAnchor(const ObjectTable& table, int row);

struct ScreenRect {
    int X = 0, Y = 0, W = 0, H = 0;  // window pixels, Y down from the top

    bool Contains(int x, int y) const { return x >= X && x <= X + W && y >= Y && y <= Y + H; }
};

// The size a text or picture is drawn at: its texture's pixel size, a picture's times its
// zoom (Size; a zoom that is not a positive number counts as 1).
ScreenRect TextSize(const TmyObject& o);

// Where it is drawn in a window `height` pixels high: hanging on its anchor's projected
// position (x, y from the bottom) by the offsets in the slope slot, or at its own
// position kept on screen (x ≥ 0, y ≥ the top margin); the record is not changed.
ScreenRect TextPlacement(const TmyObject& o, std::optional<std::pair<double, double>> anchor,
                         int height);

// Whether the text's rectangle where it was last drawn (TagScreenX/TagScreenY, left and
// top) overlaps `band`.
bool TextOverlaps(const TmyObject& o, const ScreenRect& band);

// Whether the text's rectangle where it was last drawn holds the window point (x, y).
bool TextUnder(const TmyObject& o, int x, int y);

// The text, or else the picture, under the window point (x, y) by where they were last
// drawn: pickable, shown and visible in `layer` (or every layer shown); −1 for none.
int TextAt(const ObjectTable& table, int layer, bool showAllLayers, int x, int y);

}  // namespace varn3d
