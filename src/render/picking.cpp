// The hit reduction and PickAt: the frame rendered in selection mode through a small
// pick window, with a selection buffer that grows until every hit fits.
#include "render/picking.h"

#include <algorithm>

#include "computed/text_objects.h"
#include "render/gl.h"
#include "render/gl_setup.h"
#include "render/scene_renderer.h"
#include "render/value_labels.h"

namespace varn3d {
namespace {

constexpr size_t kInitialBuffer = 4096;      // words: a thousand hits of one name each
constexpr size_t kLargestBuffer = 1u << 22;  // far beyond any scene's hit count

bool IsCurveKind(int kind) {
    return kind == Kind::Line || kind == Kind::Circle || kind == Kind::Locus ||
           kind == Kind::IntersectionCurve || kind == Kind::FunctionCurve || kind == Kind::Path ||
           kind == Kind::Conic;
}

template <typename Keep>
void Filter(std::vector<int>& rows, Keep keep) {
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](int r) { return !keep(r); }),
               rows.end());
}

// The last name of each hit record (the name stack is one deep).
std::vector<int> HitNames(const std::vector<GLuint>& buffer, GLint records) {
    std::vector<int> names;
    size_t i = 0;
    for (GLint r = 0; r < records && i + 3 <= buffer.size(); ++r) {
        const GLuint count = buffer[i];
        if (count > 0 && i + 3 + count <= buffer.size())
            names.push_back(int(buffer[i + 2 + count]));
        i += 3 + count;
    }
    return names;
}

}  // namespace

HitChoice ChooseHit(const ObjectTable& table, const std::vector<int>& names) {
    HitChoice choice;
    if (names.empty()) return choice;
    if (names.back() > 1000) {
        choice.Row = names.back();
        return choice;
    }
    for (const int n : names) {
        if (n >= 1 && n <= kMaxObjectId && n < table.Capacity()) choice.Rows.push_back(n);
    }
    if (choice.Rows.empty()) return choice;
    auto kind = [&](int row) { return table[row].Kind; };
    if (kind(choice.Rows.back()) == 1) Filter(choice.Rows, [&](int r) { return kind(r) == 1; });
    if (IsCurveKind(kind(choice.Rows.back()))) {
        Filter(choice.Rows, [&](int r) { return IsCurveKind(kind(r)); });
    }
    const auto selected = std::find_if(choice.Rows.rbegin(), choice.Rows.rend(),
                                       [&](int r) { return table[r].Selected; });
    choice.Row = selected != choice.Rows.rend() ? *selected : choice.Rows.front();
    return choice;
}

PickResult SceneRenderer::PickAt(int x, int y) {
    std::vector<GLuint> buffer(kInitialBuffer);
    GLint records = -1;
    // A crowded spot overflows a small buffer (a negative count): try again with more room.
    while (records < 0 && buffer.size() <= kLargestBuffer) {
        glSelectBuffer(GLsizei(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        glPushName(0);
        const PickWindow pick{x + 0.5, view_.Height - y - 0.5, 7};
        LoadProjection(view_, &pick);
        glPushMatrix();
        RenderFrame(FrameMode::Select);
        glPopMatrix();
        records = glRenderMode(GL_RENDER);
        if (records < 0) buffer.resize(buffer.size() * 4);
    }
    LoadProjection(view_);
    const HitChoice choice = ChooseHit(table_, HitNames(buffer, std::max(records, 0)));
    if (choice.Row >= 1) return PickResult{choice.Row, choice.Rows};
    // Value labels, texts and pictures are no part of the selection frame: their drawn
    // rectangles count.
    const int layer = std::clamp(table_.CurrentLayer, 0, kLayerCount - 1);
    const int value = ValueLabelAt(table_, layer, view_.showAllLayers, x, y);
    if (value > 0) return PickResult{value, {value}};
    const int text = TextAt(table_, table_.CurrentLayer, view_.showAllLayers, x, y);
    if (text >= 0) return PickResult{text, {text}};
    return PickResult{choice.Row, choice.Rows};
}

}  // namespace varn3d
