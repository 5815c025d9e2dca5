// Implicit function surfaces by marching cubes.
//
// The grid is sampled and triangulated a plane at a time, in two halves on two threads when
// it is large; each half keeps its own order and the halves are joined in cell order, so the
// result is the same triangle for triangle as in one thread.
#include "computed/implicit_surfaces.h"

#include <array>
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

struct Box {
    double Lo[3], Hi[3];
    int N[3];
    double D[3];
};

struct ImplicitGrid {
    Box B;
    int Style = kRectangular;

    double Variable(int axis, int n) const { return B.Lo[axis] + n * B.D[axis]; }
    // Of grid point (j, k) within its plane of constant i; k runs fastest.
    size_t InPlane(int j, int k) const { return size_t(j) * size_t(B.N[2] + 1) + size_t(k); }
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

// The samples of four planes of constant i, i - 1 to i + 2 around the slab of cells being
// marched: all the central differences of the slab's two faces need. Marching moves through
// the grid a plane at a time, so the whole grid is never held at once.
class PlaneRing {
  public:
    PlaneRing(const ImplicitGrid& g, const TmyObject& o, const ParameterValues& parameters)
        : g_(g), length_(size_t(g.B.N[2] + 1)), ws_(length_), values_(length_) {
        CompileFormula(expr_, FormulasOf(o).front().Prefix, o.Strs[2], parameters);
        const size_t size = g.InPlane(g.B.N[1] + 1, 0);
        for (Plane& plane : planes_) {
            plane.Values.resize(size);
            plane.Valid.resize(size);
            plane.Codes.resize(size);
        }
        for (size_t k = 0; k < length_; ++k) ws_[k] = g.Variable(2, int(k));
    }

    // Samples plane i unless it is outside the grid or already held.
    void Load(int i) {
        Plane& plane = planes_[size_t(i) & 3];
        if (i < 0 || i > g_.B.N[0] || plane.I == i) return;
        plane.I = i;
        SampleRow row;
        row.Count = length_;
        row.Runs[2] = ws_;
        row.Fixed[0] = g_.Variable(0, i);
        for (int j = 0; j <= g_.B.N[1]; ++j) {
            row.Fixed[1] = g_.Variable(1, j);
            const size_t at = g_.InPlane(j, 0);
            EvaluateRow(expr_, row, values_, {plane.Valid.data() + at, length_});
            for (size_t k = 0; k < length_; ++k) {
                const double v = double(values_[k]);
                const double stored = IsTiny(v) ? 0 : v;
                plane.Values[at + k] = stored;
                plane.Codes[at + k] =
                    uint8_t((stored < 0 ? kInside : 0) | (plane.Valid[at + k] ? 0 : kFailed));
            }
        }
    }

    double Value(int i, size_t at) const { return planes_[size_t(i) & 3].Values[at]; }
    bool Valid(int i, size_t at) const { return planes_[size_t(i) & 3].Valid[at]; }
    // Per grid point of plane i: kInside where F < 0, kFailed where the sample failed.
    const uint8_t* Codes(int i) const { return planes_[size_t(i) & 3].Codes.data(); }
    static constexpr uint8_t kInside = 1, kFailed = 2;

  private:
    struct Plane {
        int I = -1;
        std::vector<double> Values;
        std::vector<uint8_t> Valid, Codes;
    };
    const ImplicitGrid& g_;
    size_t length_;
    TExpress expr_;
    std::vector<long double> ws_, values_;
    std::array<Plane, 4> planes_;
};

// The difference of F across a grid point along an axis of `count` steps, the point being
// number n of that axis: between its two neighbours, or between the point and its one
// usable neighbour. Neighbours are (iBefore, before) and (iAfter, after) in the ring.
double Difference(const PlaneRing& r, int i, size_t at, int iBefore, size_t before, int iAfter,
                  size_t after, int n, int count) {
    const double own = r.Value(i, at);
    const double next = n < count && r.Valid(iAfter, after) ? r.Value(iAfter, after) : own;
    const double previous = n > 0 && r.Valid(iBefore, before) ? r.Value(iBefore, before) : own;
    return next - previous;
}

TPos GridNormal(const ImplicitGrid& g, const PlaneRing& r, int i, int j, int k,
                const TPos& position) {
    const size_t at = g.InPlane(j, k), row = size_t(g.B.N[2] + 1);
    double diff[3], factor[3];
    diff[0] = Difference(r, i, at, i - 1, at, i + 1, at, i, g.B.N[0]);
    diff[1] = Difference(r, i, at, i, at - row, i, at + row, j, g.B.N[1]);
    diff[2] = Difference(r, i, at, i, at - 1, i, at + 1, k, g.B.N[2]);
    for (int a = 0; a < 3; ++a) factor[a] = 1 / (2 * g.B.D[a]);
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

// The corners of a cell at its near k and, in the same order, the corners beside them at
// its far k.
constexpr int kNearCorner[4] = {0, 1, 4, 5}, kFarCorner[4] = {3, 2, 7, 6};
constexpr bool FarCornersFollowNearOnes() {
    for (int n = 0; n < 4; ++n) {
        const auto &a = kCubeCornerOffset[kNearCorner[n]], &b = kCubeCornerOffset[kFarCorner[n]];
        if (a[0] != b[0] || a[1] != b[1] || a[2] != 0 || b[2] != 1) return false;
    }
    return true;
}
static_assert(FarCornersFollowNearOnes());

struct CellCorner {
    TPos Position, Normal;
    double Value;
};

class CubeMarcher {
  public:
    CubeMarcher(const ImplicitGrid& g, const TmyObject& o, const ParameterValues& parameters)
        : g_(g), ring_(g, o, parameters), flip_(o.Shadow) {
        for (int c = 0; c < 8; ++c) {
            const auto& offset = kCubeCornerOffset[c];
            inPlane_[c] = g.InPlane(offset[1], offset[2]);
        }
    }

    // The triangles of cells i in [iBegin, iEnd), every j and k, k fastest.
    // The triangles go into `out`, whose lists are refilled before new ones are made.
    void March(int iBegin, int iEnd, TLocaType& out) {
        count_ = 0;
        for (int i = iBegin - 1; i <= iBegin + 1; ++i) ring_.Load(i);
        for (int i = iBegin; i < iEnd; ++i) {
            ring_.Load(i + 2);
            const uint8_t* faces[2] = {ring_.Codes(i), ring_.Codes(i + 1)};
            for (int j = 0; j < g_.B.N[1]; ++j) {
                const uint8_t* corners[8];
                for (int c = 0; c < 8; ++c) {
                    corners[c] = faces[kCubeCornerOffset[c][0]] + g_.InPlane(j, 0) + inPlane_[c];
                }
                // A cell's corners at its far k are the next cell's corners at its near k:
                // each corner's code is read once per line.
                int near = 0, nearSeen = 0;
                for (int n = 0; n < 4; ++n) {
                    const int code = corners[kNearCorner[n]][0];
                    near |= (code & PlaneRing::kInside) << kNearCorner[n];
                    nearSeen |= code;
                }
                for (int k = 0; k < g_.B.N[2]; ++k) {
                    int far = 0, farSeen = 0, next = 0;
#pragma GCC unroll 4
                    for (int n = 0; n < 4; ++n) {
                        const int code = corners[kFarCorner[n]][k];
                        far |= (code & PlaneRing::kInside) << kFarCorner[n];
                        next |= (code & PlaneRing::kInside) << kNearCorner[n];
                        farSeen |= code;
                    }
                    const int index = near | far, seen = nearSeen | farSeen;
                    near = next;
                    nearSeen = farSeen;
                    // A failed sample lies on no surface.
                    if (seen & PlaneRing::kFailed) continue;
                    if (!Cell(i, j, k, index, out)) return out.resize(count_);
                }
            }
        }
        out.resize(count_);
    }

  private:
    // False once the store is full.
    bool Cell(int i, int j, int k, int index, TLocaType& out) {
        const CubeTriangles& cell = kCubeTriangleTable[size_t(index)];
        if (cell.Count == 0) return true;
        const size_t base = g_.InPlane(j, k);
        CellCorner corner[8];
        for (int c = 0; c < 8; ++c) {
            const auto& o = kCubeCornerOffset[c];
            const int ci = i + o[0], cj = j + o[1], ck = k + o[2];
            corner[c].Position = GridPoint(g_, ci, cj, ck);
            corner[c].Normal = GridNormal(g_, ring_, ci, cj, ck, corner[c].Position);
            corner[c].Value = ring_.Value(ci, base + inPlane_[c]);
        }
        for (int t = 0; t < cell.Count; ++t) {
            if (count_ >= size_t(kMaxImplicitTriangles)) return false;
            if (count_ == out.size()) out.emplace_back();
            TPosType& tri = out[count_++];
            tri.resize(kTriangleEntry);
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
    PlaneRing ring_;
    bool flip_;
    size_t inPlane_[8];  // of each corner from corner 0 within its plane
    size_t count_ = 0;   // triangles made so far
};

// Sampled and marched in two halves of slabs on two threads when the grid is large; each
// half samples the planes it needs itself. The lists of `reuse` are refilled first.
TLocaType Triangulate(const ImplicitGrid& g, const TmyObject& o, const ParameterValues& parameters,
                      TLocaType reuse) {
    TLocaType halves[2];
    halves[1].assign(std::make_move_iterator(reuse.begin() + ptrdiff_t(reuse.size() / 2)),
                     std::make_move_iterator(reuse.end()));
    reuse.resize(reuse.size() / 2);
    halves[0] = std::move(reuse);
    RunInTwoHalves(g.B.N[0], kWorthTwoThreads / (g.B.N[1] * g.B.N[2]) + 1,
                   [&](int begin, int end, int half) {
                       if (begin < end) {
                           CubeMarcher(g, o, parameters).March(begin, end, halves[half]);
                       } else {
                           halves[half].clear();
                       }
                   });
    TLocaType& all = halves[0];
    all.insert(all.end(), std::make_move_iterator(halves[1].begin()),
               std::make_move_iterator(halves[1].end()));
    if (all.size() > size_t(kMaxImplicitTriangles)) all.resize(size_t(kMaxImplicitTriangles));
    return std::move(all);
}

void StoreTriangles(ObjectTable& table, int row, TLocaType triangles, const Box& box) {
    const TmyObject& o = table[row];
    table.RowCurves[row] = std::move(triangles);
    const TLocaType& store = table.RowCurves[row];
    TLocaColor& colors = table.RowCurveColors[row];
    colors.clear();
    if (o.Width != kDistanceHue && o.Width != kHeightHue) return;
    const double height = std::abs(box.Hi[2] - box.Lo[2]);
    colors.assign(store.size(), TPosColor(3));
    for (size_t t = 0; t < store.size(); ++t) {
        for (size_t v = 0; v < 3; ++v) {
            const TPos& p = store[t][v];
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
    const double dx = box->Hi[0] - box->Lo[0], dy = box->Hi[1] - box->Lo[1],
                 dz = box->Hi[2] - box->Lo[2];
    o.Size = static_cast<float>(Len3(dx, dy, dz) / 2);
    o.PlaneEq = MakeVec((box->Hi[0] + box->Lo[0]) / 2, (box->Hi[1] + box->Lo[1]) / 2,
                        (box->Hi[2] + box->Lo[2]) / 2);
    TLocaType triangles = Triangulate(g, o, *parameters, std::move(table.RowCurves[row]));
    if (triangles.size() < 2) return MarkUndefined(table, row);
    o.Pos = triangles[0][0];
    StoreTriangles(table, row, std::move(triangles), *box);
}

}  // namespace varn3d
