// The lists of line and angle markers: their strokes, corners and arcs as line strips,
// the first one filled on request.
#include "render/marker_lists.h"

#include "render/draw_style.h"

namespace varn3d {
namespace {

void Vertex(const TPos& p) { glVertex3f(p.x, p.y, p.z); }

// A line marker fills its first stroke; an angle marker fans its first mark from the vertex.
void FillFirst(const TmyObject& o, const TPosType& mark) {
    const bool stroke = o.SubKind == MarkerSub::Line;
    glBegin(stroke ? GL_POLYGON : GL_TRIANGLE_FAN);
    if (!stroke) Vertex(o.RuleX);
    for (const TPos& p : mark) Vertex(p);
    glEnd();
}

void EmitMarker(const ListContext& c, int row, const TColor& color, float width) {
    const TmyObject& o = c.Table[row];
    const TLocaType& marks = c.Table.RowCurves[row];
    glDisable(GL_LIGHTING);
    SetColor(color);
    glLineWidth(width);
    for (const TPosType& mark : marks) {
        glBegin(GL_LINE_STRIP);
        for (const TPos& p : mark) Vertex(p);
        glEnd();
    }
    if (o.Return && !marks.empty()) FillFirst(o, marks.front());
}

}  // namespace

void EmitMarkerMain(const ListContext& c, int row) {
    const TmyObject& o = c.Table[row];
    EmitMarker(c, row, o.Color, LineWidthOf(o.Width));
}

void CompileMarkerLists(ListContext& c, int row) {
    const TmyObject& o = c.Table[row];
    const float width = LineWidthOf(o.Width);
    CompileMainList(c, row, [&] { EmitMarker(c, row, o.Color, width); });
    CompileList(c.Gl.Ensure(row, ListSlot::High),
                [&] { EmitMarker(c, row, c.Highlight(), width + c.HighlightExtra()); });
}

}  // namespace varn3d
