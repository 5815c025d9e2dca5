// The lists of points: a GL point or a small lit sphere, double pyramid or cube, and
// the highlight one step larger.
#include <cmath>
#include <numbers>

#include "render/draw_style.h"
#include "render/list_context.h"

namespace varn3d {
namespace {

// Shapes are sized in scene units from the point size in pixels.
float ShapeRadius(const TmyObject& o) { return 0.025f * o.Width; }

void DoublePyramid(float r) {
    static const float kDirs[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    glBegin(GL_TRIANGLES);
    for (const float tip : {r, -r}) {
        for (int i = 0; i < 4; ++i) {
            const float* a = kDirs[i];
            const float* b = kDirs[(i + 1) % 4];
            glNormal3f(a[0] + b[0], a[1] + b[1], tip > 0 ? 1 : -1);
            glVertex3f(0, 0, tip);
            glVertex3f(r * a[0], r * a[1], 0);
            glVertex3f(r * b[0], r * b[1], 0);
        }
    }
    glEnd();
}

void Cube(float r) {
    static const int kFaces[6][3] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                     {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    glBegin(GL_QUADS);
    for (const auto& n : kFaces) {
        glNormal3f(float(n[0]), float(n[1]), float(n[2]));
        // Two axes across the face, walked round its four corners.
        const int axis = n[0] != 0 ? 0 : (n[1] != 0 ? 1 : 2);
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        static const float kCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& k : kCorners) {
            float p[3];
            p[axis] = float(n[axis]) * r;
            p[u] = k[0] * r;
            p[v] = k[1] * r;
            glVertex3fv(p);
        }
    }
    glEnd();
}

// Quad strips from pole to pole. (GLU's sphere crashes Mesa's selection mode when it
// is replayed from a display list.)
void Sphere(float r) {
    constexpr int kSlices = 12, kStacks = 8;
    for (int j = 0; j < kStacks; ++j) {
        const double a0 = std::numbers::pi * j / kStacks - std::numbers::pi / 2;
        const double a1 = a0 + std::numbers::pi / kStacks;
        glBegin(GL_QUAD_STRIP);
        for (int i = 0; i <= kSlices; ++i) {
            const double b = 2 * std::numbers::pi * i / kSlices;
            for (const double a : {a1, a0}) {
                const double x = std::cos(a) * std::cos(b), y = std::cos(a) * std::sin(b);
                const double z = std::sin(a);
                glNormal3d(x, y, z);
                glVertex3d(r * x, r * y, r * z);
            }
        }
        glEnd();
    }
}

void Shape(int style, float r) {
    if (style == 2) return DoublePyramid(r);
    if (style == 3) return Cube(r);
    Sphere(r);
}

void EmitPoint(const TmyObject& o) {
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
    Shape(o.Style, ShapeRadius(o));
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

}  // namespace

void CompilePointLists(ListContext& c, int row) {
    const TmyObject& o = c.Table[row];
    CompileMainList(c, row, [&] { EmitPoint(o); });
    CompileList(c.Gl.Ensure(row, ListSlot::High), [&] { EmitPointHighlight(c, o); });
}

void EmitPointMain(const ListContext& c, int row) { EmitPoint(c.Table[row]); }

}  // namespace varn3d
