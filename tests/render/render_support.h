// Shared pieces of the render tests: one headless context for the whole binary, a scene
// built by hand with the geometry the kind routines store, and picture comparison.
#pragma once

#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "document/reserved_rows.h"
#include "computed/kind_routines.h"
#include "render/headless_context.h"
#include "render/scene_renderer.h"
#include "support/table_fixture.h"

namespace varn3d::testing {

// Every picture read back from the shared context has this size, and reference pictures must match
// it, since a picture of another size fails the comparison before any pixel is checked.
inline constexpr int kShotWidth = 400, kShotHeight = 300;

// Fonts need a GUI application; the offscreen platform needs no display.
inline void EnsureGuiApplication() {
    // These are static because QGuiApplication keeps referring to argc and argv for its whole
    // lifetime, so they must outlive the application object.
    static int argc = 1;
    static char name[] = "render_tests";
    static char* argv[] = {name, nullptr};
    // The check lets every test call this freely: only the first call builds an application, and
    // one made elsewhere is reused.
    if (QGuiApplication::instance() == nullptr) {
        // The last argument 0 keeps a platform already chosen in the environment; only an unset
        // variable becomes offscreen.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static QGuiApplication app(argc, argv);
    }
}

inline HeadlessContext& SharedContext() {
    EnsureGuiApplication();
    // The context is made once, on the first call, and then shared by every render test in the
    // binary. Without it no test can draw, so a failed Create aborts the run and its error text is
    // dropped.
    static std::unique_ptr<HeadlessContext> context = [] {
        std::string error;
        auto c = HeadlessContext::Create(kShotWidth, kShotHeight, error);
        if (!c) std::abort();
        return c;
    }();
    return *context;
}

// Adds a kind 1, subkind 1 object at (x, y, z) with Pos.w set to 1, and tags it with its row: row
// 5 gets "P5".
inline int AddPoint(ObjectTable& t, float x, float y, float z, int style = 1,
                    TColor color = {1, 1, 0, 1}) {
    const int row = AddObject(t, 1, 1);
    TmyObject& o = t[row];
    o.Pos = TPos{x, y, z, 1, 0};
    o.Style = style;
    o.Width = 6;
    o.Color = o.ColorB = color;
    o.Tag = "P" + std::to_string(row);
    return row;
}

// The endpoint positions are copied when the segment is built, so later moves of rows a or b do
// not reach it. The start is stored in Pos and Param1, the end in RuleX and RuleZ, the length in
// Size, and PlaneEq holds the unit direction with the length in w. For a at (0,0,0) and b at
// (3,4,0), len is 5 and PlaneEq is (0.6, 0.8, 0, 5).
inline int AddSegment(ObjectTable& t, int a, int b, int style = 0, float width = 2,
                      TColor color = {0, 0.6f, 1, 1}) {
    const int row = AddObject(t, 2, 1, {a, b});
    TmyObject& o = t[row];
    o.Pos = o.Param1 = t[a].Pos;
    o.RuleX = o.RuleZ = t[b].Pos;
    const double dx = o.RuleX.x - o.Pos.x, dy = o.RuleX.y - o.Pos.y, dz = o.RuleX.z - o.Pos.z;
    const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
    o.Size = float(len);
    o.PlaneEq = TPos{float(dx / len), float(dy / len), float(dz / len), float(len), 0};
    o.Style = style;
    o.Width = width;
    o.Color = o.ColorB = color;
    return row;
}

// A full circle about `c` in the plane with normal (0, 0, 1) or (1, 0, 0).
inline int AddCircle(ObjectTable& t, const TPos& c, bool vertical, float r, int style,
                     TColor color) {
    const int row = AddObject(t, 3, 1);
    TmyObject& o = t[row];
    o.Pos = c;
    o.Size = r;
    // PlaneEq holds a plane n·p + w = 0 through the centre, so the vertical case is x − c.x = 0.
    o.PlaneEq = vertical ? TPos{1, 0, 0, -c.x, 0} : TPos{0, 0, 1, -c.z, 0};
    o.Style = style;
    o.Width = 2;
    o.Color = o.ColorB = color;
    // The vertex count grows with the radius: r = 1.5 gives trunc(3.5) = 3 and n = 48. Because the
    // loop includes i = n, the ring has 49 vertices and its last one repeats the first. Each
    // vertex's fourth component is the arc length from the start, reaching 2πr at i = n.
    const int n = 16 * int(std::trunc(r + 2));
    TPosType& v = t.RowVerts[size_t(row)];
    for (int i = 0; i <= n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        const double u = r * std::cos(a), w = r * std::sin(a);
        v.push_back(vertical ? TPos{c.x, float(c.y + u), float(c.z + w),
                                    float(i * 2 * std::numbers::pi * r / n), 0}
                             : TPos{float(c.x + u), float(c.y + w), c.z,
                                    float(i * 2 * std::numbers::pi * r / n), 0});
    }
    // RowJoin gets one true flag per vertex, matching the length of RowVerts.
    t.RowJoin[size_t(row)].assign(v.size(), true);
    return row;
}

// A polygon through the given corners (closed by repeating the first).
inline int AddPolygon(ObjectTable& t, std::vector<TPos> corners, int style, TColor color) {
    const int row = AddObject(t, 4, 6);
    TmyObject& o = t[row];
    // The value is 100 plus the corner count, counted before the closing corner is appended: a
    // square gives 104.
    o.Width = float(100 + corners.size());
    o.Pos = corners[0];
    o.RuleX = corners[1];
    o.RuleY = corners[2];
    const TPos a = corners[0], b = corners[1], c = corners[2];
    // The normal is the cross product (b − a) × (c − a). The first three corners must therefore
    // not be collinear, or len is 0.
    double n[3] = {(b.y - a.y) * (c.z - a.z) - (b.z - a.z) * (c.y - a.y),
                   (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z),
                   (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)};
    const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    o.PlaneEq = TPos{float(n[0] / len), float(n[1] / len), float(n[2] / len), 0, 0};
    // w = −n·a puts the plane through the first corner. For a counter-clockwise square in z = 0
    // seen from +Z, PlaneEq is (0, 0, 1, 0).
    o.PlaneEq.w = -(o.PlaneEq.x * a.x + o.PlaneEq.y * a.y + o.PlaneEq.z * a.z);
    o.Style = style;
    o.Color = o.ColorB = color;
    // The closing corner is appended only after the plane is computed, so RowVerts holds n + 1
    // points.
    corners.push_back(corners[0]);
    t.RowVerts[size_t(row)] = corners;
    t.RowJoin[size_t(row)].assign(corners.size(), true);
    return row;
}

// Renders the table in the shared context with the geometry it holds.
inline QImage Shoot(ObjectTable& t, const std::function<void(SceneRenderer&)>& adjust = {}) {
    HeadlessContext& context = SharedContext();
    // A fresh renderer is made for each shot, on the one shared context. Init, resize and scene
    // settings come first; adjust then runs before the lists are built, so its changes reach them.
    SceneRenderer renderer(t);
    renderer.InitGL();
    renderer.Resize(context.Width(), context.Height());
    renderer.ApplySceneSettings();
    if (adjust) adjust(renderer);
    // The scene rows through their kinds' own routines; object rows as built by hand.
    renderer.RebuildSceneLists(&StandardKindRoutines());
    renderer.CompileObjectRows();
    renderer.RenderFrame(FrameMode::Render);
    // glFinish makes sure all drawing is done before the pixels are read back.
    glFinish();
    QImage image = context.ReadImage();
    // Releasing after the read leaves none of this shot's GL objects behind for the next one.
    renderer.ReleaseGL();
    return image;
}

}  // namespace varn3d::testing
