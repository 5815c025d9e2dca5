// The scene as a vector drawing (SVG, PDF or EPS): the renderer's frame captured through
// OpenGL feedback by gl2ps, polygons depth-sorted, dashed lines dashed, labels as text.
#pragma once

#include <string>

#include "picture/export_format.h"
#include "render/scene_renderer.h"

namespace varn3d {

// With the renderer's context current and its lists built: the file's bytes of one frame
// in `format` (a vector format), or empty with the reason in `error`.
std::string ExportVector(SceneRenderer& renderer, ExportFormat format, std::string& error);

}  // namespace varn3d
