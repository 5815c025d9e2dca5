// Dragging objects and labels.
#include "interact/drag.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "geometry/recompute.h"
#include "interact/kind_classes.h"
#include "interact/screen_mapping.h"

namespace varn3d {
namespace {

constexpr float kPlaneSizePixels = 30;    // pixels per unit of a polygon's width or height
constexpr float kPlaneScalePixels = 200;  // pixels per unit of a plane patch's scale
constexpr float kMinPlaneScale = 0.1f;

bool FreePoint(const ObjectTable& table, int row) {
    if (!table.IsObjectRow(row)) return false;
    const TmyObject& o = table[row];
    return o.Alive() && o.Kind == 1 && o.SubKind == 1 && !o.Locked;
}

// The free points among the first `slots` parents.
std::vector<int> FreeParents(const ObjectTable& table, const TmyObject& o, int slots) {
    std::vector<int> rows;
    for (int slot = 0; slot < slots; ++slot) {
        const int p = o.Parents[size_t(slot)];
        if (FreePoint(table, p) && std::find(rows.begin(), rows.end(), p) == rows.end()) {
            rows.push_back(p);
        }
    }
    return rows;
}

// The point rows a left-button drag of `target` moves.
std::vector<int> MovedPoints(const ObjectTable& table, const Selection& selection, int target,
                             Modifiers mods, bool dragAll) {
    const TmyObject& o = table[target];
    switch (o.Kind) {
        case 1: {
            if (o.SubKind == 1 && dragAll) {
                std::vector<int> rows;
                for (const int r : selection.Rows) {
                    if (FreePoint(table, r)) rows.push_back(r);
                }
                return rows;
            }
            if (o.SubKind == 1) return {target};
            if (o.SubKind != 2 || o.Locked) return {};
            const int carrier = o.Parents[1];
            if (table.IsRow(carrier) && table[carrier].Kind == 1) {
                return FreePoint(table, carrier) ? std::vector<int>{carrier} : std::vector<int>{};
            }
            return {target};
        }
        case 2:
            return mods.Shift ? std::vector<int>{} : FreeParents(table, o, 2);
        case 3:
            return mods.Shift ? std::vector<int>{} : FreeParents(table, o, 3);
        case 4:
            return mods.Shift ? std::vector<int>{} : FreeParents(table, o, kSlotCount);
        default:
            return {};
    }
}

void PrepareSnapshot(InteractContext& ctx, ObjectDrag& drag, int row, HistoryOptions options) {
    RecordHistory(ctx.Table, ctx.History, HistSnapshot, row, options);
    drag.Snapshot = true;
}

void MoveFreePoint(InteractContext& ctx, int row, WindowPoint win, Modifiers mods) {
    TmyObject& p = ctx.Table[row];
    win.Depth = ctx.Services.ProjectPoint(p.Pos).Depth;
    p.Pos = ctx.Services.Unproject(row, p.Pos, win, mods);
}

void MoveOnLine(InteractContext& ctx, TmyObject& p, const WindowPoint& win) {
    const auto t = ctx.Services.ParameterFromScreen(p.Parents[1], win.X, win.Y);
    if (!t) return;
    float size = t->Size;
    if (p.Invert) size *= ctx.Table[p.Parents[1]].Size;
    if (p.Shadow) size = std::clamp(size, p.RuleY.x, std::max(p.RuleY.x, p.RuleY.z));
    p.Size = size;
}

void MoveOnCircle(InteractContext& ctx, TmyObject& p, const WindowPoint& win, Modifiers mods) {
    const auto f = NearestPolylineFraction(ctx.Table, ctx.Services, p.Parents[1], win);
    if (!f) return;
    if (!IsFullCircle(ctx.Table, ctx.Table[p.Parents[1]])) {
        p.Size = float(*f);
        return;
    }
    double angle = *f * (p.Degree ? 360.0 : 2 * std::numbers::pi);
    if (mods.Ctrl || mods.Shift) angle = SnapAngleDown(angle, p.Degree);
    p.Size = float(angle);
}

void MoveBoundPoint(InteractContext& ctx, int row, const WindowPoint& win, Modifiers mods) {
    TmyObject& p = ctx.Table[row];
    const int carrier = p.Parents[1];
    if (!ctx.Table.IsRow(carrier)) return;
    const int kind = ctx.Table[carrier].Kind;
    if (kind == 2) {
        MoveOnLine(ctx, p, win);
    } else if (kind == 3) {
        MoveOnCircle(ctx, p, win, mods);
    } else if (InMask(kOtherCurves, kind)) {
        if (const auto f = NearestPolylineFraction(ctx.Table, ctx.Services, carrier, win)) {
            p.Size = float(*f);
        }
    } else if (const auto q = ctx.Services.ParameterFromScreen(carrier, win.X, win.Y)) {
        p.Size = q->Size;
        p.Angle = q->Angle.value_or(p.Angle);
    }
}

void ResizePlane(TmyObject& plane, MouseDelta delta) {
    if (plane.SubKind <= 2) {
        plane.Size = std::max(plane.Size - (delta.Z + delta.X) / kPlaneScalePixels, kMinPlaneScale);
        return;
    }
    plane.Size -= delta.Z / kPlaneSizePixels;
    plane.Shape3 -= delta.X / kPlaneSizePixels;
}

}  // namespace

ObjectDrag BeginObjectDrag(InteractContext& ctx, const Selection& selection, int row,
                           MouseButton button, Modifiers mods, bool dragAll) {
    ObjectTable& table = ctx.Table;
    ObjectDrag drag;
    if (row < 1 || row > table.LastRow) return drag;
    const TmyObject& pressed = table[row];
    const bool member = pressed.SubKind == 13 && (pressed.Kind == 1 || pressed.Kind == 2);
    const int target = member && table.IsRow(pressed.Parents[0]) ? pressed.Parents[0] : row;
    if (button == MouseButton::Right) {
        drag.Target = target;
        drag.Label = true;
        PrepareSnapshot(ctx, drag, target, {.Single = true});
        return drag;
    }
    // The scene rows (origin, axes, coordinate planes) never move themselves.
    const bool fixed = target < kFirstObjectRow || table[target].Locked;
    if (button != MouseButton::Left || fixed) return drag;
    drag.Target = target;
    if (table[target].Kind == 4 && mods.Shift) {
        drag.Sizes = true;
        PrepareSnapshot(ctx, drag, target, {.MovesItself = true});
        return drag;
    }
    for (const int p : MovedPoints(table, selection, target, mods, dragAll)) {
        drag.Anchors.push_back({p, ctx.Services.ProjectPoint(table[p].Pos)});
    }
    if (drag.Anchors.empty()) {
        drag.Target = 0;
    } else if (table[target].Kind == 1 && !dragAll) {
        PrepareSnapshot(ctx, drag, drag.Anchors.front().Row, {.Single = true});
    } else {
        PrepareSnapshot(ctx, drag, target, {});
    }
    return drag;
}

bool ContinueObjectDrag(InteractContext& ctx, const ObjectDrag& drag, int offsetX, int offsetY,
                        MouseDelta delta, Modifiers mods) {
    ObjectTable& table = ctx.Table;
    if (drag.Target == 0) return false;
    if (drag.Label) {
        table[drag.Target].TagPos[0] += delta.Z;
        table[drag.Target].TagPos[1] -= delta.X;
        return true;
    }
    int lowest = std::numeric_limits<int>::max();
    if (drag.Sizes) {
        ResizePlane(table[drag.Target], delta);
        lowest = drag.Target;
    }
    for (const DragAnchor& anchor : drag.Anchors) {
        const WindowPoint win{anchor.Screen.X + offsetX, anchor.Screen.Y - offsetY, 0};
        if (table[anchor.Row].SubKind == 1) {
            MoveFreePoint(ctx, anchor.Row, win, mods);
        } else {
            MoveBoundPoint(ctx, anchor.Row, win, mods);
        }
        lowest = std::min(lowest, anchor.Row);
    }
    if (lowest == std::numeric_limits<int>::max()) return false;
    const bool shift = std::exchange(ctx.Compute.ShiftDown, mods.Shift);
    RecomputeRange(ctx.Compute, lowest, table.LastRow);
    ctx.Compute.ShiftDown = shift;
    return true;
}

void EndObjectDrag(InteractContext& ctx, const ObjectDrag& drag, bool moved) {
    if (drag.Snapshot && moved) {
        RecordHistory(ctx.Table, ctx.History, HistSnapshot, drag.Target, {.Commit = true});
    }
}

}  // namespace varn3d
