// Explicit and parametric function surfaces.
#include "computed/function_surfaces.h"

#include <cmath>

#include "computed/function_images.h"
#include "computed/function_inputs.h"
#include "computed/grid_sampling.h"
#include "computed/hue_ramp.h"

namespace varn3d {
namespace {

// Width values that switch on per-vertex hues; any other Width leaves the colour list empty.
constexpr float kRowHue = 1, kColumnHue = 2;

// Width 1 colours grid row i by its place among the rows, Width 2 column j among the columns.
void StoreHues(ObjectTable& table, int row, int nu, int nv) {
    const TmyObject& o = table[row];
    TLocaColor& colors = table.RowCurveColors[row];
    colors.clear();
    if (o.Width != kRowHue && o.Width != kColumnHue) return;
    colors.assign(size_t(nu) + 1, TPosColor(size_t(nv) + 1));
    for (int i = 0; i <= nu; ++i) {
        for (int j = 0; j <= nv; ++j) {
            colors[size_t(i)][size_t(j)] =
                o.Width == kRowHue ? HueRamp(i, nu - 1, o.Color.a) : HueRamp(j, nv, o.Color.a);
        }
    }
}

void MarkUndefined(ObjectTable& table, int row) {
    table[row].Undefined = true;
    ClearRowGeometry(table, row);
}

}  // namespace

// The 0.98 scale and 0.01 offset keep coordinates inside the used part: with nu = nv = 10 and s =
// t = 1, vertex (0, 10) gets (0.99, 0.98), and row i = 0 gets the largest t.
std::pair<float, float> GridTextureCoord(int i, int j, int nu, int nv, float s, float t) {
    return {static_cast<float>(double(j) * s * 0.98 / nv + 0.01),
            static_cast<float>(double(nu - i) * t * 0.98 / nu)};
}

void ComputeFunctionSurface(ComputeContext& context, int row, bool listsOnly) {
    if (listsOnly) return;
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    // Cleared first so that a row undefined earlier is recomputed; each failing path below sets it
    // again.
    o.Undefined = false;
    if (IsFunctionImage(o.SubKind)) {
        if (!MapFunctionSurfaceImage(context, row)) MarkUndefined(table, row);
        return;
    }
    const FunctionForm* form = FindFunctionForm(o.Kind, o.SubKind);
    const auto parameters = ResolveFunctionInputs(table, row);
    if (!form || !parameters) return MarkUndefined(table, row);

    // The old lines are handed over for reuse; RowCurves is refilled on both paths below.
    SampledGrid grid = SampleGrid(o, *form, *parameters, true, std::move(table.RowCurves[row]));
    if (grid.Constant) {
        table.RowCurves[row] = {TPosType{*grid.Constant}};
        table.RowCurveColors[row].clear();
        o.Pos = *grid.Constant;
        return;
    }
    table.RowCurves[row] = std::move(grid.Lines);
    StoreHues(table, row, grid.Nu, grid.Nv);
    // The first sample with a value becomes Pos; a grid with none is undefined.
    for (const TPosType& line : table.RowCurves[row]) {
        for (const TPos& p : line) {
            if (p.w >= 0) {
                o.Pos = p;
                return;
            }
        }
    }
    MarkUndefined(table, row);
}

}  // namespace varn3d
