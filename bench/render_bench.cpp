// Frame time of a heavy page (hundreds of filled, hatched and translucent objects) in
// the renderer's fixed passes, against the floor of drawing the same primitives from
// one display list in the same headless context. Prints "ratio = R" after the table.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/object_table.h"
#include "offscreen_drawing.h"
#include "pair_ratio.h"
#include "render/draw_style.h"
#include "render/gl.h"
#include "render/gl_setup.h"
#include "render/headless_context.h"
#include "render/list_context.h"
#include "render/scene_renderer.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr int kPolygons = 200, kCircles = 150, kLines = 150;

int Add(ObjectTable& t, int kind, int subKind) {
    const int row = testing::AddObject(t, kind, subKind);
    t[row].Width = 2;
    return row;
}

TPos P(double x, double y, double z) { return TPos{float(x), float(y), float(z), 0, 0}; }

// Hexagons and circles on stacked layers, half translucent, some hatched, all with their
// edges, and lines running through them.
void BuildHeavyPage(ObjectTable& t) {
    for (int i = 0; i < kPolygons; ++i) {
        const int row = Add(t, 4, 6);
        const double cx = (i % 10) - 4.5, cy = (i / 10 % 10) - 4.5, z = (i / 100) * 1.5 - 0.75;
        TPosType& v = t.RowVerts[size_t(row)];
        for (int k = 0; k <= 6; ++k) {
            const double a = k * M_PI / 3;
            v.push_back(P(cx + 0.45 * std::cos(a), cy + 0.45 * std::sin(a), z));
        }
        t.RowJoin[size_t(row)].assign(v.size(), true);
        TmyObject& o = t[row];
        o.PlaneEq = TPos{0, 0, 1, float(-z), 0};
        o.Style = i % 3 == 0 ? 40 : 10;
        o.Return = true;  // edges over the fill
        o.Color = TColor{0.2f + 0.004f * i, 0.5f, 0.9f, i % 2 ? 0.4f : 1.f};
    }
    for (int i = 0; i < kCircles; ++i) {
        const int row = Add(t, 3, 1);
        TmyObject& o = t[row];
        o.Pos = P((i % 15) - 7, (i / 15) - 5, 2.5);
        o.Size = 0.4f;
        o.PlaneEq = TPos{0, 0, 1, -2.5f, 0};
        o.Style = i % 2 ? 10 : 1;
        o.Return = true;
        o.Color = TColor{1, 0.4f, 0.2f, 0.5f};
        TPosType& v = t.RowVerts[size_t(row)];
        for (int k = 0; k <= 32; ++k) {
            const double a = k * 2 * M_PI / 32;
            v.push_back(P(o.Pos.x + 0.4 * std::cos(a), o.Pos.y + 0.4 * std::sin(a), 2.5));
        }
        t.RowJoin[size_t(row)].assign(v.size(), true);
    }
    for (int i = 0; i < kLines; ++i) {
        const int row = Add(t, 2, 1);
        TmyObject& o = t[row];
        o.Pos = P(-6, i * 0.08 - 6, -1);
        o.RuleX = P(6, 6 - i * 0.08, 3);
        o.Style = i % 4;
        o.Size = 12;
        o.Color = TColor{1, 1, 0.3f, 1};
    }
}

// Every primitive the frame draws, in one list and in the frame's order, with the state
// the frame gives it (smoothing, hatches, depth writes): the grid and the tick marks
// (called from their lists), then the axes, the lines and the faces once with depth
// writes off and once with them on, as the frame's translucency passes draw them.
GLuint CompileFloor(ObjectTable& table, SceneRenderer& renderer) {
    ListContext c{table, renderer.Gl(), renderer.View(), false};
    const auto rowsOf = [&](auto&& draw, auto&& wanted) {
        for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
            if (!wanted(table[row].Kind)) continue;
            const HatchMask* hatch = HatchPattern(FillCodeOf(table[row]).Fill());
            if (hatch != nullptr) {
                glPolygonStipple(hatch->data());
                glEnable(GL_POLYGON_STIPPLE);
            }
            draw(c, row);
            glDisable(GL_POLYGON_STIPPLE);
        }
    };
    const auto axes = [&] {
        for (int row = 2; row <= 4; ++row) {
            EmitLineMain(c, row);
            glCallList(renderer.Gl()[row].ListEdge);
        }
    };
    const auto lines = [&] { rowsOf(EmitLineMain, [](int kind) { return kind == 2; }); };
    const auto faces = [&] {
        rowsOf(EmitCircleMain, [](int kind) { return kind == 3; });
        rowsOf(EmitPlaneMain, [](int kind) { return kind == 4; });
    };
    const GLuint floor = glGenLists(1);
    glNewList(floor, GL_COMPILE);
    glCallList(renderer.Gl()[kGridRow].ListMain);
    ApplySmoothing(SwitchOn(table[1], SceneSwitch::Smooth));  // the grid turned it off
    glDepthMask(GL_FALSE);
    axes();
    lines();
    faces();
    glDepthMask(GL_TRUE);
    faces();
    axes();
    lines();
    glEndList();
    return floor;
}

struct Bench {
    std::unique_ptr<HeadlessContext> Context;
    ObjectTable Table;
    std::unique_ptr<SceneRenderer> Renderer;
    GLuint Floor = 0;

    Bench() {
        std::string error;
        Context = HeadlessContext::Create(kWidth, kHeight, error);
        if (!Context) {
            std::fprintf(stderr, "render_bench: %s\n", error.c_str());
            std::exit(2);
        }
        BuildHeavyPage(Table);
        SetSwitch(Table[1], SceneSwitch::Marks, true);  // the tick marks and numbers too
        Renderer = std::make_unique<SceneRenderer>(Table);
        Renderer->InitGL();
        Renderer->Resize(kWidth, kHeight);
        Renderer->ApplySceneSettings();
        Renderer->RebuildSceneLists(nullptr);
        Renderer->CompileObjectRows();
        Floor = CompileFloor(Table, *Renderer);
    }
};

Bench& Shared() {
    static Bench bench;
    return bench;
}

// Both arms clear the same buffers, draw with the frame's camera and wait until the
// picture is finished.
void BM_Frame(benchmark::State& state) {
    Bench& b = Shared();
    for (auto _ : state) {
        b.Renderer->RenderFrame(FrameMode::Render);
        glFinish();
    }
}

void BM_SingleListFloor(benchmark::State& state) {
    Bench& b = Shared();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        LoadModelview(b.Renderer->View());
        glCallList(b.Floor);
        glFinish();
    }
}

constexpr int kPairs = 15;

}  // namespace
}  // namespace varn3d

int main(int argc, char** argv) {
    varn3d::UseOffscreenDrawing();
    QGuiApplication app(argc, argv);
    // The warm-up lets the driver compile its state variants first. The time is the CPU
    // time of the drawing thread, which does all the work (see UseOffscreenDrawing).
    varn3d::RegisterPairs("Frame", varn3d::BM_Frame, "SingleListFloor", varn3d::BM_SingleListFloor,
                          varn3d::kPairs, [](benchmark::internal::Benchmark* b) {
                              b->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5)->MinTime(0.2);
                          });
    benchmark::Initialize(&argc, argv);
    varn3d::PairRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ratio = reporter.MedianRatio("Frame", "SingleListFloor");
    if (ratio > 0) std::printf("ratio = %.2f\n", ratio);
    return 0;
}
