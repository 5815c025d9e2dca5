// Cost of one mouse move dragging the free point that a 999-object construction hangs on
// (recompute, list rebuilds, the frame) against drawing the same frame unchanged.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "computed/kind_routines.h"
#include "document/kinds.h"
#include "document/object_table.h"
#include "geometry/recompute.h"
#include "offscreen_drawing.h"
#include "pair_ratio.h"
#include "render/gl.h"
#include "render/headless_context.h"
#include "render/scene_renderer.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

using std::numbers::pi;

constexpr int kWidth = 800, kHeight = 600;
constexpr int kObjects = 999;
constexpr int kRings = 4;
constexpr int kPairs = 15;

struct Look {
    int Style = 0;
    float Width = 1;
    TColor Color{};
};

class Builder {
  public:
    explicit Builder(ObjectTable& table) : table_(table) {}

    bool Full() const { return table_.LastRow >= kFirstObjectRow - 1 + kObjects; }

    int Add(int kind, int subKind, std::initializer_list<int> parents, const Look& look) {
        const int row = testing::AddObject(table_, kind, subKind, parents);
        TmyObject& o = table_[row];
        o.Style = look.Style;
        o.Width = look.Width;
        o.Color = o.ColorB = look.Color;
        return row;
    }
    // A point on `circle` at angle `angle`, with its name shown.
    int OnCircle(int circle, double angle, const Look& look) {
        const int row = Add(Kind::Point, PointSub::Bound, {0, circle}, look);
        table_[row].Size = float(angle);
        table_[row].Tag = "A" + std::to_string(row);
        table_[row].TagShow.fill(true);
        return row;
    }

  private:
    ObjectTable& table_;
};

// The free point at the origin; four vectors from it, each the axis of a ring about it;
// then blocks of three points on the rings, two segments, the midpoint of one, a small
// disc about the first point, the triangle's plane and the circle through the three
// points. Every object hangs on the free point; every other block is translucent.
int BuildConstruction(ObjectTable& table) {
    Builder b(table);
    const Look pointLook{1, 5, {1, 0.9f, 0.2f, 1}};
    const int free = b.Add(Kind::Point, PointSub::Free, {}, pointLook);
    table[free].Pos = TPos{0, 0, 0, 0, 0};
    int ring[kRings];
    for (int j = 0; j < kRings; ++j) {
        const int axis = b.Add(Kind::Line, LineSub::Vector, {free}, {0, 2, {0.8f, 0.8f, 0.8f, 1}});
        table[axis].Size = 1.5f;
        table[axis].Shape3 = 2;  // the arrow head at the end
        table[axis].RuleY.x = float(j * pi / 2);
        table[axis].RuleY.z = float(pi / 4 + j * 0.2);
        ring[j] = b.Add(Kind::Circle, CircleSub::PointNormal, {free, axis},
                        {1, 2, {0.3f, 0.8f, 0.5f, 1}});
        table[ring[j]].Size = 4 + 0.8f * j;
    }
    for (int k = 0; !b.Full(); ++k) {
        const float alpha = k % 2 ? 0.5f : 1.f;
        const Look point{1, 5, {1, 0.3f, 0.2f, alpha}};
        const Look line{k % 4, 2, {0.2f, 0.6f, 1, alpha}};
        const Look fill{10, 1, {0.9f, 0.5f + 0.004f * (k % 100), 0.2f, alpha}};
        const int j = k % kRings, next = (j + 1) % kRings;
        const double angle = 2 * pi * (k / kRings) / 28.0;
        const int a = b.OnCircle(ring[j], angle, point);
        const int c = b.OnCircle(ring[j], angle + 0.35, point);
        const int d = b.OnCircle(ring[next], angle + 0.1, point);
        const int ac = b.Add(Kind::Line, LineSub::TwoPoint, {a, c}, line);
        b.Add(Kind::Line, LineSub::TwoPoint, {c, d}, line);
        b.Add(Kind::Point, PointSub::Midpoint, {ac}, {0, 4, point.Color});
        const int disc = b.Add(Kind::Circle, CircleSub::PointNormal, {a, ring[j]}, fill);
        table[disc].Size = 0.4f;
        b.Add(Kind::Plane, PlaneSub::ThreePoint, {a, c, d}, fill);
        b.Add(Kind::Circle, CircleSub::ThreePoint, {a, c, d}, {1, 1, line.Color});
    }
    // A block cut short leaves nothing behind that reads past the last row.
    const int last = kFirstObjectRow - 1 + kObjects;
    for (int row = last + 1; row <= table.LastRow; ++row) BlankRow(table, row);
    table.LastRow = last;
    return free;
}

class CountingListener : public RecomputeListener {
  public:
    explicit CountingListener(RecomputeListener& next) : next_(next) {}
    void RowRecomputed(int row, bool listsOnly) override {
        ++Rows;
        next_.RowRecomputed(row, listsOnly);
    }
    int Rows = 0;

  private:
    RecomputeListener& next_;
};

struct Bench {
    std::unique_ptr<HeadlessContext> Context;
    ObjectTable Table;
    std::unique_ptr<SceneRenderer> Renderer;
    std::unique_ptr<ComputeContext> Compute;
    int Free = 0;
    double Step = 0.02;

    Bench() {
        std::string error;
        Context = HeadlessContext::Create(kWidth, kHeight, error);
        if (!Context) Fail(error.c_str());
        Free = BuildConstruction(Table);
        Renderer = std::make_unique<SceneRenderer>(Table);
        Renderer->InitGL();
        Renderer->Resize(kWidth, kHeight);
        Renderer->ApplySceneSettings();
        Renderer->RebuildSceneLists(&StandardKindRoutines());
        Compute = std::make_unique<ComputeContext>(Table, StandardKindRoutines(), Renderer.get());
        RecomputePage(*Compute);
        // The frame of a drag: the dragged point under the mouse with its guide box.
        Renderer->Frame().leftDrag = true;
        Renderer->Frame().hoverRow = Free;
        Check();
    }

    // One mouse move: the point moves there and back on alternate moves.
    void Move() {
        Table[Free].Pos.x += float(Step);
        Step = -Step;
        RecomputeRange(*Compute, Free, Table.LastRow);
    }

    // Refuses to time a construction with undefined rows or rows the drag leaves alone.
    void Check() {
        for (int row = kFirstObjectRow; row <= Table.LastRow; ++row) {
            if (Table[row].Undefined) Fail(("undefined row " + std::to_string(row)).c_str());
        }
        CountingListener counter(*Renderer);
        Compute->Listener = &counter;
        Move();
        Move();
        Compute->Listener = Renderer.get();
        if (counter.Rows != 2 * kObjects) Fail("a drag leaves rows alone");
    }

    [[noreturn]] static void Fail(const char* why) {
        std::fprintf(stderr, "drag_bench: %s\n", why);
        std::exit(2);
    }
};

Bench& Shared() {
    static Bench bench;
    return bench;
}

void BM_Drag(benchmark::State& state) {
    Bench& b = Shared();
    for (auto _ : state) {
        b.Move();
        b.Renderer->RenderFrame(FrameMode::Render);
        glFinish();
    }
}

void BM_StandingStill(benchmark::State& state) {
    Bench& b = Shared();
    for (auto _ : state) {
        b.Renderer->RenderFrame(FrameMode::Render);
        glFinish();
    }
}

}  // namespace
}  // namespace varn3d

int main(int argc, char** argv) {
    varn3d::UseOffscreenDrawing();
    QGuiApplication app(argc, argv);
    varn3d::Shared();
    varn3d::RegisterPairs("Drag", varn3d::BM_Drag, "StandingStill", varn3d::BM_StandingStill,
                          varn3d::kPairs, [](benchmark::internal::Benchmark* b) {
                              b->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.2)->MinTime(0.3);
                          });
    benchmark::Initialize(&argc, argv);
    varn3d::PairRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ratio = reporter.MedianRatio("Drag", "StandingStill");
    if (ratio > 0) std::printf("ratio drag = %.2f\n", ratio);
    benchmark::Shutdown();
    return 0;
}
