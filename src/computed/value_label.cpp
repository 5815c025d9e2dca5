// Numbers go through FloatText as (value, decimals), the one form every shown value takes.
#include "computed/value_label.h"

#include <cmath>

#include "geometry/numeric.h"
#include "geometry/points.h"

namespace varn3d {
namespace {

// Chinese (simplified and traditional) and English; PickText chooses by language.
const TextTriple kUndefined{"未定义", "未定義", "Undefined"};
constexpr const char* kInfinity = "∞";

// A Style outside 0..8 gives 4 decimals.
int Decimals(const TmyObject& o) { return o.Style >= 0 && o.Style <= 8 ? o.Style : 4; }

std::string Triple(const TPos& v, int decimals) {
    return "(" + FloatText(v.x, decimals) + ", " + FloatText(v.y, decimals) + ", " +
           FloatText(v.z, decimals) + ")";
}

std::string NamePart(const TmyObject& o, int row) {
    // A calculator with Sected shows its first string instead of its Tag.
    std::string name = o.SubKind == CalculationSub::Calculator && o.Sected ? o.Strs[0] : o.Tag;
    const size_t first = name.find_first_not_of(' ');
    // A name that is empty or all spaces falls back to the row number and "^#"; for example, row
    // 12 gives "12^#".
    if (first == std::string::npos) return std::to_string(row) + "^#";
    // Only leading and trailing spaces are cut: "  a b " gives "a b".
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

// The value part and whether it is a three-number form.
std::pair<std::string, bool> ValuePart(const ObjectTable& table, const TmyObject& o,
                                       Language language) {
    const int decimals = Decimals(o);
    // Angle is truncated toward zero to pick the form shown, so 2.7 picks 2.
    const int selector = int(std::trunc(o.Angle));
    const bool faultShown =
        o.SubKind == CalculationSub::Calculator || o.SubKind == CalculationSub::Ratio;
    // For calculators and ratios, Return comes before everything else and shows ∞; Shadow shows
    // the undefined text, but only for a calculator.
    if (faultShown && o.Return) return {kInfinity, false};
    if (faultShown && o.Shadow && o.SubKind == CalculationSub::Calculator) {
        return {PickText(language, kUndefined), false};
    }
    // Coordinates with selector 0 show the parent point's position, provided parent 0 is a table
    // row.
    if (o.SubKind == CalculationSub::Coordinates && selector == 0 && table.IsRow(o.Parents[0])) {
        return {Triple(table[o.Parents[0]].Pos, decimals), true};
    }
    // A vector with selector 0, or a vector operation with any selector except 3, shows the three
    // numbers kept in PlaneEq.
    const bool vectorShown = (o.SubKind == CalculationSub::Vector && selector == 0) ||
                             (o.SubKind == CalculationSub::VectorOperation && selector != 3);
    if (vectorShown) return {Triple(o.PlaneEq, decimals), true};
    const bool degrees = o.SubKind == CalculationSub::Angle && o.Degree;
    // For an angle with Degree set, Size is multiplied by kDegree before formatting and "°" is
    // appended.
    const std::string number = FloatText(degrees ? o.Size * kDegree : o.Size, decimals);
    return {degrees ? number + "°" : number, false};
}

}  // namespace

ValueLabelParts ValueLabelPartsOf(const ObjectTable& table, int row, Language language) {
    const TmyObject& o = table[row];
    const auto [value, triple] = ValuePart(table, o, language);
    // With Mask, both the name and the separator are dropped, leaving the bare value.
    if (o.Mask) return {{}, value};
    // A triple gets ": " (for example "v: (1, 2, 3)"); a single number gets " = ".
    return {NamePart(o, row), (triple ? ": " : " = ") + value};
}

std::string ValueLabelText(const ObjectTable& table, int row, Language language) {
    const ValueLabelParts parts = ValueLabelPartsOf(table, row, language);
    return parts.Name + parts.Value;
}

}  // namespace varn3d
