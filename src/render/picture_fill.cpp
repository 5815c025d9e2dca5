// Deciding and binding the picture fills.
#include "render/picture_fill.h"

#include "document/kinds.h"

namespace varn3d {
namespace {

// A named file counts even if it does not exist, and so does an embedded payload, marked by a
// non-empty Image.Type.
bool HasPicture(const TmyObject& o) { return !PictureFileName(o).empty() || !o.Image.Type.empty(); }

}  // namespace

bool ShowsPictureFill(const ObjectTable& table, int row) {
    const TmyObject& o = table[row];
    // With Invert off, no kind shows a picture.
    if (!o.Invert) return false;
    switch (o.Kind) {
        case Kind::Plane:
            return HasPicture(o);
        case Kind::Solid: {
            const int base = o.BaseRow;
            // The base row must exist and have a SubKind below Polyhedron. Otherwise Invert on a
            // solid means something else.
            return HasPicture(o) && table.IsRow(base) && table[base].SubKind < SolidSub::Polyhedron;
        }
        case Kind::Surface:
        case Kind::FunctionSurface:
            // Surfaces pass without HasPicture. BindPictureFill then still needs a non-zero
            // ImageTex before it binds anything.
            return true;
        default:
            return false;
    }
}

void PreparePictureFill(ListContext& c, int row) {
    if (c.Pictures != nullptr && ShowsPictureFill(c.Table, row)) {
        EnsureObjectPicture(c.Table, row, c.Gl, *c.Pictures);
    }
}

std::optional<PictureExtent> BindPictureFill(const ObjectTable& table, int row, const RowGl& gl) {
    // A zero ImageTex means no texture was ever made, so the caller draws its plain colour.
    if (gl.ImageTex == 0 || !ShowsPictureFill(table, row)) return std::nullopt;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, gl.ImageTex);
    glEnable(GL_ALPHA_TEST);
    // Discards texels whose alpha is exactly 0, which are the keyed ones.
    glAlphaFunc(GL_GREATER, 0);
    glColor4f(1, 1, 1, 1);
    return PictureExtent{gl.ImageTexS, gl.ImageTexT};
}

void UnbindPictureFill() {
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
}

}  // namespace varn3d
