// Shift+Enter and Ctrl+Enter on selected window texts: line them up under the first one,
// then open or close the spacing a pixel per press.
#pragma once

#include "document/history.h"
#include "interact/selection.h"

namespace varn3d {

enum class StackWay { Wider, Closer };  // Shift+Enter, Ctrl+Enter

// The selected texts, calculations and buttons in row order. Not yet stacked, every one
// after the first moves under the one before it; stacked, the k-th moves k pixels (down
// for Wider). One history step; false with fewer than two.
bool StackTexts(ObjectTable& table, TBackObj& history, const Selection& selection, StackWay way);

}  // namespace varn3d
