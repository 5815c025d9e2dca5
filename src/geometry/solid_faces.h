// The faces of a solid as its drawing needs them: the form it is drawn in, its flat faces
// turned to face outwards with their normals, and which way its mesh strips turn.
#pragma once

#include <span>
#include <vector>

#include "document/object_table.h"

namespace varn3d {

// How a solid is drawn; a transformed image is drawn in the form of its source.
enum class SolidForm {
    Round,    // spheres: meridians
    Ring,     // cones: a base ring and a top ring
    Faceted,  // polyhedra, n-gonal frustums, convex polyhedra: flat faces
    Flat,     // an inversion image gone flat: one square patch
};

SolidForm FormOf(const ObjectTable& table, int row);

// The unit normal of a planar loop (a closing repeat makes no difference), on the side
// from which the loop turns counter-clockwise; zero when it encloses no area.
TPos LoopNormal(std::span<const TPos> loop);

struct SolidFace {
    TPosType Loop;     // no closing repeat; counter-clockwise seen from outside
    TPos Normal;       // unit, outwards
    bool Cap = false;  // the base or the top of a cone or frustum
};

// The flat faces of a solid in a fixed order: the faces of a polyhedron as stored, a
// frustum's sides then its base and top, a cone's base and top, a flat image's patch;
// none for a sphere. Faces that enclose no area (a pyramid's top) are left out.
std::vector<SolidFace> FlatFaces(const ObjectTable& table, int row);

// Whether the quad strips between neighbouring polylines, taken vertex by vertex from
// the earlier polyline to the later, turn counter-clockwise seen from outside.
bool StripsTurnOutward(const TLocaType& curves);

}  // namespace varn3d
