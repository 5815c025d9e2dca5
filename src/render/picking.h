// Choosing one object from the selection hits under the mouse: points before curves
// before surfaces and solids, the selected one among several.
#pragma once

#include <vector>

#include "document/object_table.h"

namespace varn3d {

inline constexpr int kFirstPinName = 60001;

struct HitChoice {
    int Row = -1;           // a row, a pin name (> 1000) or −1
    std::vector<int> Rows;  // the candidate rows kept, in hit order
};

// `names` holds the selection name of each hit record in hit order.
HitChoice ChooseHit(const ObjectTable& table, const std::vector<int>& names);

}  // namespace varn3d
