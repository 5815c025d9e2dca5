// The text of an object's name label: its name, or its row number when unnamed, split
// into the name proper and the script drawn smaller after it.
#pragma once

#include <string>

#include "document/object.h"

namespace varn3d {

struct LabelText {
    std::string Name;
    std::string Script;  // after the first "_" (subscript) or "^" (superscript)
    bool Superscript = false;
};

// The label of a row: its name, or the row number with a raised "#" when unnamed,
// split at the first script mark.
LabelText LabelTextOf(const TmyObject& object, int row);

// `name` split at its first script mark.
LabelText SplitScript(const std::string& name);

}  // namespace varn3d
