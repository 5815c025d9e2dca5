// The recompute dispatcher: which rows it marks and computes, in which order, and the
// base rows it assigns.
#include "geometry/recompute.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;

// Shared by every test in this file: Record appends to it. Recompute clears it before each run, so
// tests that call RecomputeRange directly clear it themselves first.
std::vector<int> computed;  // rows in the order the routines saw them

// Ignores the context and the lists-only flag. Installed for every kind, it turns the order in
// which the dispatcher computes rows into the contents of computed.
void Record(ComputeContext&, int row, bool) { computed.push_back(row); }

// Records each RowRecomputed notification together with the lists-only flag that row was computed
// with, so a test can see which kinds received the caller's flag.
class Listener : public RecomputeListener {
  public:
    void RowRecomputed(int row, bool listsOnly) override { heard.push_back({row, listsOnly}); }
    std::vector<std::pair<int, bool>> heard;
};

// Points every kind from 1 to kKindCount, plus the implicit-surface and three-view routines, at
// Record, so a computed row is recorded whichever routine the dispatcher picks for it.
KindRoutines RecordingRoutines() {
    KindRoutines routines;
    for (int kind = 1; kind <= kKindCount; ++kind) routines.ByKind[kind] = Record;
    routines.ImplicitSurface = Record;
    routines.ThreeView = Record;
    return routines;
}

// Runs RecomputeRange over first..last with recording routines and returns the rows computed, in
// order; computed is cleared first so earlier tests leave nothing behind.
std::vector<int> Recompute(ObjectTable& table, int first, int last, bool listsOnly = false) {
    computed.clear();
    const KindRoutines routines = RecordingRoutines();
    ComputeContext context{table, routines};
    RecomputeRange(context, first, last, listsOnly);
    return computed;
}

// A (11) -> B (12) -> C (14), D (13) unrelated, E (15) on the X axis only.
struct Chain {
    ObjectTable table;
    int a, b, d, c, e;
    // Rows are added in the order a, b, d, c, e, so the unrelated d takes 13 and c, which depends
    // on b, follows it at 14.
    Chain() {
        a = AddObject(table, 1, 1);
        b = AddObject(table, 2, 1, {a});
        d = AddObject(table, 1, 1);
        c = AddObject(table, 1, 2, {b});
        // Row 2 lies below the first object row 11, so e has no dirty parent in any range that
        // starts earlier; it is computed only when the range starts at it.
        e = AddObject(table, 1, 2, {2});
    }
};

// first is raised to 11, rows past LastRow are ignored, and first > last computes nothing. From
// 11, dirtiness reaches 12 and 14 only, since 13 and 15 depend on nothing that is marked.
TEST(RecomputeRange, ComputesTheFirstRowAndItsDependantsInOrder) {
    struct Case {
        const char* name;
        int first, last;
        std::vector<int> rows;
    } const cases[] = {
        {"whole chain", 11, 15, {11, 12, 14}},
        {"first below 11 is 11", 5, 15, {11, 12, 14}},
        {"first 0", 0, 15, {11, 12, 14}},
        {"from the middle", 12, 15, {12, 14}},
        {"unrelated row alone", 13, 15, {13}},
        {"axis child only when first", 15, 15, {15}},
        {"last cuts the chain", 11, 12, {11, 12}},
        {"first after last", 14, 12, {}},
        {"last past the table", 11, 5000, {11, 12, 14}},
        {"first past the table", 5000, 5000, {}},
    };
    for (const Case& c : cases) {
        Chain f;
        EXPECT_EQ(Recompute(f.table, c.first, c.last), c.rows) << c.name;
    }
}

// After a full range no row stays dirty. With first > last, row 14 is still marked but nothing is
// computed, so the mark is left behind.
TEST(RecomputeRange, LeavesRowsCleanExceptAFirstAfterLast) {
    Chain f;
    Recompute(f.table, 11, f.table.LastRow);
    for (int r = 11; r <= f.table.LastRow; ++r) EXPECT_FALSE(f.table[r].Dirty) << r;
    Recompute(f.table, 14, 12);
    EXPECT_TRUE(f.table[14].Dirty);
}

TEST(RecomputeRange, IgnoresDirtyReservedRows) {
    Chain f;
    f.table[2].Dirty = true;  // set by a page load; never passed on
    // Row 15 depends on the dirty row 2 yet is not computed: a reserved row's mark spreads
    // nothing.
    EXPECT_EQ(Recompute(f.table, 13, 15), std::vector{13});
}

TEST(RecomputeRange, DeletedRowsPassDirtinessOnButAreNotComputed) {
    Chain f;
    // A DelTag equal to its own row counts as deleted here: b is never computed, yet c still
    // follows through it, both from 11 and when the range starts at b.
    f.table[f.b].DelTag = f.b;
    EXPECT_EQ(Recompute(f.table, 11, 15), (std::vector{11, 14}));
    EXPECT_EQ(Recompute(f.table, 12, 15), std::vector{14});
}

// A parent slot is only followed when it names a row before the child and inside the table. So d's
// stale, self and out-of-range links draw neither d nor a into a run from 12.
TEST(RecomputeRange, IgnoresParentSlotsAtOrAfterTheChild) {
    Chain f;
    f.table[f.d].Parents[3] = f.c;   // a later row, from a stale link
    f.table[f.a].Parents[0] = f.a;   // itself
    f.table[f.d].Parents[4] = 5000;  // outside the table
    EXPECT_EQ(Recompute(f.table, 12, 15), (std::vector{12, 14}));
}

// A kind-13 row is computed whenever the range reaches it, even with no dirty parent, while the
// unrelated second row is not. Hidden in the current layer (layer 4, ObjShow[4] false), it is
// skipped but its child is still computed.
TEST(RecomputeRange, AlwaysRunsIterationsShownInTheCurrentLayer) {
    ObjectTable table;
    const int a = AddObject(table, 1, 1);
    AddObject(table, 1, 1);
    const int iteration = AddObject(table, 13, 1);
    const int child = AddObject(table, 1, 2, {iteration});
    EXPECT_EQ(Recompute(table, a, table.LastRow), (std::vector{a, iteration, child}));
    table.CurrentLayer = 4;
    table[iteration].ObjShow[4] = false;
    EXPECT_EQ(Recompute(table, a, table.LastRow), (std::vector{a, child}))
        << "a hidden iteration is skipped but its dependants still follow";
}

// Of kind 8's subkinds 1 to 8, only 4, 5 and 7 are dispatched. Rows of kind 12 sub 7, kind 20 and
// kind 0 depend on first but are never computed.
TEST(RecomputeRange, DispatchesOnlyKindsThatHaveAWay) {
    ObjectTable table;
    const int first = AddObject(table, 1, 1);
    std::vector<int> expected = {first};
    for (int sub = 1; sub <= 8; ++sub) {
        const int mark = AddObject(table, 8, sub, {first});
        if (sub == 4 || sub == 5 || sub == 7) expected.push_back(mark);
    }
    AddObject(table, 12, 7, {first});  // a transformation definition computes nothing
    AddObject(table, 20, 1, {first});
    AddObject(table, 0, 0, {first});
    EXPECT_EQ(Recompute(table, first, table.LastRow), expected);
}

// With listsOnly true, the point (kind 1) and the kind 17 sub 1 row hear true, while the plane
// (kind 4) and the kind 17 sub 2 row hear false.
TEST(RecomputeRange, PassesListsOnlyToTheKindsThatHonourIt) {
    ObjectTable table;
    const int point = AddObject(table, 1, 1);
    const int plane = AddObject(table, 4, 1, {point});
    const int path = AddObject(table, 17, 1, {point});
    const int threeView = AddObject(table, 17, 2, {point});
    computed.clear();
    const KindRoutines routines = RecordingRoutines();
    Listener listener;
    ComputeContext context{table, routines, &listener};
    RecomputeRange(context, point, table.LastRow, true);
    const std::vector<std::pair<int, bool>> expected = {
        {point, true}, {plane, false}, {path, true}, {threeView, false}};
    EXPECT_EQ(listener.heard, expected);
}

// Only kind 2 has a routine, so only b is recorded; rows of other kinds are passed over without
// error.
TEST(RecomputeRange, SkipsKindsWithoutARoutineSilently) {
    Chain f;
    computed.clear();
    KindRoutines routines;
    routines.ByKind[2] = Record;
    ComputeContext context{f.table, routines};
    RecomputeRange(context, 11, f.table.LastRow);
    EXPECT_EQ(computed, std::vector{12});
}

// Subkinds 11 and 9 take their source's base, so rotated reaches source through translated.
// Inverted (15), cube and surface are their own base, and edge takes cube's. Text keeps the base
// it was given.
TEST(UpdateBaseRow, ImagesShareTheBaseOfTheirSource) {
    ObjectTable table;
    const int source = AddObject(table, 1, 1);
    const int translated = AddObject(table, 1, 11, {source});
    const int rotated = AddObject(table, 1, 9, {translated});
    const int inverted = AddObject(table, 1, 15, {rotated});
    const int cube = AddObject(table, 6, 3, {source});
    const int edge = AddObject(table, 2, 13, {cube});
    const int surface = AddObject(table, 9, 13, {source});
    const int broken = AddObject(table, 1, 8, {source});
    // A parent after the child is ignored, so broken has no source to share a base with and
    // becomes its own base.
    table[broken].Parents[0] = broken + 5;  // stale
    const int text = AddObject(table, 10, 1);
    table[text].BaseRow = 3;
    Recompute(table, source, table.LastRow);
    Recompute(table, text, text);
    struct Case {
        int row, base;
    } const cases[] = {{translated, source}, {rotated, source},  {inverted, inverted}, {cube, cube},
                       {edge, cube},         {surface, surface}, {broken, broken},     {text, 3}};
    for (const Case& c : cases) EXPECT_EQ(table[c.row].BaseRow, c.base) << "row " << c.row;
}

// Kind 9 rows whose base row has subkind 13 go to ImplicitSurface, including the subkind-11 image
// of one. A kind 9 sub 1 row goes to ByKind[9].
TEST(RecomputeRange, ChoosesTheImplicitSurfaceRoutineByTheBaseRow) {
    ObjectTable table;
    const int implicit = AddObject(table, 9, 13);
    const int image = AddObject(table, 9, 11, {implicit});
    const int explicitSurface = AddObject(table, 9, 1);
    // Static because the routine is a captureless lambda, which cannot reach a local vector.
    static std::vector<int> implicitRows;
    implicitRows.clear();
    KindRoutines routines;
    routines.ByKind[9] = Record;
    routines.ImplicitSurface = [](ComputeContext&, int row, bool) { implicitRows.push_back(row); };
    computed.clear();
    ComputeContext context{table, routines};
    RecomputeRange(context, implicit, table.LastRow);
    EXPECT_EQ(implicitRows, (std::vector{implicit, image}));
    EXPECT_EQ(computed, std::vector<int>{});
    RecomputeRange(context, explicitSurface, table.LastRow);
    EXPECT_EQ(computed, std::vector{explicitSurface});
}

// RecomputePage computes every row from 11 in table order, including d and e that a range from 11
// skips, and leaves none dirty.
TEST(RecomputePage, ComputesEveryAliveRow) {
    Chain f;
    computed.clear();
    const KindRoutines routines = RecordingRoutines();
    ComputeContext context{f.table, routines};
    RecomputePage(context);
    EXPECT_EQ(computed, (std::vector{11, 12, 13, 14, 15}));
    for (int r = 11; r <= f.table.LastRow; ++r) EXPECT_FALSE(f.table[r].Dirty);
}

}  // namespace
}  // namespace varn3d
