// The renderer's set-up, scene lists, per-row list dispatch and viewport.
#include "render/scene_renderer.h"

#include "document/pages.h"
#include "document/scene_switches.h"
#include "render/color_by_value.h"
#include "render/draw_style.h"
#include "render/gl_setup.h"
#include "render/kind_drawing.h"
#include "render/list_context.h"
#include "render/scene_lists.h"

namespace varn3d {

// The row arrays start at the table's capacity; CompileRow grows them if the table has grown.
SceneRenderer::SceneRenderer(ObjectTable& table) : table_(table), gl_(table.Capacity()) {}

// The context must be current here, as for every GL call in this class.
void SceneRenderer::InitGL() {
    InitGLState();
    font_.Build();
    RefreshView();
}

// Deleting zeroes every name, so a later InitGL and recompile start from unallocated names.
void SceneRenderer::ReleaseGL() {
    gl_.DeleteAll();
    font_.Release();
}

void SceneRenderer::ApplySceneSettings() {
    ViewFromSceneRow(view_, table_[1]);
    ApplySceneRow(table_);
    // Alpha is fixed at 1 whatever the background colour holds.
    glClearColor(view_.backColor.r, view_.backColor.g, view_.backColor.b, 1);
}

void SceneRenderer::RebuildSceneLists(const KindRoutines* routines) {
    const TmyObject& scene = table_[1];
    // Fog and contrast go into view_ first, because the lists compiled below read it through the
    // context.
    UpdateFog(view_, SwitchOn(scene, SceneSwitch::Fog));
    view_.contrast = ContrastColor(view_.backColor);
    ListContext c{table_, gl_, view_, frame_.constructing};
    CompileArrowHead(c);
    if (routines != nullptr) {
        ComputeContext compute{table_, *routines, nullptr};
        // Rows 1 to 7 are recomputed by their kind's routine before their lists are compiled;
        // without routines, their existing geometry is compiled as it stands.
        for (int row = 1; row <= 7; ++row) {
            const KindRoutine routine = routines->ByKind[size_t(table_[row].Kind)];
            if (routine != nullptr) routine(compute, row, false);
        }
    }
    for (int row = 1; row <= 7; ++row) CompileRow(row);
    // The grid comes after the rows because it reads the X and Y axis rows' ranges.
    CompileGrid(c);
    for (int row = 2; row <= 4; ++row) CompileAxisTicks(c, row);
}

void SceneRenderer::CompileRow(int row) {
    // Nothing is compiled for rows out of range, deleted rows or rows of unknown kind.
    if (row < 0 || row >= table_.Capacity()) return;
    gl_.EnsureRows(table_.Capacity());
    TmyObject& o = table_[row];
    if (o.DelTag != 0 || o.Kind < 1 || o.Kind > kKindCount) return;
    // A three-view drawing compiles its main list while it computes.
    if (o.Kind == Kind::Path && o.SubKind == PathSub::ThreeViewDrawing) return;
    const auto compile = DrawingFor(o.Kind).CompileLists;
    if (compile == nullptr) return;
    // Colour by value is applied before compiling, since the lists keep the colours they were
    // compiled with.
    ApplyColorByValue(table_, row);
    ListContext c{table_, gl_, view_, frame_.constructing, &pictures_};
    c.RevealRow = frame_.revealRow;
    c.RevealCount = frame_.revealCount;
    compile(c, row);
}

void SceneRenderer::CompileObjectRows() {
    for (int row = kFirstObjectRow; row <= table_.LastRow; ++row) CompileRow(row);
}

// listsOnly is not used; every recomputed row gets all of its lists rebuilt.
void SceneRenderer::RowRecomputed(int row, bool /*listsOnly*/) { CompileRow(row); }

void SceneRenderer::BeginGenerations(int iteration) {
    gl_.EnsureRows(table_.Capacity());
    // Opens the owner's main list; each DrawGenerationRow until EndGenerations compiles into it,
    // so the three calls must come in that order with no other list opened between.
    glNewList(gl_.Ensure(iteration, ListSlot::Main), GL_COMPILE);
}

void SceneRenderer::DrawGenerationRow(int, int row) {
    const auto emit = DrawingFor(table_[row].Kind).EmitMain;
    // Kinds with no emitter add nothing to the list.
    if (emit == nullptr) return;
    const ListContext c{table_, gl_, view_, frame_.constructing};
    emit(c, row);
}

void SceneRenderer::DrawProjectionLine(int owner, const TPos& from, const TPos& to, int32_t style) {
    glDisable(GL_LIGHTING);
    SetColor(Opaque(table_[owner].Color));
    glLineWidth(1);
    // The last digit of the style picks the dash pattern; stipple is switched off afterwards so
    // later lines stay solid.
    ApplyLineStipple(style % 10);
    glBegin(GL_LINES);
    glVertex3f(from.x, from.y, from.z);
    glVertex3f(to.x, to.y, to.z);
    glEnd();
    glDisable(GL_LINE_STIPPLE);
}

void SceneRenderer::EndGenerations(int) { glEndList(); }

void SceneRenderer::Resize(int width, int height) {
    // The new size takes effect only once RefreshView reloads the projection.
    SetViewportSize(view_, width, height);
    RefreshView();
}

void SceneRenderer::RefreshView() { LoadProjection(view_); }

}  // namespace varn3d
