// The drawing module of each kind.
#include "render/kind_drawing.h"

namespace varn3d {

KindDrawing DrawingFor(int kind) {
    switch (kind) {
        case 1:
            return {&CompilePointLists, &EmitPointMain};
        case 2:
            return {&CompileLineLists, &EmitLineMain};
        case 3:
            return {&CompileCircleLists, &EmitCircleMain};
        case 4:
            return {&CompilePlaneLists, &EmitPlaneMain};
        case 5:
        case 15:
        case 16:
        case 17:
        case 19:
            return {&CompileCurveLists, &EmitCurveMain};
        default:
            return {};
    }
}

}  // namespace varn3d
