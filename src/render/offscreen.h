// Rendering a page without a window: an EGL context, the same renderer and frame as the
// window, and the picture read back.
#pragma once

#include <QImage>
#include <string>

#include "document/language.h"
#include "document/object_table.h"
#include "geometry/compute_context.h"
#include "render/pictures.h"

namespace varn3d {

struct OffscreenImage {
    QImage Image;
    std::string Error;  // why there is no image
};

// Applies the page's scene settings, computes the scene rows and every object row with
// `routines` (when given; otherwise the geometry already in the table is drawn), and
// renders one frame of width × height pixels with the texts of `language`. Pictures named
// by file are looked for as `pictures` says.
OffscreenImage RenderOffscreen(ObjectTable& table, const KindRoutines* routines, int width,
                               int height, const PictureSource& pictures = {},
                               Language language = Language::Simplified);

}  // namespace varn3d
