// The table of compute routines by kind, with the hosts that bound points can sit on;
// each kind's routine registers itself here.
#include "computed/kind_routines.h"

#include "computed/function_curves.h"
#include "computed/function_surfaces.h"
#include "computed/implicit_surfaces.h"
#include "computed/iteration.h"
#include "computed/loci.h"
#include "computed/surfaces.h"
#include "computed/three_view.h"
#include "computed/value_objects.h"
#include "geometry/circles.h"
#include "geometry/conics.h"
#include "geometry/intersection_curves.h"
#include "geometry/lines.h"
#include "geometry/markers.h"
#include "geometry/paths.h"
#include "geometry/planes.h"
#include "geometry/points.h"
#include "geometry/solid_mesh.h"
#include "geometry/solids.h"

namespace varn3d {

namespace {

// Each kind's compute routine goes into ByKind; Mark, Text and Calculation share
// ComputeValueObject. Implicit surfaces and three-view get named slots of their own instead of a
// kind entry.
KindRoutines Build() {
    KindRoutines r;
    r.ByKind[Kind::Point] = ComputePoint;
    r.ByKind[Kind::Line] = ComputeLine;
    r.ByKind[Kind::Circle] = ComputeCircle;
    r.ByKind[Kind::Plane] = ComputePlane;
    r.ByKind[Kind::Locus] = ComputeLocus;
    r.ByKind[Kind::Solid] = ComputeSolid;
    r.ByKind[Kind::Surface] = ComputeSurface;
    r.ByKind[Kind::Mark] = ComputeValueObject;
    r.ByKind[Kind::Text] = ComputeValueObject;
    r.ByKind[Kind::Calculation] = ComputeValueObject;
    r.ByKind[Kind::FunctionSurface] = ComputeFunctionSurface;
    r.ImplicitSurface = ComputeImplicitSurface;
    r.ByKind[Kind::FunctionCurve] = ComputeFunctionCurve;
    r.ByKind[Kind::Iteration] = ComputeIteration;
    r.ByKind[Kind::Conic] = ComputeConic;
    r.ByKind[Kind::IntersectionCurve] = ComputeIntersectionCurve;
    r.ByKind[Kind::Path] = ComputePath;
    r.ThreeView = ComputeThreeView;
    r.ByKind[Kind::Marker] = ComputeMarker;
    // Only solids register a face routine.
    r.Faces[Kind::Solid] = SolidFaces;

    // BoundPointHosts maps a host's kind to the routine that places a bound point on it. The loop
    // below gives locus, intersection-curve, path and conic hosts the one routine PlaceOnCurve.
    r.BoundPointHosts[Kind::Point] = PlaceOnPoint;
    r.BoundPointHosts[Kind::Line] = PlaceOnLine;
    r.BoundPointHosts[Kind::Circle] = PlaceOnCircle;
    r.BoundPointHosts[Kind::Plane] = PlaceOnPlane;
    r.BoundPointHosts[Kind::Solid] = PlaceOnSolid;
    r.BoundPointHosts[Kind::Iteration] = PlaceOnIteration;
    for (const int curve : {Kind::Locus, Kind::IntersectionCurve, Kind::Path, Kind::Conic})
        r.BoundPointHosts[curve] = PlaceOnCurve;
    r.BoundPointHosts[Kind::FunctionCurve] = PlaceOnFunctionCurve;
    return r;
}

}  // namespace

// The function-local static is built on the first call, with initialization C++ makes thread-safe;
// every call returns the same table.
const KindRoutines& StandardKindRoutines() {
    static const KindRoutines routines = Build();
    return routines;
}

}  // namespace varn3d
