// Implicit function curves by marching squares.
//
// A crossing point is known by the grid edge it lies on, or by the grid point itself when
// the formula is zero there, so the segments of neighbouring cells meet at equal keys and
// chaining them is a walk over a table of keys, linear in the number of segments.
#include "computed/contour_curves.h"

#include <cmath>
#include <numbers>
#include <unordered_map>
#include <utility>

#include "computed/function_forms.h"
#include "computed/function_inputs.h"
#include "computed/grid_sampling.h"
#include "expr/batch_evaluation.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace varn3d {
namespace {

constexpr int kPolar = kImplicitPolarCurve;
constexpr double kSameValue = 0.00001;

struct ContourGrid {
    int Columns = 0, Rows = 0;  // grid points per row and per column
    std::vector<TPos> Points;   // position of each grid point, row by row
    std::vector<long double> Values;
    std::vector<uint8_t> Valid;

    int Index(int r, int s) const { return r * Columns + s; }
};

struct CrossPoint {
    TPos P;
    int64_t Key;
};

struct Segment {
    CrossPoint End[2];
};

// Marching squares: the edges each case crosses, as pairs; corners 0..3 are (r, s),
// (r, s+1), (r+1, s+1), (r+1, s) and edge k joins corner k to corner k + 1 (mod 4).
struct SquareCase {
    int Count;
    int Edges[4];
};
constexpr SquareCase kSquareCases[16] = {
    {0, {}},     {1, {0, 3}}, {1, {0, 1}}, {1, {1, 3}}, {1, {1, 2}},       {2, {0, 1, 2, 3}},
    {1, {0, 2}}, {1, {2, 3}}, {1, {2, 3}}, {1, {0, 2}}, {2, {0, 3, 1, 2}}, {1, {1, 2}},
    {1, {1, 3}}, {1, {0, 1}}, {1, {0, 3}}, {0, {}},
};
constexpr int kCornerOffset[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

ContourGrid RectangularGrid(const TmyObject& o) {
    ContourGrid g;
    const int nx = StepCount(o.RuleX.z, kMaxGridSteps), ny = StepCount(o.RuleY.z, kMaxGridSteps);
    const auto xs = GridValues(o.RuleX.x, o.RuleX.y, nx), ys = GridValues(o.RuleY.x, o.RuleY.y, ny);
    g.Columns = nx + 1, g.Rows = ny + 1;
    for (const long double y : ys) {
        for (const long double x : xs) g.Points.push_back(MakeVec(double(x), double(y), 0));
    }
    return g;
}

// A square of 2N + 1 points a side about the origin, the x step apart in both directions.
ContourGrid PolarGrid(const TmyObject& o) {
    ContourGrid g;
    const int n = StepCount(o.RuleX.z, kMaxGridSteps);
    const double d = (double{o.RuleX.y} - o.RuleX.x) / n;
    g.Columns = g.Rows = 2 * n + 1;
    for (int r = -n; r <= n; ++r) {
        for (int s = -n; s <= n; ++s) g.Points.push_back(MakeVec(s * d, r * d, 0));
    }
    return g;
}

void SampleContourGrid(ContourGrid& g, bool polar, TExpress& expr) {
    const size_t count = g.Points.size();
    std::vector<long double> first(count), second(count);
    for (size_t k = 0; k < count; ++k) {
        const TPos& p = g.Points[k];
        if (polar) {
            const double t = std::atan2(double{p.y}, double{p.x});
            first[k] = t < 0 ? t + 2 * std::numbers::pi : t;
            second[k] = std::hypot(double{p.x}, double{p.y});
        } else {
            first[k] = p.x, second[k] = p.y;
        }
    }
    g.Values.resize(count);
    g.Valid.resize(count);
    SampleRow row;
    row.Count = count;
    row.Runs[0] = first;
    row.Runs[1] = second;
    EvaluateRow(expr, row, g.Values, g.Valid);
    for (long double& v : g.Values) {
        if (IsTiny(double(v))) v = 0;
    }
}

// The zero crossing on the edge between grid points a and b, always taken from the lower
// index so that both cells beside an edge find the same point.
CrossPoint EdgePoint(const ContourGrid& g, int a, int b) {
    if (b < a) std::swap(a, b);
    const long double va = g.Values[size_t(a)], vb = g.Values[size_t(b)];
    const TPos &pa = g.Points[size_t(a)], &pb = g.Points[size_t(b)];
    if (std::abs(double(va - vb)) < kSameValue || va == 0) return {pa, 3 * int64_t{a}};
    if (vb == 0) return {pb, 3 * int64_t{b}};
    const double t = double(va / (va - vb));
    const int64_t edge = 3 * int64_t{a} + (b == a + 1 ? 1 : 2);
    return {VecAddScaled(pa, VecSub(pb, pa), t), edge};
}

std::vector<Segment> MarchSquares(const ContourGrid& g) {
    std::vector<Segment> segments;
    for (int r = 0; r + 1 < g.Rows; ++r) {
        for (int s = 0; s + 1 < g.Columns; ++s) {
            int corner[4];
            int index = 0;
            bool usable = true;
            for (int k = 0; k < 4; ++k) {
                corner[k] = g.Index(r + kCornerOffset[k][0], s + kCornerOffset[k][1]);
                usable = usable && g.Valid[size_t(corner[k])];
                if (!(g.Values[size_t(corner[k])] > 0)) index |= 1 << k;
            }
            if (!usable) continue;  // a failed sample lies on no curve
            const SquareCase& c = kSquareCases[index];
            for (int k = 0; k < c.Count; ++k) {
                const int e0 = c.Edges[2 * k], e1 = c.Edges[2 * k + 1];
                const Segment seg{{EdgePoint(g, corner[e0], corner[(e0 + 1) % 4]),
                                   EdgePoint(g, corner[e1], corner[(e1 + 1) % 4])}};
                // Both ends on one grid point: a segment of no length.
                if (seg.End[0].Key != seg.End[1].Key) segments.push_back(seg);
            }
        }
    }
    return segments;
}

class Chainer {
  public:
    explicit Chainer(const std::vector<Segment>& segments)
        : segments_(segments), used_(segments.size(), false), next_(2 * segments.size(), -1) {
        // Listed from the last end to the first, so each key's list runs in segment order.
        for (size_t e = 2 * segments.size(); e-- > 0;) {
            auto [it, fresh] = first_.try_emplace(KeyOf(e), int(e));
            if (!fresh) next_[e] = std::exchange(it->second, int(e));
        }
    }

    void Chain(TPosType& verts, TLinkType& join) {
        for (size_t s = 0; s < segments_.size(); ++s) {
            if (used_[s]) continue;
            used_[s] = true;
            std::vector<TPos> tail{segments_[s].End[1].P}, head{segments_[s].End[0].P};
            Extend(segments_[s].End[1].Key, tail);
            Extend(segments_[s].End[0].Key, head);
            for (size_t k = head.size(); k-- > 0;) {
                verts.push_back(head[k]);
                join.push_back(k + 1 != head.size());
            }
            for (const TPos& p : tail) {
                verts.push_back(p);
                join.push_back(true);
            }
        }
    }

  private:
    int64_t KeyOf(size_t end) const { return segments_[end / 2].End[end % 2].Key; }

    void Extend(int64_t key, std::vector<TPos>& out) {
        for (;;) {
            const auto it = first_.find(key);
            int e = it == first_.end() ? -1 : it->second;
            while (e >= 0 && used_[size_t(e) / 2]) e = next_[size_t(e)];
            if (e < 0) return;
            used_[size_t(e) / 2] = true;
            const CrossPoint& other = segments_[size_t(e) / 2].End[1 - e % 2];
            out.push_back(other.P);
            key = other.Key;
        }
    }

    const std::vector<Segment>& segments_;
    std::vector<bool> used_;
    std::vector<int> next_;  // the next segment end with the same key
    std::unordered_map<int64_t, int> first_;
};

}  // namespace

bool IsImplicitCurve(int subKind) {
    return subKind == FunctionCurveSub::Implicit || subKind == kPolar;
}

void ContourCurve(ObjectTable& table, int row, const ParameterValues& parameters) {
    TmyObject& o = table[row];
    const bool polar = o.SubKind == kPolar;
    ContourGrid grid = polar ? PolarGrid(o) : RectangularGrid(o);
    TExpress expr;
    CompileFormula(expr, FormulasOf(o).front().Prefix, o.Strs[2], parameters);
    SampleContourGrid(grid, polar, expr);
    const std::vector<Segment> segments = MarchSquares(grid);
    TPosType& verts = table.RowVerts[row];
    TLinkType& join = table.RowJoin[row];
    verts.clear();
    join.clear();
    Chainer(segments).Chain(verts, join);
}

}  // namespace varn3d
