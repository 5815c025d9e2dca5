// Function curves and surfaces built by hand in tests: formulas, ranges and steps set
// the way the function panel stores them.
#pragma once

#include <string>

#include "document/append.h"
#include "geometry/construction_fixture.h"

namespace varn3d::testing {

struct Range {
    float Min, Max, Steps;
};

struct FunctionDocument : Construction {
    int Function(int kind, int subKind, const std::string& fx, const std::string& fy,
                 const std::string& fz, Range x, Range y = {0, 1, 1}, Range z = {0, 1, 1}) {
        const int row = Add(kind, subKind);
        TmyObject& o = table[row];
        o.Strs = {fx, fy, fz, ""};
        o.RuleX = {x.Min, x.Max, x.Steps, 0, 0};
        o.RuleY = {y.Min, y.Max, y.Steps, 0, 0};
        o.RuleZ = {z.Min, z.Max, z.Steps, 0, 0};
        o.Shape3 = kDefaultCurveJump;
        o.Color = {1, 1, 1, 1};
        return row;
    }
    int Curve(int subKind, const std::string& fx, const std::string& fy, const std::string& fz,
              Range x, Range y = {0, 1, 1}) {
        return Function(Kind::FunctionCurve, subKind, fx, fy, fz, x, y);
    }
    int Surface(int subKind, const std::string& fz, Range x, Range y) {
        return Function(Kind::FunctionSurface, subKind, "", "", fz, x, y);
    }
    int Implicit(int style, const std::string& f, Range x, Range y, Range z) {
        const int row =
            Function(Kind::FunctionSurface, FunctionSurfaceSub::Implicit, "", "", f, x, y, z);
        table[row].Style = style;
        return row;
    }
    const TPosType& Verts(int row) { return table.RowVerts[row]; }
    const TLocaType& Grid(int row) { return table.RowCurves[row]; }
    // The vertices that start a new piece of a curve, the first one included.
    int Pieces(int row) {
        int pieces = 0;
        for (const bool joined : table.RowJoin[row]) pieces += joined ? 0 : 1;
        return pieces;
    }
};

}  // namespace varn3d::testing
