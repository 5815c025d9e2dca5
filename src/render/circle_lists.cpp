// The lists of circles and arcs: the disc or sector fill and the band in the main list,
// the outline in the edge list, dashed for hidden parts, and the highlight.
#include <vector>

#include "render/draw_style.h"
#include "render/list_context.h"
#include "render/polyline.h"

namespace varn3d {
namespace {

constexpr double kProjectedGap = 10;  // projected circles break across such jumps

bool SectorMode(const TmyObject& o) { return o.Style >= 100; }

double GapOf(const TmyObject& o) { return o.SubKind == SubKind::Projection ? kProjectedGap : 0; }

void Normal(const TmyObject& o) { glNormal3f(o.PlaneEq.x, o.PlaneEq.y, o.PlaneEq.z); }

// The normal is set before the fan begins: Mesa's selection mode crashes replaying a list
// in which a fan that follows the band sets its normal inside the primitive.
void Fan(const TmyObject& o, std::span<const TPos> verts) {
    Normal(o);
    glBegin(GL_TRIANGLE_FAN);
    if (SectorMode(o)) glVertex3f(o.Pos.x, o.Pos.y, o.Pos.z);
    for (const TPos& v : verts) glVertex3f(v.x, v.y, v.z);
    glEnd();
}

// A lit band between the polyline and its copy moved along the axis, each vertex with
// the unit normal from the centre.
void Band(const TmyObject& o, std::span<const TPos> verts, std::span<const TPos> moved) {
    const size_t n = std::min(verts.size(), moved.size());
    glBegin(GL_QUAD_STRIP);
    for (size_t i = 0; i < n; ++i) {
        glNormal3f(verts[i].x - o.Pos.x, verts[i].y - o.Pos.y, verts[i].z - o.Pos.z);
        glVertex3f(verts[i].x, verts[i].y, verts[i].z);
        glVertex3f(moved[i].x, moved[i].y, moved[i].z);
    }
    glEnd();
}

std::vector<TPos> MovedCopy(const TmyObject& o, std::span<const TPos> verts) {
    std::vector<TPos> moved(verts.begin(), verts.end());
    for (TPos& v : moved) {
        v.x += o.Thick * o.PlaneEq.x;
        v.y += o.Thick * o.PlaneEq.y;
        v.z += o.Thick * o.PlaneEq.z;
    }
    return moved;
}

std::vector<TPos> BandOf(const ObjectTable& t, int row) {
    const TmyObject& o = t[row];
    const auto band = RowBand(t, row);
    if (!band.empty()) return {band.begin(), band.end()};
    return MovedCopy(o, RowPolyline(t, row));
}

bool HasBand(const TmyObject& o) {
    const int c = FillCodeOf(o).Code;
    return o.Thick != 0 && (c == 0 || c == 10);
}

void EmitFill(const ListContext& c, int row) {
    const TmyObject& o = c.Table[row];
    const auto verts = RowPolyline(c.Table, row);
    glEnable(GL_LIGHTING);
    SetColor(o.Color);
    if (FillCodeOf(o).Filled()) Fan(o, verts);
    if (!HasBand(o)) return;
    const std::vector<TPos> moved = BandOf(c.Table, row);
    Band(o, verts, moved);
    if (FillCodeOf(o).Filled()) Fan(o, moved);
}

void Outline(const ListContext& c, int row, std::span<const TPos> verts) {
    const TmyObject& o = c.Table[row];
    if (!SectorMode(o)) return DrawPolyline(c.Table, row, verts, GapOf(o));
    std::vector<TPos> sector;
    sector.reserve(verts.size() + 2);
    sector.push_back(o.Pos);
    sector.insert(sector.end(), verts.begin(), verts.end());
    if (o.Style % 100 > 3) sector.push_back(o.Pos);
    glBegin(GL_LINE_STRIP);
    for (const TPos& v : sector) glVertex3f(v.x, v.y, v.z);
    glEnd();
}

float OutlineWidth(const TmyObject& o) {
    return FillCodeOf(o).Code >= 4 || o.Thick != 0 ? 1.f : LineWidthOf(o.Width);
}

// The outline (and the band's far edge) with the given stipple; −1 keeps the caller's.
void EmitOutline(const ListContext& c, int row, int stipple, const TColor& color, float width) {
    const TmyObject& o = c.Table[row];
    glEnable(GL_LIGHTING);
    Normal(o);
    SetColor(color);
    glLineWidth(width);
    if (stipple >= 0) ApplyLineStipple(stipple);
    const auto verts = RowPolyline(c.Table, row);
    Outline(c, row, verts);
    if (HasBand(o)) {
        const std::vector<TPos> moved = BandOf(c.Table, row);
        Outline(c, row, moved);
    }
    if (stipple >= 0) EndLineStipple();
    glDisable(GL_LIGHTING);
}

}  // namespace

void EmitCircleMain(const ListContext& c, int row) {
    EmitFill(c, row);
    const TmyObject& o = c.Table[row];
    EmitOutline(c, row, FillCodeOf(o).Edge(), o.Color, OutlineWidth(o));
}

void CompileCircleLists(ListContext& c, int row) {
    const TmyObject& o = c.Table[row];
    CompileMainList(c, row, [&] { EmitFill(c, row); });
    CompileList(c.Gl.Ensure(row, ListSlot::Edge),
                [&] { EmitOutline(c, row, FillCodeOf(o).Edge(), o.Color, OutlineWidth(o)); });
    CompileList(c.Gl.Ensure(row, ListSlot::Hidden),
                [&] { EmitOutline(c, row, 1, o.Color, OutlineWidth(o)); });
    CompileList(c.Gl.Ensure(row, ListSlot::High), [&] {
        EmitOutline(c, row, -1, c.Highlight(), LineWidthOf(o.Width) + c.HighlightExtra());
    });
}

}  // namespace varn3d
