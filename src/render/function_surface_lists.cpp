// The lists of the surfaces drawn as grids (function surfaces, surfaces of revolution, ruled
// and locus surfaces) as quads over the cells whose four corners are defined, implicit
// surfaces as their triangles, lit, filled or wire.
#include <cmath>
#include <optional>

#include "computed/function_surfaces.h"
#include "computed/implicit_surfaces.h"
#include "geometry/vectors.h"
#include "render/draw_style.h"
#include "render/list_context.h"
#include "render/picture_fill.h"

namespace varn3d {
namespace {

constexpr float kConstantPointSize = 3;

bool Implicit(const ObjectTable& t, int row) {
    const int base = t[row].BaseRow;
    return t.IsRow(base) && t[base].SubKind == FunctionSurfaceSub::Implicit;
}

void Vertex(const TPos& v) { glVertex3f(v.x, v.y, v.z); }

void NormalOf(TPos n, bool flip) {
    if (flip) VecNegate(n);
    glNormal3f(n.x, n.y, n.z);
}

// A constant parametric surface is one red point.
void ConstantPoint(const TPos& p) {
    glDisable(GL_LIGHTING);
    glColor4f(1, 0, 0, 1);
    glPointSize(kConstantPointSize);
    glBegin(GL_POINTS);
    Vertex(p);
    glEnd();
}

// Each cell with four defined corners, as a quad with the normal of its diagonals.
void GridCells(const ObjectTable& t, int row, bool colored,
               const std::optional<PictureExtent>& picture) {
    const TLocaType& grid = t.RowCurves[row];
    const TLocaColor& colors = t.RowCurveColors[row];
    const TLinkType& join = t.RowJoin[row];
    const bool flip = t[row].Shadow;
    const int nu = int(grid.size()) - 1, nv = grid.empty() ? 0 : int(grid[0].size()) - 1;
    glBegin(GL_QUADS);
    for (size_t i = 0; i + 1 < grid.size(); ++i) {
        if (i + 1 < join.size() && !join[i + 1]) continue;  // the rows either side of a gap
        const TPosType &a = grid[i], &b = grid[i + 1];
        for (size_t j = 0; j + 1 < std::min(a.size(), b.size()); ++j) {
            const TPos* corner[4] = {&a[j], &b[j], &b[j + 1], &a[j + 1]};
            const size_t at[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
            if (a[j].w < 0 || b[j].w < 0 || b[j + 1].w < 0 || a[j + 1].w < 0) continue;
            TPos n = VecCross(VecSub(*corner[2], *corner[0]), VecSub(*corner[3], *corner[1]));
            VecNormalize(n);
            NormalOf(n, flip);
            for (int k = 0; k < 4; ++k) {
                if (colored) SetColor(colors[at[k][0]][at[k][1]]);
                if (picture) {
                    const auto [s, tc] = GridTextureCoord(int(at[k][0]), int(at[k][1]), nu, nv,
                                                          picture->S, picture->T);
                    glTexCoord2f(s, tc);
                }
                Vertex(*corner[k]);
            }
        }
    }
    glEnd();
}

void Triangles(const ObjectTable& t, int row, bool colored, GLenum mode) {
    const TLocaType& triangles = t.RowCurves[row];
    const TLocaColor& colors = t.RowCurveColors[row];
    for (size_t k = 0; k < triangles.size(); ++k) {
        const TPosType& tri = triangles[k];
        if (tri.size() != size_t(kTriangleEntry)) continue;
        glBegin(mode);
        for (size_t v = 0; v < 3; ++v) {
            if (colored) SetColor(colors[k][v]);
            NormalOf(tri[v + 3], false);  // already turned when the normals were made
            Vertex(tri[v]);
        }
        glEnd();
    }
}

// A translucent filled surface draws its back faces first and its front faces over them,
// so that its near side never hides its far side, whatever order the cells come in.
template <typename F>
void Faces(bool translucent, F&& draw) {
    if (!translucent) return draw();
    glEnable(GL_CULL_FACE);
    for (const GLenum culled : {GL_FRONT, GL_BACK}) {
        glCullFace(culled);
        draw();
    }
    glDisable(GL_CULL_FACE);
}

void Emit(const ObjectTable& t, const RowGl& names, int row, const TColor* highlight) {
    const TmyObject& o = t[row];
    const TLocaType& curves = t.RowCurves[row];
    if (curves.size() == 1 && curves[0].size() == 1) return ConstantPoint(curves[0][0]);
    const bool implicit = Implicit(t, row);
    const bool filled = o.Return && !highlight;
    const bool translucent = filled && o.Color.a < 1;
    glEnable(GL_LIGHTING);
    SetColor(highlight ? *highlight : o.Color);
    if (implicit) {
        const bool colored = !highlight && t.RowCurveColors[row].size() == curves.size();
        glLineWidth(0.5f);
        if (filled) Faces(translucent, [&] { Triangles(t, row, colored, GL_TRIANGLES); });
        Triangles(t, row, colored, GL_LINE_LOOP);
        return;
    }
    const std::optional<PictureExtent> picture =
        highlight ? std::nullopt : BindPictureFill(t, row, names);
    const bool colored = !highlight && !picture && t.RowCurveColors[row].size() == curves.size();
    glLineWidth(1);
    glPolygonMode(GL_FRONT_AND_BACK, filled ? GL_FILL : GL_LINE);
    Faces(translucent, [&] { GridCells(t, row, colored, picture); });
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    if (picture) UnbindPictureFill();
}

}  // namespace

void EmitFunctionSurfaceMain(const ListContext& c, int row) {
    Emit(c.Table, c.Gl[row], row, nullptr);
}

void CompileFunctionSurfaceLists(ListContext& c, int row) {
    PreparePictureFill(c, row);  // before the list, which only binds it
    CompileMainList(c, row, [&] { Emit(c.Table, c.Gl[row], row, nullptr); });
    CompileList(c.Gl.Ensure(row, ListSlot::High),
                [&] { Emit(c.Table, c.Gl[row], row, &c.Highlight()); });
}

}  // namespace varn3d
