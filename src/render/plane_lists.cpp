// The lists of planes and polygons: the tessellated face (and slab) in the main and
// depth lists, the boundary in the edge list, dashed for hidden parts, and the highlight.
#include <algorithm>
#include <vector>

#include "geometry/vectors.h"
#include "render/draw_style.h"
#include "render/list_context.h"
#include "render/picture_fill.h"
#include "render/polyline.h"
#include "render/tessellator.h"

namespace varn3d {
namespace {

// The boundary without its closing repeat.
std::span<const TPos> Face(std::span<const TPos> boundary) {
    if (boundary.size() >= 2) {
        const TPos& a = boundary.front();
        const TPos& b = boundary.back();
        if (a.x == b.x && a.y == b.y && a.z == b.z) return boundary.first(boundary.size() - 1);
    }
    return boundary;
}

bool HasSlab(const ObjectTable& t, int row) {
    const TmyObject& o = t[row];
    return o.Thick != 0 && !RowBand(t, row).empty();
}

void FillFace(const TmyObject& o, std::span<const TPos> face) {
    glNormal3f(o.PlaneEq.x, o.PlaneEq.y, o.PlaneEq.z);
    TessellatePolygon(face, o.PlaneEq);
}

void Sides(std::span<const TPos> a, std::span<const TPos> b) {
    const size_t n = std::min(a.size(), b.size());
    glBegin(GL_QUAD_STRIP);
    for (size_t i = 0; i < n; ++i) {
        glVertex3f(a[i].x, a[i].y, a[i].z);
        glVertex3f(b[i].x, b[i].y, b[i].z);
    }
    glEnd();
}

void EmitFaces(const ObjectTable& t, int row) {
    const TmyObject& o = t[row];
    const auto boundary = RowPolyline(t, row);
    FillFace(o, Face(boundary));
    if (!HasSlab(t, row)) return;
    const auto band = RowBand(t, row);
    FillFace(o, Face(band));
    Sides(boundary, band);
}

// The picture spans the face's bounding rectangle in the plane, along its first side and
// upwards from it; the texture coordinates are generated from the vertices, so that the
// tessellated face needs none of its own.
bool GeneratePictureCoords(std::span<const TPos> face, const TPos& normal, PictureExtent extent) {
    if (face.size() < 3) return false;
    TPos u = VecSub(face[1], face[0]);
    if (VecNormalize(u)) return false;  // true: a side of no length
    TPos v = VecCross(normal, u);
    if (VecNormalize(v)) return false;
    float lowU = VecDot(face[0], u), highU = lowU, lowV = VecDot(face[0], v), highV = lowV;
    for (const TPos& p : face) {
        lowU = std::min(lowU, VecDot(p, u));
        highU = std::max(highU, VecDot(p, u));
        lowV = std::min(lowV, VecDot(p, v));
        highV = std::max(highV, VecDot(p, v));
    }
    if (highU - lowU <= 0 || highV - lowV <= 0) return false;
    const float su = extent.S / (highU - lowU), tv = extent.T / (highV - lowV);
    const GLfloat sPlane[4] = {u.x * su, u.y * su, u.z * su, -lowU * su};
    const GLfloat tPlane[4] = {v.x * tv, v.y * tv, v.z * tv, -lowV * tv};
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGenfv(GL_S, GL_OBJECT_PLANE, sPlane);
    glTexGenfv(GL_T, GL_OBJECT_PLANE, tPlane);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
    return true;
}

void EmitFill(const ListContext& c, int row) {
    glEnable(GL_LIGHTING);
    const TmyObject& o = c.Table[row];
    const auto picture = BindPictureFill(c.Table, row, c.Gl[row]);
    if (picture && !GeneratePictureCoords(Face(RowPolyline(c.Table, row)), o.PlaneEq, *picture)) {
        UnbindPictureFill();
        SetColor(o.Color);
    } else if (!picture) {
        SetColor(o.Color);
    }
    EmitFaces(c.Table, row);
    if (!picture) return;
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    UnbindPictureFill();
}

// The boundary (and the slab's far boundary); a stipple of −1 keeps the caller's.
void EmitBoundary(const ListContext& c, int row, int stipple, const TColor& color, float width) {
    glDisable(GL_LIGHTING);
    SetColor(color);
    glLineWidth(width);
    if (stipple >= 0) ApplyLineStipple(stipple);
    DrawPolyline(c.Table, row, RowPolyline(c.Table, row));
    if (HasSlab(c.Table, row)) DrawPolyline(c.Table, row, RowBand(c.Table, row));
    if (stipple >= 0) EndLineStipple();
}

}  // namespace

void EmitPlaneMain(const ListContext& c, int row) {
    const TmyObject& o = c.Table[row];
    if (FillCodeOf(o).Filled()) EmitFill(c, row);
    EmitBoundary(c, row, FillCodeOf(o).Edge(), Opaque(o.Color), LineWidthOf(o.Width));
}

void CompilePlaneLists(ListContext& c, int row) {
    const TmyObject& o = c.Table[row];
    const float width = LineWidthOf(o.Width);
    PreparePictureFill(c, row);  // before the list, which only binds it
    CompileMainList(c, row, [&] { EmitFill(c, row); });
    CompileList(c.Gl.Ensure(row, ListSlot::Depth), [&] { EmitFaces(c.Table, row); });
    CompileList(c.Gl.Ensure(row, ListSlot::Edge),
                [&] { EmitBoundary(c, row, FillCodeOf(o).Edge(), Opaque(o.Color), width); });
    CompileList(c.Gl.Ensure(row, ListSlot::Hidden),
                [&] { EmitBoundary(c, row, 1, Opaque(o.Color), width); });
    CompileList(c.Gl.Ensure(row, ListSlot::High),
                [&] { EmitBoundary(c, row, -1, c.Highlight(), width + c.HighlightExtra()); });
}

}  // namespace varn3d
