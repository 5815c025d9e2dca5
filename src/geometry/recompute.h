// The recompute dispatcher: marks every dependant of a changed row and recomputes the
// marked rows in table order, parents always before children.
#pragma once

#include "geometry/compute_context.h"

namespace varn3d {

// Recomputes row `first` (at least 11) and every row up to `last` that depends on it,
// and every iteration in that range. Reserved rows are never computed; a parent slot
// naming a row at or after its child is ignored.
void RecomputeRange(ComputeContext& context, int first, int last, bool listsOnly = false);

// Recomputes every object row of the page: a document loaded, a page switched, an undo
// or redo, a scene option changed.
void RecomputePage(ComputeContext& context);

// Iterations and three-view drawings draw other rows into their own list: passes that
// move rows for a while skip them, as no other row uses their picture.
bool DrawsOtherRows(const TmyObject& o);

// Runs the routine of every alive row from `first` to `last` in order, marking nothing and
// telling no listener: for chains and iterations that move rows for a while. Rows that
// draw other rows are skipped.
void RunRoutines(ComputeContext& context, int first, int last);

// The compute routine of the row's kind and subtype; null when it computes nothing.
KindRoutine RoutineFor(const ComputeContext& context, int row);

// The row whose own geometry `row` derives from: its source's base for transformed
// images and for vertices and edges, else the row itself.
void UpdateBaseRow(ObjectTable& table, int row);

}  // namespace varn3d
