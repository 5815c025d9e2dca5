// Changing an object's place in the creation order: where it may go (after all its
// parents, before anything built on it, never inside a member block) and the move.
#pragma once

#include <vector>

#include "document/history.h"

namespace varn3d {

enum class OrderProblem { None, NoObject, CannotMove };

struct OrderChoice {
    OrderProblem Problem = OrderProblem::None;
    std::vector<int> Targets;  // rows the object can take the place of, in row order
};

// The places the object at `row` can move to.
OrderChoice OrderTargets(const ObjectTable& table, int row);

// Moves the object at `row` (with its member block) to the place of `target`: before it
// when moving up, after it and its members when moving down. One history step; links are
// resolved again and every row is marked for recompute. Returns the object's new row, or
// `row` when `target` is not one of its places.
int MoveObject(ObjectTable& table, TBackObj& history, int row, int target);

}  // namespace varn3d
