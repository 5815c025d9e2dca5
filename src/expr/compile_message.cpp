// Builds the formula error message from its text triple: the offending text, without its
// variable-set prefix, inside the sentence of the interface language.
#include "expr/compile_message.h"

namespace varn3d {

std::string CompileErrorMessage(Language language, std::string_view text) {
    const std::string body(text);
    const TextTriple message{"表达式 " + body + " 有错！", "表達式 " + body + " 有错！",
                             "Expression " + body + " Error!"};
    return PickText(language, message);
}

}  // namespace varn3d
