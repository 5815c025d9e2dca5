// Counting the selection by kind, and the selection order the commands read (a point
// first of two).
#include "interact/selection_counts.h"

#include <algorithm>

#include "interact/kind_classes.h"

namespace varn3d {
namespace {

constexpr KindMask kFaces = kPlanes | kSolids | kSurfaces | kFunctionSurfaces;
constexpr KindMask kTangentCurves = kCircles | kLoci | kIntersectionCurves | kPaths | kConics;

}  // namespace

SelectionCounts CountSelection(const ObjectTable& table, const std::vector<int>& rows) {
    SelectionCounts n;
    for (const int row : rows) {
        const int kind = table[row].Kind;
        // N counts every row, including kinds that fall into no group.
        ++n.N;
        n.P += kind == Kind::Point;
        n.L += kind == Kind::Line;
        n.C += kind == Kind::Circle;
        n.F += kind == Kind::Plane;
        n.S += kind == Kind::Solid;
        n.V += kind == Kind::Calculation;
        // The groups overlap: a circle adds to C, Cu and Ct, and a plane adds to F, Cu and Fa.
        n.Cu += InMask(kCurves, kind);
        n.Fa += InMask(kFaces, kind);
        n.Ct += InMask(kTangentCurves, kind);
    }
    return n;
}

std::vector<int> SelectionOrder(const ObjectTable& table, const std::vector<int>& rows) {
    std::vector<int> order;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(order),
                 [&](int row) { return row >= 1 && row <= table.LastRow && table[row].Alive(); });
    const bool pointSecond = order.size() == 2 && table[order[0]].Kind != Kind::Point &&
                             table[order[1]].Kind == Kind::Point;
    // For example, [line, point] becomes [point, line], while [point, line] and two points stay as
    // they are.
    if (pointSecond) std::swap(order[0], order[1]);
    return order;
}

}  // namespace varn3d
