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

#include "document/object_table.h"
#include "render/gl.h"
#include "render/headless_context.h"
#include "render/list_context.h"
#include "render/scene_renderer.h"

namespace varn3d {
namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr int kPolygons = 200, kCircles = 150, kLines = 150;

int Add(ObjectTable& t, int kind, int subKind) {
    const int row = ++t.LastRow;
    TmyObject& o = t[row];
    o = TmyObject{};
    o.Id = row;
    o.Kind = kind;
    o.SubKind = subKind;
    o.BaseRow = row;
    o.ObjShow.fill(true);
    o.Width = 2;
    return row;
}

TPos P(double x, double y, double z) { return TPos{float(x), float(y), float(z), 0, 0}; }

// Hexagons and circles on stacked layers, half translucent, some hatched, and lines
// running through them.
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
        o.Color = TColor{0.2f + 0.004f * i, 0.5f, 0.9f, i % 2 ? 0.4f : 1.f};
    }
    for (int i = 0; i < kCircles; ++i) {
        const int row = Add(t, 3, 1);
        TmyObject& o = t[row];
        o.Pos = P((i % 15) - 7, (i / 15) - 5, 2.5);
        o.Size = 0.4f;
        o.PlaneEq = TPos{0, 0, 1, -2.5f, 0};
        o.Style = i % 2 ? 10 : 1;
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
        Renderer = std::make_unique<SceneRenderer>(Table);
        Renderer->InitGL();
        Renderer->Resize(kWidth, kHeight);
        Renderer->ApplySceneSettings();
        Renderer->RebuildSceneLists(nullptr);
        Renderer->CompileObjectRows();
        // The floor: every object's appearance in one list, drawn without passes.
        ListContext c{Table, Renderer->Gl(), Renderer->View(), false};
        Floor = glGenLists(1);
        glNewList(Floor, GL_COMPILE);
        for (int row = kFirstObjectRow; row <= Table.LastRow; ++row) {
            switch (Table[row].Kind) {
                case 2: EmitLineMain(c, row); break;
                case 3: EmitCircleMain(c, row); break;
                default: EmitPlaneMain(c, row); break;
            }
        }
        glEndList();
    }
};

Bench& Shared() {
    static Bench bench;
    return bench;
}

void BM_Frame(benchmark::State& state) {
    Bench& b = Shared();
    for (auto _ : state) {
        b.Renderer->RenderFrame(FrameMode::Render);
        glFinish();
    }
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SingleListFloor(benchmark::State& state) {
    Bench& b = Shared();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslated(0, 0, -EyeDistance(b.Renderer->View()));
        glRotatef(300, 1, 0, 0);
        glRotatef(250, 0, 0, 1);
        glCallList(b.Floor);
        glFinish();
    }
}
BENCHMARK(BM_SingleListFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps each benchmark's time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) times_[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    double Time(const std::string& name) const {
        const auto it = times_.find(name);
        return it == times_.end() ? 0 : it->second;
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace
}  // namespace varn3d

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    varn3d::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double frame = reporter.Time("BM_Frame"), floor = reporter.Time("BM_SingleListFloor");
    if (floor > 0) std::printf("ratio = %.2f\n", frame / floor);
    return 0;
}
