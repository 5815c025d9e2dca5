// Commands on the selection: parents, children, everything alike, and hiding or showing
// the selected objects or their labels in the current layer.
#pragma once

#include "document/history.h"
#include "interact/selection.h"

namespace varn3d {

// The selected rows are replaced by the rows they name as parents; the last one becomes
// current. False when nothing ends up selected.
bool SelectParents(ObjectTable& table, Selection& selection);

// The selected rows are replaced by the later rows that name one of them as a parent,
// direct children only.
bool SelectChildren(ObjectTable& table, Selection& selection);

// Ctrl+A and Shift+A: with `byKind`, everything visible when nothing is current, else
// everything of the current object's kind; with `byKindAndSubtype`, everything of its kind
// and subtype. Visible means in `layer`, or anywhere with `showAll`.
void SelectMatching(ObjectTable& table, Selection& selection, bool byKind, bool byKindAndSubtype,
                    int layer, bool showAll);

enum class ShowWhat { Objects, Labels };

// H and K: the selected objects (or their labels) are shown in `layer` when they disagree,
// else flipped; labels also in every later layer. Hidden objects leave the selection. One
// history step; false when nothing was selected.
bool HideOrShow(ObjectTable& table, TBackObj& history, Selection& selection, int layer,
                ShowWhat what);

}  // namespace varn3d
