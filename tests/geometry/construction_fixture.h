// A document to build constructions in by hand, recomputed with the standard routines,
// and a check that a point sits where it should.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "computed/kind_routines.h"
#include "geometry/recompute.h"
#include "geometry/vectors.h"
#include "support/table_fixture.h"

namespace varn3d::testing {

struct Construction {
    ObjectTable table;
    ComputeContext context{table, StandardKindRoutines()};

    TmyObject& operator[](int row) { return table[row]; }

    int Add(int kind, int subKind, std::initializer_list<int> parents = {}) {
        return AddObject(table, kind, subKind, parents);
    }
    int Point(double x, double y, double z) {
        const int row = Add(1, 1);
        table[row].Pos = MakeVec(x, y, z);
        return row;
    }
    // A value object (a parameter) holding v.
    int Value(double v) {
        const int row = Add(11, 2);
        table[row].Size = static_cast<float>(v);
        return row;
    }
    int Segment(int a, int b) { return Add(2, 1, {a, b}); }
    // The circle about `centre` through which the normal runs to `axisPoint`.
    int Circle(int centre, int axisPoint, double radius) {
        const int row = Add(3, 1, {centre, axisPoint});
        table[row].Size = static_cast<float>(radius);
        return row;
    }

    // The whole page, as when it becomes current: every row dirty, then one pass.
    void Recompute() {
        for (int row = kFirstObjectRow; row <= table.LastRow; ++row) table[row].Dirty = true;
        RecomputeRange(context, kFirstObjectRow, table.LastRow);
    }
    // Drags a free point and recomputes everything built on it.
    void Move(int row, double x, double y, double z) {
        table[row].Pos = MakeVec(x, y, z);
        RecomputeRange(context, row, table.LastRow);
    }
};

inline ::testing::AssertionResult At(const TPos& p, double x, double y, double z,
                                     double tolerance = 1e-5) {
    if (VecDist(p, MakeVec(x, y, z)) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ", " << p.z << ") is not ("
                                         << x << ", " << y << ", " << z << ")";
}

}  // namespace varn3d::testing
