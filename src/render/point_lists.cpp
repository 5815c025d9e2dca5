// The lists of points: a GL point or a call of the shared lit sphere, double pyramid or
// cube, and the highlight one step larger.
#include <cmath>
#include <numbers>

#include "render/draw_style.h"
#include "render/list_context.h"
#include "render/point_shapes.h"

namespace varn3d {
namespace {

// Shapes are sized in scene units from the point size in pixels.
float ShapeRadius(const TmyObject& o) { return 0.025f * o.Width; }

// `shape` is the list of the point's shape, or 0 to draw the shape in place.
void EmitPoint(const TmyObject& o, GLuint shape) {
    glDisable(GL_LIGHTING);
    SetColor(o.Color);
    if (o.Style <= 0) {
        glPointSize(LineWidthOf(o.Width));
        glBegin(GL_POINTS);
        glVertex3f(o.Pos.x, o.Pos.y, o.Pos.z);
        glEnd();
        return;
    }
    glEnable(GL_LIGHTING);
    glPushMatrix();
    glTranslatef(o.Pos.x, o.Pos.y, o.Pos.z);
    if (shape != 0) {
        glCallList(shape);
    } else {
        EmitPointShape(o.Style, ShapeRadius(o));
    }
    glPopMatrix();
    glDisable(GL_LIGHTING);
}

// Shaped points: a ring about the origin that the frame turns to face the viewer at the
// point; plain points: a larger GL point in place.
void EmitPointHighlight(const ListContext& c, const TmyObject& o) {
    glDisable(GL_LIGHTING);
    SetColor(c.Highlight());
    if (o.Style <= 0) {
        glPointSize(LineWidthOf(o.Width) + c.HighlightExtra() + 1);
        glBegin(GL_POINTS);
        glVertex3f(o.Pos.x, o.Pos.y, o.Pos.z);
        glEnd();
        return;
    }
    const float r = 1.5f * ShapeRadius(o);
    glLineWidth(1 + c.HighlightExtra());
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < 24; ++i) {
        const double a = i * 2 * std::numbers::pi / 24;
        glVertex3d(r * std::cos(a), r * std::sin(a), 0);
    }
    glEnd();
}

// Every point of a shape and size calls one shared list: a drag rebuilds hundreds of
// point lists, and compiling each its own sphere was most of the cost.
GLuint ShapeList(const ListContext& c, const TmyObject& o) {
    return o.Style > 0 ? c.Gl.Shapes.List(o.Style, ShapeRadius(o)) : 0;
}

}  // namespace

void CompilePointLists(ListContext& c, int row) {
    const TmyObject& o = c.Table[row];
    const GLuint shape = ShapeList(c, o);  // before the point's own list is opened
    CompileMainList(c, row, [&] { EmitPoint(o, shape); });
    CompileList(c.Gl.Ensure(row, ListSlot::High), [&] { EmitPointHighlight(c, o); });
}

void EmitPointMain(const ListContext& c, int row) {
    const TmyObject& o = c.Table[row];
    EmitPoint(o, ShapeList(c, o));
}

}  // namespace varn3d
