// Parameters: a value within bounds (taken from other objects where named), the slider
// that shows and sets it, and the control rules that map its value onto other objects.
#include "computed/parameters.h"

#include <algorithm>
#include <cmath>

#include "document/object_ids.h"
#include "geometry/recompute.h"

namespace varn3d {

namespace {

constexpr int kMinBoundSlot = 3, kMaxBoundSlot = 4;

// The value of the bound object in `slot`: alive, defined and before the parameter.
const TmyObject* BoundObject(const ObjectTable& table, int row, int slot) {
    // Only rows from kFirstObjectRow up to the row before the parameter count, so a bound can
    // never be the parameter itself or a row that comes after it.
    const int source = table[row].Parents[slot];
    if (source < kFirstObjectRow || source >= row) return nullptr;
    const TmyObject& o = table[source];
    return o.Alive() && !o.Undefined && std::isfinite(o.Size) ? &o : nullptr;
}

// Style holds the number of decimals when it is 0 to 8; any other value gives 4.
int Decimals(const TmyObject& parameter) {
    return parameter.Style >= 0 && parameter.Style <= 8 ? parameter.Style : 4;
}

int SliderLength(const TmyObject& parameter) {
    return std::clamp(parameter.TraceLen, kMinSliderLength, kMaxSliderLength);
}

// Straight-line interpolation: for a rule 0..10 mapped onto 100..200, v = 2.5 gives 100 + 100 *
// 2.5 / 10 = 125. A rule whose X1 equals X2 gives Y1 and so avoids a zero division.
double Mapped(const ControlRule& rule, double v) {
    if (rule.X1 == rule.X2) return rule.Y1;
    return rule.Y1 + (rule.Y2 - rule.Y1) * (v - rule.X1) / (rule.X2 - rule.X1);
}

// Images whose number is an angle or a ratio take the value in Angle too.
void SetTarget(TmyObject& target, double value) {
    // Size is a float, so the mapped double loses precision here, and Angle then copies that
    // rounded value.
    target.Size = static_cast<float>(value);
    const bool numbered = target.SubKind == SubKind::Projection ||
                          target.SubKind == SubKind::Rotation || target.SubKind == SubKind::Scaling;
    if (numbered && target.Kind != Kind::Calculation) target.Angle = target.Size;
    target.Dirty = true;
}

int RuleTarget(const ObjectTable& table, int row, int slot) {
    const TmyObject& o = table[row];
    // A positive Link is an object number looked up to its current row; otherwise the slot's
    // parent row is used. A target that is the parameter itself, not an object row, or not alive
    // gives 0.
    const int target = o.Links[slot] > 0 ? RowOfId(table, o.Links[slot]) : o.Parents[slot];
    if (target == row || !table.IsObjectRow(target) || !table[target].Alive()) return 0;
    return target;
}

}  // namespace

double ParamMin(const TmyObject& parameter) { return parameter.RuleY.x; }
double ParamMax(const TmyObject& parameter) { return parameter.RuleY.z; }

void ComputeParameter(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    // The low bound is applied before the high one, so when low is above high the value ends at
    // the high bound.
    if (const TmyObject* low = BoundObject(table, row, kMinBoundSlot)) {
        o.RuleY.x = low->Size;
        o.Size = std::max(o.Size, o.RuleY.x);
    }
    if (const TmyObject* high = BoundObject(table, row, kMaxBoundSlot)) {
        o.RuleY.z = high->Size;
        o.Size = std::min(o.Size, o.RuleY.z);
    }
}

int ThumbPosition(const TmyObject& parameter, double v) {
    const double span = ParamMax(parameter) - ParamMin(parameter);
    const int length = SliderLength(parameter);
    // This is computed before the zero-span test, so a division by zero only yields a value that
    // the test throws away. With bounds 0..10 and length 100, v = 5 gives 5 / 10 * 100 + 4 = 54.
    const double x = (v - ParamMin(parameter)) / span * length + kSliderInset;
    if (span == 0 || !std::isfinite(x)) return kSliderInset;
    return static_cast<int>(std::trunc(std::clamp(x, 0.0, double(length + 2 * kSliderInset))));
}

double SliderValue(const TmyObject& parameter, int x) {
    const double lo = ParamMin(parameter), hi = ParamMax(parameter);
    // This is the inverse of ThumbPosition: with the same slider, x = 54 gives 0 + 50 / 100 * 10 =
    // 5.
    double v = lo + double(x - kSliderInset) / SliderLength(parameter) * (hi - lo);
    const double scale = std::pow(10.0, Decimals(parameter));
    // The cut goes toward zero: with 2 decimals, 1.239 becomes 1.23 and -1.239 becomes -1.23.
    const double cut = std::trunc(v * scale) / scale;
    if (std::isfinite(cut)) v = cut;  // a huge value has no decimals left to cut
    return std::clamp(v, std::min(lo, hi), std::max(lo, hi));
}

std::vector<ControlRule> ControlRules(const ObjectTable& table, int row) {
    std::vector<ControlRule> rules;
    const TmyObject& o = table[row];
    // Rules are read only up to the first slot without an object, so they must fill slots from 11
    // onward without a gap.
    for (int slot = kFirstRuleSlot; slot <= kLastRuleSlot && o.Parents[slot] >= kFirstObjectRow;
         ++slot) {
        const TPos& r = o.SlotPos[slot];
        rules.push_back({slot, RuleTarget(table, row, slot), r.x, r.y, r.z, r.w});
    }
    return rules;
}

void ApplyControlRules(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    const double v = table[row].Size;
    const std::vector<ControlRule> rules = ControlRules(table, row);
    std::vector<bool> served(rules.size(), false);
    int first = row;
    for (const ControlRule& rule : rules) {
        if (!rule.Target) continue;
        first = std::min(first, rule.Target);
        // A rule whose X1 is above X2 never holds the value, and neither does a NaN v.
        if (!(rule.X1 <= v && v <= rule.X2)) continue;
        for (size_t j = 0; j < rules.size(); ++j)
            served[j] = served[j] || rules[j].Target == rule.Target;
        SetTarget(table[rule.Target], Mapped(rule, v));
    }
    for (size_t i = 0; i < rules.size(); ++i) {
        const ControlRule& rule = rules[i];
        if (served[i] || !rule.Target) continue;
        TmyObject& target = table[rule.Target];
        double value = target.Size;
        // An unserved rule pins its target to Y1 below its range and to Y2 above it. When X1 is
        // above X2 and both tests pass, Y2 is the one that stays.
        if (v < rule.X1) value = rule.Y1;
        if (v > rule.X2) value = rule.Y2;
        SetTarget(target, value);
    }
    // first is the lowest target row of any rule, in range or not, so every target and everything
    // after it is recomputed.
    RecomputeRange(context, first, table.LastRow);
}

}  // namespace varn3d
