// Function surfaces at full size against muparser evaluating the same samples: the implicit
// sphere at 127 steps and the explicit surface at 999 x 999, with the ratio lines at the end.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "computed/function_surfaces.h"
#include "computed/implicit_surfaces.h"
#include "support/table_fixture.h"

namespace {

using varn3d::ObjectTable;

constexpr const char* kImplicit = "x^2+y^2+z^2-4";
constexpr const char* kExplicit = "sin(x)*cos(y)";
constexpr int kPairs = 5;

struct Surface {
    ObjectTable table;
    varn3d::KindRoutines routines;
    varn3d::ComputeContext context{table, routines};
    int row = 0;

    Surface(bool implicit, const char* formula, float steps) {
        row = varn3d::testing::AddObject(table, varn3d::Kind::FunctionSurface, implicit ? 13 : 1);
        varn3d::TmyObject& o = table[row];
        o.Strs[2] = formula;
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
    const double d = (hi - lo) / steps;
    double sum = 0;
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
    Surface s(implicit, formula, steps);
    for (auto _ : state) {
        s.Compute(implicit);
        benchmark::DoNotOptimize(s.table.RowCurves[s.row].size());
    }
}

void Peer(benchmark::State& state, bool implicit, const char* formula, int steps) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            PeerGrid(formula, implicit ? -3 : -5, implicit ? 3 : 5, steps, implicit));
    }
}

double Seconds(const std::function<void()>& job) {
    const auto start = std::chrono::steady_clock::now();
    job();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The median of the ratios of kPairs interleaved runs of `a` and `b`.
double MedianRatio(const std::function<void()>& a, const std::function<void()>& b) {
    std::vector<double> ratios;
    for (int k = 0; k < kPairs; ++k) ratios.push_back(Seconds(a) / Seconds(b));
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("varn3d/implicit 127", Ours, true, kImplicit, 127.f)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("muparser/implicit 128^3", Peer, true, kImplicit, 127)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("varn3d/implicit 63", Ours, true, kImplicit, 63.f)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("varn3d/explicit 999", Ours, false, kExplicit, 999.f)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("muparser/explicit 1000^2", Peer, false, kExplicit, 999)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    Surface implicit127(true, kImplicit, 127), implicit63(true, kImplicit, 63);
    Surface explicit999(false, kExplicit, 999);
    const double implicitRatio = MedianRatio([&] { implicit127.Compute(true); },
                                             [] { PeerGrid(kImplicit, -3, 3, 127, true); });
    const double explicitRatio = MedianRatio([&] { explicit999.Compute(false); },
                                             [] { PeerGrid(kExplicit, -5, 5, 999, false); });
    const double scaling =
        MedianRatio([&] { implicit127.Compute(true); }, [&] { implicit63.Compute(true); });
    std::printf("ratio implicit = %.2f\nratio explicit = %.2f\nscaling implicit = %.2f\n",
                implicitRatio, explicitRatio, scaling);
    return 0;
}
