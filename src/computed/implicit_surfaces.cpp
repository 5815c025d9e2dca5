// Implicit function surfaces by marching cubes.
//
// The grid is sampled and triangulated in two halves on two threads when it is large; each
// half keeps its own order and the halves are joined in cell order, so the result is the
// same triangle for triangle as in one thread.
#include "computed/implicit_surfaces.h"

#include <cmath>

#include "computed/function_forms.h"
#include "computed/function_images.h"
#include "computed/function_inputs.h"
#include "computed/hue_ramp.h"
#include "computed/marching_cubes_tables.h"
#include "computed/two_halves.h"
#include "expr/batch_evaluation.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace varn3d {
namespace {

enum CoordinateStyle { kRectangular = 0, kSpherical = 1, kCylindrical = 2 };
constexpr float kDistanceHue = 1, kHeightHue = 2;

constexpr double kLowered = 0.0001;  // a stored minimum is sampled this much lower
constexpr double kSameValue = 0.00001;
constexpr int kWorthTwoThreads = 32 * 32 * 32;

using Triangle = std::array<TPos, kTriangleEntry>;

struct Box {
    double Lo[3], Hi[3];
    int N[3];
    double D[3];
};

struct ImplicitGrid {
    Box B;
    int Style = kRectangular;
    std::vector<double> Values;
    std::vector<uint8_t> Valid;

    // k runs fastest, as the cells are visited.
    size_t Index(int i, int j, int k) const {
        return (size_t(i) * size_t(B.N[1] + 1) + size_t(j)) * size_t(B.N[2] + 1) + size_t(k);
    }
    double Variable(int axis, int n) const { return B.Lo[axis] + n * B.D[axis]; }
};

// The box of the three ranges, or nothing when a range has no extent or is no number.
std::optional<Box> SampledBox(const TmyObject& o) {
    const TPos* rules[3] = {&o.RuleX, &o.RuleY, &o.RuleZ};
    Box b;
    for (int a = 0; a < 3; ++a) {
        const double lo = rules[a]->x, hi = rules[a]->y;
        if (!std::isfinite(lo) || !std::isfinite(hi) || lo == hi) return std::nullopt;
        b.Lo[a] = BoundLinked(o, 2 * a) ? lo : lo - kLowered;
        b.Hi[a] = hi;
        b.N[a] = StepCount(rules[a]->z, kMaxImplicitSteps);
        // Signed, so that a range given from its larger end is still sampled inside itself.
        b.D[a] = (hi - b.Lo[a]) / b.N[a];
    }
    return b;
}

TPos GridPoint(const ImplicitGrid& g, int i, int j, int k) {
    const double u = g.Variable(0, i), v = g.Variable(1, j), w = g.Variable(2, k);
    switch (g.Style) {
        case kSpherical:  // (m, n, r), n from the xy-plane
            return MakeVec(w * std::cos(v) * std::cos(u), w * std::cos(v) * std::sin(u),
                           w * std::sin(v));
        case kCylindrical:  // (m, r, z)
            return MakeVec(v * std::cos(u), v * std::sin(u), w);
        default:
            return MakeVec(u, v, w);
    }
}

void SampleSlabs(ImplicitGrid& g, const TmyObject& o, const ParameterValues& parameters, int iBegin,
                 int iEnd) {
    TExpress expr;
    CompileFormula(expr, FormulasOf(o).front().Prefix, o.Strs[2], parameters);
    const int nz = g.B.N[2] + 1;
    const auto length = static_cast<size_t>(nz);
    std::vector<long double> ws(length), values(length);
    for (int k = 0; k < nz; ++k) ws[size_t(k)] = g.Variable(2, k);
    SampleRow row;
    row.Count = length;
    row.Runs[2] = ws;
    for (int i = iBegin; i < iEnd; ++i) {
        row.Fixed[0] = g.Variable(0, i);
        for (int j = 0; j <= g.B.N[1]; ++j) {
            row.Fixed[1] = g.Variable(1, j);
            const size_t at = g.Index(i, j, 0);
            EvaluateRow(expr, row, values, {g.Valid.data() + at, length});
            for (size_t k = 0; k < length; ++k) {
                const double v = double(values[k]);
                g.Values[at + k] = IsTiny(v) ? 0 : v;
            }
        }
    }
}

// The difference of F across grid point n along an axis of `count` steps: between its two
// neighbours, or between the point and its one usable neighbour.
double Difference(const ImplicitGrid& g, size_t at, size_t stride, int n, int count) {
    const bool before = n > 0 && g.Valid[at - stride];
    const bool after = n < count && g.Valid[at + stride];
    const double next = after ? g.Values[at + stride] : g.Values[at];
    const double previous = before ? g.Values[at - stride] : g.Values[at];
    return next - previous;
}

TPos GridNormal(const ImplicitGrid& g, int i, int j, int k, const TPos& position) {
    const size_t at = g.Index(i, j, k);
    const size_t strides[3] = {size_t(g.B.N[1] + 1) * size_t(g.B.N[2] + 1), size_t(g.B.N[2] + 1),
                               1};
    const int n[3] = {i, j, k};
    double diff[3], factor[3];
    for (int a = 0; a < 3; ++a) {
        diff[a] = Difference(g, at, strides[a], n[a], g.B.N[a]);
        factor[a] = 1 / (2 * g.B.D[a]);
    }
    if (g.Style != kRectangular && k > 0) {
        factor[0] = 1 / (2 * k * g.B.D[2] * g.B.D[0]);
        if (g.Style == kSpherical) factor[1] = 1 / (2 * k * g.B.D[2] * g.B.D[1]);
    }
    if (g.Style == kSpherical && diff[0] == 0 && diff[1] == 0) return position;
    if (g.Style == kCylindrical && diff[0] == 0 && diff[2] == 0) {
        return MakeVec(position.x, position.y, 0);
    }
    return MakeVec(diff[0] * factor[0], diff[1] * factor[1], diff[2] * factor[2]);
}

struct CellCorner {
    TPos Position, Normal;
    double Value;
};

class CubeMarcher {
  public:
    CubeMarcher(const ImplicitGrid& g, bool flip) : g_(g), flip_(flip) {
        for (int c = 0; c < 8; ++c) {
            const auto& o = kCubeCornerOffset[c];
            offset_[c] = g.Index(o[0], o[1], o[2]);
        }
    }

    // The triangles of cells i in [iBegin, iEnd), every j and k, k fastest.
    std::vector<Triangle> March(int iBegin, int iEnd) {
        std::vector<Triangle> out;
        for (int i = iBegin; i < iEnd; ++i) {
            for (int j = 0; j < g_.B.N[1]; ++j) {
                for (int k = 0; k < g_.B.N[2]; ++k) {
                    if (!Cell(i, j, k, out)) return out;
                }
            }
        }
        return out;
    }

  private:
    // False once the store is full.
    bool Cell(int i, int j, int k, std::vector<Triangle>& out) {
        const size_t base = g_.Index(i, j, k);
        int index = 0;
        bool valid = true;
        for (int c = 0; c < 8; ++c) {
            valid = valid && g_.Valid[base + offset_[c]];
            index |= int(g_.Values[base + offset_[c]] < 0) << c;
        }
        const CubeTriangles& cell = kCubeTriangleTable[size_t(index)];
        // A failed sample lies on no surface.
        if (cell.Count == 0 || !valid) return true;
        size_t at[8];
        for (int c = 0; c < 8; ++c) at[c] = base + offset_[c];
        CellCorner corner[8];
        for (int c = 0; c < 8; ++c) {
            const auto& o = kCubeCornerOffset[c];
            const int ci = i + o[0], cj = j + o[1], ck = k + o[2];
            corner[c].Position = GridPoint(g_, ci, cj, ck);
            corner[c].Normal = GridNormal(g_, ci, cj, ck, corner[c].Position);
            corner[c].Value = g_.Values[at[c]];
        }
        for (int t = 0; t < cell.Count; ++t) {
            if (out.size() >= size_t(kMaxImplicitTriangles)) return false;
            Triangle& tri = out.emplace_back();
            for (int v = 0; v < 3; ++v) {
                const int edge = cell.Edges[size_t(3 * t + v)];
                EdgeVertex(corner[kCubeEdgeCorners[edge][0]], corner[kCubeEdgeCorners[edge][1]],
                           tri[size_t(v)], tri[size_t(v + 3)]);
            }
        }
        return true;
    }

    void EdgeVertex(const CellCorner& a, const CellCorner& b, TPos& position, TPos& normal) const {
        const double t =
            std::abs(a.Value - b.Value) < kSameValue ? 0 : -a.Value / (b.Value - a.Value);
        position = VecAddScaled(a.Position, VecSub(b.Position, a.Position), t);
        normal = VecAddScaled(a.Normal, VecSub(b.Normal, a.Normal), t);
        VecNormalize(normal);
        if (flip_) VecNegate(normal);
    }

    const ImplicitGrid& g_;
    bool flip_;
    size_t offset_[8];  // of each corner from corner 0 in the grid
};

std::vector<Triangle> Triangulate(const ImplicitGrid& g, bool flip) {
    std::vector<Triangle> halves[2];
    RunInTwoHalves(g.B.N[0], kWorthTwoThreads / (g.B.N[1] * g.B.N[2]) + 1,
                   [&](int begin, int end, int half) {
                       halves[half] = CubeMarcher(g, flip).March(begin, end);
                   });
    std::vector<Triangle>& all = halves[0];
    all.insert(all.end(), halves[1].begin(), halves[1].end());
    if (all.size() > size_t(kMaxImplicitTriangles)) all.resize(size_t(kMaxImplicitTriangles));
    return all;
}

void StoreTriangles(ObjectTable& table, int row, const std::vector<Triangle>& triangles,
                    const Box& box) {
    const TmyObject& o = table[row];
    TLocaType& store = table.RowCurves[row];
    store.assign(triangles.size(), TPosType{});
    for (size_t t = 0; t < triangles.size(); ++t) {
        store[t].assign(triangles[t].begin(), triangles[t].end());
    }
    TLocaColor& colors = table.RowCurveColors[row];
    colors.clear();
    if (o.Width != kDistanceHue && o.Width != kHeightHue) return;
    const double height = std::abs(box.Hi[2] - box.Lo[2]);
    colors.assign(triangles.size(), TPosColor(3));
    for (size_t t = 0; t < triangles.size(); ++t) {
        for (size_t v = 0; v < 3; ++v) {
            const TPos& p = triangles[t][v];
            colors[t][v] = o.Width == kDistanceHue
                               ? HueRamp(VecDist(p, o.PlaneEq), o.Size, o.Color.a)
                               : HueRamp(p.z - box.Lo[2], height, o.Color.a);
        }
    }
}

void MarkUndefined(ObjectTable& table, int row) {
    table[row].Undefined = true;
    ClearRowGeometry(table, row);
}

}  // namespace

void ComputeImplicitSurface(ComputeContext& context, int row, bool listsOnly) {
    if (listsOnly) return;
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    o.Undefined = false;
    if (IsFunctionImage(o.SubKind)) {
        if (!MapFunctionSurfaceImage(context, row)) MarkUndefined(table, row);
        return;
    }
    const auto parameters = ResolveFunctionInputs(table, row);
    if (o.SubKind != FunctionSurfaceSub::Implicit || !parameters) return MarkUndefined(table, row);
    const std::optional<Box> box = SampledBox(o);
    if (!box) return MarkUndefined(table, row);

    ImplicitGrid g;
    g.B = *box;
    g.Style = o.Style == kSpherical || o.Style == kCylindrical ? o.Style : kRectangular;
    const size_t count = g.Index(g.B.N[0] + 1, 0, 0);
    g.Values.resize(count);
    g.Valid.resize(count);
    const int slabs = g.B.N[0] + 1;
    RunInTwoHalves(slabs, kWorthTwoThreads / ((g.B.N[1] + 1) * (g.B.N[2] + 1)) + 1,
                   [&](int begin, int end, int) {
                       if (begin < end) SampleSlabs(g, o, *parameters, begin, end);
                   });

    const double dx = box->Hi[0] - box->Lo[0], dy = box->Hi[1] - box->Lo[1],
                 dz = box->Hi[2] - box->Lo[2];
    o.Size = static_cast<float>(Len3(dx, dy, dz) / 2);
    o.PlaneEq = MakeVec((box->Hi[0] + box->Lo[0]) / 2, (box->Hi[1] + box->Lo[1]) / 2,
                        (box->Hi[2] + box->Lo[2]) / 2);
    const std::vector<Triangle> triangles = Triangulate(g, o.Shadow);
    if (triangles.size() < 2) return MarkUndefined(table, row);
    StoreTriangles(table, row, triangles, *box);
    o.Pos = triangles[0][0];
}

}  // namespace varn3d
