// Merging, binding, splitting and detaching points: the join command of the
// selection, always with the free point after what it joins.
#pragma once

#include <vector>

#include "interact/interact_context.h"

namespace varn3d {

enum class JoinKind { None, BindToCurve, BindToPoint, Merge, Split, Detach };

// What the join command does: A is always the free point (or the point to split or
// detach), B the point or curve it joins. A must come after B, so that nothing is ever
// built before one of its parents; otherwise nothing is done.
struct JoinPlan {
    JoinKind Kind = JoinKind::None;
    int A = 0, B = 0;
};

JoinPlan PlanJoin(const ObjectTable& table, const std::vector<int>& selected, bool ctrl);

// The two states the join button shows.
bool Mergeable(const ObjectTable& table, const std::vector<int>& selected);
bool Detachable(const ObjectTable& table, const std::vector<int>& selected);

// Carries the plan out as one history step and recomputes; the row to make current, 0 when
// nothing changed.
int RunJoin(InteractContext& context, const JoinPlan& plan);

}  // namespace varn3d
