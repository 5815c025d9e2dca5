// Cumulative lengths along polylines: the w of every vertex is the length from the first
// vertex over joined segments, which lengths, bound values and labels read.
#pragma once

#include "document/object_table.h"

namespace varn3d {

// Every segment counts: the w of vertex i is the length of the chords up to it.
void ChordLengths(TPosType& vertices);

// The lengths of the curve at `row`: its Shape3 (the longest segment still counted as
// continuous) is raised to 0.1; a joined segment longer than that becomes a break, except
// on planes, paths, intersection curves, conics and custom images, whose segments always
// count (a conic's Shape3 is its density and stays); breaks add no length.
// A function curve with Invert is closed: its last vertex is joined.
void PolylineLengths(ObjectTable& table, int row);

// The vertex a curve's label sits at: Trunc(count·f) for f the third label value clamped to
// 0..1 (0 when it is not a number), never past the last vertex. `count` is at least 1.
size_t LabelVertex(const TmyObject& o, size_t count);

}  // namespace varn3d
