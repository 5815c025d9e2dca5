// The selection counted by kind as the selection-driven commands read it, and the order
// they take it in.
#pragma once

#include <vector>

#include "document/object_table.h"

namespace varn3d {

struct SelectionCounts {
    int N = 0;   // selected objects
    int P = 0;   // points
    int L = 0;   // lines
    int C = 0;   // circles
    int F = 0;   // planes
    int S = 0;   // solids
    int V = 0;   // calculations
    int Cu = 0;  // curves: lines, circles, planes, loci, intersection and function curves,
                 // paths, conics
    int Fa = 0;  // faces: planes, solids, surfaces, function surfaces
    int Ct = 0;  // curve-like for tangents: circles, loci, intersection curves, paths, conics
};

SelectionCounts CountSelection(const ObjectTable& table, const std::vector<int>& rows);

// The selected rows that are alive objects, in selection order; with exactly two and one
// of them a point, the point comes first.
std::vector<int> SelectionOrder(const ObjectTable& table, const std::vector<int>& rows);

}  // namespace varn3d
