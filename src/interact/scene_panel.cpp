// The scene page's value rows: which field of the view or of the scene row each shows,
// its drag step and its range. Scene rows keep no history.
#include "interact/scene_panel.h"

#include <algorithm>
#include <array>

#include "geometry/numeric.h"
#include "interact/property_edit.h"

namespace varn3d {
namespace {

// Row 1 of the table holds the scene's own settings; the default sizes and default colours are
// read from and written to this row.
constexpr int kSceneRow = 1;

// Step is the change per dragged pixel and Lo..Hi the range that both drags and typed values are
// clamped to; a Step of 0 makes DragSceneValue refuse the drag.
struct Rule {
    float Step, Lo, Hi;
};

constexpr Rule kZoom{0.1f, 2, 300}, kPerspective{0.1f, 0, 64};
constexpr Rule kSize{0.01f, 0.5f, 10};
// Accuracy, the selection's extra width and the label size: typed, never dragged.
constexpr std::array<Rule, 3> kTypedOnly = {Rule{0, 0, 9}, Rule{0, 0, 10}, Rule{0, 4, 72}};
// Entries 0 to 6 share kSize; entries 7, 8 and 9 index kTypedOnly at 0, 1 and 2.
constexpr int kFirstTypedOnly = 7;

bool ValidEntry(int entry) { return entry >= 0 && entry < kObjectKindEntries; }

Rule RuleOf(SceneValue value, int entry) {
    if (value == SceneValue::Zoom) return kZoom;
    if (value == SceneValue::Perspective) return kPerspective;
    // The entry only matters for default sizes: for example, entry 8 gives kTypedOnly[1], a step
    // of 0 and a range of 0..10, while entry 3 gives kSize.
    return entry < kFirstTypedOnly ? kSize : kTypedOnly[size_t(entry - kFirstTypedOnly)];
}

// Row 1 keeps the default sizes: points, lines, circles, planes in RuleX; solids, curves,
// surfaces, calculations in RuleY; the selection's width in RuleZ W; the label size in
// the third value of TagPos.
template <typename Row>
auto& DefaultSize(Row& scene, int entry) {
    static constexpr std::array<float TPos::*, 4> kParts = {&TPos::x, &TPos::y, &TPos::z, &TPos::w};
    // For example, entry 5 gives RuleY.y and entry 8 gives RuleZ.w; every entry above 8 lands on
    // TagPos[2], so the callers check ValidEntry first.
    if (entry < 4) return scene.RuleX.*kParts[size_t(entry)];
    if (entry < 8) return scene.RuleY.*kParts[size_t(entry - 4)];
    if (entry == 8) return scene.RuleZ.w;
    return scene.TagPos[2];
}

// Zoom and perspective come from the view and ignore the entry; only default sizes read the scene
// row.
float Read(const ObjectTable& table, const ViewState& view, SceneValue value, int entry) {
    if (value == SceneValue::Zoom) return view.viewZoom;
    if (value == SceneValue::Perspective) return view.viewPerspective;
    return DefaultSize(table[kSceneRow], entry);
}

bool Store(InteractContext& ctx, SceneValue value, int entry, float v) {
    // An unchanged value, such as a drag already clamped at its bound, returns false and neither
    // notifies nor refreshes the host.
    if (v == Read(ctx.Table, ctx.View, value, entry)) return false;
    if (value == SceneValue::DefaultSize) {
        DefaultSize(ctx.Table[kSceneRow], entry) = v;
    } else {
        (value == SceneValue::Zoom ? ctx.View.viewZoom : ctx.View.viewPerspective) = v;
        // Zoom and perspective live in the view, so the view is copied back into the scene row and
        // the host is told the view changed; default sizes only touch the row.
        ViewToSceneRow(ctx.View, ctx.Table[kSceneRow]);
        ctx.Host.ViewChanged();
    }
    ctx.Host.Refresh(false);
    return true;
}

}  // namespace

std::string SceneValueText(const ObjectTable& table, const ViewState& view, SceneValue value,
                           int entry) {
    // An invalid entry shows no text rather than a number.
    if (value == SceneValue::DefaultSize && !ValidEntry(entry)) return {};
    return FloatText(Read(table, view, value, entry), 2);
}

const char* DefaultSizeCaption(int entry) {
    switch (entry) {
        case 0:
            return "Size";
        case 3:
            return "FrameWidth";
        case 7:
            return "Accuracy";
        case kLabelsEntry:
            return "Font";
        default:
            return "LineWidth";
    }
}

bool DragSceneValue(InteractContext& ctx, SceneValue value, int entry, int d) {
    if (value == SceneValue::DefaultSize && !ValidEntry(entry)) return false;
    const Rule rule = RuleOf(value, entry);
    // Typed-only entries (step 0) and a zero offset never move.
    if (rule.Step == 0 || d == 0) return false;
    const float now = Read(ctx.Table, ctx.View, value, entry);
    // For example, a zoom of 299.95 dragged by 3 pixels gives 299.95 + 0.3 = 300.25, which is
    // clamped to 300.
    return Store(ctx, value, entry, std::clamp(now + float(d) * rule.Step, rule.Lo, rule.Hi));
}

bool TypeSceneValue(InteractContext& ctx, SceneValue value, int entry, std::string_view text) {
    if (value == SceneValue::DefaultSize && !ValidEntry(entry)) return false;
    const std::optional<float> number = ParseTypedNumber(text);
    if (!number) return false;
    const Rule rule = RuleOf(value, entry);
    // Typed values are clamped, not rejected: a label size of 100 becomes 72.
    return Store(ctx, value, entry, std::clamp(*number, rule.Lo, rule.Hi));
}

int32_t DefaultColour(const ObjectTable& table, int entry) {
    // Default colours sit in the scene row's Parents one slot after the entry, so entry 0 reads
    // Parents[1] and entry 9 reads Parents[10]; an invalid entry reads as 0.
    return ValidEntry(entry) ? table[kSceneRow].Parents[size_t(entry + 1)] : 0;
}

bool SetDefaultColour(ObjectTable& table, int entry, int32_t packed) {
    // False both for an invalid entry and for the colour already set, so the caller learns whether
    // anything changed.
    if (!ValidEntry(entry) || DefaultColour(table, entry) == packed) return false;
    table[kSceneRow].Parents[size_t(entry + 1)] = packed;
    return true;
}

bool SceneBoxEnabled(const TmyObject& scene, SceneSwitch box) {
    // The axes switch gates four boxes, and the radian box also needs the marks switch.
    const bool axes = SwitchOn(scene, SceneSwitch::Axes);
    switch (box) {
        case SceneSwitch::Planes:
        case SceneSwitch::Grid:
        case SceneSwitch::AxisZ:
        case SceneSwitch::Marks:
            return axes;
        case SceneSwitch::Radians:
            return axes && SwitchOn(scene, SceneSwitch::Marks);
        default:
            return true;
    }
}

}  // namespace varn3d
