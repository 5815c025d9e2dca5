// The inputs of function curves and surfaces.
#include "computed/function_inputs.h"

#include <cmath>

namespace varn3d {
namespace {

// Range bound b is linked through Parents[7 + b], so bounds 0 to 5 occupy slots 7 to 12, the last
// slot checked.
constexpr int kFirstBoundSlot = 7;
constexpr int kLastSlotRead = 12;

bool UsableLink(const ObjectTable& table, int row, int parent) {
    return parent >= kFirstObjectRow && parent < row && table.IsRow(parent) &&
           table[parent].Alive() && !table[parent].Undefined;
}

// Bounds pair up per axis, with the min in x and the max in y: bound 3 gives RuleY.y, bound 4
// gives RuleZ.x.
float& BoundField(TmyObject& o, int bound) {
    TPos& rule = bound < 2 ? o.RuleX : bound < 4 ? o.RuleY : o.RuleZ;
    return bound % 2 == 0 ? rule.x : rule.y;
}

}  // namespace

int StepCount(float stored, int max) {
    // The negated test also sends NaN to 1; 2.7 gives 2, and 5000 with max 999 gives 999.
    if (!(stored >= 1)) return 1;
    return stored >= float(max) ? max : static_cast<int>(stored);
}

bool BoundLinked(const TmyObject& o, int bound) { return o.Parents[kFirstBoundSlot + bound] > 0; }

std::optional<ParameterValues> ResolveFunctionInputs(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    for (int slot = 0; slot <= kLastSlotRead; ++slot) {
        const int parent = o.Parents[slot];
        // One unusable link anywhere in slots 0 to 12, the colour source included, makes the whole
        // row fail.
        if (parent != 0 && !UsableLink(table, row, parent)) return std::nullopt;
    }
    const float stored[6] = {o.Param.x, o.Param.y, o.Param.z, o.Param1.x, o.Param1.y, o.Param1.z};
    ParameterValues values{};
    for (int k = 0; k < 6; ++k) values[k] = o.Parents[k] > 0 ? table[o.Parents[k]].Size : stored[k];
    for (int k = 6; k < 9; ++k) values[k] = values[k - 6];
    for (int bound = 0; bound < 6; ++bound) {
        if (BoundLinked(o, bound))
            BoundField(o, bound) = table[o.Parents[kFirstBoundSlot + bound]].Size;
    }
    return values;
}

void CompileFormula(TExpress& expr, const char* prefix, const std::string& text,
                    const ParameterValues& parameters) {
    expr.SetExpression(std::string(prefix) + text);
    expr.SetParameters(parameters);
}

}  // namespace varn3d
