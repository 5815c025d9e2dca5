// The rows of the construction tools.
#include "interact/tool_table.h"

#include <cmath>
#include <initializer_list>

namespace varn3d {
namespace {

// Spheres, cones and their transformed copies carry points; other solids do not.
bool CarriesPoints(const TmyObject& o) {
    if (o.Kind != Kind::Solid) return true;
    return o.SubKind == SolidSub::Sphere || o.SubKind == SolidSub::Cone ||
           (o.SubKind >= SubKind::Symmetry && o.SubKind <= SubKind::VectorTransform) ||
           o.SubKind == SubKind::Inversion;
}

// A circle by centre and normal has no middle of its own.
bool NotCircleByCentre(const TmyObject& o) {
    return !(o.Kind == Kind::Circle && o.SubKind == CircleSub::PointNormal);
}

constexpr KindMask kPointsAndCurves = kPoints | kCurves;
constexpr KindMask kLinesCirclesPlanes = kLines | kCircles | kPlanes;
constexpr KindMask kIntersectable = kCurves | kSolids | kSurfaces | kFunctionSurfaces;
constexpr KindMask kLinesAndCurves = kLines | kCircles | kOtherCurves;

StepPrompt Say(const char* key) { return StepPrompt{key}; }

StepPrompt SayBy(const char* head, std::initializer_list<PromptPiece> pieces,
                 const char* otherwise = nullptr, const char* tail = nullptr) {
    StepPrompt prompt{head};
    int i = 0;
    for (const PromptPiece& piece : pieces) prompt.Pieces[i++] = piece;
    prompt.Otherwise = otherwise;
    prompt.Tail = tail;
    return prompt;
}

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
    StepRule step = Pick(0, effect, prompt, effectKinds);
    int i = 0;
    for (const Acceptance& a : accepts) step.Accepts[i++] = a;
    return step;
}

StepRule Filtered(StepRule step, ObjectFilter filter) {
    step.Accepts[0].Also = filter;
    return step;
}

ToolRule Tool(int kind, int subKind, std::vector<StepRule> steps) {
    ToolRule rule;
    rule.Kind = kind;
    rule.SubKind = subKind;
    rule.Steps = std::move(steps);
    return rule;
}

ToolRule PointTool(int subKind) {
    ToolRule rule =
        Tool(1, subKind,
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

ToolRule Variantly(ToolRule rule, Variant which) {
    rule.Which = which;
    return rule;
}

ToolRule VertexTool(int kind, int subKind, StepRule first, StepRule second, StepRule further,
                    RightButton right, int minPicks, int codeBase, int lead) {
    ToolRule rule = Tool(kind, subKind, {first, second, further});
    rule.Right = right;
    rule.MinFinishPicks = minPicks;
    rule.MaxPicks = 32;
    rule.VertexCodeBase = codeBase;
    rule.VertexLead = lead;
    return rule;
}

std::vector<ToolRule> PointRows() {
    return {
        PointTool(1),
        PointTool(2),
        Tool(1, 3,
             {Pick(kPoints, Then::Continue, Say("closest.1")),
              Pick(kCurves, Then::Done, Say("closest.2"))}),
        Tool(1, 4,
             {Pick(kIntersectable, Then::Continue, Say("isect_point.1")),
              PickBy({{kLinesAndCurves, kIntersectable}, {kBodies, kLinesAndCurves}},
                     Then::OrderByKind,
                     SayBy("isect_point.2", {{kLines, "isect_point.2.line"}}, nullptr,
                           "isect_point.2.tail"))}),
        Tool(1, 5,
             {Filtered(Pick(kPoints | kLinesCirclesPlanes, Then::DoneIfPicked, Say("midpoint.1"),
                            kLinesCirclesPlanes),
                       NotCircleByCentre),
              PickBy({{kPoints, kPoints | kLinesCirclesPlanes}, {kAnyFirst, kLines}}, Then::Done,
                     SayBy("midpoint.2", {{kLines, "midpoint.2.line"}}, "midpoint.2.other"))}),
    };
}

std::vector<ToolRule> LineRows() {
    return {
        Bound(Tool(2, 1,
                   {PickPoint(kPointsAndCurves, Then::Continue, Say("segment.1")),
                    PickPoint(kPointsAndCurves, Then::Done, Say("segment.2"))})),
        Variantly(Tool(2, 2, {Pick(kPointsAndCurves, Then::Done, Say("vector.point"))}),
                  Variant::ModeBelow2),
        Variantly(Tool(2, 2,
                       {Pick(kLines, Then::Continue, Say("vector.lines")),
                        Pick(kLines, Then::TwoVectors, Say("vector.lines"))}),
                  Variant::ModeFrom2),
        Tool(2, 3,
             {PickPoint(kPointsAndCurves, Then::Continue, Say("parallel.1")),
              Pick(kLinesCirclesPlanes, Then::Done, Say("parallel.2"))}),
        Tool(2, 4,
             {Pick(kPoints | kLinesCirclesPlanes, Then::Continue, Say("perp.1")),
              PickBy({{kPoints, kPoints | kLines | kPlanes}, {kAnyFirst, kLinesCirclesPlanes}},
                     Then::ContinueIfSameCarrier,
                     SayBy("perp.2", {{kLines, "perp.2.line"}}, "perp.2.other")),
              Pick(kLinesCirclesPlanes, Then::ThirdAsReference, Say("perp.3"))}),
        Tool(2, 5,
             {Pick(kPoints | kLines, Then::Continue, Say("midline.1")),
              PickBy({{kPoints, kPoints | kLines}, {kAnyFirst, kLines | kPlanes}},
                     Then::ContinueIfBothPoints,
                     SayBy("midline.2", {{kPoints, "midline.2.point"}}, "midline.2.other")),
              Pick(kPoints, Then::ThirdToSlot3, Say("midline.3"))}),
        Tool(2, 6,
             {Pick(kCircles | kBodies, Then::Continue, Say("isect_line.1")),
              Pick(kCircles | kBodies, Then::CurveIfBody,
                   SayBy("isect_line.2", {{kPlanes, "isect_line.2.plane"}}, nullptr,
                         "isect_line.2.tail"))}),
        Tool(
            2, 19,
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

std::vector<ToolRule> CircleRows() {
    return {
        Tool(3, 1,
             {PickPoint(kPointsAndCurves, Then::NormalOnTopView, Say("circle.1")),
              Pick(kPoints | kLinesCirclesPlanes | kConics, Then::Done, Say("circle.2"))}),
        Bound(Tool(3, 2,
                   {PickPoint(kPointsAndCurves, Then::Continue, Say("circle3.1")),
                    Pick(kPoints, Then::Continue, Say("circle3.2")),
                    Pick(kPoints, Then::Done, Say("circle3.3"))})),
        Tool(3, 3,
             {PickPoint(kPointsAndCurves, Then::Continue, Say("arc_axis.1")),
              Pick(kPoints | kLines | kCircles, Then::ContinueWithCtrl, Say("arc_axis.2")),
              Pick(kPoints, Then::Done, Say("arc_axis.3"))}),
        Bound(Tool(3, 4,
                   {PickPoint(kPointsAndCurves, Then::Continue, Say("arc3.1")),
                    Pick(kPoints, Then::Continue, Say("arc3.2")),
                    Pick(kPoints, Then::Done, Say("arc3.3"))})),
    };
}

std::vector<ToolRule> PlaneRows() {
    return {
        Tool(4, 1,
             {PickPoint(kPointsAndCurves, Then::Continue, Say("plane3.1")),
              PickPoint(kPointsAndCurves, Then::Continue, Say("plane3.2")),
              PickPoint(kPointsAndCurves, Then::Done, Say("plane3.3"))}),
        Tool(4, 2,
             {Pick(kPoints | kLines, Then::Continue, Say("plane.1")),
              Pick(kPoints | kLines, Then::PlanePair, Say("plane.2"))}),
        Tool(4, 3,
             {Pick(kPoints, Then::Continue, Say("pplane.1")),
              Pick(kLinesCirclesPlanes, Then::Done, Say("pplane.2"))}),
        Tool(4, 4,
             {Pick(kPoints, Then::Continue, Say("perpplane.1")),
              Pick(kPoints | kLinesCirclesPlanes, Then::DoneIfPicked, Say("perpplane.2"),
                   kPoints | kLines),
              Pick(kPoints | kLinesCirclesPlanes, Then::Done, Say("perpplane.3"))}),
        Tool(4, 5,
             {Pick(kPoints | kLinesCirclesPlanes, Then::Continue, Say("midplane.1")),
              PickBy({{kPlanes, kPoints | kCircles | kPlanes},
                      {kAnyFirst, kPoints | kLinesCirclesPlanes}},
                     Then::Done,
                     SayBy("midplane.2", {{kPoints, "midplane.2.point"}}, "midplane.2.other"))}),
        Variantly(VertexTool(4, 6, PickPoint(kPointsAndCurves, Then::Vertex, Say("polygon")),
                             Pick(kPoints, Then::Vertex, Say("polygon")),
                             PickPoint(kPointsAndCurves, Then::Vertex, Say("polygon")),
                             RightButton::FinishPolygon, 3, 100, 0),
                  Variant::Plain),
        Variantly(Tool(4, 6,
                       {PickPoint(kPointsAndCurves, Then::Continue, Say("rpolygon.1")),
                        Pick(kPoints | kLines | kPlanes, Then::Done, Say("rpolygon.2"))}),
                  Variant::Inverted),
    };
}

std::vector<ToolRule> SolidRows() {
    constexpr KindMask kHullVertex =
        kPoints | kLines | kCircles | kLoci | kIterations | kOtherCurves;
    return {
        Bound(VertexTool(6, 5, PickPoint(kHullVertex, Then::Vertex, Say("convex")),
                         PickPoint(kHullVertex, Then::Vertex, Say("convex")),
                         PickPoint(kHullVertex, Then::Vertex, Say("convex")),
                         RightButton::FinishVertices, 2, 0, 1)),
    };
}

std::vector<ToolRule> AllRows() {
    std::vector<ToolRule> rows;
    for (auto part : {PointRows, LineRows, CircleRows, PlaneRows, SolidRows}) {
        for (ToolRule& rule : part()) rows.push_back(std::move(rule));
    }
    return rows;
}

}  // namespace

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
        default:
            return true;
    }
}

const std::vector<ToolRule>& ToolRules() {
    static const std::vector<ToolRule> rows = AllRows();
    return rows;
}

const ToolRule* FindToolRule(const TmyObject& object) {
    for (const ToolRule& rule : ToolRules()) {
        if (rule.Kind == object.Kind && rule.SubKind == object.SubKind &&
            VariantMatches(rule.Which, object)) {
            return &rule;
        }
    }
    return nullptr;
}

const StepRule* StepAt(const ToolRule& rule, int step) {
    if (rule.Steps.empty() || step < 0) return nullptr;
    if (step < int(rule.Steps.size())) return &rule.Steps[size_t(step)];
    return rule.MaxPicks > 0 ? &rule.Steps.back() : nullptr;
}

const Acceptance* AcceptanceAt(const StepRule& step, int firstKind) {
    for (const Acceptance& a : step.Accepts) {
        if (a.Kinds != 0 && InMask(a.First, firstKind)) return &a;
    }
    return nullptr;
}

}  // namespace varn3d
