// The layers of a page: inserting and deleting them through the spinner, choosing one with
// the layer bar, and an object's visibility in one layer.
#pragma once

#include "document/history.h"

namespace varn3d {

// The spinner asks for `wanted` as the highest layer. Above the bar's maximum a layer is
// inserted after the current one, repeating it; below the current layer the bar only
// moves; otherwise the current layer is deleted. Recorded as one history step; returns
// the new bar.
LayerBar ChangeLayerCount(ObjectTable& table, TBackObj& history, LayerBar bar, int wanted);

// The bar after moving to `layer` (clamped to 0..Max).
LayerBar MoveLayerBar(LayerBar bar, int layer);

// Flips the object's visibility (or its label's) in `layer`, one history step; false for
// no object row.
bool FlipLayerFlag(ObjectTable& table, TBackObj& history, int row, int layer, bool label);

// Which layer a digit key reaches: keys 1..9 and 0 give 0..9, with Ctrl 10..19.
int LayerOfDigit(int code, bool ctrl);

}  // namespace varn3d
