// The lists of planes and polygons: the tessellated face (and slab) in the main and
// depth lists, the boundary in the edge list, dashed for hidden parts, and the highlight.
#include <vector>

#include "render/draw_style.h"
#include "render/list_context.h"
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

void EmitFill(const ListContext& c, int row) {
    glEnable(GL_LIGHTING);
    SetColor(c.Table[row].Color);
    EmitFaces(c.Table, row);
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
