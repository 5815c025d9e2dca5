// Function surfaces at full size against muparser evaluating the same samples: the implicit
// sphere at 127 steps and the explicit surface at 999 x 999, in alternating pairs, with the
// ratio lines at the end.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cstdio>

#include "computed/function_surfaces.h"
#include "computed/implicit_surfaces.h"
#include "pair_ratio.h"
#include "support/table_fixture.h"

namespace {

using varn3d::ObjectTable;

// The zero set is the sphere of radius 2, which lies inside the implicit range of -3 to 3 set in
// Surface.
constexpr const char* kImplicit = "x^2+y^2+z^2-4";
constexpr const char* kExplicit = "sin(x)*cos(y)";
constexpr int kPairs = 5;

// Members are constructed in declaration order, so context is built after the table and routines
// it is given.
struct Surface {
    ObjectTable table;
    varn3d::KindRoutines routines;
    varn3d::ComputeContext context{table, routines};
    int row = 0;

    Surface(bool implicit, const char* formula, float steps) {
        row = varn3d::testing::AddObject(table, varn3d::Kind::FunctionSurface, implicit ? 13 : 1);
        varn3d::TmyObject& o = table[row];
        o.Strs[2] = formula;
        // All three axes share one range and step count; Peer passes the same bounds, so both arms
        // sample the same points.
        const float lo = implicit ? -3 : -5, hi = implicit ? 3 : 5;
        o.RuleX = o.RuleY = o.RuleZ = {lo, hi, steps, 0, 0};
    }
    void Compute(bool implicit) {
        if (implicit) {
            varn3d::ComputeImplicitSurface(context, row, false);
        } else {
            varn3d::ComputeFunctionSurface(context, row, false);
        }
    }
};

// muparser over the same grid of samples, summed so that nothing is left out.
double PeerGrid(const char* formula, double lo, double hi, int steps, bool threeD) {
    double x = 0, y = 0, z = 0;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.DefineVar("y", &y);
    parser.DefineVar("z", &z);
    parser.SetExpr(formula);
    // The loops run from 0 to steps inclusive, giving steps + 1 samples per axis: 127 steps over
    // -3..3 gives d = 6/127 and 128^3 = 2,097,152 evaluations, while 999 steps gives 1000^2 for
    // the explicit surface.
    const double d = (hi - lo) / steps;
    double sum = 0;
    // For the explicit surface the outer loop runs once, with z fixed at lo.
    for (int k = 0; k <= (threeD ? steps : 0); ++k) {
        z = lo + k * d;
        for (int j = 0; j <= steps; ++j) {
            y = lo + j * d;
            for (int i = 0; i <= steps; ++i) {
                x = lo + i * d;
                sum += parser.Eval();
            }
        }
    }
    return sum;
}

void Ours(benchmark::State& state, bool implicit, const char* formula, float steps) {
    // The surface is set up once; each iteration recomputes the same row.
    Surface s(implicit, formula, steps);
    for (auto _ : state) {
        s.Compute(implicit);
        // The curve count of the row is read so the computed result counts as used.
        benchmark::DoNotOptimize(s.table.RowCurves[s.row].size());
    }
}

void Peer(benchmark::State& state, bool implicit, const char* formula, int steps) {
    // PeerGrid makes and parses a new parser on each call, so the timed work includes parsing.
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            PeerGrid(formula, implicit ? -3 : -5, implicit ? 3 : 5, steps, implicit));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The units and wall time match the Wall clock of the reporter below.
    const auto ms = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    // The factories capture their arguments by value, so each registered run keeps its own formula
    // and steps.
    const auto ours = [](bool implicit, const char* formula, float steps) {
        return [=](benchmark::State& state) { Ours(state, implicit, formula, steps); };
    };
    const auto peer = [](bool implicit, const char* formula, int steps) {
        return [=](benchmark::State& state) { Peer(state, implicit, formula, steps); };
    };
    varn3d::RegisterPairs("varn3d/implicit 127", ours(true, kImplicit, 127),
                          "muparser/implicit 128^3", peer(true, kImplicit, 127), kPairs, ms);
    varn3d::RegisterPairs("varn3d/explicit 999", ours(false, kExplicit, 999),
                          "muparser/explicit 1000^2", peer(false, kExplicit, 999), kPairs, ms);
    // This pair compares the same surface at 128^3 and 64^3 samples, a factor of 8 in sample
    // count.
    varn3d::RegisterPairs("varn3d/implicit 127 again", ours(true, kImplicit, 127),
                          "varn3d/implicit 63", ours(true, kImplicit, 63), kPairs, ms);
    benchmark::Initialize(&argc, argv);
    // The implicit grid is sampled on two threads: the wall time is what the user waits.
    varn3d::PairRatioReporter reporter(varn3d::PairRatioReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A pair with no complete runs prints 0.00, since MedianRatio returns 0 for it.
    std::printf("ratio implicit = %.2f\nratio explicit = %.2f\nscaling implicit = %.2f\n",
                reporter.MedianRatio("varn3d/implicit 127", "muparser/implicit 128^3"),
                reporter.MedianRatio("varn3d/explicit 999", "muparser/explicit 1000^2"),
                reporter.MedianRatio("varn3d/implicit 127 again", "varn3d/implicit 63"));
    return 0;
}
