// Drawing texts and pictures at their screen places.
#include "render/text_overlay.h"

#include <optional>
#include <utility>

#include "computed/text_objects.h"
#include "render/gl.h"
#include "render/gl_setup.h"
#include "render/window_space.h"

namespace varn3d {
namespace {

// In the window's orthographic space this depth is just behind the near plane: a text in
// front stays in front of everything the scene draws later.
constexpr double kFrontDepth = 0.999;

// A snapshot is needed because the loop below replaces the modelview with identity for each text.
struct SceneMatrices {
    GLdouble Model[16], Projection[16];
    GLint Viewport[4];
};

// The scene's own matrices, for the anchors' screen positions.
SceneMatrices CaptureScene(const ViewState& view) {
    SceneMatrices m;
    glMatrixMode(GL_MODELVIEW);
    // Push and pop restore the caller's modelview; the scene's modelview is loaded only to be
    // read. The projection and viewport are read as they currently are.
    glPushMatrix();
    LoadModelview(view);
    glGetDoublev(GL_MODELVIEW_MATRIX, m.Model);
    glPopMatrix();
    glGetDoublev(GL_PROJECTION_MATRIX, m.Projection);
    glGetIntegerv(GL_VIEWPORT, m.Viewport);
    return m;
}

std::optional<std::pair<double, double>> AnchorOnScreen(const ObjectTable& table, int row,
                                                        const SceneMatrices& m) {
    const int anchor = TextAnchor(table, row);
    // Anchor 0 means the text has none, and TextPlacement then places it without a screen anchor.
    if (anchor == 0) return std::nullopt;
    const TPos& p = table[anchor].Pos;
    double x, y, z;
    // If gluProject fails (for example when the projected w is zero), the text is treated as
    // having no anchor.
    if (gluProject(p.x, p.y, p.z, m.Model, m.Projection, m.Viewport, &x, &y, &z) != GL_TRUE)
        return std::nullopt;
    return std::make_pair(x, y);
}

bool Drawn(const ObjectTable& table, int row, const ViewState& view, int layer) {
    const TmyObject& o = table[row];
    if (o.Kind != Kind::Text || (o.SubKind != TextSub::Text && o.SubKind != TextSub::Picture))
        return false;
    // A text counts as visible when it is shown in this layer, when all layers are shown, or when
    // it is selected.
    const bool visible = o.ObjShow[size_t(layer)] || view.showAllLayers || o.Selected;
    return o.Alive() && !o.Undefined && visible && TextShown(table, row);
}

}  // namespace

void DrawTextObjects(ObjectTable& table, const GlObjects& gl, const ViewState& view, int layer) {
    const SceneMatrices scene = CaptureScene(view);
    WindowSpace window(view);
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        if (!Drawn(table, row, view, layer)) continue;
        TmyObject& o = table[row];
        // TextPlacement returns a rectangle in top-down window coordinates; its left and top are
        // kept for hit tests.
        const ScreenRect r = TextPlacement(o, AnchorOnScreen(table, row, scene), view.Height);
        o.TagScreenX = r.X;
        o.TagScreenY = r.Y;
        // Shadow texts are depth-tested at kFrontDepth; the others are drawn with no depth test at
        // z 0.
        o.Shadow ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        glLoadIdentity();
        // Converts the top edge to GL's bottom-up origin. With Height 600, Y 100 and H 20, the
        // picture's bottom-left corner is at 480.
        glTranslated(r.X, view.Height - r.Y - r.H, o.Shadow ? kFrontDepth : 0);
        // The outline is called first, so the picture drawn afterwards lies over its inner part.
        if (o.Selected && gl[row].ListHigh != 0) glCallList(gl[row].ListHigh);
        if (gl[row].ListMain != 0) glCallList(gl[row].ListMain);
    }
    // Depth testing is left off afterwards, whatever the last text switched it to.
    glDisable(GL_DEPTH_TEST);
}

}  // namespace varn3d
