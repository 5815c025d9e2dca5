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
// A transformed curve (not a plane) first takes the image of each vertex of its source
// (Parents[0]) and the source's joins; false, with no vertices left, when its source is
// not an earlier row or a vertex has no image.
bool PolylineLengths(ObjectTable& table, int row);

// The vertex the label of a curve sits at: the one the third label value picks as a fraction
// of the vertex count, clamped to the last (a value that is not a number picks the first).
// `verts` must not be empty.
TPos LabelVertex(const TmyObject& o, const TPosType& verts);


}  // namespace varn3d
