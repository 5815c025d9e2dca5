// The labels are drawn before the scene and without depth, so the scene may cover them,
// as it does the rubber band; their texture is made again only when their text changes.
#include "render/value_labels.h"

#include <algorithm>
#include <cmath>

#include "computed/value_label.h"
#include "render/gl.h"
#include "render/labels.h"
#include "render/textures.h"

namespace varn3d {
namespace {

// Pixel margins used only by DrawnPlace.
constexpr int kLeftMargin = 20, kRightMargin = 40, kTopMargin = 50;
constexpr float kOutlineWidth = 2;

// Ratios and calculations show their faults ("∞", undefined) instead of vanishing.
bool ShowsFault(const TmyObject& o) {
    // Only calculators and ratios with Return or Shadow set show their fault while undefined;
    // other undefined values are hidden.
    return (o.SubKind == CalculationSub::Calculator || o.SubKind == CalculationSub::Ratio) &&
           (o.Return || o.Shadow);
}

void EnsureValueTexture(ObjectTable& table, int row, GlObjects& gl, const ValueLabelScene& s) {
    TmyObject& o = table[row];
    const ValueLabelParts parts = ValueLabelPartsOf(table, row, s.Lang);
    const LabelText name = SplitScript(parts.Name);
    RowGl& names = gl[row];
    // The value text is part of the key, so any change in the displayed value makes a new texture.
    const std::string key = parts.Name + '\x1f' + parts.Value + '\x1f' + o.TagFont + '\x1f' +
                            std::to_string(o.TagSize) + '\x1f' + o.TagStyle + '\x1f' +
                            std::to_string(o.TagColor) + '\x1f' + std::to_string(s.Background);
    // Rendering is skipped only when a texture exists and its key matches.
    if (names.TagTex != 0 && names.LabelKey == key) return;
    const QImage image = RenderScriptedImage(o, name, parts.Value, s.Background);
    // On failure the name is 0 and the key is cleared, so the next frame tries again; the sizes
    // also become 0, which ValueLabelAt skips.
    const TextureInfo info = MakeTexture(image, true, names.TagTex);
    names.TagTex = info.Name;
    names.LabelKey = info.Name != 0 ? key : std::string();
    o.TagTexS = info.S;
    o.TagTexT = info.T;
    o.TagPixW = info.PixW;
    o.TagPixH = info.PixH;
}

void Quad(GLenum mode, double x1, double y1, double x2, double y2, float s = 0, float t = 0) {
    glBegin(mode);
    glTexCoord2f(0, 0), glVertex2d(x1, y1);
    glTexCoord2f(0, t), glVertex2d(x1, y2);
    glTexCoord2f(s, t), glVertex2d(x2, y2);
    glTexCoord2f(s, 0), glVertex2d(x2, y1);
    glEnd();
}

void DrawOne(ObjectTable& table, GlObjects& gl, int row, const ValueLabelScene& s) {
    EnsureValueTexture(table, row, gl, s);
    TmyObject& o = table[row];
    const GLuint texture = gl[row].TagTex;
    if (texture == 0) return;
    // The drawn place is clamped into the window, while the saved Pos stays as it is.
    const ScreenPlace at = DrawnPlace(o.Pos, s.Width, s.Height);
    o.TagScreenX = at.X;
    o.TagScreenY = at.Y;
    const double left = at.X, right = at.X + o.TagPixW;
    // Converts top-down client Y to GL's bottom-up Y. With Height 600 and Y 50, the top is 550 and
    // the bottom is 550 − TagPixH.
    const double top = s.Height - at.Y, bottom = top - o.TagPixH;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
    glColor4f(1, 1, 1, 1);
    // Quad gives texcoord (0, 0) to the bottom-left corner, which matches the texture holding the
    // picture's bottom row first.
    Quad(GL_QUADS, left, bottom, right, top, o.TagTexS, o.TagTexT);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
    // The outline is drawn only for a selected label, untextured, over the picture.
    if (!o.Selected) return;
    glLineWidth(kOutlineWidth);
    glColor4f(s.Highlight.r, s.Highlight.g, s.Highlight.b, 1);
    Quad(GL_LINE_LOOP, left, bottom, right, top);
}

}  // namespace

ScreenPlace DrawnPlace(const TPos& saved, int width, int height) {
    // A non-finite coordinate falls back to `lo`. When the window is narrower than the margins, hi
    // is raised to lo so std::clamp gets a valid range; a width of 50 gives hi = 10, so x becomes
    // 20.
    auto clamp = [](float v, int lo, int hi) {
        const double x = std::isfinite(v) ? double{v} : lo;
        return int(std::lround(std::clamp(x, double(lo), double(std::max(lo, hi)))));
    };
    // With width 800, a saved x of 1000.6 is drawn at 760.
    return {clamp(saved.x, kLeftMargin, width - kRightMargin), clamp(saved.y, kTopMargin, height)};
}

bool ValueLabelShown(const ObjectTable& table, int row, int layer, bool showAll) {
    // Rows outside the object range are never shown.
    if (row < kFirstObjectRow || row > table.LastRow) return false;
    const TmyObject& o = table[row];
    if (o.Kind != Kind::Calculation || !o.Alive()) return false;
    if (o.Undefined && !ShowsFault(o)) return false;
    // The layer is clamped to a valid index before ObjShow and TagShow are read.
    const size_t l = size_t(std::clamp(layer, 0, kLayerCount - 1));
    if (!(o.ObjShow[l] || showAll || o.Selected)) return false;
    // A parameter with Trace set is hidden unless its label is shown in this layer.
    return !(o.SubKind == CalculationSub::Parameter && o.Trace && !o.TagShow[l]);
}

void DrawValueLabels(ObjectTable& table, GlObjects& gl, const ValueLabelScene& scene) {
    glDisable(GL_LIGHTING);
    // The loop also stops at gl.Rows(), so gl[row] stays within the GL rows.
    for (int row = kFirstObjectRow; row <= table.LastRow && row < gl.Rows(); ++row) {
        if (row == scene.BuildingRow || !ValueLabelShown(table, row, scene.Layer, scene.ShowAll))
            continue;
        DrawOne(table, gl, row, scene);
    }
}

// Uses the rectangles from the last draw, in top-down client coordinates with inclusive edges. The
// lowest matching row is returned.
int ValueLabelAt(const ObjectTable& table, int layer, bool showAll, int x, int y) {
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        if (!ValueLabelShown(table, row, layer, showAll)) continue;
        const TmyObject& o = table[row];
        // A label whose texture failed also has zero size, so it is never hit.
        if (o.TagPixW <= 0 || o.TagPixH <= 0) continue;  // not drawn yet
        if (x >= o.TagScreenX && x <= o.TagScreenX + o.TagPixW && y >= o.TagScreenY &&
            y <= o.TagScreenY + o.TagPixH)
            return row;
    }
    return -1;
}

}  // namespace varn3d
