// Recompute speed of a long construction of points, segments, midpoints, circles, bound
// points, planes and intersections: the whole page, and a drag of its first point.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "computed/kind_routines.h"
#include "geometry/recompute.h"
#include "geometry/vectors.h"
#include "support/table_fixture.h"

namespace {

using namespace varn3d;

constexpr int kFullSize = 999, kHalfSize = 500;

class Builder {
  public:
    explicit Builder(ObjectTable& table) : table_(table) {}

    int Add(int kind, int subKind, std::initializer_list<int> parents) {
        return testing::AddObject(table_, kind, subKind, parents);
    }
    int Point(double x, double y, double z) {
        const int row = Add(1, 1, {});
        table_[row].Pos = MakeVec(x, y, z);
        return row;
    }

  private:
    ObjectTable& table_;
};

// Each block builds on the two points the block before it left: a segment between them,
// its midpoint, a circle about that across the segment, a point bound to the circle, a
// plane through it, a diameter through that point, the diameter's crossings with the
// circle and the plane, and the two points for the next block. Every row depends on the
// first point except the free point each block adds for its plane.
void BuildChain(ObjectTable& table, int objects) {
    const int last = kFirstObjectRow - 1 + objects;
    Builder b(table);
    int p = b.Point(0, 0, 0), q = b.Point(2, 1, 0);
    for (int k = 0; table.LastRow < last; ++k) {
        const int free = b.Point(k % 5 - 2, k % 3 - 1, 7);
        const int segment = b.Add(2, 1, {p, q});
        const int mid = b.Add(1, 5, {segment});
        const int circle = b.Add(3, 1, {mid, segment});
        table[circle].Size = 1;
        const int bound = b.Add(1, 2, {0, circle});
        table[bound].Size = 0.7f + 0.01f * (k % 10);
        const int plane = b.Add(4, 1, {p, bound, free});
        const int diameter = b.Add(2, 1, {mid, bound});
        const int owner = b.Add(1, 4, {diameter, circle});
        table[owner].Shape3 = 1;
        const int member = b.Add(1, 4, {diameter, circle, owner});
        table[member].Invert = true;
        b.Add(1, 4, {diameter, plane});
        p = b.Add(1, 5, {member, q});
        q = owner;
    }
    // A block cut short loses nothing it needs: no row reads past the last.
    for (int row = last + 1; row <= table.LastRow; ++row) BlankRow(table, row);
    table.LastRow = last;
}

struct Page {
    ObjectTable table;
    ComputeContext context{table, StandardKindRoutines()};

    explicit Page(int objects) {
        BuildChain(table, objects);
        RecomputeAll();
    }
    void RecomputeAll() {
        for (int row = kFirstObjectRow; row <= table.LastRow; ++row) table[row].Dirty = true;
        RecomputeRange(context, kFirstObjectRow, table.LastRow);
    }
    void Drag(double dx) {
        table[kFirstObjectRow].Pos.x += static_cast<float>(dx);
        RecomputeRange(context, kFirstObjectRow, table.LastRow);
    }
};

class CountingListener : public RecomputeListener {
  public:
    void RowRecomputed(int, bool) override { ++rows; }
    int rows = 0;
};

int RowsInADrag(Page& page) {
    CountingListener counter;
    page.context.Listener = &counter;
    page.Drag(0);
    page.context.Listener = nullptr;
    return counter.rows;
}

int UndefinedRows(const Page& page) {
    int count = 0;
    for (int row = kFirstObjectRow; row <= page.table.LastRow; ++row) {
        count += page.table[row].Undefined ? 1 : 0;
    }
    return count;
}

void WholePage(benchmark::State& state) {
    Page page(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        page.RecomputeAll();
        benchmark::ClobberMemory();
    }
    state.counters["rows"] = page.table.LastRow - kFirstObjectRow + 1;
}

void DragFirstPoint(benchmark::State& state) {
    Page page(static_cast<int>(state.range(0)));
    double dx = 1e-3;
    for (auto _ : state) {
        page.Drag(dx);
        dx = -dx;
        benchmark::ClobberMemory();
    }
    state.counters["rows"] = RowsInADrag(page);
}

// Keeps the time of every run so the figures can follow the table.
class FigureReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintFigures(int rowsInADrag) const {
        const std::string full = "/" + std::to_string(kFullSize);
        const std::string half = "/" + std::to_string(kHalfSize);
        const auto drag = times_.find("DragFirstPoint" + full);
        const auto whole = times_.find("WholePage" + full);
        const auto halfPage = times_.find("WholePage" + half);
        if (drag == times_.end() || whole == times_.end() || halfPage == times_.end()) return;
        // CPU times, in microseconds: the machine is shared.
        std::printf("per_row_ns = %.1f\n", drag->second * 1000 / rowsInADrag);
        std::printf("scaling = %.3f\n", whole->second / halfPage->second);
    }

  private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    Page check(kFullSize);
    if (const int undefined = UndefinedRows(check); undefined > 0) {
        std::fprintf(stderr, "the generated construction has %d undefined rows\n", undefined);
        return 1;
    }
    const int rowsInADrag = RowsInADrag(check);
    for (const int size : {kHalfSize, kFullSize}) {
        benchmark::RegisterBenchmark("WholePage", WholePage)
            ->Arg(size)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("DragFirstPoint", DragFirstPoint)
            ->Arg(size)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintFigures(rowsInADrag);
    benchmark::Shutdown();
    return 0;
}
