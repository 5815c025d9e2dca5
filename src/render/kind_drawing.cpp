// The drawing module of each kind.
#include "render/kind_drawing.h"

#include "render/marker_lists.h"

namespace varn3d {

// Several kinds share one module: every curve-like kind (locus, intersection curve, function
// curve, path, conic) goes through the curve routines, and both surface kinds go through the
// function-surface routines.
KindDrawing DrawingFor(int kind) {
    switch (kind) {
        case Kind::Point:
            return {&CompilePointLists, &EmitPointMain};
        case Kind::Line:
            return {&CompileLineLists, &EmitLineMain};
        case Kind::Circle:
            return {&CompileCircleLists, &EmitCircleMain};
        case Kind::Plane:
            return {&CompilePlaneLists, &EmitPlaneMain};
        case Kind::Solid:
            return {&CompileSolidLists, &EmitSolidMain};
        case Kind::Surface:
        case Kind::FunctionSurface:
            return {&CompileFunctionSurfaceLists, &EmitFunctionSurfaceMain};
        case Kind::Locus:
        case Kind::IntersectionCurve:
        case Kind::FunctionCurve:
        case Kind::Path:
        case Kind::Conic:
            return {&CompileCurveLists, &EmitCurveMain};
        case Kind::Marker:
            return {&CompileMarkerLists, &EmitMarkerMain};
        case Kind::Text:
            // Text compiles its lists but has no main emitter, so the construction preview draws
            // nothing for it.
            return {&CompileTextLists, nullptr};
        default:
            // Any unlisted kind gets both pointers null, and callers must test them before
            // calling.
            return {};
    }
}

}  // namespace varn3d
