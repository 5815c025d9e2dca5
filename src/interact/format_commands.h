// The format commands on the selection: point and line styles, colours, label styles
// and sizes, and the label font; each is one history step.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "document/history.h"
#include "interact/selection.h"

namespace varn3d {

// The 17 colours of the colour menu and pad, packed as R + 256 G + 65536 B.
inline constexpr std::array<int32_t, 17> kColourTable = {
    0x000000, 0x0000FF, 0x0088FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF, 0xE08080,
    0x800080, 0x008000, 0x800000, 0x000080, 0x6080C0, 0xC0C0C0, 0x808080, 0xFFFFFF};

// Items 1..5 set a point's size (2 to 10 pixels), 6..9 its shape. A selected intersection
// point or vertex brings the rest of its family along.
bool ApplyDotStyle(ObjectTable& table, TBackObj& history, Selection& selection, int item);

// Items 1..5 set the width of lines and curves, 7..9 their style.
bool ApplyLineStyle(ObjectTable& table, TBackObj& history, const Selection& selection, int item);

// Texts, calculations and buttons take the colour for their text; everything else as
// both colours, opaque, losing any colour taken from values.
bool ApplyColour(ObjectTable& table, TBackObj& history, const Selection& selection, int32_t colour);

// The colour the selected objects share, if they share one.
std::optional<int32_t> SharedColour(const ObjectTable& table, const Selection& selection);

// Ctrl+B, Ctrl+I, Ctrl+U: flag `index` (0 bold, 1 italic, 2 underline) of the labels shown in
// `layer` (bold also of texts and calculations) flips; bold and italic become the style of
// new labels.
bool FlipLabelStyle(ObjectTable& table, TBackObj& history, const Selection& selection, int layer,
                    int index);

// Alt+, and Alt+.: the labels shown in `layer` (and texts and calculations) one size step
// smaller (`step` -1) or larger; the last size becomes that of new labels.
bool StepLabelSize(ObjectTable& table, TBackObj& history, const Selection& selection, int layer,
                   int step);

struct LabelFont {
    std::string Name = "Arial";
    int Size = 9;
    int32_t Colour = 0;
    bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
};

// The label font of `row` as the font dialog opens with it.
LabelFont FontOf(const TmyObject& object);

// The font new labels take, kept in row 1, and a new one; false when nothing changed.
LabelFont DefaultLabelFont(const ObjectTable& table);
bool SetDefaultLabelFont(ObjectTable& table, const LabelFont& font);

// Every selected object takes the font, and it becomes the default of new labels (row 1).
bool ApplyFont(ObjectTable& table, TBackObj& history, const Selection& selection,
               const LabelFont& font);

}  // namespace varn3d
