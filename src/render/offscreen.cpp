// One headless frame of a page, read back as pixels or captured as a vector drawing.
#include "render/offscreen.h"

#include <functional>

#include "geometry/recompute.h"
#include "render/gl.h"
#include "render/headless_context.h"
#include "render/scene_renderer.h"
#include "render/vector_export.h"

namespace varn3d {

namespace {

// The page computed and drawn by a renderer in a headless context, which `use` reads;
// false with the reason in `error` when there is no context.
bool DrawHeadless(ObjectTable& table, const KindRoutines* routines, int width, int height,
                  const PictureSource& pictures, Language language,
                  const std::function<void(SceneRenderer&, HeadlessContext&)>& use,
                  std::string& error) {
    // When no context exists, Create has already written the reason into `error`.
    const auto context = HeadlessContext::Create(width, height, error);
    if (!context) return false;
    SceneRenderer renderer(table);
    renderer.SetPictureSource(pictures);
    renderer.SetLanguage(language);
    // GL setup and the scene lists come first, so object rows compile into a renderer that has a
    // size and settings.
    renderer.InitGL();
    renderer.Resize(width, height);
    renderer.ApplySceneSettings();
    renderer.RebuildSceneLists(routines);
    // With routines and at least one object row, RecomputePage computes the page and compiles
    // through the renderer. Otherwise the geometry stored in the table is compiled as it is.
    if (routines != nullptr && table.LastRow >= kFirstObjectRow) {
        ComputeContext compute{table, *routines, &renderer};
        compute.Generations = &renderer;
        RecomputePage(compute);
    } else {
        renderer.CompileObjectRows();
    }
    // `use` runs while the context is current. ReleaseGL frees the renderer's GL names before the
    // context is destroyed at the end of scope.
    use(renderer, *context);
    renderer.ReleaseGL();
    return true;
}

}  // namespace

OffscreenImage RenderOffscreen(ObjectTable& table, const KindRoutines* routines, int width,
                               int height, const PictureSource& pictures, Language language) {
    OffscreenImage result;
    // The boolean result is not needed: a failure leaves a null Image and a filled Error.
    DrawHeadless(
        table, routines, width, height, pictures, language,
        [&](SceneRenderer& renderer, HeadlessContext& context) {
            renderer.RenderFrame(FrameMode::Render);
            // glFinish waits for all drawing to complete before the pixels are read back.
            glFinish();
            result.Image = context.ReadImage();
        },
        result.Error);
    return result;
}

OffscreenDrawing RenderOffscreenVector(ObjectTable& table, const KindRoutines* routines, int width,
                                       int height, ExportFormat format,
                                       const PictureSource& pictures, Language language) {
    OffscreenDrawing result;
    DrawHeadless(
        table, routines, width, height, pictures, language,
        [&](SceneRenderer& renderer, HeadlessContext&) {
            // The vector export captures the frame from the renderer itself, so the context is not
            // read.
            result.Bytes = ExportVector(renderer, format, result.Error);
        },
        result.Error);
    return result;
}

}  // namespace varn3d
