// An autosave of a full document (24 pages of 999 objects): the window's copy and the
// worker's writing, beside a Save of the same document; "ratio = R" compares the stalls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "document/kinds.h"
#include "io/document_file.h"
#include "io/file_access.h"
#include "io/recovery_file.h"
#include "io/sgf_writer.h"
#include "support/scratch_folder.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

constexpr int kObjects = 999;

// Points, segments between them, circles about them and planes through three of them,
// each named, with a formula text every hundred rows: the lines a page of a lesson has.
void FillPage(ObjectTable& table) {
    int k = 0;
    while (table.LastRow + 4 <= kFirstObjectRow - 1 + kObjects) {
        const int a = testing::AddObject(table, Kind::Point, PointSub::Free);
        table[a].Pos = {float(k % 17), float(k % 5), float(k % 3), 0, 0};
        const int b = testing::AddObject(table, Kind::Point, PointSub::Free);
        table[b].Pos = {float(k % 7), float(k % 11), 1.5f, 0, 0};
        testing::AddObject(table, Kind::Line, LineSub::TwoPoint, {a, b});
        testing::AddObject(table, Kind::Circle, CircleSub::PointNormal, {a, b});
        ++k;
    }
    while (table.LastRow < kFirstObjectRow - 1 + kObjects) {
        testing::AddObject(table, Kind::Point, PointSub::Free);
    }
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        table[row].Tag = "P" + std::to_string(row);
        if (row % 100 == 0) table[row].Strs[0] = "sin(x)*cos(y)+" + std::to_string(row);
    }
}

Document& FullDocument() {
    static Document* document = [] {
        auto* d = new Document();
        FillPage(d->Table);
        StorePage(*d);
        d->Pages.resize(kMaxPages, d->Pages.front());
        for (int page = 0; page < kMaxPages; ++page) {
            d->Pages[page].Name = "Page" + std::to_string(page + 1);
            d->Pages[page].Number = page;
        }
        return d;
    }();
    return *document;
}

std::string RecoveryPath() { return testing::ScratchFolder() + "/bench.recovery"; }

// The window's part: the pages copied, the object being built left out.
void BM_AutosaveWindow(benchmark::State& state) {
    Document& document = FullDocument();
    for (auto _ : state) {
        SgfContent content = ContentSnapshot(document, 0);
        benchmark::DoNotOptimize(content.Pages.data());
    }
}

// The worker's part: the copy written out in the document format, then a temporary
// file, flushed to the disk, renamed.
void BM_AutosaveWorker(benchmark::State& state) {
    const SgfContent content = ContentSnapshot(FullDocument(), 0);
    std::string error;
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string out = RecoveryBytes({"/home/t/lesson.sgf", 0}, WriteSgf(content));
        bytes = out.size();
        if (!WriteFileAtomically(RecoveryPath(), out, error)) state.SkipWithError(error.c_str());
    }
    state.counters["MB"] = double(bytes) / 1e6;
}

// The peer: the user's own Save of the same document, all on the window's thread.
void BM_Save(benchmark::State& state) {
    Document& document = FullDocument();
    const std::string path = testing::ScratchFolder() + "/bench.sgf";
    for (auto _ : state) {
        const FileOutcome saved = SaveDocument(document, path);
        if (!saved.Done) state.SkipWithError("save failed");
    }
}

// Repetitions run in random interleaved order (see main), so a load that comes and goes
// on the shared machine falls on every arm alike. Wall time: the window waits for it.
void Arm(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9);
}
BENCHMARK(BM_AutosaveWindow)->Apply(Arm);
BENCHMARK(BM_AutosaveWorker)->Apply(Arm);
BENCHMARK(BM_Save)->Apply(Arm);

// Keeps every repetition's time per arm, in the order they ran, for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration) {
                times_[r.run_name.function_name].push_back(r.GetAdjustedRealTime());
            }
        }
    }
    // The median over repetitions k of ours[k] / peer[k]; 0 without pairs.
    double MedianRatio(const std::string& ours, const std::string& peer) const {
        const auto a = times_.find(ours), b = times_.find(peer);
        if (a == times_.end() || b == times_.end()) return 0;
        std::vector<double> ratios;
        for (size_t k = 0; k < std::min(a->second.size(), b->second.size()); ++k) {
            if (b->second[k] > 0) ratios.push_back(a->second[k] / b->second[k]);
        }
        if (ratios.empty()) return 0;
        std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
        return ratios[ratios.size() / 2];
    }

  private:
    std::map<std::string, std::vector<double>> times_;
};

}  // namespace
}  // namespace varn3d

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    varn3d::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The window's stall for an autosave against the stall of a Save.
    const double ratio = reporter.MedianRatio("BM_AutosaveWindow", "BM_Save");
    if (ratio > 0) std::printf("ratio = %.2f\n", ratio);
    return 0;
}
