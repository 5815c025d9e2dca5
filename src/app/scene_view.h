// The 3D viewport: a QOpenGLWidget with a compatibility-profile context and a 24-bit
// depth buffer, drawing through the renderer; mouse and wheel reach it through ViewportInput.
#pragma once

#include <QOpenGLWidget>
#include <QPoint>
#include <memory>

#include "render/scene_renderer.h"

namespace varn3d {

class SceneView : public QOpenGLWidget {
    Q_OBJECT
  public:
    SceneView(ObjectTable& table, QWidget* parent = nullptr);
    ~SceneView() override;

    SceneRenderer& Renderer() { return renderer_; }
    // The table was replaced or its scene changed: scene rows, lists and camera again.
    void SceneChanged();
    // Arrow heads scale with the zoom: the lists are compiled again, the geometry stays.
    void ZoomChanged();
    int FramesDrawn() const { return frames_; }

  signals:
    void FrameDrawn();

  protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

  private:
    void Rebuild();
    // Scene rows and every object row computed again, their lists with them.
    void RebuildLists();

    SceneRenderer renderer_;
    bool ready_ = false;
    int frames_ = 0;
};

// The surface format every viewport asks for: compatibility profile, depth 24.
void UseViewportFormat();

}  // namespace varn3d
