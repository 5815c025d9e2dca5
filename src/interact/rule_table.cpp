// The control-rule editor's table as texts: each row a parameter range, a controlled
// object and its range; checked cell by cell before it replaces the parameter's rules.
#include "interact/rule_table.h"

#include <charconv>
#include <optional>

#include "computed/parameters.h"
#include "document/object_ids.h"
#include "document/text_tables.h"
#include "geometry/numeric.h"
#include "io/fixed_fields.h"

namespace varn3d {

namespace {

// Rule slots run inclusively, so the count is last minus first plus one.
constexpr int kRuleCount = kLastRuleSlot - kFirstRuleSlot + 1;
// Checked in this order; the target column, between X2 and Y1, is checked first on its own.
constexpr int kNumberColumns[] = {kRuleX1, kRuleX2, kRuleY1, kRuleY2};

bool Controllable(const TmyObject& o) {
    // Dead rows never qualify. Bound points, circles and solids always do; calculations only as
    // parameters. Any other kind except marks qualifies through one of the four image subkinds.
    if (!o.Alive()) return false;
    if (o.Kind == Kind::Point && o.SubKind == PointSub::Bound) return true;
    if (o.Kind == Kind::Circle || o.Kind == Kind::Solid) return true;
    if (o.Kind == Kind::Calculation) return o.SubKind == CalculationSub::Parameter;
    return o.Kind != Kind::Mark &&
           (o.SubKind == SubKind::Projection || o.SubKind == SubKind::Rotation ||
            o.SubKind == SubKind::Scaling || o.SubKind == SubKind::Inversion);
}

// The object number before the first ".", when it names a row a rule may control.
int TargetRow(const ObjectTable& table, int parameter, const std::string& text) {
    // Only the text before the first dot is parsed, or all of it when there is no dot. The whole
    // part must be a number: "12.Point A" gives 12, "12a.x" gives 0.
    const size_t dot = text.find('.');
    int id = 0;
    const char* end = text.data() + (dot == std::string::npos ? text.size() : dot);
    const auto [ptr, ec] = std::from_chars(text.data(), end, id);
    if (ec != std::errc() || ptr != end || id < kFirstObjectRow) return 0;
    const int row = RowOfId(table, id);
    // 0 means no target. The parameter never controls itself, and the id must map to a
    // controllable object row.
    return row != parameter && table.IsObjectRow(row) && Controllable(table[row]) ? row : 0;
}

std::optional<float> Number(const std::string& text) { return ParseNumber(text); }

}  // namespace

// TargetRow reads this text back through the number before the dot, so a chosen entry parses to
// its row.
std::string ObjectChoiceText(const ObjectTable& table, int row, Language language) {
    const TmyObject& o = table[row];
    return std::to_string(o.Id) + "." + KindName(language, o.Kind, o.SubKind) + " " + o.Tag;
}

std::vector<RuleTarget> RuleTargets(const ObjectTable& table, int parameter, Language language) {
    // Rows run in row order from the first object row, leaving out the parameter itself.
    std::vector<RuleTarget> targets;
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        if (row != parameter && Controllable(table[row])) {
            targets.push_back({row, ObjectChoiceText(table, row, language)});
        }
    }
    return targets;
}

std::vector<RuleRow> RuleRowsOf(const ObjectTable& table, int parameter, Language language) {
    std::vector<RuleRow> rows;
    for (const ControlRule& rule : ControlRules(table, parameter)) {
        // A rule with target 0 shows an empty target cell; the numbers show with two decimals.
        const std::string target =
            rule.Target ? ObjectChoiceText(table, rule.Target, language) : "";
        rows.push_back({FloatText(rule.X1, 2), FloatText(rule.X2, 2), target, FloatText(rule.Y1, 2),
                        FloatText(rule.Y2, 2)});
    }
    // Without rules, one row over the parameter's minimum and maximum with an empty target gives
    // the editor a starting point.
    if (rows.empty()) {
        const TmyObject& p = table[parameter];
        rows.push_back({FloatText(ParamMin(p), 2), FloatText(ParamMax(p), 2), "", "", ""});
    }
    return rows;
}

BadCell CheckRuleRows(const ObjectTable& table, int parameter, const std::vector<RuleRow>& rows) {
    // Rows end at the first empty target, and any rows after it are ignored. A row past kRuleCount
    // is reported on its target cell.
    for (size_t r = 0; r < rows.size() && !rows[r][kRuleTarget].empty(); ++r) {
        const int row = static_cast<int>(r);
        if (row >= kRuleCount || !TargetRow(table, parameter, rows[r][kRuleTarget])) {
            return {row, kRuleTarget};
        }
        for (const int c : kNumberColumns) {
            // The first failing number column is reported, in X1, X2, Y1, Y2 order.
            if (!Number(rows[r][c])) return {row, c};
        }
    }
    // The default BadCell has Row -1, so Found() is false.
    return {};
}

void StoreRuleRows(ObjectTable& table, TBackObj& history, int parameter,
                   const std::vector<RuleRow>& rows) {
    // The snapshot before the change and the commit after it bracket the edit as one undo step.
    RecordHistory(table, history, HistSnapshot, parameter, {.Single = true});
    TmyObject& p = table[parameter];
    // Every slot from kFirstRuleSlot up to kSlotCount is cleared, so old rules beyond the new rows
    // do not remain.
    for (int slot = kFirstRuleSlot; slot < kSlotCount; ++slot) {
        p.Parents[slot] = p.Links[slot] = 0;
        p.SlotPos[slot] = TPos{};
    }
    for (size_t r = 0; r < rows.size() && r < size_t(kRuleCount); ++r) {
        const int target = TargetRow(table, parameter, rows[r][kRuleTarget]);
        // Stops at the first row without a valid target, dropping it and every row after it.
        if (!target) break;
        const int slot = kFirstRuleSlot + static_cast<int>(r);
        p.Parents[slot] = target;
        // Links keeps the target's object Id next to its row.
        p.Links[slot] = table[target].Id;
        // A cell that does not parse stores 0.
        const auto value = [&](int c) { return Number(rows[r][c]).value_or(0); };
        p.SlotPos[slot] = TPos{value(kRuleX1), value(kRuleX2), value(kRuleY1), value(kRuleY2), 0};
    }
    RecordHistory(table, history, HistSnapshot, parameter, {.Commit = true});
}

}  // namespace varn3d
