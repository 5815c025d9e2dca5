// Dragging objects and labels.
#include "interact/drag.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "document/pages.h"
#include "geometry/circles.h"
#include "geometry/recompute.h"
#include "geometry/vectors.h"
#include "interact/kind_classes.h"
#include "interact/label_drag.h"
#include "interact/text_drag.h"

namespace varn3d {
namespace {

constexpr float kPlaneSizePixels = 30;    // pixels per unit of a polygon's width or height
constexpr float kPlaneScalePixels = 200;  // pixels per unit of a plane patch's scale
constexpr float kMinPlaneScale = 0.1f;
constexpr double kVectorTurnPerPixel = 0.01;  // radians; a degree in degrees
// Rows 2 to 4 are the axes; AxisRow sends them to their own drag modes and to RecomputeAxis.
constexpr int kFirstAxisRow = 2, kLastAxisRow = 4;
constexpr int kFirstCoordinatePlane = 5;  // YOZ, XOZ, XOY span the axes

bool AxisRow(int row) { return row >= kFirstAxisRow && row <= kLastAxisRow; }

// A row counts only when it is an object row holding a live, unlocked point of the free subkind,
// so scene rows, dead rows and other subkinds give false.
bool FreePoint(const ObjectTable& table, int row) {
    if (!table.IsObjectRow(row)) return false;
    const TmyObject& o = table[row];
    return o.Alive() && o.Kind == Kind::Point && o.SubKind == PointSub::Free && !o.Locked;
}

// The free points among the first `slots` parents.
std::vector<int> FreeParents(const ObjectTable& table, const TmyObject& o, int slots) {
    // A point that fills two slots, as when both defining points are one row, is listed once, so
    // it is not moved twice on each mouse move.
    std::vector<int> rows;
    for (int slot = 0; slot < slots; ++slot) {
        const int p = o.Parents[size_t(slot)];
        if (FreePoint(table, p) && std::find(rows.begin(), rows.end(), p) == rows.end()) {
            rows.push_back(p);
        }
    }
    return rows;
}

// Only a vector whose Angle truncates to 0 qualifies: 0.7 does, while 1.2 and -1.0 do not.
bool AngleVector(const TmyObject& o) {
    return o.Kind == Kind::Line && o.SubKind == LineSub::Vector && std::trunc(o.Angle) == 0;
}

// Two-point lines, vectors and vector images move with their end points.
bool DragsEnds(const TmyObject& line) {
    return line.SubKind == LineSub::TwoPoint || line.SubKind == LineSub::Vector ||
           line.SubKind == SubKind::VectorTransform;
}

// Fixed lengths and vectors by angles keep their length as their own.
bool OwnLength(const TmyObject& line) { return line.Invert || line.Return || AngleVector(line); }

// Axes never move by points: Shift drags their length, Ctrl drags their negative part, and a plain
// press gives nothing. For other lines, Ctrl on an angle vector wins over Shift. Shift alone
// changes an own length. Shift with Ctrl on any other line gives no drag. A plain press moves end
// points only on two-point lines, vectors and vector images.
DragMode LineMode(const TmyObject& line, int row, Modifiers mods) {
    if (AxisRow(row)) {
        if (mods.Shift) return DragMode::LineLength;
        return mods.Ctrl ? DragMode::AxisNegative : DragMode::None;
    }
    if (mods.Ctrl && AngleVector(line)) return DragMode::VectorAngles;
    if (mods.Shift) return !mods.Ctrl && OwnLength(line) ? DragMode::LineLength : DragMode::None;
    return DragsEnds(line) ? DragMode::Points : DragMode::None;
}

// A radius or sweep given by another object is not the mouse's to change.
DragMode CircleMode(const TmyObject& circle, Modifiers mods) {
    // Without Shift a circle moves by its free parents. A parent in slot 2 makes Shift give no
    // drag. An arc by angle also needs slot 3 empty before its sweep can follow the mouse.
    if (!mods.Shift) return DragMode::Points;
    const bool ownSize = circle.Parents[2] == 0;
    if (circle.SubKind == CircleSub::PointNormal && ownSize) return DragMode::Radius;
    if (circle.SubKind == CircleSub::PointNormalArc && ownSize && circle.Parents[3] == 0)
        return DragMode::ArcSweep;
    return DragMode::None;
}

// Points and solids always move by points, planes change size with Shift, texts move on the
// screen, and any kind not listed gives no drag.
DragMode LeftMode(const TmyObject& o, int row, Modifiers mods) {
    switch (o.Kind) {
        case Kind::Point:
            return DragMode::Points;
        case Kind::Line:
            return LineMode(o, row, mods);
        case Kind::Circle:
            return CircleMode(o, mods);
        case Kind::Plane:
            return mods.Shift ? DragMode::PlaneSize : DragMode::Points;
        case Kind::Solid:
            return DragMode::Points;
        case Kind::Text:
            return DragMode::Screen;
        default:
            return DragMode::None;
    }
}

// The point rows a drag of `target` moves.
std::vector<int> MovedPoints(const ObjectTable& table, const Selection& selection, int target,
                             bool dragAll) {
    const TmyObject& o = table[target];
    switch (o.Kind) {
        case Kind::Point: {
            // With `dragAll` the rows come from the selection alone: every selected free point,
            // whatever the pressed row is.
            if (o.SubKind == PointSub::Free && dragAll) {
                std::vector<int> rows;
                for (const int r : selection.Rows) {
                    if (FreePoint(table, r)) rows.push_back(r);
                }
                return rows;
            }
            if (o.SubKind == PointSub::Free) return {target};
            // Points of any other subkind give no rows, which AddAnchors turns into no drag.
            if (o.SubKind != PointSub::Bound) return {};
            // A bound point on a point carrier moves that carrier when it is free, and nothing
            // otherwise; on any other carrier the bound point itself moves, sliding along the
            // carrier in MoveBoundPoint.
            const int carrier = o.Parents[1];
            if (table.IsRow(carrier) && table[carrier].Kind == Kind::Point) {
                return FreePoint(table, carrier) ? std::vector<int>{carrier} : std::vector<int>{};
            }
            return {target};
        }
        case Kind::Line:
            // Lines search their first two slots and circles their first three; every other kind
            // searches all slots.
            return FreeParents(table, o, 2);
        case Kind::Circle:
            return FreeParents(table, o, 3);
        default:
            return FreeParents(table, o, kSlotCount);
    }
}

// Reserved rows are not in the history: they prepare nothing.
void PrepareSnapshot(InteractContext& ctx, ObjectDrag& drag, int row, HistoryOptions options) {
    if (!ctx.Table.IsObjectRow(row)) return;
    RecordHistory(ctx.Table, ctx.History, HistSnapshot, row, options);
    // Snapshot tells EndObjectDrag that there is a step to commit.
    drag.Snapshot = true;
}

void AddAnchors(InteractContext& ctx, ObjectDrag& drag, const Selection& selection, bool dragAll) {
    const ObjectTable& table = ctx.Table;
    // Each anchor keeps its point's screen place at the press, so every later move is an offset
    // from there rather than a sum of small steps.
    for (const int p : MovedPoints(table, selection, drag.Target, dragAll)) {
        drag.Anchors.push_back({p, ctx.Services.ProjectPoint(table[p].Pos)});
    }
    // No movable point means no drag: the drag is reset to its empty state, so Target is 0 again.
    if (drag.Anchors.empty()) {
        drag = ObjectDrag{};
    } else if (table[drag.Target].Kind == Kind::Point && !dragAll) {
        PrepareSnapshot(ctx, drag, drag.Anchors.front().Row, {.Single = true});
    } else {
        PrepareSnapshot(ctx, drag, drag.Target, {});
    }
}

// The pressed text, or with `dragAll` every selected text that is not locked.
void AddTextAnchors(InteractContext& ctx, ObjectDrag& drag, const Selection& selection,
                    bool dragAll) {
    const ObjectTable& table = ctx.Table;
    // The pressed text always comes first; other rows join only when they are selected, live,
    // unlocked texts.
    std::vector<int> rows{drag.Target};
    for (const int r : dragAll ? selection.Rows : std::vector<int>{}) {
        const bool text = table.IsObjectRow(r) && table[r].Kind == Kind::Text;
        if (r != drag.Target && text && table[r].Alive() && !table[r].Locked) rows.push_back(r);
    }
    // TextDragStart keeps each text's starting place, which MoveText later offsets by the total
    // mouse movement.
    for (const int r : rows) drag.Anchors.push_back({r, TextDragStart(table, r)});
    // The snapshot is Single only when `dragAll` is off, that is when one text moves.
    PrepareSnapshot(ctx, drag, drag.Target, {.Single = !dragAll});
}

// The values a modifier drag starts from; false when the object gives the mouse no hold.
bool TakeStartValues(InteractContext& ctx, ObjectDrag& drag) {
    const TmyObject& o = ctx.Table[drag.Target];
    switch (drag.Mode) {
        case DragMode::LineLength:
        case DragMode::AxisNegative: {
            const auto line = DrawnLineOnScreen(ctx.Services, o);
            // Length and axis drags need the line as it lies on screen at the press; when
            // DrawnLineOnScreen gives nothing, false cancels the drag.
            if (!line) return false;
            drag.Line = *line;
            // Start[0] keeps Size and Start[1] keeps Angle; SetNegativePart reads them back as the
            // length and the negative part at the press.
            drag.Start[0] = o.Size;
            drag.Start[1] = o.Angle;
            return true;
        }
        case DragMode::VectorAngles:
            // For an angle vector, RuleY.x and RuleY.z hold the two angles that TurnVector later
            // writes back.
            drag.Start[0] = o.RuleY.x;
            drag.Start[1] = o.RuleY.z;
            return true;
        default:
            return true;
    }
}

void MoveFreePoint(InteractContext& ctx, int row, WindowPoint win, Modifiers mods) {
    TmyObject& p = ctx.Table[row];
    // The point keeps its own depth, so it moves in the plane that faces the viewer through where
    // it already was.
    win.Depth = ctx.Services.ProjectPoint(p.Pos).Depth;
    p.Pos = ctx.Services.Unproject(row, p.Pos, win, mods);
}

// The parameter runs from the line's first defining point to its second; a point that
// keeps a length measures it along the same stretch.
void MoveOnLine(InteractContext& ctx, TmyObject& p, const WindowPoint& win) {
    const auto t = ParameterFromScreen(ctx.Table, ctx.Services, p.Parents[1], win);
    // Nothing changes when the mouse gives no parameter on the carrier line.
    if (!t) return;
    const TmyObject& line = ctx.Table[p.Parents[1]];
    float size = t->Size;
    // With Invert, the parameter is scaled by the distance between the line's Param1 and RuleZ.
    if (p.Invert) size *= float(VecDist(line.Param1, line.RuleZ));
    // With Shadow the value is held between RuleY.x and RuleY.z, and max keeps the range valid
    // when z is below x. With x = 0 and z = 2, a parameter of 3 becomes 2; with x = 1 and z = 0,
    // every value becomes 1.
    if (p.Shadow) size = std::clamp(size, p.RuleY.x, std::max(p.RuleY.x, p.RuleY.z));
    p.Size = size;
}

void MoveOnCircle(InteractContext& ctx, TmyObject& p, const WindowPoint& win, Modifiers mods) {
    const auto f = NearestPolylineFraction(ctx.Table, ctx.Services, p.Parents[1], win);
    if (!f) return;
    // On a carrier that is not a full circle, Size is the fraction along the curve itself.
    if (!IsFullCircle(ctx.Table, ctx.Table[p.Parents[1]])) {
        p.Size = float(*f);
        return;
    }
    // On a full circle the fraction becomes an angle in the point's unit: 0.25 gives 90 with
    // Degree set and π/2 otherwise. Ctrl or Shift then snaps it down.
    double angle = *f * (p.Degree ? 360.0 : 2 * std::numbers::pi);
    if (mods.Ctrl || mods.Shift) angle = SnapAngleDown(angle, p.Degree);
    p.Size = float(angle);
}

void MoveBoundPoint(InteractContext& ctx, int row, const WindowPoint& win, Modifiers mods) {
    TmyObject& p = ctx.Table[row];
    const int carrier = p.Parents[1];
    // A carrier that is not a row leaves the point where it is.
    if (!ctx.Table.IsRow(carrier)) return;
    const int kind = ctx.Table[carrier].Kind;
    if (kind == Kind::Line) {
        MoveOnLine(ctx, p, win);
    } else if (kind == Kind::Circle) {
        MoveOnCircle(ctx, p, win, mods);
    } else if (InMask(kOtherCurves, kind)) {
        if (const auto f = NearestPolylineFraction(ctx.Table, ctx.Services, carrier, win)) {
            p.Size = float(*f);
        }
    } else if (const auto q = ParameterFromScreen(ctx.Table, ctx.Services, carrier, win)) {
        p.Size = q->Size;
        p.Angle = q->Angle.value_or(p.Angle);
    }
}

// Moves the anchors by the offset since the press; the lowest moved row.
int MoveAnchors(InteractContext& ctx, const ObjectDrag& drag, int dx, int dy, Modifiers mods) {
    // Starting at the largest int makes the result a real row whenever there is at least one
    // anchor.
    int lowest = std::numeric_limits<int>::max();
    for (const DragAnchor& anchor : drag.Anchors) {
        // The window Y counts the opposite way to the event's, so the event offset is subtracted.
        // Free points replace the depth of 0 with their own.
        const WindowPoint win{anchor.Screen.X + dx, anchor.Screen.Y - dy, 0};
        if (ctx.Table[anchor.Row].SubKind == PointSub::Free) {
            MoveFreePoint(ctx, anchor.Row, win, mods);
        } else {
            MoveBoundPoint(ctx, anchor.Row, win, mods);
        }
        // The recompute that follows starts at this lowest row and runs through the last row.
        lowest = std::min(lowest, anchor.Row);
    }
    return lowest;
}

void ResizePlane(TmyObject& plane, MouseDelta delta) {
    // Subkinds up to PointNormal have one scale: both mouse axes shrink it at 200 pixels per unit,
    // never below 0.1. A Size of 1 with Z + X = 40 becomes 0.8.
    if (plane.SubKind <= PlaneSub::PointNormal) {
        plane.Size = std::max(plane.Size - (delta.Z + delta.X) / kPlaneScalePixels, kMinPlaneScale);
        return;
    }
    // For the other subkinds, Size follows Z and Shape3 follows X at 30 pixels per unit, with no
    // lower bound.
    plane.Size -= delta.Z / kPlaneSizePixels;
    plane.Shape3 -= delta.X / kPlaneSizePixels;
}

// The positive part of the axis stays where it is.
void SetNegativePart(TmyObject& axis, const ObjectDrag& drag, double along) {
    // The negative part shrinks by the distance moved along the line and stops at 0, and Size
    // moves by the same amount. From Size 10 and Angle 4, moving 1 along gives Angle 3 and Size 9;
    // moving 6 gives Angle 0 and Size 6.
    const float negative = float(std::max(drag.Start[1] - along, 0.0));
    axis.Angle = negative;
    axis.Size = drag.Start[0] + (negative - drag.Start[1]);
}

void TurnVector(TmyObject& vector, const ObjectDrag& drag, int dx, int dy, bool snap) {
    // With Degree set, one pixel turns one degree; otherwise it turns 0.01 radian. Both angles are
    // counted from their values at the press, and Shift snaps each one down.
    const double perPixel = vector.Degree ? 1 : kVectorTurnPerPixel;
    double plate = drag.Start[0] + perPixel * dx;
    double elevation = drag.Start[1] - perPixel * dy;  // up the screen raises it
    if (snap) {
        plate = SnapAngleDown(plate, vector.Degree);
        elevation = SnapAngleDown(elevation, vector.Degree);
    }
    vector.RuleY.x = float(plate);
    vector.RuleY.z = float(elevation);
}

// The radius or the sweep from where the mouse meets the circle's plane.
bool FollowOnCirclePlane(InteractContext& ctx, TmyObject& circle, const WindowPoint& at,
                         DragMode mode) {
    const auto p = MouseOnPlane(ctx.Services, at, circle.PlaneEq);
    // When the mouse gives no point on the circle's plane, false leaves the circle unchanged.
    if (!p) return false;
    if (mode == DragMode::Radius) {
        circle.Size = float(VecDist(*p, circle.Pos));
        return true;
    }
    const TPos normal = MakeVec(circle.PlaneEq.x, circle.PlaneEq.y, circle.PlaneEq.z);
    // at0 is the angle of the mouse point around the centre, measured about the normal taken from
    // PlaneEq.
    const double at0 = AngleOnCircle(*p, circle.Pos, circle.Size, normal);
    const double turn = 2 * std::numbers::pi;
    // Adding two turns before fmod keeps the result between 0 and 2π: with Angle 1 and at0 0.5,
    // the raw -0.5 becomes about 5.78. Shadow measures the other way round.
    const double sweep =
        std::fmod((circle.Shadow ? circle.Angle - at0 : at0 - circle.Angle) + 2 * turn, turn);
    // With Invert the sweep is stored as an arc length, the sweep times the radius.
    circle.Shape3 = float(circle.Invert ? sweep * circle.Size : sweep);
    return true;
}

// An axis is a scene row, which the dispatcher leaves alone: it is computed here with the
// coordinate planes it spans, the scene row keeps its lengths, and the objects built on
// any of them follow.
void RecomputeAxis(InteractContext& ctx, int axis) {
    ObjectTable& table = ctx.Table;
    CaptureSceneRow(table);
    const int changed[] = {axis, kFirstCoordinatePlane, kFirstCoordinatePlane + 1,
                           kFirstCoordinatePlane + 2};
    for (const int row : changed) {
        const int kind = table[row].Kind;
        // A routine is looked up only for kinds in range, and a row without one is skipped.
        const KindRoutine routine = kind >= Kind::Point && kind <= kKindCount
                                        ? ctx.Compute.Routines.ByKind[size_t(kind)]
                                        : nullptr;
        if (routine) routine(ctx.Compute, row, false);
    }
    int first = 0;
    // Every object row with the axis or one of the three planes among its parents is marked dirty.
    // Recomputation then runs from the first such row through the last row.
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        const auto& parents = table[row].Parents;
        const bool builtOn = std::any_of(std::begin(changed), std::end(changed), [&](int r) {
            return std::find(parents.begin(), parents.end(), r) != parents.end();
        });
        if (!builtOn) continue;
        table[row].Dirty = true;
        if (first == 0) first = row;
    }
    if (first != 0) RecomputeRange(ctx.Compute, first, table.LastRow);
    // The host hears of the scene rows changing even when no object is built on them.
    ctx.Host.SceneRowsChanged();
}

void RecomputeFrom(InteractContext& ctx, int lowest, bool shift) {
    // The Shift state is set only for this recompute and restored afterwards, so it does not carry
    // into later recomputes.
    const bool before = std::exchange(ctx.Compute.ShiftDown, shift);
    if (AxisRow(lowest)) {
        RecomputeAxis(ctx, lowest);
    } else {
        RecomputeRange(ctx.Compute, lowest, ctx.Table.LastRow);
    }
    ctx.Compute.ShiftDown = before;
}

// Changes the pressed object's own value; false when the mouse gave it none.
bool ChangeValue(InteractContext& ctx, const ObjectDrag& drag, const PointerEvent& event,
                 MouseDelta delta) {
    TmyObject& o = ctx.Table[drag.Target];
    // dx and dy are the total movement since the press. PlaneSize alone uses `delta`, the movement
    // since the last move, so it adds up over the drag.
    const int dx = event.X - drag.PressX, dy = event.Y - drag.PressY;
    const WindowPoint at = MouseToWindow(ctx.Services, event.X, event.Y);
    switch (drag.Mode) {
        case DragMode::PlaneSize:
            ResizePlane(o, delta);
            return true;
        case DragMode::LineLength:
            // Line.Along takes the screen offset with Y flipped, and the length never goes below
            // 0.
            o.Size = float(std::max(drag.Start[0] + drag.Line.Along(dx, -dy), 0.0));
            return true;
        case DragMode::AxisNegative:
            SetNegativePart(o, drag, drag.Line.Along(dx, -dy));
            return true;
        case DragMode::VectorAngles:
            TurnVector(o, drag, dx, dy, event.Mods.Shift);
            return true;
        case DragMode::Radius:
        case DragMode::ArcSweep:
            return FollowOnCirclePlane(ctx, o, at, drag.Mode);
        default:
            return false;
    }
}

// A value label moves from where it is drawn, which a saved place outside the window
// is kept from; a locked one moves only with the right button, as labels do.
ObjectDrag BeginPlaceDrag(InteractContext& ctx, ObjectDrag& drag, int target,
                          const PointerEvent& press) {
    const TmyObject& o = ctx.Table[target];
    // A locked value label ignores the left button but still follows the right one.
    if (press.Button == MouseButton::Left && o.Locked) return ObjectDrag{};
    drag.Target = target;
    drag.Mode = DragMode::ScreenPlace;
    // A label with a drawn width starts from its drawn screen place; otherwise it starts from the
    // saved Pos.
    const bool drawn = o.TagPixW > 0;
    drag.Start[0] = drawn ? float(o.TagScreenX) : o.Pos.x;
    drag.Start[1] = drawn ? float(o.TagScreenY) : o.Pos.y;
    PrepareSnapshot(ctx, drag, target, {.Single = true});
    return drag;
}

}  // namespace

ObjectDrag BeginObjectDrag(InteractContext& ctx, const Selection& selection, int row,
                           const PointerEvent& press, bool dragAll) {
    ObjectTable& table = ctx.Table;
    ObjectDrag drag;
    // Rows outside 1..LastRow give the empty drag.
    if (row < 1 || row > table.LastRow) return drag;
    drag.PressX = press.X;
    drag.PressY = press.Y;
    const TmyObject& pressed = table[row];
    // A generated point or line is dragged through the object in its slot 0, when that slot holds
    // a row.
    const bool member = pressed.SubKind == SubKind::Generated &&
                        (pressed.Kind == Kind::Point || pressed.Kind == Kind::Line);
    const int target = member && table.IsRow(pressed.Parents[0]) ? pressed.Parents[0] : row;
    if (table[target].Kind == Kind::Calculation) return BeginPlaceDrag(ctx, drag, target, press);
    // The axes keep their computed label place.
    if (press.Button == MouseButton::Right && !AxisRow(target)) {
        drag.Target = target;
        // Ctrl slides the label along objects that SlidesLabel accepts; otherwise the label's
        // offset follows the mouse.
        const bool along = press.Mods.Ctrl && SlidesLabel(table[target]);
        drag.Mode = along ? DragMode::LabelAlong : DragMode::Label;
        PrepareSnapshot(ctx, drag, target, {.Single = true});
        return drag;
    }
    // Of the scene rows only the axes change, and only their lengths.
    const bool fixed = (target < kFirstObjectRow && !AxisRow(target)) || table[target].Locked;
    if (press.Button != MouseButton::Left || fixed) return drag;
    drag.Target = target;
    drag.Mode = LeftMode(table[target], target, press.Mods);
    if (drag.Mode == DragMode::Points) {
        AddAnchors(ctx, drag, selection, dragAll);
    } else if (drag.Mode == DragMode::Screen) {
        AddTextAnchors(ctx, drag, selection, dragAll);
    } else if (drag.Mode == DragMode::None || !TakeStartValues(ctx, drag)) {
        drag = ObjectDrag{};
    } else {
        PrepareSnapshot(ctx, drag, target, {.MovesItself = true});
    }
    return drag;
}

bool ContinueObjectDrag(InteractContext& ctx, const ObjectDrag& drag, const PointerEvent& event,
                        MouseDelta delta) {
    TmyObject& o = ctx.Table[drag.Target];
    switch (drag.Mode) {
        case DragMode::None:
            return false;
        case DragMode::Label:
            // Label offsets add the movement since the last move, not since the press.
            o.TagPos[0] += delta.Z;
            o.TagPos[1] -= delta.X;
            return true;
        case DragMode::LabelAlong:
            return SlideLabel(ctx, drag.Target, MouseToWindow(ctx.Services, event.X, event.Y));
        case DragMode::Screen:
            for (const DragAnchor& a : drag.Anchors) {
                // Each text moves from its own start by the total offset since the press.
                MoveText(ctx.Table, a.Row, a.Screen, event.X - drag.PressX, event.Y - drag.PressY);
            }
            return true;
        case DragMode::ScreenPlace:
            // A value label's place follows the event offset directly, without flipping Y.
            o.Pos.x = drag.Start[0] + float(event.X - drag.PressX);
            o.Pos.y = drag.Start[1] + float(event.Y - drag.PressY);
            return true;
        case DragMode::Points: {
            const int lowest =
                MoveAnchors(ctx, drag, event.X - drag.PressX, event.Y - drag.PressY, event.Mods);
            RecomputeFrom(ctx, lowest, event.Mods.Shift);
            return true;
        }
        default:
            // When ChangeValue gives false, nothing moved and nothing is recomputed.
            if (!ChangeValue(ctx, drag, event, delta)) return false;
            RecomputeFrom(ctx, drag.Target, event.Mods.Shift);
            return true;
    }
}

void EndObjectDrag(InteractContext& ctx, const ObjectDrag& drag, bool moved) {
    // A press that never moved commits nothing.
    if (drag.Snapshot && moved) {
        RecordHistory(ctx.Table, ctx.History, HistSnapshot, drag.Target, {.Commit = true});
    }
}

}  // namespace varn3d
