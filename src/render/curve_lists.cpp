// The lists of the polyline kinds (loci, intersection curves, function curves, paths,
// conics): their vertex list as line strips with its breaks, or in its own colours.
#include <algorithm>

#include "render/draw_style.h"
#include "render/list_context.h"
#include "render/polyline.h"

namespace varn3d {
namespace {

// A coloured curve (a coloured locus, a path): each joined segment in the colours and the
// width its traced points had.
void DrawColouredCurve(const ObjectTable& t, int row, size_t count) {
    const TPosType& v = t.RowVerts[row];
    const TPosColor& colors = t.RowColors[row];
    const TLinkType& join = t.RowJoin[row];
    for (size_t i = 1; i < std::min(count, v.size()); ++i) {
        if (i < join.size() && !join[i]) continue;
        glLineWidth(LineWidthOf(v[i].tag));
        glBegin(GL_LINES);
        for (const size_t k : {i - 1, i}) {
            SetColor(colors[k]);
            glVertex3f(v[k].x, v[k].y, v[k].z);
        }
        glEnd();
    }
}

bool HasOwnColours(const ObjectTable& t, int row) {
    return t.IsRow(row) && !t.RowColors[row].empty() &&
           t.RowColors[row].size() == t.RowVerts[row].size();
}

// `ownColours`: the curve's per-vertex colours and widths, when it has them, win.
void EmitCurve(const ListContext& c, int row, int stipple, const TColor& color, float width,
               bool ownColours) {
    glDisable(GL_LIGHTING);
    SetColor(color);
    glLineWidth(width);
    if (stipple >= 0) ApplyLineStipple(stipple);
    std::span<const TPos> vertices = RowPolyline(c.Table, row);
    if (row == c.RevealRow) {
        vertices = vertices.first(std::min(vertices.size(), size_t(std::max(c.RevealCount, 0))));
    }
    if (ownColours && HasOwnColours(c.Table, row)) {
        DrawColouredCurve(c.Table, row, vertices.size());
    } else {
        DrawPolyline(c.Table, row, vertices);
    }
    if (stipple >= 0) EndLineStipple();
}

}  // namespace

void EmitCurveMain(const ListContext& c, int row) {
    const TmyObject& o = c.Table[row];
    EmitCurve(c, row, o.Style % 10, o.Color, LineWidthOf(o.Width), true);
}

void CompileCurveLists(ListContext& c, int row) {
    const TmyObject& o = c.Table[row];
    const float width = LineWidthOf(o.Width);
    CompileMainList(c, row, [&] { EmitCurve(c, row, o.Style % 10, o.Color, width, true); });
    CompileList(c.Gl.Ensure(row, ListSlot::Hidden),
                [&] { EmitCurve(c, row, 1, o.Color, width, false); });
    CompileList(c.Gl.Ensure(row, ListSlot::High),
                [&] { EmitCurve(c, row, -1, c.Highlight(), width + c.HighlightExtra(), false); });
}

}  // namespace varn3d
