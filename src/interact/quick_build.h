// One-step construction from the selection: which quick buttons fit what is selected, and
// building their objects with the selected objects as parents.
#pragma once

#include <vector>

#include "interact/interact_context.h"
#include "interact/selection.h"

namespace varn3d {

// The quick buttons (and drop-down buttons) the selection can build from, in button
// order. Only buttons whose construction exists are offered.
std::vector<int> QuickButtons(const ObjectTable& table, const std::vector<int>& selected);

// Whether the construction `tag` with `value` (a drop-down item) fits the selection.
bool QuickItemFits(const ObjectTable& table, const std::vector<int>& selected, int tag, int value);

// Builds what `tag` and `value` make from the selection (one object, one per selected
// object, or one per pair), as one history step; the last new object becomes current and
// the only selected one. Returns the rows built; none when the selection does not fit.
std::vector<int> QuickBuild(InteractContext& context, Selection& selection, int tag, int value = 0);

}  // namespace varn3d
