// Formula evaluation speed: our extended-precision evaluator against muparser (double) on
// the same formulas over a 200 x 200 grid, in alternating pairs, with one "ratio" line per
// formula at the end.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "expr/batch_evaluation.h"
#include "expr/texpress.h"
#include "pair_ratio.h"

namespace {

constexpr int kGridSide = 200;

constexpr std::array<const char*, 5> kFormulas{
    "sin(x)*cos(y)+x^2",
    "sqrt(x^2+y^2+1)-1",
    "x^3-3*x*y^2",
    "exp(-(x^2+y^2))*cos(4*x)",
    // 40 operations
    "3*x^4-2*x^3*y+5*x^2*y^2-7*x*y^3+y^4+4*x^3-6*x^2*y+8*x*y^2-9*y^3+2*x^2-3*x*y+y^2+11",
};

const std::vector<double>& Axis() {
    static const std::vector<double> axis = [] {
        std::vector<double> values(kGridSide);
        for (int k = 0; k < kGridSide; ++k) values[k] = -2.0 + 4.0 * k / (kGridSide - 1);
        return values;
    }();
    return axis;
}

struct MuParserFormula {
    mu::Parser parser;
    double x = 0, y = 0;

    explicit MuParserFormula(const char* text) {
        parser.DefineVar("x", &x);
        parser.DefineVar("y", &y);
        parser.SetExpr(text);
    }
    double Eval(double atX, double atY) {
        x = atX;
        y = atY;
        return parser.Eval();
    }
};

// Values are taken as double, as every caller stores them in single or double precision.
// A grid is sampled a row per call, as function curves and surfaces sample theirs.
void Ours(benchmark::State& state, const char* text) {
    varn3d::TExpress formula;
    formula.SetExpression(text);
    const std::vector<long double> ys(Axis().begin(), Axis().end());
    std::vector<long double> values(ys.size());
    std::vector<uint8_t> valid(ys.size());
    varn3d::SampleRow row;
    row.Count = ys.size();
    row.Runs[1] = ys;
    for (auto _ : state) {
        double sum = 0;
        for (const double x : Axis()) {
            row.Fixed[0] = x;
            varn3d::EvaluateRow(formula, row, values, valid);
            for (const long double v : values) sum += static_cast<double>(v);
        }
        benchmark::DoNotOptimize(sum);
    }
}

void MuParser(benchmark::State& state, const char* text) {
    MuParserFormula formula(text);
    for (auto _ : state) {
        double sum = 0;
        for (const double x : Axis()) {
            for (const double y : Axis()) sum += formula.Eval(x, y);
        }
        benchmark::DoNotOptimize(sum);
    }
}

// Refuses to time two evaluators that do not compute the same thing.
bool SameValues(const char* text) {
    varn3d::TExpress ours;
    ours.SetExpression(text);
    MuParserFormula peer(text);
    for (const double x : Axis()) {
        for (const double y : Axis()) {
            const double a = static_cast<double>(ours.Evaluate(x, y, 0)), b = peer.Eval(x, y);
            if (ours.CompileFailed() || std::fabs(a - b) > 1e-9 * (1 + std::fabs(b))) {
                std::fprintf(stderr, "%s differs at (%g, %g): %.17g vs %.17g\n", text, x, y, a, b);
                return false;
            }
        }
    }
    return true;
}

constexpr int kPairs = 9;

}  // namespace

int main(int argc, char** argv) {
    for (const char* text : kFormulas) {
        if (!SameValues(text)) return 1;
        varn3d::RegisterPairs(
            std::string("varn3d/") + text, [text](benchmark::State& s) { Ours(s, text); },
            std::string("muparser/") + text, [text](benchmark::State& s) { MuParser(s, text); },
            kPairs, [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMicrosecond); });
    }
    benchmark::Initialize(&argc, argv);
    varn3d::PairRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* text : kFormulas) {
        const double ratio =
            reporter.MedianRatio(std::string("varn3d/") + text, std::string("muparser/") + text);
        if (ratio > 0) std::printf("ratio %s = %.2f\n", text, ratio);
    }
    benchmark::Shutdown();
    return 0;
}
