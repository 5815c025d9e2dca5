// One step of a driver: a bound point or a parameter run through its range, back and
// forth, cyclically, bounded or at random, and a point scanning the area of a plane.
#pragma once

#include "geometry/compute_context.h"

namespace varn3d {

// The range a step runs over: the values of the objects in slots 3 and 4 when set (the
// point routine stores them in RuleY), else the stored RuleY.x .. RuleY.z.
struct DriverRange {
    double Lo = 0, Hi = 0;
};
DriverRange RangeOfDriver(const ObjectTable& table, int row);

// A bound point (Kind 1/2) or a parameter (Kind 11/2) in an object row.
bool IsDriver(const TmyObject& o);

// Advances the driver in `row` by one step, changing only its own record; the caller
// recomputes its dependants. `bounded` clamps at the ends of the range and ends the run
// when it comes back to its start value Angle; `stopAtEnd` ends the run at the upper end.
// False when the run has ended. Rows that are not drivers are left alone (true).
bool AdvanceDriver(ObjectTable& table, int row, bool bounded, bool stopAtEnd, SeededRandom& random);
// The same step against a start value the caller keeps: an animation's start is its own,
// and the record's Angle stays what the point's host reads it as (a disc point's radius).
bool AdvanceDriver(ObjectTable& table, int row, bool bounded, bool stopAtEnd, SeededRandom& random,
                   float start);

}  // namespace varn3d
