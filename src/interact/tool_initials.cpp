// The starting values of new objects, as data.
#include "interact/tool_initials.h"

#include <numbers>

#include "interact/tool_table.h"

namespace varn3d {
namespace {

struct Initials {
    int Kind, SubKind;  // SubKind 0: every subtype of the kind
    Variant Which;
    bool Return;  // lines: centred on their point; planes and solids: shown both sides
    int Style;
    float Size, Shape3, Angle, Angle0;
    TPos RuleY;
};

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr TPos kNone{};
constexpr TPos kAlongX{5, 0, 0, 0, 0};
constexpr int kPlaneStyle = 10, kSurfaceStyle = 32;

// The first row that matches wins, so subtypes stand before their kind. Lines that are
// lines rather than segments (parallels, bisectors, common lines) start centred and long,
// like the line command's; rectangles and regular polygons get a size to be seen at.
constexpr Initials kInitials[] = {
    {2, 2, Variant::ModeCoordinates, false, 0, 0, 0, 0, 0, kAlongX},
    {2, 2, Variant::Any, false, 0, 5, 0, 0, 0, kNone},
    {2, 3, Variant::Any, true, 0, 40, 0, 0, 0, kNone},
    {2, 4, Variant::Any, false, 0, 10, 0, 0, 0, kNone},
    {2, 5, Variant::Any, true, 0, 40, 0, 0.5f, 0, kNone},
    {2, 6, Variant::Any, true, 0, 40, 0, 0, 0, kNone},
    {2, 19, Variant::Any, false, 0, 10, 0, 0, 0, kNone},
    {3, 1, Variant::Any, false, 0, 3, 0, 0, 0, kNone},
    {3, 3, Variant::Any, false, 0, 0, kQuarterTurn, 0, 0, kNone},
    {4, 3, Variant::Any, true, kPlaneStyle, 8, 6, 0, 0, kNone},
    {4, 4, Variant::Any, true, kPlaneStyle, 8, 6, 0, 0, kNone},
    {4, 5, Variant::Any, true, kPlaneStyle, 8, 6, 0, 0.5f, kNone},
    {4, 6, Variant::Inverted, true, kPlaneStyle, 4, 3, 0, 0, kNone},
    {4, 0, Variant::Any, true, kPlaneStyle, 0, 0, 0, 0, kNone},
    {6, 0, Variant::Any, true, 0, 0, 0, 0, 0, kNone},
    {7, 0, Variant::Any, false, kSurfaceStyle, 0, 0, 0, 0, kNone},
};

void Apply(TmyObject& o, const Initials& k) {
    o.Return = k.Return;
    o.Style = k.Style;
    if (k.Size != 0) o.Size = k.Size;
    if (k.Shape3 != 0) o.Shape3 = k.Shape3;
    if (k.Angle != 0) o.Angle = k.Angle;
    o.Angle0 = k.Angle0;
    o.RuleY = k.RuleY;
}

}  // namespace

void ApplyToolInitials(TmyObject& o, const ToolSpec& decoded) {
    o.Invert = decoded.Invert;
    o.Angle = decoded.Angle;
    if (decoded.Size != 0) o.Size = decoded.Size;
    if (decoded.Width != 0) o.Width = decoded.Width;
    for (const Initials& k : kInitials) {
        if (k.Kind != decoded.Kind || (k.SubKind != 0 && k.SubKind != decoded.SubKind)) continue;
        if (!VariantMatches(k.Which, o)) continue;
        Apply(o, k);
        break;
    }
    o.Return = o.Return || decoded.Return;
}

}  // namespace varn3d
