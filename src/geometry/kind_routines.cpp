// The table of compute routines by kind, with the hosts that bound points can sit on;
// each kind's routine registers itself here.
#include "geometry/kind_routines.h"

#include "geometry/circles.h"
#include "geometry/lines.h"
#include "geometry/planes.h"
#include "geometry/points.h"

namespace varn3d {

namespace {

KindRoutines Build() {
    KindRoutines r;
    r.ByKind[1] = ComputePoint;
    r.ByKind[2] = ComputeLine;
    r.ByKind[3] = ComputeCircle;
    r.ByKind[4] = ComputePlane;

    r.BoundPointHosts[1] = PlaceOnPoint;
    r.BoundPointHosts[2] = PlaceOnLine;
    r.BoundPointHosts[3] = PlaceOnCircle;
    r.BoundPointHosts[4] = PlaceOnPlane;
    r.BoundPointHosts[6] = PlaceOnSolid;
    r.BoundPointHosts[13] = PlaceOnIteration;
    for (const int curve : {5, 15, 16, 17, 19}) r.BoundPointHosts[curve] = PlaceOnCurve;
    return r;
}

}  // namespace

const KindRoutines& StandardKindRoutines() {
    static const KindRoutines routines = Build();
    return routines;
}

}  // namespace varn3d
