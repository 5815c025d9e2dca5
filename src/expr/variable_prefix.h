// The variable-set prefixes: "#1" to "#7" at the start of a formula choose which three
// letters are its variables.
#pragma once

#include <string>
#include <string_view>

namespace varn3d {

struct PrefixedText {
    std::string_view Body;  // the text without its prefix
    std::string Variables;  // the variable letters in force for the body
};

// Applies the prefix of `text` to the letters `current`: a known prefix selects its letters,
// any other "#" and its next character are dropped with the letters kept, and a text
// without "#" goes back to "xyz".
PrefixedText ApplyVariableSetPrefix(std::string_view text, std::string_view current);

}  // namespace varn3d
