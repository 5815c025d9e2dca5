// The lists of the polyline kinds (loci, intersection curves, function curves, paths,
// conics): their vertex list as line strips with its breaks.
#include "render/draw_style.h"
#include "render/list_context.h"
#include "render/polyline.h"

namespace varn3d {
namespace {

void EmitCurve(const ListContext& c, int row, int stipple, const TColor& color, float width) {
    glDisable(GL_LIGHTING);
    SetColor(color);
    glLineWidth(width);
    if (stipple >= 0) ApplyLineStipple(stipple);
    DrawPolyline(c.Table, row, RowPolyline(c.Table, row));
    if (stipple >= 0) glDisable(GL_LINE_STIPPLE);
}

}  // namespace

void EmitCurveMain(const ListContext& c, int row) {
    const TmyObject& o = c.Table[row];
    EmitCurve(c, row, o.Style % 10, o.Color, LineWidthOf(o.Width));
}

void CompileCurveLists(ListContext& c, int row) {
    const TmyObject& o = c.Table[row];
    const float width = LineWidthOf(o.Width);
    CompileMainList(c, row, [&] { EmitCurve(c, row, o.Style % 10, o.Color, width); });
    CompileList(c.Gl.Ensure(row, ListSlot::Hidden), [&] { EmitCurve(c, row, 1, o.Color, width); });
    CompileList(c.Gl.Ensure(row, ListSlot::High),
                [&] { EmitCurve(c, row, -1, c.Highlight(), width + c.HighlightExtra()); });
}

}  // namespace varn3d
