// The shared point shape lists: which points share one, and a shape asked for while
// another list is being compiled.
#include "render/point_shapes.h"

#include <gtest/gtest.h>

#include "render/list_context.h"
#include "render/render_support.h"

namespace varn3d {
namespace {

TEST(PointShapes, OneListPerShapeAndSize) {
    testing::SharedContext();
    struct Case {
        int StyleA;
        float RadiusA;
        int StyleB;
        float RadiusB;
        bool Shared;
    };
    const Case cases[] = {
        {1, 0.1f, 1, 0.1f, true},   // the same sphere
        {1, 0.1f, 4, 0.1f, true},   // styles beyond the cube draw spheres too
        {1, 0.1f, 2, 0.1f, false},  // a double pyramid is no sphere
        {2, 0.1f, 3, 0.1f, false}, {3, 0.1f, 3, 0.2f, false},  // nor is a larger cube the same cube
    };
    for (const Case& c : cases) {
        PointShapes shapes;
        const GLuint a = shapes.List(c.StyleA, c.RadiusA);
        const GLuint b = shapes.List(c.StyleB, c.RadiusB);
        ASSERT_NE(a, 0u);
        ASSERT_NE(b, 0u);
        EXPECT_EQ(a == b, c.Shared)
            << c.StyleA << " " << c.RadiusA << " / " << c.StyleB << " " << c.RadiusB;
        shapes.Release();
    }
}

// A routine that draws other rows into its own list gets the shape drawn in place.
TEST(PointShapes, InsideAnotherListTheShapeIsDrawnInPlace) {
    HeadlessContext& context = testing::SharedContext();
    ObjectTable table;
    SceneRenderer renderer(table);
    renderer.InitGL();
    renderer.Resize(context.Width(), context.Height());
    const int row = testing::AddPoint(table, 0, 0, 0, 1, TColor{1, 1, 0, 1});
    table[row].Width = 14;
    ListContext c{table, renderer.Gl(), renderer.View(), false};
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    EXPECT_EQ(renderer.Gl().Shapes.List(1, 0.35f), 0u);
    EmitPointMain(c, row);
    glEndList();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glCallList(list);
    glFinish();
    const QImage image = context.ReadImage();
    EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), qRgb(0, 0, 0));
    glDeleteLists(list, 1);
    renderer.ReleaseGL();
}

}  // namespace
}  // namespace varn3d
