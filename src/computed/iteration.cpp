// Iterations: one or several maps, each a table of pre-images and images, applied again
// and again to the rows between the table and the iteration, every generation drawn.
#include "computed/iteration.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "computed/seeded_random.h"
#include "geometry/points.h"
#include "geometry/recompute.h"
#include "geometry/row_snapshot.h"
#include "geometry/vectors.h"

namespace varn3d {

namespace {

// Parents[0] names the depth source, so the table may use every slot after it; IterationTableOf
// also bounds each dimension by this count less one.
constexpr int kTableSlots = kSlotCount - 1;  // Parents[1..48]
// The box starts as a cube from -100 to 100 on each axis, and drawn points can only widen it.
constexpr double kBoxStart = 100;

// trunc(x) when x is a number within [lo, hi], else `fallback`.
int TruncIn(double x, int lo, int hi, int fallback) {
    // The value is truncated toward zero before the range test. Within [0, 10], 2.9 gives 2 and
    // -0.5 gives 0, while NaN, infinities and 11.2 give the fallback.
    if (!std::isfinite(x)) return fallback;
    const double t = std::trunc(x);
    return t >= lo && t <= hi ? static_cast<int>(t) : fallback;
}

// Only bound points qualify for random placement, and only when their host in Parents[1] is a line
// or circle row; IsRow checks the host index before it is read.
bool OnLineOrCircle(const ObjectTable& table, const TmyObject& o) {
    if (o.Kind != Kind::Point || o.SubKind != PointSub::Bound) return false;
    const int host = o.Parents[1];
    if (!table.IsRow(host)) return false;
    return table[host].Kind == Kind::Line || table[host].Kind == Kind::Circle;
}

// State of one iteration run. The constructor reads the iteration row's Size as the drawing layer
// (0 when out of range), Invert as drawing only the deepest level, Return as collecting points,
// and Shadow as random placement.
struct Walk {
    Walk(ComputeContext& context, int row, const IterationTable& shape, int depth,
         SeededRandom& rng)
        : Context(context), Row(row), Shape(shape), Depth(depth), Rng(rng) {
        const TmyObject& o = context.Table[row];
        Layer = TruncIn(o.Size, 0, kLayerCount - 1, 0);
        LastOnly = o.Invert;
        Collect = o.Return;
        Random = o.Shadow;
    }

    ComputeContext& Context;
    int Row;
    IterationTable Shape;
    int Depth = 0;
    int Layer = 0;
    bool LastOnly = false, Collect = false, Random = false;
    SeededRandom& Rng;
    // Counts the rows recomputed over the whole walk. Passing kIterationRecomputeBudget sets
    // Stopped, which ends every pending loop in Level.
    long Recomputes = 0;
    bool Stopped = false;
    TPosType Points;
    TPos BoxMin = MakeVec(-kBoxStart, -kBoxStart, -kBoxStart);
    TPos BoxMax = MakeVec(kBoxStart, kBoxStart, kBoxStart);

    ObjectTable& Table() { return Context.Table; }
    const TmyObject& Iteration() { return Context.Table[Row]; }

    using State = std::vector<std::pair<TPos, float>>;

    // Captures Pos and Size of every row from Lowest up to the iteration, so Level can start each
    // map from the state it entered with.
    State Save() {
        State s;
        for (int r = Shape.Lowest; r < Row; ++r) s.emplace_back(Table()[r].Pos, Table()[r].Size);
        return s;
    }
    void Restore(const State& s) {
        for (size_t i = 0; i < s.size(); ++i) {
            TmyObject& o = Table()[Shape.Lowest + static_cast<int>(i)];
            o.Pos = s[i].first;
            o.Size = s[i].second;
        }
    }

    // Every pre-image takes the place and value of its image; all images are read first.
    void Apply(int map) {
        // Buffering matters when a row is both a pre-image and an image. With a map sending A to B
        // and B to A, writing in place would leave both rows with B's old value.
        State images;
        for (int r = 0; r < Shape.Rows; ++r) {
            const TmyObject& image = Table()[Shape.Cell(Iteration(), r, map)];
            images.emplace_back(image.Pos, image.Size);
        }
        for (int r = 0; r < Shape.Rows; ++r) {
            TmyObject& pre = Table()[Shape.Cell(Iteration(), r, 0)];
            pre.Pos = images[r].first;
            pre.Size = images[r].second;
        }
    }

    // A line host gets Below(100)/100, a fraction in hundredths. A circle host gets turn =
    // Below(628)/100, close to a full turn of 6.28 radians.
    void PlaceRandomly(TmyObject& o) {
        const TmyObject& host = Table()[o.Parents[1]];
        if (host.Kind == Kind::Line) {
            o.Size = static_cast<float>(Rng.Below(100) / 100.0);
            return;
        }
        const double turn = Rng.Below(628) / 100.0;
        const bool byAngle = host.SubKind == CircleSub::PointNormal ||
                             host.SubKind == CircleSub::ThreePoint ||
                             host.SubKind == SubKind::Inversion;
        // Arcs and mapped circles take the turn as a fraction of their sweep.
        const double value = !byAngle   ? turn / (2 * std::numbers::pi)
                             : o.Degree ? turn * kDegree
                                        : turn;
        o.Size = static_cast<float>(value);
    }

    // Reruns the rows between Lowest and the iteration in ascending order, so each row sees its
    // parents already moved; a random bound point is placed before its own routine runs. Each call
    // adds Row - Lowest: with 100 rows the budget is passed on the 2001st step.
    void RecomputeRows() {
        for (int r = Shape.Lowest; r < Row; ++r) {
            TmyObject& o = Table()[r];
            if (Random && OnLineOrCircle(Table(), o)) PlaceRandomly(o);
            RunRoutines(Context, r, r);
        }
        Recomputes += Row - Shape.Lowest;
        if (Recomputes > kIterationRecomputeBudget) Stopped = true;
    }

    // The sink draws each visible defined row. The second pass widens the box over visible points
    // and, with Return set, appends them until kIterationPointBudget is reached; Stopped then ends
    // the walk.
    void Draw() {
        if (Context.Generations) {
            for (int r = Shape.Lowest; r < Row; ++r) {
                const TmyObject& o = Table()[r];
                if (o.Alive() && !o.Undefined && o.ObjShow[Layer]) {
                    Context.Generations->DrawGenerationRow(Row, r);
                }
            }
        }
        for (int r = Shape.Lowest; r < Row; ++r) {
            const TmyObject& o = Table()[r];
            if (o.Kind != Kind::Point || !o.Alive() || o.Undefined || !o.ObjShow[Layer]) continue;
            BoxMin = VecMin(BoxMin, o.Pos);
            BoxMax = VecMax(BoxMax, o.Pos);
            if (!Collect) continue;
            if (Points.size() >= kIterationPointBudget) {
                Stopped = true;
                return;
            }
            Points.push_back(o.Pos);
        }
    }

    // Depth first: every sequence of map choices, one level per step.
    void Level(int level) {
        // Each map branches from the same saved generation, because every map after the first
        // restores it first. With m maps and depth D there are m + m^2 + ... + m^D steps unless a
        // budget stops them: 2 maps at depth 3 give 2 + 4 + 8 = 14.
        const State entry = Save();
        for (int map = 1; map < Shape.Columns && !Stopped; ++map) {
            if (map > 1) Restore(entry);
            Apply(map);
            RecomputeRows();
            // With Invert set, only generations at the full depth are drawn, though every level is
            // still computed.
            if (!LastOnly || level == Depth) Draw();
            if (level < Depth && !Stopped) Level(level + 1);
        }
    }
};

// The box maximum is spread over TransVec.w, TransVec.tag and AuxPos.x. Points are stored last
// collected first, so RuleX, the first collected point, is the final vertex.
void StoreResults(ObjectTable& table, int row, Walk& walk) {
    TmyObject& o = table[row];
    o.TransVec = walk.BoxMin;
    o.TransVec.w = walk.BoxMax.x;
    o.TransVec.tag = walk.BoxMax.y;
    o.AuxPos.x = walk.BoxMax.z;
    TPosType& verts = table.RowVerts[row];
    verts.assign(walk.Points.rbegin(), walk.Points.rend());
    if (!walk.Points.empty()) o.RuleX = walk.Points.front();
}

}  // namespace

// Rows comes from Shape3 and Columns from Width, each truncated and then increased by one; an
// out-of-range value yields -1 + 1 = 0 and fails the check. Shape3 = 2 and Width = 1 give 3 rows
// of 2 cells in Parents[1..6], one map.
std::optional<IterationTable> IterationTableOf(const ObjectTable& table, int row) {
    const TmyObject& o = table[row];
    IterationTable shape;
    shape.Rows = TruncIn(o.Shape3, 0, kTableSlots - 1, -1) + 1;
    shape.Columns = TruncIn(o.Width, 1, kTableSlots - 1, -1) + 1;
    if (shape.Rows < 1 || shape.Columns < 2 || shape.Rows * shape.Columns > kTableSlots) {
        return std::nullopt;
    }
    shape.Lowest = row;
    for (int r = 0; r < shape.Rows; ++r) {
        for (int c = 0; c < shape.Columns; ++c) {
            const int cell = shape.Cell(o, r, c);
            // Lowest ends at the smallest cell, the first row the walk recomputes and restores.
            if (cell < kFirstObjectRow || cell >= row || !table[cell].Alive()) return std::nullopt;
            shape.Lowest = std::min(shape.Lowest, cell);
        }
    }
    return shape;
}

// Taken modulo 10000000, any clock reading lands in 0..9999999, the seed range ComputeIteration
// accepts from Angle.
int NewIterationSeed(uint64_t clock) {
    return static_cast<int>(clock % (uint64_t{kMaxIterationSeed} + 1));
}

int IterationDepth(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    const int source = o.Parents[0];
    if (source >= kFirstObjectRow && source < row && table[source].Alive()) {
        const double asked = table[source].Size;
        o.Style =
            std::isfinite(asked)
                ? static_cast<int>(std::clamp(std::trunc(asked), 0.0, 1.0 * kMaxIterationDepth))
                : 0;
    }
    o.Style = std::clamp(o.Style, 0, kMaxIterationDepth);
    return o.Style;
}

// Undefined and the cleared vertex list are set before any walk, so a bad table or depth 0 leaves
// no points. EndGenerations pairs with BeginGenerations on every path, and the same Angle always
// reseeds with the same value.
void ComputeIteration(ComputeContext& context, int row, bool) {
    ObjectTable& table = context.Table;
    const int depth = IterationDepth(table, row);
    const auto shape = IterationTableOf(table, row);
    TmyObject& o = table[row];
    o.Undefined = !shape;
    GenerationSink* sink = context.Generations;
    if (sink) sink->BeginGenerations(row);
    table.RowVerts[row].clear();
    if (shape && depth > 0) {
        SplitMixRandom standard;
        SeededRandom& rng = context.Random ? *context.Random : standard;
        rng.Seed(TruncIn(o.Angle, -kMaxIterationSeed, kMaxIterationSeed, 0));
        Walk walk(context, row, *shape, depth, rng);
        {
            // keep covers exactly the rows the walk moves, Lowest through row - 1, and the block
            // closes it before StoreResults writes the iteration's own row.
            const RowSnapshot keep(table, shape->Lowest, row - 1);
            // Calculations among the pre-images hold the values written into them.
            for (int r = 0; r < shape->Rows; ++r) {
                // Making a calculator a defined parameter keeps RunRoutines from replacing the
                // Size that Apply writes.
                TmyObject& pre = table[shape->Cell(table[row], r, 0)];
                if (pre.Kind == Kind::Calculation && pre.SubKind == CalculationSub::Calculator) {
                    pre.SubKind = CalculationSub::Parameter;
                    pre.Undefined = false;
                }
            }
            walk.Level(1);
        }
        StoreResults(table, row, walk);
    }
    if (sink) sink->EndGenerations(row);
}

}  // namespace varn3d
