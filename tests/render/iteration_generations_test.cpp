// An iteration draws its generations into its own list through the kinds' emitters, while
// the rows stand where each generation put them; the rows come back unmoved.
#include <gtest/gtest.h>

#include "geometry/recompute.h"
#include "render_support.h"

namespace varn3d {
namespace {

// Pixels of the yellow points; the axes and the grid are red, green, blue and grey.
int YellowPixels(const QImage& image) {
    int yellow = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            yellow += qRed(c) > 120 && qGreen(c) > 120 && qBlue(c) < 80 ? 1 : 0;
        }
    }
    return yellow;
}

// A point, its translation along x and an iteration of the translation to `depth`.
QImage ShootIteration(int depth, GLenum& error) {
    ObjectTable t;
    const int p = testing::AddPoint(t, -3, 0, 0, 1);
    t[p].Width = 10;
    const int image = testing::AddObject(t, Kind::Point, SubKind::Translation, {p});
    t[image].TransVec = TPos{1, 0, 0, 0, 0};
    t[image].Style = 1;
    t[image].Width = 10;
    t[image].Color = t[image].ColorB = TColor{1, 1, 0, 1};
    const int iteration = testing::AddObject(t, Kind::Iteration, 1, {0, p, image});
    t[iteration].Style = depth;
    t[iteration].Width = 1;
    const QImage shot = testing::Shoot(t, [&](SceneRenderer& renderer) {
        ComputeContext compute{t, StandardKindRoutines(), &renderer};
        compute.Generations = &renderer;
        RecomputePage(compute);
        error = glGetError();
    });
    EXPECT_FLOAT_EQ(t[p].Pos.x, -3);
    return shot;
}

TEST(IterationGenerations, EachGenerationIsDrawnWhereItStood) {
    GLenum error = GL_NO_ERROR;
    const int none = YellowPixels(ShootIteration(0, error));
    EXPECT_EQ(error, GLenum(GL_NO_ERROR));
    const int four = YellowPixels(ShootIteration(4, error));
    EXPECT_EQ(error, GLenum(GL_NO_ERROR));
    EXPECT_GT(none, 0);
    EXPECT_GT(four, 2 * none);  // six places hold a point instead of two
}

}  // namespace
}  // namespace varn3d
