// Joining and separating points: binding to a curve or point, merging into a point,
// splitting among users and detaching from parents.
#include "interact/merge_detach.h"

#include <cmath>
#include <numbers>

#include "document/append.h"
#include "document/members.h"
#include "geometry/points.h"
#include "geometry/recompute.h"
#include "geometry/vectors.h"
#include "interact/kind_classes.h"
#include "interact/relations.h"
#include "interact/screen_mapping.h"

namespace varn3d {
namespace {

// Starting parameter of a newly bound point. PlaceOnCarrier replaces it for a line and for a full
// circle with vertices; a point host keeps 0.7.
constexpr float kBoundStart = 0.7f;
// A detached point is moved by 0.5 in both X and Y from where it was.
constexpr float kDetachShift = 0.5f;
constexpr double kShortLine = 1e-5;
// Only the first four parent and link slots are cleared; any later slots stay as they were.
constexpr int kClearedSlots = 4;

bool IsPoint(const TmyObject& o) { return o.Kind == Kind::Point; }
bool IsFree(const TmyObject& o) { return IsPoint(o) && o.SubKind == PointSub::Free; }

// An empty selection passes this check, but PlanJoin still returns no plan, because it only acts
// on one or two rows.
bool Valid(const ObjectTable& table, const std::vector<int>& rows) {
    for (const int row : rows) {
        if (!table.IsObjectRow(row) || !table[row].Alive()) return false;
    }
    return true;
}

// The free point of a pair (the later one when both are free) and its partner.
std::pair<int, int> FreeFirst(const ObjectTable& table, int x, int y) {
    // When neither point is free, the pair comes back as {y, x}, and PlanJoin then rejects it
    // because A is not free.
    if (IsFree(table[x]) && IsFree(table[y])) return {std::max(x, y), std::min(x, y)};
    return IsFree(table[x]) ? std::pair{x, y} : std::pair{y, x};
}

void ClearParents(TmyObject& o) {
    for (int slot = 0; slot < kClearedSlots; ++slot) o.Parents[slot] = o.Links[slot] = 0;
}

// Where along its carrier the point sits: a fraction along a line, an angle round a circle.
void PlaceOnCarrier(ObjectTable& table, TmyObject& point, int carrier) {
    // The range RuleY.x..z becomes 0..1, or 0..2π on a full circle. On a line, Size is the
    // projection of (Pos − Param1) onto PlaneEq divided by the line's length, or 0 when the line
    // is shorter than 1e-5. On a full circle, the vertex w values are lengths along the polyline:
    // a point a quarter of the way round the total length gets π/2.
    const TmyObject& c = table[carrier];
    point.RuleY.x = 0;
    point.RuleY.z = 1;
    if (c.Kind == Kind::Line) {
        const double length = VecDist(c.Param1, c.RuleZ);
        point.Size = length < kShortLine
                         ? 0.0f
                         : float(VecDot(VecSub(point.Pos, c.Param1), c.PlaneEq) / length);
    } else if (c.Kind == Kind::Circle && IsFullCircle(table, c)) {
        const TPosType& verts = table.RowVerts[carrier];
        const auto nearest = NearestOnPolyline(verts, point.Pos);
        point.RuleY.z = float(2 * std::numbers::pi);
        if (nearest && verts.back().w > 0) {
            const TPos& start = verts[size_t(nearest->Segment)];
            const double along = start.w + VecDist(start, nearest->Point);
            point.Size = float(2 * std::numbers::pi * along / verts.back().w);
        }
    }
}

void Bind(ObjectTable& table, int a, int b) {
    TmyObject& p = table[a];
    ClearParents(p);
    p.SubKind = PointSub::Bound;
    p.Size = kBoundStart;
    p.Invert = false;
    if (!IsPoint(table[b])) PlaceOnCarrier(table, p, b);
    // The host's row is stored in parent slot 1 and its Id in link slot 1.
    p.Parents[1] = b;
    p.Links[1] = table[b].Id;
    p.Shadow = true;
    p.Dirty = true;
}

void Relink(TmyObject& user, int from, const TmyObject& to, int toRow) {
    // Every slot that names `from` is repointed, not only the first one found.
    for (size_t slot = 0; slot < user.Parents.size(); ++slot) {
        if (user.Parents[slot] != from) continue;
        user.Parents[slot] = toRow;
        user.Links[slot] = to.Id;
    }
    user.Dirty = true;
}

bool IterationUses(const ObjectTable& table, int row) {
    for (const int user : UsersOf(table, row)) {
        if (table[user].Kind == Kind::Iteration) return true;
    }
    return false;
}

int Merge(ObjectTable& table, TBackObj& history, int a, int b) {
    // The merge is refused, returning 0, when B is row 1 and an iteration uses A.
    if (b == 1 && IterationUses(table, a)) return 0;
    std::vector<int> rows = UsersOf(table, a);
    // A is recorded together with its users, then popped again so it is not relinked to itself.
    rows.push_back(a);
    RecordRows(table, history, rows);
    rows.pop_back();
    for (const int user : rows) Relink(table[user], a, table[b], b);
    // A is given its own row as DelTag and deselected; B becomes the current row.
    table[a].DelTag = a;
    table[a].Selected = false;
    return b;
}

void Detach(TmyObject& p) {
    ClearParents(p);
    p.SubKind = PointSub::Free;
    p.Shadow = false;
    p.ObjShow.fill(true);
    p.Pos.x += kDetachShift;
    p.Pos.y += kDetachShift;
    p.Dirty = true;
}

// One new free point per user after the first, each inserted right after the point.
int Split(InteractContext& ctx, int a) {
    ObjectTable& table = ctx.Table;
    const std::vector<int> users = UsersOf(table, a);
    const int k = int(users.size());
    for (int j = 1; j < k; ++j) {
        const std::optional<int> row =
            AppendObject(table, Kind::Point, PointSub::Free, ctx.Messages);
        if (!row) break;
        const double angle = 2 * std::numbers::pi * j / (k - 1);
        TmyObject& p = table[*row];
        p.Pos = table[a].Pos;
        p.Pos.x += float(std::cos(angle));
        p.Pos.y += float(std::sin(angle));
        p.ObjShow.fill(true);
        RecordHistory(table, ctx.History, HistCreate, *row);
        const int to = a + j;  // the users moved up by one with every point before them
        RecordOrder(ctx.History, *row, to, 1);
        // The new point is moved from the end of the table to just after A; each move also shifts
        // every later row down by one.
        MoveRowBlock(table, *row, to, 1);
        const int user = users[size_t(j)] + j;
        RecordRows(table, ctx.History, {user});
        Relink(table[user], a, table[to], to);
    }
    // Every row from A onward is marked dirty, because all of them changed position.
    for (int row = a; row <= table.LastRow; ++row) table[row].Dirty = true;
    return a;
}

}  // namespace

bool Mergeable(const ObjectTable& table, const std::vector<int>& selected) {
    // Merge needs Ctrl, while binding to a curve does not, so each is checked with its own Ctrl
    // state.
    return PlanJoin(table, selected, true).Kind == JoinKind::Merge ||
           PlanJoin(table, selected, false).Kind == JoinKind::BindToCurve;
}

bool Detachable(const ObjectTable& table, const std::vector<int>& selected) {
    const JoinKind kind = PlanJoin(table, selected, false).Kind;
    return kind == JoinKind::Split || kind == JoinKind::Detach;
}

JoinPlan PlanJoin(const ObjectTable& table, const std::vector<int>& selected, bool ctrl) {
    if (!Valid(table, selected)) return {};
    if (selected.size() == 1) {
        const int a = selected[0];
        const TmyObject& p = table[a];
        // A single free point becomes a split only when more than one object uses it. A non-free
        // point becomes a detach only when it has a parent in slot 0 or 1 and is not a generated
        // member.
        if (IsFree(p) && UsersOf(table, a).size() > 1) return {JoinKind::Split, a, 0};
        const bool hasParents = p.Parents[0] > 0 || p.Parents[1] > 0;
        if (IsPoint(p) && !IsFree(p) && !IsGeneratedMember(p) && hasParents) {
            return {JoinKind::Detach, a, 0};
        }
        return {};
    }
    if (selected.size() != 2) return {};
    const auto [a, b] = FreeFirst(table, selected[0], selected[1]);
    const bool curve = InMask(kCurves, table[b].Kind);
    // A must be free, lie after B, and not be dependent on B (as Dependent reports). A point B
    // merges with Ctrl and binds without it. Any other B must be a kind in kCurves.
    if (!IsFree(table[a]) || a < b || Dependent(table, a, b)) return {};
    if (IsPoint(table[b])) return {ctrl ? JoinKind::Merge : JoinKind::BindToPoint, a, b};
    return curve ? JoinPlan{JoinKind::BindToCurve, a, b} : JoinPlan{};
}

int RunJoin(InteractContext& ctx, const JoinPlan& plan) {
    ObjectTable& table = ctx.Table;
    int current = plan.A;
    {
        // The group's scope ends before the recompute, so every record made by the command forms
        // one history step. A None plan returns from inside that scope.
        HistoryGroup group(ctx.History);
        switch (plan.Kind) {
            case JoinKind::None:
                return 0;
            case JoinKind::BindToCurve:
            case JoinKind::BindToPoint:
                RecordRows(table, ctx.History, {plan.A});
                Bind(table, plan.A, plan.B);
                break;
            case JoinKind::Merge:
                current = Merge(table, ctx.History, plan.A, plan.B);
                break;
            case JoinKind::Split:
                current = Split(ctx, plan.A);
                break;
            case JoinKind::Detach:
                RecordRows(table, ctx.History, {plan.A});
                Detach(table[plan.A]);
                break;
        }
    }
    // A refused merge returns 0 here and skips the recompute.
    if (current == 0) return 0;
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) table[row].Dirty = true;
    RecomputeRange(ctx.Compute, kFirstObjectRow, table.LastRow);
    ctx.Host.ObjectsChanged();
    return current;
}

}  // namespace varn3d
