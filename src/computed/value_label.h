// The label a value object shows: its name, an equals sign and its value, exactly as drawn.
#pragma once

#include <string>

#include "document/language.h"
#include "document/object_table.h"

namespace varn3d {

struct ValueLabelParts {
    std::string Name;   // as typed, script marks included; empty with Mask
    std::string Value;  // the separator (none with Mask) and the value
};

// The label of the kind-11 object at `row`: the name part (left out with Mask), then
// " = " and the value with Style decimals (4 outside 0..8), or ": " and a vector "(x, y, z)";
// "∞" and the undefined text after the faults of ratios and calculations.
ValueLabelParts ValueLabelPartsOf(const ObjectTable& table, int row, Language language);

// The whole label: name part and value part.
std::string ValueLabelText(const ObjectTable& table, int row, Language language);

}  // namespace varn3d
