// Parameters: a value within bounds (taken from other objects where named), the slider
// that shows and sets it, and the control rules that map its value onto other objects.
#pragma once

#include <vector>

#include "geometry/compute_context.h"

namespace varn3d {

inline constexpr int kFirstRuleSlot = 11;
inline constexpr int kLastRuleSlot = 47;  // 37 rules at most
inline constexpr int kSliderInset = 4;    // pixels from the slider's edge to the track's end
inline constexpr int kMinSliderLength = 50, kMaxSliderLength = 500;

// The parameter branch of the value-object routine: bounds from the objects in slots 3 and
// 4 (alive, defined earlier rows only), the value kept within them.
void ComputeParameter(ObjectTable& table, int row);

double ParamMin(const TmyObject& parameter);
double ParamMax(const TmyObject& parameter);

// The thumb's pixel from the slider's left edge for value v; the start of the track when
// the bounds coincide or v is no number.
int ThumbPosition(const TmyObject& parameter, double v);

// The value at pixel x of the slider: cut toward zero to the parameter's decimals (0 to 8)
// and clamped to its bounds, whichever way round they stand.
double SliderValue(const TmyObject& parameter, int x);

// One control rule: the parameter's sub-range x1..x2 mapped onto y1..y2 of the target.
struct ControlRule {
    int Slot = 0;
    int Target = 0;  // the row now holding the rule's object number; 0 when none does
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
};

// The rules of a parameter, slots 11 to 47 up to the first slot not above 10.
std::vector<ControlRule> ControlRules(const ObjectTable& table, int row);

// Applies the rules for the parameter's value in two passes (rules whose range holds the
// value, then the ends of the others), and recomputes from the lowest row touched.
void ApplyControlRules(ComputeContext& context, int row);

}  // namespace varn3d
