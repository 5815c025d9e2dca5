// The iteration page's model: a new iteration from the selection, the faults that keep a
// table from being stored, and storing as one undo step.
#include "interact/iteration_editor.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "geometry/vectors.h"
#include "interact_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using Viewport = testing::BasicViewport<>;

// A point p and its image one step to the right: the map of a one-map iteration.
struct StepDoc {
    Viewport v;
    int p = 0, right = 0;
    StepDoc() {
        p = v.AddPoint(0, 0);
        right = AddObject(v.table, Kind::Point, SubKind::Translation, {p});
        v.table[right].TransVec = MakeVec(1, 0, 0);
        RecomputeRange(v.compute, kFirstObjectRow, v.table.LastRow);
    }
    Selection Selected(std::initializer_list<int> rows) {
        Selection s;
        s.Rows = rows;
        return s;
    }
};

TEST(IterationEditor, ANewIterationTakesItsTableFromTheSelectionAndIsOneUndoStep) {
    StepDoc d;
    const IterationDraft draft = NewIterationDraft(d.v.table, d.Selected({d.p, d.right}), 0);
    EXPECT_EQ(draft.Cells, (std::vector<int>{d.p, d.right}));
    EXPECT_EQ(draft.Depth, 3);
    EXPECT_TRUE(draft.CollectPoints);
    ASSERT_FALSE(CheckIterationDraft(d.v.table, draft, 0).has_value());

    const auto row = StoreIteration(d.v.context, draft, 0);
    ASSERT_TRUE(row.has_value());
    const TmyObject& it = d.v.table[*row];
    EXPECT_EQ(it.Kind, Kind::Iteration);
    EXPECT_EQ(it.Parents[1], d.p);
    EXPECT_EQ(it.Links[2], d.v.table[d.right].Id);
    EXPECT_EQ(it.Style, 3);
    EXPECT_FLOAT_EQ(it.Width, 1);
    EXPECT_FLOAT_EQ(it.Shape3, 0);
    EXPECT_FLOAT_EQ(it.Size, 0);
    EXPECT_EQ(d.v.table.CurrentRow, *row);
    // Three generations of both points, each one step further right.
    ASSERT_EQ(d.v.table.RowVerts[*row].size(), 6u);
    EXPECT_NEAR(d.v.table[*row].RuleX.x, 1, 1e-5);

    // Editing it is one undo step too; the page reads back what was stored.
    IterationDraft deeper = DraftOfIteration(d.v.table, *row);
    EXPECT_EQ(deeper.Cells, draft.Cells);
    EXPECT_EQ(deeper.Layer, 0);
    deeper.Depth = 5;
    deeper.LastOnly = true;
    ASSERT_TRUE(StoreIteration(d.v.context, deeper, *row));
    EXPECT_EQ(d.v.table.RowVerts[*row].size(), 2u);  // the last generation only
    ASSERT_TRUE(UndoStep(d.v.table, d.v.history).Applied);
    EXPECT_EQ(d.v.table[*row].Style, 3);
    EXPECT_FALSE(d.v.table[*row].Invert);
    ASSERT_TRUE(UndoStep(d.v.table, d.v.history).Applied);
    EXPECT_FALSE(d.v.table[*row].Alive());
}

TEST(IterationEditor, FaultsNameTheMessageAndTheCell) {
    StepDoc d;
    const int gone = d.v.AddPoint(5, 5);
    d.v.table[gone].DelTag = 1;
    const int later = d.v.AddPoint(6, 6);
    struct Case {
        const char* what;
        std::vector<int> cells;
        int iteration;  // 0: a new one
        MessageId message;
        int cell;
    } cases[] = {
        {"empty cell", {d.p, 0}, 0, MessageId::BadIterationRule, 1},
        {"reserved row", {4, d.right}, 0, MessageId::BadIterationRule, 0},
        {"deleted object", {d.p, gone}, 0, MessageId::IterationRuleErrors, 1},
        {"object after the iteration", {d.p, later}, later, MessageId::IterationRuleErrors, 1},
    };
    for (const Case& c : cases) {
        IterationDraft draft;
        draft.Cells = c.cells;
        const auto fault = CheckIterationDraft(d.v.table, draft, c.iteration);
        ASSERT_TRUE(fault.has_value()) << c.what;
        EXPECT_EQ(fault->Message, c.message) << c.what;
        EXPECT_EQ(fault->Cell, c.cell) << c.what;
    }
    IterationDraft big;
    big.Reshape(7, 7);
    std::fill(big.Cells.begin(), big.Cells.end(), d.p);
    const auto fault = CheckIterationDraft(d.v.table, big, 0);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->Message, MessageId::IterationCellLimit);
    EXPECT_EQ(IterationCandidates(d.v.table, later), (std::vector<int>{d.p, d.right}));
}

TEST(IterationEditor, ReshapingKeepsTheCellsThatStillFit) {
    IterationDraft draft;
    draft.Cells = {11, 12};
    draft.Reshape(2, 3);
    EXPECT_EQ(draft.Cells, (std::vector<int>{11, 12, 0, 0, 0, 0}));
    draft.Reshape(0, 1);  // at least one row and one map
    EXPECT_EQ(draft.Rows, 1);
    EXPECT_EQ(draft.Columns, 2);
    EXPECT_EQ(draft.Cells, (std::vector<int>{11, 12}));
}

}  // namespace
}  // namespace varn3d
