// Appending new objects.
#include "document/append.h"

#include <algorithm>
#include <cmath>

#include "document/colors.h"
#include "document/kinds.h"
#include "document/naming.h"
#include "document/object_ids.h"
#include "document/scene_switches.h"

namespace varn3d {
namespace {

// Size becomes Width, Color is a packed R + 256 G + 65536 B integer, and Alpha is the opacity.
struct KindDefaults {
    float Size;
    int Color;
    float Alpha;
};

// The appearance row 1 gives new objects of a kind: points, lines, circles, planes,
// solids, curves and surfaces each have their own size and colour.
KindDefaults DefaultsFor(const TmyObject& scene, int kind) {
    // Sizes come from RuleX and RuleY and colours from Parents[1..7]; only planes start
    // translucent, at 0.4, and every unlisted kind takes RuleY.y and colour slot 6.
    switch (kind) {
        case Kind::Point:
            return {scene.RuleX.x, scene.Parents[1], 1};
        case Kind::Line:
            return {scene.RuleX.y, scene.Parents[2], 1};
        case Kind::Circle:
            return {scene.RuleX.z, scene.Parents[3], 1};
        case Kind::Plane:
            return {scene.RuleX.w, scene.Parents[4], 0.4f};
        case Kind::Solid:
            return {scene.RuleY.x, scene.Parents[5], 1};
        case Kind::Surface:
        case Kind::FunctionSurface:
            return {scene.RuleY.z, scene.Parents[7], 1};
        default:
            return {scene.RuleY.y, scene.Parents[6], 1};
    }
}

}  // namespace

std::optional<int> AppendObject(ObjectTable& table, int kind, int subKind, Messenger& messenger) {
    const int row = table.LastRow + 1;
    // Both the id limit and the table's capacity bound the row: with Capacity 1000 and LastRow
    // 999, row 1000 is refused.
    if (row > kMaxObjectId || row >= table.Capacity()) {
        messenger.Show(MessageId::ObjectLimit);
        return std::nullopt;
    }
    // The number is taken before the row is touched, so a failure leaves LastRow and the row as
    // they were.
    const std::optional<int> id = AllocateIds(table, 1, messenger);
    if (!id) return std::nullopt;

    // The row is blanked before LastRow moves onto it, so nothing left over from an earlier use
    // survives.
    BlankRow(table, row);
    table.LastRow = row;
    table.CurrentRow = row;
    const TmyObject& scene = table[1];
    TmyObject& o = table[row];
    o.Id = *id;
    o.BaseRow = row;
    o.Kind = kind;
    o.SubKind = subKind;
    const int layer = std::clamp(table.CurrentLayer, 0, kLayerCount - 1);
    // The clamped current layer and every higher layer show the object; lower layers do not.
    for (int l = layer; l < kLayerCount; ++l) o.ObjShow[l] = true;
    const bool labelShown = (kind == Kind::Point && SwitchOn(scene, SceneSwitch::Labels)) ||
                            (kind == Kind::Calculation && subKind == CalculationSub::Parameter);
    for (int l = 0; l < kLayerCount; ++l) o.TagShow[l] = labelShown;
    AssignDefaultName(table, row);
    o.TagFont = scene.Strs[1];
    // The scene keeps the label size as a float, which is rounded here.
    o.TagSize = static_cast<int>(std::lround(scene.TagPos[2]));
    o.TagColor = scene.Parents[10];
    o.TagStyle = scene.TagStyle;
    o.TagPos = {-16, 1, 0, 0};
    o.TraceLen = 10;
    const KindDefaults defaults = DefaultsFor(scene, kind);
    o.Width = defaults.Size;
    // Both colours start from the same packed value; alpha is set afterwards because ColorFromInt
    // always gives 1.
    o.Color = o.ColorB = ColorFromInt(defaults.Color);
    o.Color.a = o.ColorB.a = defaults.Alpha;
    // Segments up to this long stay joined: only real jumps of a formula break a curve.
    if (kind == Kind::FunctionCurve) o.Shape3 = kDefaultCurveJump;
    return row;
}

}  // namespace varn3d
