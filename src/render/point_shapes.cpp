// The lit point shapes (a sphere of quad strips, a double pyramid, a cube) and the
// shared lists that hold them, one per shape and size.
#include "render/point_shapes.h"

#include <bit>
#include <cmath>
#include <numbers>

namespace varn3d {
namespace {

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

// Styles other than the pyramid and the cube are spheres.
int ShapeOf(int style) { return style == 2 || style == 3 ? style : 1; }

}  // namespace

void EmitPointShape(int style, float radius) {
    switch (ShapeOf(style)) {
        case 2:
            return DoublePyramid(radius);
        case 3:
            return Cube(radius);
        default:
            return Sphere(radius);
    }
}

GLuint PointShapes::List(int style, float radius) {
    const int shape = ShapeOf(style);
    const auto key = std::pair{shape, std::bit_cast<uint32_t>(radius)};
    if (const auto it = lists_.find(key); it != lists_.end()) return it->second;
    GLint open = 0;
    glGetIntegerv(GL_LIST_INDEX, &open);
    if (open != 0) return 0;
    const GLuint list = glGenLists(1);
    if (list == 0) return 0;
    glNewList(list, GL_COMPILE);
    EmitPointShape(shape, radius);
    glEndList();
    lists_.emplace(key, list);
    return list;
}

void PointShapes::Release() {
    for (const auto& [key, list] : lists_) glDeleteLists(list, 1);
    lists_.clear();
}

}  // namespace varn3d
