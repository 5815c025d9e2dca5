// Picture fills of planes, solids and surfaces: whether a row's fill shows its picture,
// and the picture's texture bound while the fill is drawn.
#pragma once

#include <optional>

#include "render/list_context.h"

namespace varn3d {

// The part of the texture the picture covers.
struct PictureExtent {
    float S = 0, T = 0;
};

// The picture switch (Invert) with a picture named or embedded, on a plane, a sphere or
// cone, or a surface. Other solids use Invert for their edges, so they show no picture.
bool ShowsPictureFill(const ObjectTable& table, int row);

// Makes the row's picture texture before its lists are compiled, when its fill shows one.
void PreparePictureFill(ListContext& c, int row);

// Binds the row's picture, drawn in white with its keyed texels left out; nothing when the
// row shows no picture or it could not be made. UnbindPictureFill ends it.
std::optional<PictureExtent> BindPictureFill(const ObjectTable& table, int row, const RowGl& gl);
void UnbindPictureFill();

}  // namespace varn3d
