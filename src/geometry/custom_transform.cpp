// The custom transformation: a free point A and a point B built on it map any point Q to
// where B goes when A is put at Q; with the samples that lines and planes are mapped by.
#include "geometry/custom_transform.h"

#include <algorithm>
#include <cmath>

#include "geometry/recompute.h"
#include "geometry/vectors.h"

namespace varn3d {

namespace {

bool AlivePoint(const ObjectTable& table, int row) {
    return table[row].Kind == Kind::Point && table[row].Alive();
}

// trunc(x) within [lo, hi]; lo when x is not a number.
int ClampedCount(double x, int lo, int hi) {
    // The negated test also catches NaN, since every comparison with NaN is false, so NaN falls to
    // lo along with anything below it.
    if (!(x >= lo)) return lo;
    // Anything at or above hi returns hi before the cast, so a huge or infinite x never overflows
    // the int. For example, 7.9 in [3, 2048] gives 7.
    return x >= hi ? hi : static_cast<int>(std::trunc(x));
}

}  // namespace

std::optional<CustomChain> ChainOf(const ObjectTable& table, int row) {
    // Parents[1] holds A and Parents[2] holds B.
    const int a = table[row].Parents[1], b = table[row].Parents[2];
    // B must lie after A, so recomputing the rows from A onward can move B. Both must come before
    // the image row, so running the chain never recomputes the image itself.
    if (a < kFirstObjectRow || a >= b || b >= row) return std::nullopt;
    if (!AlivePoint(table, a) || !AlivePoint(table, b)) return std::nullopt;
    return CustomChain{a, b};
}

ChainMapping::ChainMapping(ComputeContext& context, const CustomChain& chain)
    : context_(context), chain_(chain), keep_(context.Table, chain.From, chain.To) {}

std::optional<TPos> ChainMapping::operator()(const TPos& q) {
    ObjectTable& table = context_.Table;
    TmyObject& a = table[chain_.From];
    // A takes Q, and its Size takes Q's w. This has to happen before the rows after A are rerun.
    a.Pos = q;
    a.Size = q.w;
    // Recomputes every row from just after A up to B, so B follows A's new place.
    RunRoutines(context_, chain_.From + 1, chain_.To);
    // An undefined B means Q has no image.
    if (table[chain_.To].Undefined) return std::nullopt;
    return table[chain_.To].Pos;
}

bool BuildCustomImage(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    const auto chain = ChainOf(table, row);
    if (!chain) return false;
    const int sourceRow = table[row].Parents[0];
    // Source and curves are copied, because running the chain recomputes rows and could rewrite
    // what would otherwise be read through references.
    const TmyObject source = table[sourceRow];
    const TLocaType curves = table.RowCurves[sourceRow];
    std::optional<TPos> pos, ruleX;
    TLocaType mapped;
    {
        // chainMap lives only in this block, so it is gone before the image row is written below.
        ChainMapping chainMap(context, *chain);
        pos = chainMap(source.Pos);
        // Points need only Pos. Solids also map RuleX and every curve, all through the same chain.
        if (table[row].Kind == Kind::Solid) {
            ruleX = chainMap(source.RuleX);
            if (!MapCurveList(curves, mapped, chainMap.Mapper())) return false;
        }
    }
    // When the position has no image, the row is left unchanged.
    if (!pos) return false;
    TmyObject& o = table[row];
    o.Pos = *pos;
    if (o.Kind != Kind::Solid) return true;
    if (!ruleX) return false;
    o.RuleX = *ruleX;
    // RuleY is the midpoint of Pos and RuleX, as for standard solid images.
    o.RuleY = VecMid(o.Pos, o.RuleX);
    table.RowCurves[row] = std::move(mapped);
    return true;
}

TPosType SampleLine(const TPos& from, const TPos& to, double density) {
    const double length = VecDist(from, to);
    // A non-finite density, or one below 3, becomes 3.
    const double n = std::isfinite(density) ? std::max(density, 3.0) : 3.0;
    // For example, length 0.5 at density 10 gives 5 segments and 6 points. A NaN length gives 3
    // segments, and a huge one gives kMaxLineSamples.
    const int segments = ClampedCount(std::max(3.0, length * n), 3, kMaxLineSamples);
    TPosType v(static_cast<size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        const double t = double(i) / segments;
        v[i] = VecAddScaled(from, VecSub(to, from), t);
        // w is the distance along the line. For example, t = 0.5 on a line of length 2 gives 1.
        v[i].w = static_cast<float>(t * length);
    }
    return v;
}

TLocaType SamplePlane(const TPos& e0, const TPos& e1, const TPos& e2, double density) {
    const TPos side1 = VecSub(e1, e0), side2 = VecSub(e2, e1);
    // Each count is at least 1, so the divisions below never divide by zero. A NaN density gives
    // 1.
    const int n1 = ClampedCount(VecLen(side1) * density, 1, kMaxSamplesPerSide);
    const int n2 = ClampedCount(VecLen(side2) * density, 1, kMaxSamplesPerSide);
    // The grid has n1 + 1 rows and n2 + 1 columns.
    TLocaType grid(static_cast<size_t>(n1) + 1, TPosType(static_cast<size_t>(n2) + 1));
    for (int i = 0; i <= n1; ++i) {
        const TPos along = VecAddScaled(e0, side1, double(i) / n1);
        // Each point is e0 + side1·i/n1 + side2·j/n2, so (n1, 0) is e1 and (n1, n2) is e2.
        for (int j = 0; j <= n2; ++j) grid[i][j] = VecAddScaled(along, side2, double(j) / n2);
    }
    return grid;
}

}  // namespace varn3d
