// Value labels: measurements, calculations and parameters drawn as pictures of their text
// at their screen place, kept inside the window where they are drawn, and found under the
// mouse by the rectangle they were last drawn in.
#pragma once

#include "document/language.h"
#include "document/object_table.h"
#include "render/row_gl.h"

namespace varn3d {

struct ValueLabelScene {
    int Width = 0, Height = 0;  // the client area in pixels
    int Layer = 0;
    bool ShowAll = false;
    int BuildingRow = 0;  // the object under construction has no label yet; 0 = none
    Language Lang = Language::Simplified;
    int32_t Background = 0;
    TColor Highlight;
};

struct ScreenPlace {
    int X = 0, Y = 0;  // left and top in client coordinates
};

// Where a label saved at (Pos.x, Pos.y) is drawn: x kept within [20, width − 40] and y
// within [50, height]. The saved place itself never changes.
ScreenPlace DrawnPlace(const TPos& saved, int width, int height);

// Whether the value object at `row` is drawn: alive and visible in the layer (or shown
// by ShowAll or its selection), defined or showing its fault, and a parameter with a
// slider only while its label is shown.
bool ValueLabelShown(const ObjectTable& table, int row, int layer, bool showAll);

// Draws every shown value label, with window pixels as the current coordinates (origin
// bottom left). Each drawn rectangle is kept in its row for hit tests: TagScreenX and
// TagScreenY its left and top in client coordinates, TagPixW and TagPixH its size.
void DrawValueLabels(ObjectTable& table, GlObjects& gl, const ValueLabelScene& scene);

// The first shown value label whose drawn rectangle holds client position (x, y), or −1.
int ValueLabelAt(const ObjectTable& table, int layer, bool showAll, int x, int y);

}  // namespace varn3d
