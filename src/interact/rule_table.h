// The control-rule editor's table as texts: each row a parameter range, a controlled
// object and its range; checked cell by cell before it replaces the parameter's rules.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "document/history.h"
#include "document/language.h"
#include "document/object_table.h"

namespace varn3d {

enum RuleColumn { kRuleX1, kRuleX2, kRuleTarget, kRuleY1, kRuleY2, kRuleColumns };

using RuleRow = std::array<std::string, kRuleColumns>;

struct RuleTarget {
    int Row = 0;
    std::string Text;  // object number, ".", kind name, a blank and the name
};

// How an object is offered in a chooser: its number, ".", its kind name, a blank, its name.
std::string ObjectChoiceText(const ObjectTable& table, int row, Language language);

// The objects a rule may control: bound points, circles, solids, other parameters and the
// projection, rotation, scaling and inversion images.
std::vector<RuleTarget> RuleTargets(const ObjectTable& table, int parameter, Language language);

// The parameter's rules as rows; one row over its bounds when it has none.
std::vector<RuleRow> RuleRowsOf(const ObjectTable& table, int parameter, Language language);

struct BadCell {
    int Row = -1, Column = -1;  // -1: every cell is good
    bool Found() const { return Row >= 0; }
};

// The first cell that is no number (an empty one reads 0), names no object that a rule may
// control, or lies beyond the 37 rules a parameter holds. Rows end at the first empty target.
BadCell CheckRuleRows(const ObjectTable& table, int parameter, const std::vector<RuleRow>& rows);

// Replaces the parameter's rules with good rows, recorded as one undo step.
void StoreRuleRows(ObjectTable& table, TBackObj& history, int parameter,
                   const std::vector<RuleRow>& rows);

}  // namespace varn3d
