// Function curves.
#include "computed/function_curves.h"

#include <algorithm>
#include <cmath>

#include "computed/contour_curves.h"
#include "computed/function_images.h"
#include "computed/function_inputs.h"
#include "computed/grid_sampling.h"
#include "geometry/points.h"
#include "geometry/polyline_lengths.h"
#include "geometry/vectors.h"

namespace varn3d {
namespace {

constexpr int kAxisRows[3] = {2, 3, 4};

// Each axis runs from minus its negative length to its length less that, in whole units.
bool InsideAxes(const ObjectTable& table, const TPos& p) {
    const float c[3] = {p.x, p.y, p.z};
    for (int k = 0; k < 3; ++k) {
        const TmyObject& axis = table[kAxisRows[k]];
        const double lo = std::trunc(-double{axis.Angle});
        const double hi = std::trunc(double{axis.Size} - axis.Angle);
        if (!(c[k] >= lo && c[k] <= hi)) return false;
    }
    return true;
}

// The samples in order, without the undefined ones; a sample after a gap starts unjoined.
void StoreSamples(ObjectTable& table, int row, const SampledGrid& grid) {
    TPosType& verts = table.RowVerts[row];
    TLinkType& join = table.RowJoin[row];
    verts.clear();
    join.clear();
    bool joined = false;
    for (const TPos& p : grid.Lines.front()) {
        if (p.w < 0) {
            joined = false;
            continue;
        }
        verts.push_back(p);
        join.push_back(joined);
        joined = true;
    }
}

// Two vertices a little apart at the constant point, so that it can be seen and picked.
void StoreConstantCurve(ObjectTable& table, int row, const TPos& p) {
    const TPos q = VecAdd(p, MakeVec(0.1, 0.1, 0.1));
    table.RowVerts[row] = {p, q};
    table.RowVerts[row][1].w = static_cast<float>(VecDist(p, q));
    table.RowJoin[row] = {false, true};
    table[row].Size = table.RowVerts[row][1].w;
    table[row].Pos = p;
}

bool SampleCurve(ObjectTable& table, int row, const ParameterValues& parameters) {
    const TmyObject& o = table[row];
    const FunctionForm* form = FindFunctionForm(o.Kind, o.SubKind);
    if (!form) return false;
    const SampledGrid grid = SampleGrid(o, *form, parameters, false);
    if (grid.Constant) {
        StoreConstantCurve(table, row, *grid.Constant);
        return false;
    }
    StoreSamples(table, row, grid);
    return true;
}

void CloseCurve(ObjectTable& table, int row) {
    TPosType& verts = table.RowVerts[row];
    if (verts.empty()) return;
    verts.push_back(verts.front());
    table.RowJoin[row].push_back(true);
}

// Vertices outside the axes are dropped; the next one inside starts unjoined.
void ClipToAxes(ObjectTable& table, int row) {
    TPosType& verts = table.RowVerts[row];
    TLinkType& join = table.RowJoin[row];
    size_t kept = 0;
    bool joined = false;
    for (size_t i = 0; i < verts.size(); ++i) {
        if (!InsideAxes(table, verts[i])) {
            joined = false;
            continue;
        }
        verts[kept] = verts[i];
        join[kept] = joined && join[i];
        joined = true;
        ++kept;
    }
    verts.resize(kept);
    join.resize(kept);
}

}  // namespace

void ComputeFunctionCurve(ComputeContext& context, int row, bool listsOnly) {
    if (listsOnly) return;
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    o.Undefined = false;
    ClearRowGeometry(table, row);
    const bool image = IsFunctionImage(o.SubKind);
    const auto parameters = image ? std::nullopt : ResolveFunctionInputs(table, row);
    if (image) {
        if (!MapFunctionCurveImage(context, row)) table.RowVerts[row].clear();
    } else if (!parameters) {
        o.Undefined = true;
        return;
    } else if (IsImplicitCurve(o.SubKind)) {
        ContourCurve(table, row, *parameters);
    } else if (!SampleCurve(table, row, *parameters)) {
        // A constant curve is complete; anything else unknown has no vertices.
        o.Undefined = table.RowVerts[row].size() < 2;
        return;
    }
    // An image repeats its source's closing vertex already.
    if (o.Invert && !image) CloseCurve(table, row);
    if (o.Shadow) ClipToAxes(table, row);
    const TPosType& verts = table.RowVerts[row];
    if (verts.size() < 2) {
        o.Undefined = true;
        return;
    }
    PolylineLengths(table, row);
    o.Size = verts.back().w;
    o.Pos = LabelVertex(o, verts);
}

bool PlaceOnFunctionCurve(ComputeContext& context, int point, int host) {
    return PointAlongPolyline(context.Table, point, host);
}

}  // namespace varn3d
