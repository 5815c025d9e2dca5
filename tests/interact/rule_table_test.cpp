// The control-rule editor's table: the objects offered, the rows shown, the first bad
// cell that refuses OK, and the rules stored from good rows.
#include "interact/rule_table.h"

#include <gtest/gtest.h>

#include "computed/parameters.h"
#include "interact_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using Viewport = testing::BasicViewport<>;

// Builds a viewport with one point, a circle from that point and the number 4, and a parameter
// calculation, keeping each one's row index for the tests below.
struct RuleTableDoc {
    Viewport v;
    int parameter = 0, circle = 0, point = 0;
    RuleTableDoc() {
        point = v.AddPoint(0, 0);
        circle = AddObject(v.table, Kind::Circle, CircleSub::PointNormal, {point, 4});
        parameter = AddObject(v.table, Kind::Calculation, CalculationSub::Parameter);
        // The first and third entries become the default row's X1 and X2 below, shown as -99.00
        // and 99.00.
        v.table[parameter].RuleY = TPos{-99, 0, 99, 0, 0};
    }
    // Builds a target cell as the row's Id followed by ".x". The failing cases below show that a
    // number no object holds, or text with no number, is refused.
    std::string Target(int row) { return std::to_string(v.table[row].Id) + ".x"; }
};

// Of the three objects, only the circle is offered. The point and the parameter itself are left
// out.
TEST(RuleTable, OffersOnlyObjectsARuleMayControl) {
    RuleTableDoc d;
    const std::vector<RuleTarget> targets = RuleTargets(d.v.table, d.parameter, Language::English);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].Row, d.circle);
    // The offered text starts with the circle's Id, up to the first dot.
    EXPECT_EQ(targets[0].Text.substr(0, targets[0].Text.find('.')),
              std::to_string(d.v.table[d.circle].Id));
    // With no rule yet, one row over the parameter's bounds.
    const std::vector<RuleRow> rows = RuleRowsOf(d.v.table, d.parameter, Language::English);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][kRuleX1], "-99.00");
    EXPECT_EQ(rows[0][kRuleX2], "99.00");
}

TEST(RuleTable, TheFirstBadCellRefusesOk) {
    RuleTableDoc d;
    const std::string good = d.Target(d.circle);
    struct Case {
        const char* Name;
        std::vector<RuleRow> Rows;
        BadCell Bad;
    };
    // An empty Bad, as in the first two cases, is what a passing table returns. The second case
    // shows that rows after an empty target are ignored however bad they are. The last case
    // expects the thirty-eighth row, index 37, to be refused at its target, so thirty-seven rules
    // pass.
    const std::vector<Case> cases = {
        {"good, an empty cell reading 0", {{"0", "1", good, "", "5"}}, {}},
        {"rows end at the first empty target",
         {{"0", "1", good, "0", "5"}, {"x", "x", "", "x", "x"}},
         {}},
        {"not a number", {{"0", "1", good, "0", "5"}, {"1", "two", good, "0", "1"}}, {1, kRuleX2}},
        {"an object a rule may not control",
         {{"0", "1", d.Target(d.point), "0", "5"}},
         {0, kRuleTarget}},
        {"the parameter itself", {{"0", "1", d.Target(d.parameter), "0", "5"}}, {0, kRuleTarget}},
        {"a number no object holds", {{"0", "1", "998.x", "0", "5"}}, {0, kRuleTarget}},
        {"no number at all", {{"0", "1", "circle", "0", "5"}}, {0, kRuleTarget}},
        {"thirty-eight rules",
         std::vector<RuleRow>(38, RuleRow{"0", "1", good, "0", "1"}),
         {37, kRuleTarget}},
    };
    // SCOPED_TRACE puts the case name on any failure inside the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const BadCell bad = CheckRuleRows(d.v.table, d.parameter, c.Rows);
        EXPECT_EQ(bad.Row, c.Bad.Row);
        EXPECT_EQ(bad.Column, c.Bad.Column);
    }
}

TEST(RuleTable, GoodRowsBecomeTheRulesInOneUndoStep) {
    RuleTableDoc d;
    const std::string good = d.Target(d.circle);
    // The second row leaves Y2 empty, which is stored as 0.
    StoreRuleRows(d.v.table, d.v.history, d.parameter,
                  {{"0", "1", good, "0", "10"}, {"1", "2", good, "10", ""}});
    const std::vector<ControlRule> rules = ControlRules(d.v.table, d.parameter);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[1].Target, d.circle);
    EXPECT_EQ(rules[1].Y1, 10);
    EXPECT_EQ(rules[1].Y2, 0);
    const std::vector<RuleRow> shown = RuleRowsOf(d.v.table, d.parameter, Language::English);
    ASSERT_EQ(shown.size(), 2u);
    // Stored values come back as text with two decimals, so 10 shows as "10.00".
    EXPECT_EQ(shown[0][kRuleY2], "10.00");
    // One undo removes both rules, so storing the rows counts as a single history step.
    ASSERT_TRUE(UndoStep(d.v.table, d.v.history).Applied);
    EXPECT_TRUE(ControlRules(d.v.table, d.parameter).empty());
}

}  // namespace
}  // namespace varn3d
