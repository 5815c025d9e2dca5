// One headless frame of a page.
#include "render/offscreen.h"

#include "geometry/recompute.h"
#include "render/gl.h"
#include "render/headless_context.h"
#include "render/scene_renderer.h"

namespace varn3d {

OffscreenImage RenderOffscreen(ObjectTable& table, const KindRoutines* routines, int width,
                               int height, const PictureSource& pictures, Language language) {
    std::string error;
    const auto context = HeadlessContext::Create(width, height, error);
    if (!context) return {QImage(), error};
    SceneRenderer renderer(table);
    renderer.SetPictureSource(pictures);
    renderer.SetLanguage(language);
    renderer.InitGL();
    renderer.Resize(width, height);
    renderer.ApplySceneSettings();
    renderer.RebuildSceneLists(routines);
    if (routines != nullptr && table.LastRow >= kFirstObjectRow) {
        ComputeContext compute{table, *routines, &renderer};
        compute.Generations = &renderer;
        RecomputePage(compute);
    } else {
        renderer.CompileObjectRows();
    }
    renderer.RenderFrame(FrameMode::Render);
    glFinish();
    OffscreenImage result{context->ReadImage(), {}};
    renderer.ReleaseGL();
    return result;
}

}  // namespace varn3d
