// An autosave of a full document (24 pages of 999 objects): the window's copy and the
// worker's writing, beside a Save of the same document; "ratio = R" compares the stalls.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "document/kinds.h"
#include "io/document_file.h"
#include "io/file_access.h"
#include "io/recovery_file.h"
#include "io/sgf_writer.h"
#include "pair_ratio.h"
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

constexpr int kPairs = 9;

}  // namespace
}  // namespace varn3d

int main(int argc, char** argv) {
    // Wall time: the window waits for it.
    const auto ms = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    varn3d::RegisterPairs("AutosaveWindow", varn3d::BM_AutosaveWindow, "Save", varn3d::BM_Save,
                          varn3d::kPairs, ms);
    ms(benchmark::RegisterBenchmark("AutosaveWorker", varn3d::BM_AutosaveWorker));
    benchmark::Initialize(&argc, argv);
    varn3d::PairRatioReporter reporter(varn3d::PairRatioReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The window's stall for an autosave against the stall of a Save.
    const double ratio = reporter.MedianRatio("AutosaveWindow", "Save");
    if (ratio > 0) std::printf("ratio = %.2f\n", ratio);
    return 0;
}
