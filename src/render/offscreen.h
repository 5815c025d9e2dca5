// Rendering a page without a window: an EGL context, the same renderer and frame as the
// window, and the picture read back or the drawing captured.
#pragma once

#include <QImage>
#include <string>

#include "document/language.h"
#include "document/object_table.h"
#include "geometry/compute_context.h"
#include "picture/export_format.h"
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

struct OffscreenDrawing {
    std::string Bytes;  // the file of a vector format
    std::string Error;  // why there are none
};

// The same frame as a vector drawing in `format` (SVG, PDF or EPS).
OffscreenDrawing RenderOffscreenVector(ObjectTable& table, const KindRoutines* routines, int width,
                                       int height, ExportFormat format,
                                       const PictureSource& pictures = {},
                                       Language language = Language::Simplified);

}  // namespace varn3d
