// The drawing module of each kind.
#include "render/kind_drawing.h"

namespace varn3d {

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
        case Kind::Locus:
        case Kind::IntersectionCurve:
        case Kind::FunctionCurve:
        case Kind::Path:
        case Kind::Conic:
            return {&CompileCurveLists, &EmitCurveMain};
        default:
            return {};
    }
}

}  // namespace varn3d
