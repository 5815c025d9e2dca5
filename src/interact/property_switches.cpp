// The property panel's switches on the current object: check boxes with their side
// effects, the radio pair with its value conversion, the combo boxes, the arrow ends, the
// colours and the pin. Each is one undo step.
#include <algorithm>
#include <cmath>
#include <vector>

#include "document/colors.h"
#include "document/scene_switches.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"
#include "interact/property_edit.h"
#include "interact/property_facts.h"
#include "interact/property_steps.h"
#include "interact/property_view.h"

namespace varn3d {
namespace {

using R = PanelRow;

constexpr int kSceneRow = 1, kXAxisRow = 2, kDefaultsRow = 8;
constexpr float kDegree = 57.29578f;
constexpr float kDefaultRayLength = 20, kDefaultLineLength = 40;
constexpr int32_t kDefaultTraceLength = 10;

bool IsRay(const TmyObject& o) { return o.Kind == Kind::Line && In(o.SubKind, {1, 4, 19}); }
bool IsAxis(int row) { return row >= 2 && row <= 4; }

// A line drawn through both ways is long; back to a segment it halves.
void LineWay(TmyObject& o, int row, bool on) {
    if (!on) {
        o.Size /= 2;
        return;
    }
    o.Size = IsAxis(row) || (IsRay(o) && o.Invert) ? o.Size * 2 : kDefaultLineLength;
    if (IsRay(o)) o.Invert = false;
}

// A segment made a ray keeps half of a through line, else a ray's default length.
void LineRay(TmyObject& o, bool on) {
    if (on) {
        o.Size = o.Return ? o.Size / 2 : kDefaultRayLength;
        o.Return = false;
    } else {
        o.Parents[2] = o.Links[2] = 0;
    }
}

// Side effects of a check box that go beyond its own flag.
void AfterCheck(const PanelFacts& f, TmyObject& o, PanelRow row, bool on) {
    const bool boundPoint = f.KS(1, 2);
    const bool parameter = f.KS(11, 2);
    if (row == R::Way && f.k == Kind::Line) LineWay(o, f.row, on);
    if (row == R::Mask && IsRay(o)) LineRay(o, on);
    if (row == R::Solid && boundPoint) o.Sected = false;
    if (row == R::Section && boundPoint) o.Return = false;
    if (row == R::Solid && f.k == Kind::Solid) o.Mask = false;
    if (row == R::Block && (f.k == Kind::Solid || f.k == Kind::Plane)) o.Return = false;
    if (row == R::PointColour && boundPoint && f.pk1 == Kind::Plane && !on) o.Mask = false;
    if (row == R::PointColour && parameter && !on) o.Trace = o.Return = false;
    if (row == R::Mask && boundPoint && f.pk1 == Kind::Circle && o.Mask) {
        o.Angle = f.table[o.Parents[1]].Size;
    }
    if (row == R::Trace && parameter && on) o.Shadow = true;
    if (row == R::Trace && !parameter && on && o.TraceLen == 0) o.TraceLen = kDefaultTraceLength;
}

void StoreCheck(const ObjectTable& table, TmyObject& o, const CheckField& check, bool on) {
    switch (check.Target) {
        case CheckTarget::Layer:
            o.ObjShow[size_t(std::clamp(table.CurrentLayer, 0, kLayerCount - 1))] = on;
            break;
        case CheckTarget::Sector:
            if ((o.Style > 99) != on) o.Style += on ? 100 : -100;
            break;
        default:
            o.*check.Flag = on != check.Negated;
            break;
    }
}

// The length of the vector an image of a vector transform moves along: two points, or a
// line; the x axis when it names none.
double TransformVectorLength(const ObjectTable& table, const TmyObject& image, int row) {
    const auto alive = [&](int slot) {
        const int p = image.Parents[size_t(slot)];
        return p >= 1 && p < row && table[p].Alive() ? p : 0;
    };
    const int k = alive(1) ? alive(1) : kXAxisRow, l = alive(2);
    const TmyObject& vector = table[k];
    if (vector.Kind == Kind::Point && l) return UnitDirection(table[l].Pos, vector.Pos).w;
    if (vector.Kind == Kind::Line) return UnitDirection(vector.RuleZ, vector.Param1).w;
    return 0;
}

// The radio pair converts the stored value so the object stays where it is.
void ConvertRadio(const PanelFacts& f, TmyObject& o, bool TmyObject::*flag, bool on) {
    if (f.s == SubKind::VectorTransform && f.k != Kind::Calculation) {
        // A vector of no length gives no ratio: the value stays as it is.
        const double length = TransformVectorLength(f.table, o, f.row);
        if (!IsTiny(length)) o.Angle = float(on ? o.Angle * length : o.Angle / length);
        return;
    }
    // A marker's Angle is its radius, which no unit changes.
    if (flag == &TmyObject::Degree && f.k != Kind::Marker) {
        const float factor = on ? kDegree : 1 / kDegree;
        o.Angle *= factor;
        if (f.k == Kind::Solid && f.S({1, 2})) o.Angle0 *= factor;
    }
    // A point on a line: ratio and distance differ by the line's length, unless it has none.
    if (flag == &TmyObject::Invert && f.KS(1, 2) && f.pk1 == Kind::Line) {
        const float length = f.table[o.Parents[1]].Size;
        if (std::fabs(length) > 1e-6f) o.Size = on ? o.Size * length : o.Size / length;
    }
}

// The rows a section switch passes to: the edges and vertices that really follow a
// polygon, a regular polyhedron or a pyramid, however many its fields claim.
std::vector<int> SectionMembers(const ObjectTable& table, int row) {
    const TmyObject& o = table[row];
    const bool owner =
        (o.Kind == Kind::Plane && o.SubKind == PlaneSub::Polygon) ||
        (o.Kind == Kind::Solid && In(o.SubKind, {SolidSub::Polyhedron, SolidSub::Frustum}));
    if (!owner) return {};
    return GeneratedMemberRows(table, row);
}

// Runs `change` on the current object as one recorded step.
template <typename Change>
bool Edit(InteractContext& ctx, Change change) {
    const int row = PanelCurrent(ctx);
    if (row == 0) return false;
    TmyObject after = ctx.Table[row];
    if (!change(row, after)) return false;
    RecordPanelEdit(ctx, row);
    ctx.Table[row] = std::move(after);
    RecomputePanelEdit(ctx, row);
    return true;
}

}  // namespace

bool SetCheck(InteractContext& ctx, PanelRow row, bool checked) {
    const int r = PanelCurrent(ctx);
    if (r == 0) return false;
    const PanelLayout layout = PanelLayoutOf(ctx.Table, r);
    const RowLayout& box = layout[row];
    if (!box.Visible || !box.Enabled || !box.Check) return false;
    const std::vector<int> members =
        row == R::Section ? SectionMembers(ctx.Table, r) : std::vector<int>{};
    if (r >= kFirstObjectRow) {
        std::vector<int> rows = {r};
        rows.insert(rows.end(), members.begin(), members.end());
        RecordRows(ctx.Table, ctx.History, rows);
    }
    TmyObject after = ctx.Table[r];
    StoreCheck(ctx.Table, after, *box.Check, checked);
    AfterCheck(FactsOf(ctx.Table, r), after, row, checked);
    ctx.Table[r] = std::move(after);
    const TmyObject& owner = ctx.Table[r];
    for (const int m : members) {
        ctx.Table[m].Sected = owner.Sected;
        if (owner.Kind == Kind::Solid) ctx.Table[m].Cutters = owner.Cutters;
    }
    RecomputePanelEdit(ctx, r);
    return true;
}

bool SetRadio(InteractContext& ctx, int index) {
    return Edit(ctx, [&](int r, TmyObject& o) {
        const PanelLayout layout = PanelLayoutOf(ctx.Table, r);
        if (!layout[R::Radios].Visible || layout.Radios.Flag == nullptr || index < 0 || index > 1) {
            return false;
        }
        const bool on = index == 1;
        if (o.*layout.Radios.Flag == on) return false;
        o.*layout.Radios.Flag = on;
        ConvertRadio(FactsOf(ctx.Table, r), o, layout.Radios.Flag, on);
        return true;
    });
}

bool SetShape(InteractContext& ctx, int index) {
    return Edit(ctx, [&](int r, TmyObject& o) {
        const PanelLayout layout = PanelLayoutOf(ctx.Table, r);
        if (!layout[R::Shape].Visible || index < 0 || index >= int(layout.Shape.Items.size())) {
            return false;
        }
        WriteField(o, layout.Shape.Field, float(index));
        // A point's shape becomes the style of new points.
        if (o.Kind == Kind::Point) ctx.Table[kSceneRow].RuleX.tag = float(index);
        return true;
    });
}

bool SetFill(InteractContext& ctx, int index) {
    return Edit(ctx, [&](int r, TmyObject& o) {
        if (!PanelLayoutOf(ctx.Table, r)[R::Fill].Visible || index < 0 || index >= kFillItems) {
            return false;
        }
        if (o.Kind == Kind::Point) {
            o.Shape3 = float(index);
            return true;
        }
        o.Style = FillStyle(o.Kind, o.Style, index);
        if ((o.Kind == Kind::Circle || o.Kind == Kind::Plane) && o.Style < 8 && o.Thick == 0) {
            o.Return = true;
        }
        return true;
    });
}

bool SetAccuracy(InteractContext& ctx, int index) {
    return Edit(ctx, [&](int r, TmyObject& o) {
        if (!PanelLayoutOf(ctx.Table, r)[R::Accuracy].Visible || index < 0 || index > 9)
            return false;
        o.Style = index;
        return true;
    });
}

bool ToggleArrow(InteractContext& ctx, bool left) {
    return Edit(ctx, [&](int r, TmyObject& o) {
        if (!PanelLayoutOf(ctx.Table, r)[R::Arrows].Visible) return false;
        const long a = std::clamp(std::lround(o.Shape3), 0L, 3L);
        const long next = left ? (a < 2 ? 1 - a : 5 - a) : (a == 0 || a == 2 ? 2 - a : 4 - a);
        o.Shape3 = float(next);
        return true;
    });
}

bool SetColour(InteractContext& ctx, bool second, int32_t packed) {
    return Edit(ctx, [&](int r, TmyObject& o) {
        if (r < kFirstObjectRow) return false;
        TColor& target = second ? o.ColorB : o.Color;
        TColor colour = ColorFromInt(packed);
        colour.a = target.a;
        if (colour == target) return false;
        target = colour;
        return true;
    });
}

bool ToggleColourMode(InteractContext& ctx, int mode) {
    return Edit(ctx, [&](int r, TmyObject& o) {
        if (!PanelLayoutOf(ctx.Table, r)[R::Colourful].Visible || mode < 1 || mode > 2) {
            return false;
        }
        o.Width = std::lround(o.Width) == mode ? 0.f : float(mode);
        if (o.Width != 0) o.Shadow = false;
        return true;
    });
}

bool LeaveColourMode(InteractContext& ctx) {
    return Edit(ctx, [](int r, TmyObject& o) {
        if (r < kFirstObjectRow) return false;
        const bool surface = o.Kind == Kind::Surface || o.Kind == Kind::FunctionSurface;
        if (surface && (o.Width > 0 || o.Shadow)) {
            o.Width = 0;
            o.Shadow = false;
            return true;
        }
        if ((o.Kind == Kind::Locus || o.Kind == Kind::Path) && o.Shadow) {
            o.Shadow = false;
            return true;
        }
        return false;
    });
}

void TogglePinned(ObjectTable& table) {
    TmyObject& scene = table[kSceneRow];
    SetSwitch(scene, SceneSwitch::PanelPinned, !SwitchOn(scene, SceneSwitch::PanelPinned));
    const std::string flags = scene.Strs[0];  // a row first written may move the others
    table[kDefaultsRow].Strs[0] = flags;
}

}  // namespace varn3d
