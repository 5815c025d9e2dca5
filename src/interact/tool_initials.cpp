// The starting values of new objects, as data.
#include "interact/tool_initials.h"

#include <numbers>

#include "document/append.h"
#include "geometry/polyhedra.h"
#include "interact/text_edit.h"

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
// A locus keeps steps joined as function curves do; a surface of revolution turns a line cut
// in eight a full turn; a ruled surface between lines has 16 rulings.
constexpr float kRevolvedPieces = 8;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr int kRulings = 16;

// The first row that matches wins, so subtypes stand before their kind. Lines that are
// lines rather than segments (parallels, bisectors, common lines) start centred and long,
// like the line command's; rectangles and regular polygons get a size to be seen at.
constexpr Initials kInitials[] = {
    {Kind::Line, LineSub::Vector, Variant::ModeCoordinates, false, 0, 0, 0, 0, 0, kAlongX},
    {Kind::Line, LineSub::Vector, Variant::Any, false, 0, 5, 0, 0, 0, kNone},
    {Kind::Line, LineSub::Parallel, Variant::Any, true, 0, 40, 0, 0, 0, kNone},
    {Kind::Line, LineSub::Perpendicular, Variant::Any, false, 0, 10, 0, 0, 0, kNone},
    {Kind::Line, LineSub::MidLine, Variant::Any, true, 0, 40, 0, 0.5f, 0, kNone},
    {Kind::Line, LineSub::Intersection, Variant::Any, true, 0, 40, 0, 0, 0, kNone},
    {Kind::Line, LineSub::Tangent, Variant::Any, false, 0, 10, 0, 0, 0, kNone},
    {Kind::Circle, CircleSub::PointNormal, Variant::Any, false, 0, 3, 0, 0, 0, kNone},
    {Kind::Circle, CircleSub::PointNormalArc, Variant::Any, false, 0, 0, kQuarterTurn, 0, 0, kNone},
    {Kind::Plane, PlaneSub::Parallel, Variant::Any, true, kPlaneStyle, 8, 6, 0, 0, kNone},
    {Kind::Plane, PlaneSub::Perpendicular, Variant::Any, true, kPlaneStyle, 8, 6, 0, 0, kNone},
    {Kind::Plane, PlaneSub::Middle, Variant::Any, true, kPlaneStyle, 8, 6, 0, 0.5f, kNone},
    {Kind::Plane, PlaneSub::Polygon, Variant::Inverted, true, kPlaneStyle, 4, 3, 0, 0, kNone},
    {Kind::Plane, 0, Variant::Any, true, kPlaneStyle, 0, 0, 0, 0, kNone},
    {Kind::Solid, 0, Variant::Any, true, 0, 0, 0, 0, 0, kNone},
    {Kind::Locus, 0, Variant::Any, false, 0, 0, kDefaultCurveJump, 0, 0, kNone},
    {Kind::Surface, SurfaceSub::Revolution, Variant::Any, false, kSurfaceStyle, kRevolvedPieces,
     kFullTurn, 0, 0, kNone},
    {Kind::Surface, SurfaceSub::Ruled, Variant::Any, false, kRulings, 0, 0, 0, 0, kNone},
    {Kind::Surface, 0, Variant::Any, false, kSurfaceStyle, 0, 0, 0, 0, kNone},
    // A square stroke of radius 0.2; strokes 0.15 apart.
    {Kind::Marker, MarkerSub::Line, Variant::Any, false, 4, 0, 0.15f, 0.2f, 0, kNone},
    // Arcs from radius 0.5, 0.15 apart.
    {Kind::Marker, MarkerSub::Angle, Variant::Any, false, 0, 0, 0.15f, 0.5f, 0, kNone},
    // All three views, dashed projection lines.
    {Kind::Path, PathSub::ThreeViewDrawing, Variant::Any, false, 1, 0, 0, 0, 0, kNone},
    // The drawn length of parabolas and hyperbolas.
    {Kind::Conic, 0, Variant::Any, false, 0, 10, 0, 0, 0, kNone},
};

// A solid keeps its own measures in Size, Width and Shape3, so the line width the
// appearance defaults put in Width is no size of its: spheres start round, cones pointed,
// frustums with half their base on top, and the regular polyhedra by their edge.
struct SolidMeasures {
    int SubKind;
    float Size, Width, Shape3;
};

constexpr int kCuboidStyle = 6;
constexpr SolidMeasures kCuboid = {SolidSub::Polyhedron, 5, 4, 3};  // length, width, height

constexpr SolidMeasures kSolidMeasures[] = {
    {SolidSub::Sphere, 3, 0, 0},
    {SolidSub::Cone, 3, 0, 6},
    {SolidSub::Polyhedron, 0, 4, 0},  // by the edge: the circumradius follows
    {SolidSub::Frustum, 3, 0.5f, 5},
    {SolidSub::ThreePointSphere, 0, 0, 0},  // the points give the radius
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

const SolidMeasures* MeasuresOf(const TmyObject& o) {
    if (o.SubKind == SolidSub::Polyhedron && o.Style == kCuboidStyle) return &kCuboid;
    for (const SolidMeasures& m : kSolidMeasures) {
        if (m.SubKind == o.SubKind) return &m;
    }
    return nullptr;
}

void ApplySolidMeasures(TmyObject& o) {
    const SolidMeasures* m = MeasuresOf(o);
    if (m == nullptr) return;
    o.Size = m->Size;
    o.Width = m->Width;
    o.Shape3 = m->Shape3;
    if (o.SubKind == SolidSub::Polyhedron && m != &kCuboid)
        o.Size = float(m->Width * CircumradiusPerEdge(o.Style));
}

// A new text reads "Text", in red 14-point Arial with the document's label style.
void ApplyTextInitials(TmyObject& o) {
    ApplyTextEdit(o, TextEdit{"Text", "Arial", 14, o.TagStyle, 255});
    o.Size = 1;
}

// One stroke (or arc), in the middle of the marked line or curve.
void ApplyMarkerInitials(TmyObject& o) {
    o.TraceLen = 1;
    o.TagPos[2] = 0.5f;
}

}  // namespace

void ApplyToolInitials(TmyObject& o, const DecodedTool& decoded) {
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
    if (decoded.Style != 0) o.Style = decoded.Style;
    if (decoded.Kind == Kind::Solid) ApplySolidMeasures(o);
    if (decoded.Kind == Kind::Text && decoded.SubKind == TextSub::Text) ApplyTextInitials(o);
    if (decoded.Kind == Kind::Marker) ApplyMarkerInitials(o);
    o.Return = o.Return || decoded.Return;
}

const ToolRule* RuleOfTool(const DecodedTool& decoded) {
    TmyObject probe;
    probe.Kind = decoded.Kind;
    probe.SubKind = decoded.SubKind;
    ApplyToolInitials(probe, decoded);
    return FindToolRule(probe);
}

}  // namespace varn3d
