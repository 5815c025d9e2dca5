// The quick buttons as data: for every button and drop-down item, when the selection
// shows it and how it takes its parents from the selection.
#pragma once

#include <span>
#include <vector>

#include "interact/selection_counts.h"

namespace varn3d {

// The selection as the rules read it: in selection order, counted by kind.
struct QuickSelection {
    const ObjectTable& Table;
    const std::vector<int>& Sel;
    SelectionCounts N;

    int KindOf(int row) const { return Table[row].Kind; }
};

// One list of parent slots per object to build (0 leaves a slot empty).
using ParentLists = std::vector<std::vector<int>>;

struct QuickRule {
    int Button;      // the quick button, or the drop-down button holding the item
    int Tag, Value;  // the tool it builds with, as the construction menus give it
    bool (*Visible)(const QuickSelection&);
    ParentLists (*Take)(const QuickSelection&);
};

// Drop-down buttons: the vector, polygon, frustum, polyhedron and measurement menus.
inline constexpr int kVectorButton = 22, kPolygonButton = 46, kFrustumButton = 63,
                     kPolyhedronButton = 64, kMeasureButton = 113;

std::span<const QuickRule> QuickRules();

// The rule of a button or drop-down item, or null.
const QuickRule* QuickRuleOf(int tag, int value);

}  // namespace varn3d
