// The rows of the construction tools.
#include "interact/tool_table.h"

#include <cmath>
#include <initializer_list>

namespace varn3d {
namespace {

// Spheres, cones and their transformed copies carry points; other solids do not.
bool CarriesPoints(const TmyObject& o) {
    // Every kind other than a solid passes. Among solids only spheres, cones, inversions and
    // subkinds from Symmetry through VectorTransform pass, so the range test depends on those
    // subkinds being numbered consecutively.
    if (o.Kind != Kind::Solid) return true;
    return o.SubKind == SolidSub::Sphere || o.SubKind == SolidSub::Cone ||
           (o.SubKind >= SubKind::Symmetry && o.SubKind <= SubKind::VectorTransform) ||
           o.SubKind == SubKind::Inversion;
}

// A circle by centre and normal has no middle of its own.
bool NotCircleByCentre(const TmyObject& o) {
    // Only the point-normal circle is rejected; any other object passes, and the step's kind mask
    // decides the rest.
    return !(o.Kind == Kind::Circle && o.SubKind == CircleSub::PointNormal);
}

// Unions of kind masks shared by several rows below.
constexpr KindMask kPointsAndCurves = kPoints | kCurves;
constexpr KindMask kLinesCirclesPlanes = kLines | kCircles | kPlanes;
constexpr KindMask kIntersectable = kCurves | kSolids | kSurfaces | kFunctionSurfaces;
constexpr KindMask kLinesAndCurves = kLines | kCircles | kOtherCurves;

// Sets only the head key; the remaining members keep their defaults, so the hint is that key's
// text alone.
StepPrompt Say(const char* key) { return StepPrompt{key}; }

// Pieces are stored in the given order, and ChosenPiece takes the first whose First mask admits
// the first pick, else Otherwise. Example: SayBy("perp.2", {{kLines, "perp.2.line"}},
// "perp.2.other") composes "perp.2" with "perp.2.line" after a line and with "perp.2.other" after
// anything else.
StepPrompt SayBy(const char* head, std::initializer_list<PromptPiece> pieces,
                 const char* otherwise = nullptr, const char* tail = nullptr) {
    StepPrompt prompt{head};
    int i = 0;
    for (const PromptPiece& piece : pieces) prompt.Pieces[i++] = piece;
    prompt.Otherwise = otherwise;
    prompt.Tail = tail;
    return prompt;
}

// One acceptance taking `kinds` whatever the first pick was. effectKinds is empty unless given.
StepRule Pick(KindMask kinds, Then effect, StepPrompt prompt, KindMask effectKinds = 0) {
    StepRule step;
    step.Accepts[0] = {kAnyFirst, kinds};
    step.Effect = effect;
    step.EffectKinds = effectKinds;
    step.Prompt = prompt;
    return step;
}

// Points, or a new point bound to the line or curve under the mouse.
StepRule PickPoint(KindMask kinds, Then effect, StepPrompt prompt) {
    StepRule step = Pick(kinds, effect, prompt);
    step.OnCurve = true;
    return step;
}

StepRule PickBy(std::initializer_list<Acceptance> accepts, Then effect, StepPrompt prompt,
                KindMask effectKinds = 0) {
    // Starts from an empty mask and overwrites the acceptances in order. AcceptanceAt returns the
    // first match, so an entry with a specific First mask must precede kAnyFirst. Example: for
    // distance, a first point lets the first entry admit points, lines or planes; any other first
    // pick falls to the kAnyFirst entry and only lines.
    StepRule step = Pick(0, effect, prompt, effectKinds);
    int i = 0;
    for (const Acceptance& a : accepts) step.Accepts[i++] = a;
    return step;
}

// Sets the filter on the first acceptance only, which is the sole one for steps built with Pick.
StepRule Filtered(StepRule step, ObjectFilter filter) {
    step.Accepts[0].Also = filter;
    return step;
}

// Variant, slot, pick limits and flags keep the ToolRule defaults; the helpers below change them
// on the returned copy.
ToolRule Tool(int kind, int subKind, std::vector<StepRule> steps) {
    ToolRule rule;
    rule.Kind = kind;
    rule.SubKind = subKind;
    rule.Steps = std::move(steps);
    return rule;
}

// A single pick step filtered by CarriesPoints, with the result fixed to slot 1 and no hint shown.
// The free and the bound point tools share this shape and differ only in subkind.
ToolRule PointTool(int subKind) {
    ToolRule rule =
        Tool(Kind::Point, subKind,
             {Filtered(Pick(kCurves | kIterations | kSolids, Then::Bind, Say("bound_point")),
                       CarriesPoints)});
    rule.FixedSlot = 1;
    rule.MakesItself = true;
    rule.ShowsHint = false;
    return rule;
}

ToolRule Bound(ToolRule rule) {
    rule.BindsOnLines = true;
    return rule;
}

// FindToolRule checks Which through VariantMatches, so rows sharing kind and subkind are told
// apart only by this value.
ToolRule Variantly(ToolRule rule, Variant which) {
    rule.Which = which;
    return rule;
}

// Three step rows: the first pick, the second, and the row StepAt reuses for every later pick
// because MaxPicks is positive. Example: before the fifth vertex four picks are made, so step 4 is
// past the rows and Steps.back() serves it.
ToolRule VertexTool(int kind, int subKind, StepRule first, StepRule second, StepRule further,
                    RightButton right, int minPicks, int codeBase, int lead) {
    ToolRule rule = Tool(kind, subKind, {first, second, further});
    rule.Right = right;
    rule.MinFinishPicks = minPicks;
    // 32 is the pick cap for every vertex tool. Being positive, it also lets StepAt continue past
    // the last row.
    rule.MaxPicks = 32;
    rule.VertexCodeBase = codeBase;
    rule.VertexLead = lead;
    return rule;
}

// In the intersection row, a first pick in kLinesAndCurves allows any kIntersectable second pick,
// while a first pick in kBodies allows only kLinesAndCurves; the second hint adds the line piece
// only after a line and always ends with the tail. The midpoint row's second pick takes points,
// lines, circles or planes after a point, and only lines after anything else.
std::vector<ToolRule> PointRows() {
    return {
        PointTool(PointSub::Free),
        PointTool(PointSub::Bound),
        Tool(Kind::Point, PointSub::Closest,
             {Pick(kPoints, Then::Continue, Say("closest.1")),
              Pick(kCurves, Then::Done, Say("closest.2"))}),
        Tool(Kind::Point, PointSub::Intersection,
             {Pick(kIntersectable, Then::Continue, Say("isect_point.1")),
              PickBy({{kLinesAndCurves, kIntersectable}, {kBodies, kLinesAndCurves}},
                     Then::OrderByKind,
                     SayBy("isect_point.2", {{kLines, "isect_point.2.line"}}, nullptr,
                           "isect_point.2.tail"))}),
        Tool(Kind::Point, PointSub::Midpoint,
             {Filtered(Pick(kPoints | kLinesCirclesPlanes, Then::DoneIfPicked, Say("midpoint.1"),
                            kLinesCirclesPlanes),
                       NotCircleByCentre),
              PickBy({{kPoints, kPoints | kLinesCirclesPlanes}, {kAnyFirst, kLines}}, Then::Done,
                     SayBy("midpoint.2", {{kLines, "midpoint.2.line"}}, "midpoint.2.other"))}),
    };
}

// The two Vector rows are told apart by trunc(Angle): 1.5 truncates to 1 and selects the single
// point pick, while 2.0 or more selects the two line picks. The tangent row's second pick takes
// curves after a point, circles after a circle, and points otherwise.
std::vector<ToolRule> LineRows() {
    return {
        Bound(Tool(Kind::Line, LineSub::TwoPoint,
                   {PickPoint(kPointsAndCurves, Then::Continue, Say("segment.1")),
                    PickPoint(kPointsAndCurves, Then::Done, Say("segment.2"))})),
        Variantly(Tool(Kind::Line, LineSub::Vector,
                       {Pick(kPointsAndCurves, Then::Done, Say("vector.point"))}),
                  Variant::ModeBelow2),
        Variantly(Tool(Kind::Line, LineSub::Vector,
                       {Pick(kLines, Then::Continue, Say("vector.lines")),
                        Pick(kLines, Then::TwoVectors, Say("vector.lines"))}),
                  Variant::ModeFrom2),
        Tool(Kind::Line, LineSub::Parallel,
             {PickPoint(kPointsAndCurves, Then::Continue, Say("parallel.1")),
              Pick(kLinesCirclesPlanes, Then::Done, Say("parallel.2"))}),
        Tool(Kind::Line, LineSub::Perpendicular,
             {Pick(kPoints | kLinesCirclesPlanes, Then::Continue, Say("perp.1")),
              PickBy({{kPoints, kPoints | kLines | kPlanes}, {kAnyFirst, kLinesCirclesPlanes}},
                     Then::ContinueIfSameCarrier,
                     SayBy("perp.2", {{kLines, "perp.2.line"}}, "perp.2.other")),
              Pick(kLinesCirclesPlanes, Then::ThirdAsReference, Say("perp.3"))}),
        Tool(Kind::Line, LineSub::MidLine,
             {Pick(kPoints | kLines, Then::Continue, Say("midline.1")),
              PickBy({{kPoints, kPoints | kLines}, {kAnyFirst, kLines | kPlanes}},
                     Then::ContinueIfBothPoints,
                     SayBy("midline.2", {{kPoints, "midline.2.point"}}, "midline.2.other")),
              Pick(kPoints, Then::ThirdToSlot3, Say("midline.3"))}),
        Tool(Kind::Line, LineSub::Intersection,
             {Pick(kCircles | kBodies, Then::Continue, Say("isect_line.1")),
              Pick(kCircles | kBodies, Then::CurveIfBody,
                   SayBy("isect_line.2", {{kPlanes, "isect_line.2.plane"}}, nullptr,
                         "isect_line.2.tail"))}),
        Tool(
            Kind::Line, LineSub::Tangent,
            {Pick(kPoints | kCircles, Then::Continue, Say("tangent.1")),
             PickBy(
                 {{kPoints, kCurves}, {kCircles, kCircles}, {kAnyFirst, kPoints}},
                 Then::DoneIfPicked,
                 SayBy("tangent.2", {{kPoints, "tangent.2.point"}, {kCircles, "tangent.2.circle"}},
                       "tangent.2.other"),
                 kLines),
             Pick(kPointsAndCurves, Then::Done,
                  SayBy("tangent.2", {{kPoints, "tangent.2.point"}, {kCircles, "tangent.2.circle"}},
                        "tangent.2.other"))}),
    };
}

// In the three-point circle and arc rows only the first step is a PickPoint step; the second and
// third take existing points only.
std::vector<ToolRule> CircleRows() {
    return {
        Tool(Kind::Circle, CircleSub::PointNormal,
             {PickPoint(kPointsAndCurves, Then::NormalOnTopView, Say("circle.1")),
              Pick(kPoints | kLinesCirclesPlanes | kConics, Then::Done, Say("circle.2"))}),
        Bound(Tool(Kind::Circle, CircleSub::ThreePoint,
                   {PickPoint(kPointsAndCurves, Then::Continue, Say("circle3.1")),
                    Pick(kPoints, Then::Continue, Say("circle3.2")),
                    Pick(kPoints, Then::Done, Say("circle3.3"))})),
        Tool(Kind::Circle, CircleSub::PointNormalArc,
             {PickPoint(kPointsAndCurves, Then::Continue, Say("arc_axis.1")),
              Pick(kPoints | kLines | kCircles, Then::ContinueWithCtrl, Say("arc_axis.2")),
              Pick(kPoints, Then::Done, Say("arc_axis.3"))}),
        Bound(Tool(Kind::Circle, CircleSub::ThreePointArc,
                   {PickPoint(kPointsAndCurves, Then::Continue, Say("arc3.1")),
                    Pick(kPoints, Then::Continue, Say("arc3.2")),
                    Pick(kPoints, Then::Done, Say("arc3.3"))})),
    };
}

// The two Polygon rows split on Invert. Without it, the row is a vertex tool with up to 32 picks
// and MinFinishPicks 3; with it, the row takes a point and then a point, line or plane.
std::vector<ToolRule> PlaneRows() {
    return {
        Tool(Kind::Plane, PlaneSub::ThreePoint,
             {PickPoint(kPointsAndCurves, Then::Continue, Say("plane3.1")),
              PickPoint(kPointsAndCurves, Then::Continue, Say("plane3.2")),
              PickPoint(kPointsAndCurves, Then::Done, Say("plane3.3"))}),
        Tool(Kind::Plane, PlaneSub::PointNormal,
             {Pick(kPoints | kLines, Then::Continue, Say("plane.1")),
              Pick(kPoints | kLines, Then::PlanePair, Say("plane.2"))}),
        Tool(Kind::Plane, PlaneSub::Parallel,
             {Pick(kPoints, Then::Continue, Say("pplane.1")),
              Pick(kLinesCirclesPlanes, Then::Done, Say("pplane.2"))}),
        Tool(Kind::Plane, PlaneSub::Perpendicular,
             {Pick(kPoints, Then::Continue, Say("perpplane.1")),
              Pick(kPoints | kLinesCirclesPlanes, Then::DoneIfPicked, Say("perpplane.2"),
                   kPoints | kLines),
              Pick(kPoints | kLinesCirclesPlanes, Then::Done, Say("perpplane.3"))}),
        Tool(Kind::Plane, PlaneSub::Middle,
             {Pick(kPoints | kLinesCirclesPlanes, Then::Continue, Say("midplane.1")),
              PickBy({{kPlanes, kPoints | kCircles | kPlanes},
                      {kAnyFirst, kPoints | kLinesCirclesPlanes}},
                     Then::Done,
                     SayBy("midplane.2", {{kPoints, "midplane.2.point"}}, "midplane.2.other"))}),
        Variantly(VertexTool(Kind::Plane, PlaneSub::Polygon,
                             PickPoint(kPointsAndCurves, Then::Vertex, Say("polygon")),
                             Pick(kPoints, Then::Vertex, Say("polygon")),
                             PickPoint(kPointsAndCurves, Then::Vertex, Say("polygon")),
                             RightButton::FinishPolygon, 3, 100, 0),
                  Variant::Plain),
        Variantly(Tool(Kind::Plane, PlaneSub::Polygon,
                       {PickPoint(kPointsAndCurves, Then::Continue, Say("rpolygon.1")),
                        Pick(kPoints | kLines | kPlanes, Then::Done, Say("rpolygon.2"))}),
                  Variant::Inverted),
    };
}

// Spheres, cones and polyhedra stand on a centre and an axis; the regular frustum on a
// base point and an axis, the other frustum on a polygon; a 3-point sphere moves its third
// point to slot 4.
std::vector<ToolRule> SolidRows() {
    // What a point is taken from: a point, or a new point on a curve or plane.
    constexpr KindMask kPointSources = kPoints | kCurves | kIterations;
    constexpr KindMask kAxis = kPoints | kLinesCirclesPlanes;
    // Builds the same two-step row for sphere, cone and polyhedron, differing only in subkind.
    auto centreAndAxis = [&](int subKind) {
        return Tool(Kind::Solid, subKind,
                    {PickPoint(kPointSources, Then::Continue, Say("solid.1")),
                     Pick(kAxis, Then::Done, Say("solid.2"))});
    };
    // The Frustum rows split on Style: nonzero takes a point and an axis, zero a single plane. The
    // convex solid is a Bound vertex tool with MinFinishPicks 2 and a PickPoint step at every
    // position.
    return {
        centreAndAxis(SolidSub::Sphere),
        centreAndAxis(SolidSub::Cone),
        centreAndAxis(SolidSub::Polyhedron),
        Variantly(Tool(Kind::Solid, SolidSub::Frustum,
                       {PickPoint(kPointsAndCurves, Then::Continue, Say("frustum")),
                        Pick(kAxis, Then::Done, Say("frustum"))}),
                  Variant::StyleSet),
        Variantly(
            Tool(Kind::Solid, SolidSub::Frustum, {Pick(kPlanes, Then::Done, Say("frustum.base"))}),
            Variant::StyleZero),
        Bound(VertexTool(Kind::Solid, SolidSub::Convex,
                         PickPoint(kPointSources, Then::Vertex, Say("convex")),
                         PickPoint(kPointSources, Then::Vertex, Say("convex")),
                         PickPoint(kPointSources, Then::Vertex, Say("convex")),
                         RightButton::FinishVertices, 2, 0, 1)),
        Tool(Kind::Solid, SolidSub::ThreePointSphere,
             {PickPoint(kPointSources, Then::Continue, Say("sphere3")),
              Pick(kPoints, Then::Continue, Say("sphere3")),
              Pick(kPoints, Then::ThirdToSlot4, Say("sphere3"))}),
    };
}

// A text picks nothing: its editor opens where it is placed.
std::vector<ToolRule> TextRows() {
    // An empty step list makes StepAt return null, so ToolPrompt yields an empty hint for the text
    // tool.
    ToolRule text = Tool(Kind::Text, TextSub::Text, {});
    text.ShowsHint = false;
    text.PlacedOnScreen = true;
    return {text};
}

// A volume is measured for a convex polyhedron only when it is a tetrahedron.
bool HasVolume(const TmyObject& o) {
    // Non-convex solids always pass. A convex one passes only when trunc(Width) is 4: 4.0 and 4.9
    // pass, 5.0 fails.
    return o.SubKind != SolidSub::Convex || std::trunc(o.Width) == 4;
}

// Vector operations take lines, circles, planes and the values that hold a vector.
bool HoldsVector(const TmyObject& o) {
    // Objects other than calculations pass, leaving the pick mask to limit them. Calculations pass
    // only as coordinates, vector or vector operation.
    return o.Kind != Kind::Calculation || o.SubKind == CalculationSub::Coordinates ||
           o.SubKind == CalculationSub::Vector || o.SubKind == CalculationSub::VectorOperation;
}

// Distances, angles and ratios pick on; after a first point, angles and ratios take two
// more points.
std::vector<ToolRule> MeasurementRows() {
    // One kind bit covers every calculation subkind; HoldsVector narrows it where needed.
    constexpr KindMask kValues = KindBit(Kind::Calculation);
    auto measure = [](int subKind, std::vector<StepRule> steps) {
        return Tool(Kind::Calculation, subKind, std::move(steps));
    };
    // The five keys of a three-pick measurement: first hint, second head, piece after a point,
    // piece otherwise, and third hint.
    struct ThreeKeys {
        const char *One, *Two, *AfterPoint, *Otherwise, *Three;
    };
    // The second step takes only points after a point, and the first kinds minus points after
    // anything else. Example: an angle started on a plane accepts a line, circle or plane next.
    // The third pick is always a point.
    auto threePoints = [&](int subKind, KindMask firstKinds, const ThreeKeys& k) {
        return measure(subKind, {Pick(firstKinds, Then::Continue, Say(k.One)),
                                 PickBy({{kPoints, kPoints}, {kAnyFirst, firstKinds & ~kPoints}},
                                        Then::ContinueIfBothPoints,
                                        SayBy(k.Two, {{kPoints, k.AfterPoint}}, k.Otherwise)),
                                 Pick(kPoints, Then::Done, Say(k.Three))});
    };
    // Area takes circles, planes, solids and both surface kinds in one pick. Distance, after a
    // first point, takes points, lines or planes, and after a line only lines.
    std::vector<ToolRule> rows = {
        measure(CalculationSub::Area,
                {Pick(kCircles | kPlanes | kSolids | kSurfaces | kFunctionSurfaces, Then::Done,
                      Say("area"))}),
        measure(CalculationSub::Volume,
                {Filtered(Pick(kSolids, Then::Done, Say("volume")), HasVolume)}),
        measure(CalculationSub::Distance,
                {Pick(kPoints | kLines, Then::Continue, Say("distance.1")),
                 PickBy({{kPoints, kPoints | kLines | kPlanes}, {kAnyFirst, kLines}}, Then::Done,
                        SayBy("distance.2", {{kPoints, "distance.2.point"}}, "distance.2.other"))}),
        threePoints(CalculationSub::Angle, kPoints | kLinesCirclesPlanes,
                    {"angle.1", "angle.2", "angle.2.point", "angle.2.other", "angle.3"}),
        threePoints(CalculationSub::Ratio, kPoints | kLines | kCircles,
                    {"ratio.1", "ratio.2", "ratio.2.point", "ratio.2.other", "ratio.3"}),
        measure(CalculationSub::Length,
                {Pick(kLinesCirclesPlanes | kOtherCurves, Then::Done, Say("length"))}),
        measure(CalculationSub::Slope, {Pick(kLines, Then::Continue, Say("slope.1")),
                                        Pick(kCircles | kPlanes, Then::Done, Say("slope.2"))}),
        measure(CalculationSub::BoundValue, {Pick(kPoints, Then::Continue, Say("bound_value.1")),
                                             Pick(kCurves, Then::Done, Say("bound_value.2"))}),
        measure(CalculationSub::Diameter, {Pick(kCircles | kSolids, Then::Done, Say("diameter"))}),
        measure(CalculationSub::Vector, {Pick(kPoints | kLinesCirclesPlanes, Then::DoneIfPicked,
                                              Say("vector_value.1"), kLinesCirclesPlanes),
                                         Pick(kPoints, Then::Done, Say("vector_value.2"))}),
        measure(
            CalculationSub::VectorOperation,
            {Filtered(Pick(kLinesCirclesPlanes | kValues, Then::Continue, Say("vector_operation")),
                      HoldsVector),
             Filtered(Pick(kLinesCirclesPlanes | kValues, Then::Done, Say("vector_operation")),
                      HoldsVector)}),
    };
    // The four coordinate readings share one single point pick and the "coordinates" hint, and are
    // appended after the vector operation row.
    for (const int subKind : {CalculationSub::CoordinateX, CalculationSub::CoordinateY,
                              CalculationSub::CoordinateZ, CalculationSub::Coordinates}) {
        rows.push_back(measure(subKind, {Pick(kPoints, Then::Done, Say("coordinates"))}));
    }
    return rows;
}

// Used by the locus and locus surface rows so their second pick is a bound point.
bool IsBoundPoint(const TmyObject& o) {
    return o.Kind == Kind::Point && o.SubKind == PointSub::Bound;
}

// Intersection lines stand for two rows of a circle or plane pair, never for an axis.
bool NotIntersectionLine(const TmyObject& o) {
    // Rejects only intersection lines. Used on the revolution axis and both ruled picks.
    return !(o.Kind == Kind::Line && o.SubKind == LineSub::Intersection);
}

// A locus and a locus surface trace what a bound point drives; surfaces of revolution turn
// a line or curve about an axis; ruled surfaces join two guides.
std::vector<ToolRule> LocusAndSurfaceRows() {
    // The locus row uses the literal subkind 1. The ruled rows use SayBy with no pieces, so the
    // tail text follows the head.
    return {
        Tool(Kind::Locus, 1,
             {Pick(kPoints, Then::Continue, Say("locus.1")),
              Filtered(Pick(kPoints, Then::Done, Say("locus.2")), IsBoundPoint)}),
        Tool(Kind::Surface, SurfaceSub::Revolution,
             {Pick(kCurves, Then::Continue, Say("revolution.1")),
              Filtered(Pick(kLines, Then::Done, Say("revolution.2")), NotIntersectionLine)}),
        Tool(Kind::Surface, SurfaceSub::Ruled,
             {Filtered(Pick(kPointsAndCurves, Then::Continue,
                            SayBy("ruled.1", {}, nullptr, "ruled.tail")),
                       NotIntersectionLine),
              Filtered(Pick(kCurves, Then::Done, SayBy("ruled.2", {}, nullptr, "ruled.tail")),
                       NotIntersectionLine)}),
        Tool(Kind::Surface, SurfaceSub::LocusSurface,
             {Pick(kPointsAndCurves, Then::Continue, Say("locus_surface.1")),
              Filtered(Pick(kPoints, Then::Done, Say("locus_surface.2")), IsBoundPoint)}),
    };
}

// The marker tool marks one line or curve; with it chosen, the pen draws on empty space.
std::vector<ToolRule> MarkerRows() {
    ToolRule marker =
        Tool(Kind::Marker, MarkerSub::Line, {Pick(kCurves, Then::Done, Say("marker"))});
    // Fixed to slot 1, like the point tools.
    marker.FixedSlot = 1;
    return {marker};
}

// Group order sets row order. FindToolRule returns the first match, so an earlier row with equal
// kind, subkind and a matching variant hides any later one.
std::vector<ToolRule> AllRows() {
    std::vector<ToolRule> rows;
    for (auto part : {PointRows, LineRows, CircleRows, PlaneRows, SolidRows, TextRows,
                      MeasurementRows, LocusAndSurfaceRows, MarkerRows}) {
        for (ToolRule& rule : part()) rows.push_back(std::move(rule));
    }
    return rows;
}

}  // namespace

// The mode variants compare the truncated Angle, so 1.9 counts as mode 1. The style variants test
// Style against zero, and any Which not listed matches every object.
bool VariantMatches(Variant which, const TmyObject& o) {
    switch (which) {
        case Variant::Plain:
            return !o.Invert;
        case Variant::Inverted:
            return o.Invert;
        case Variant::ModeBelow2:
            return std::trunc(o.Angle) < 2;
        case Variant::ModeFrom2:
            return std::trunc(o.Angle) >= 2;
        case Variant::ModeCoordinates:
            return std::trunc(o.Angle) == 1;
        case Variant::StyleZero:
            return o.Style == 0;
        case Variant::StyleSet:
            return o.Style != 0;
        default:
            return true;
    }
}

// Built once on first use and never modified, so the pointers handed out by FindToolRule and
// StepAt stay valid.
const std::vector<ToolRule>& ToolRules() {
    static const std::vector<ToolRule> rows = AllRows();
    return rows;
}

// Linear scan in row order. Returns null when no row builds the object.
const ToolRule* FindToolRule(const TmyObject& object) {
    for (const ToolRule& rule : ToolRules()) {
        if (rule.Kind == object.Kind && rule.SubKind == object.SubKind &&
            VariantMatches(rule.Which, object)) {
            return &rule;
        }
    }
    return nullptr;
}

// Null for an empty step list or a negative step. Beyond the rows, only rules with positive
// MaxPicks get the last row again, and MaxPicks itself is not compared with `step`. Example: a
// three-step rule without MaxPicks gives null at step 3.
const StepRule* StepAt(const ToolRule& rule, int step) {
    if (rule.Steps.empty() || step < 0) return nullptr;
    if (step < int(rule.Steps.size())) return &rule.Steps[size_t(step)];
    return rule.MaxPicks > 0 ? &rule.Steps.back() : nullptr;
}

// Returns the first acceptance with a nonzero Kinds whose First mask admits firstKind. Entries
// with empty Kinds are skipped, and null means nothing is acceptable.
const Acceptance* AcceptanceAt(const StepRule& step, int firstKind) {
    for (const Acceptance& a : step.Accepts) {
        if (a.Kinds != 0 && InMask(a.First, firstKind)) return &a;
    }
    return nullptr;
}

}  // namespace varn3d
