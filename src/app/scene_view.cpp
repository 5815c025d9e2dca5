// Viewport events adapted to the renderer.
#include "app/scene_view.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSurfaceFormat>
#include <QWheelEvent>
#include <algorithm>

#include "computed/kind_routines.h"
#include "document/scene_switches.h"
#include "geometry/recompute.h"

namespace varn3d {

// Sets the default format that GL contexts made afterwards take: compatibility profile, 24-bit
// depth, 1-bit stencil.
void UseViewportFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(1);
    QSurfaceFormat::setDefaultFormat(format);
}

SceneView::SceneView(ObjectTable& table, QWidget* parent)
    : QOpenGLWidget(parent), renderer_(table) {
    setObjectName("viewport");
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(64, 48);
    // The shared_ptr keeps the timer alive in every copy of the lambda; the clock counts
    // milliseconds from construction.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    renderer_.SetClock([clock] { return clock->elapsed(); });
}

SceneView::~SceneView() {
    // ready_ is set only in initializeGL; before that there are no GL resources to release.
    if (!ready_) return;
    makeCurrent();
    renderer_.ReleaseGL();
    doneCurrent();
}

void SceneView::initializeGL() {
    renderer_.InitGL();
    ready_ = true;
    Rebuild();
}

void SceneView::Rebuild() {
    renderer_.ApplySceneSettings();
    RebuildLists();
}

void SceneView::RebuildLists() {
    const KindRoutines& routines = StandardKindRoutines();
    renderer_.RebuildSceneLists(&routines);
    ObjectTable& table = renderer_.Table();
    // With no object rows there is nothing to recompute.
    if (table.LastRow < kFirstObjectRow) return;
    // The renderer serves both as the compute host and as its generations.
    ComputeContext compute{table, routines, &renderer_};
    compute.Generations = &renderer_;
    RecomputePage(compute);
}

void SceneView::SceneChanged() {
    if (!ready_) return;
    makeCurrent();
    // Drops every GL object and rebuilds both settings and lists; ZoomChanged does less,
    // rebuilding only the scene lists and recompiling the object rows.
    renderer_.Gl().DeleteAll();
    Rebuild();
    doneCurrent();
    update();
}

void SceneView::ZoomChanged() {
    if (!ready_) return;
    makeCurrent();
    renderer_.RebuildSceneLists(&StandardKindRoutines());
    renderer_.CompileObjectRows();
    doneCurrent();
    update();
}

void SceneView::resizeGL(int width, int height) {
    // The renderer gets device pixels: 800x600 at ratio 2 becomes 1600x1200.
    const qreal ratio = devicePixelRatioF();
    renderer_.Resize(int(width * ratio), int(height * ratio));
}

void SceneView::paintGL() {
    renderer_.RefreshView();
    renderer_.RenderFrame(FrameMode::Render);
    // Counts each frame and signals after it is drawn.
    ++frames_;
    emit FrameDrawn();
}

}  // namespace varn3d
