// Name label text, shared by the label textures and the command line's dump.
#include "document/label_text.h"

namespace varn3d {
namespace {

// Only spaces are stripped; a name made up entirely of spaces becomes empty.
std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

LabelText LabelTextOf(const TmyObject& object, int row) {
    std::string name = Trimmed(object.Tag);
    // Example: unnamed row 12 gives "12^#", which is split into the name "12" and a raised "#".
    if (name.empty()) name = std::to_string(row) + "^#";
    return SplitScript(name);
}

LabelText SplitScript(const std::string& name) {
    LabelText text;
    // The split is at the first mark of either kind: "P_1^2" gives the name "P" and the subscript
    // "1^2".
    const size_t mark = name.find_first_of("_^");
    if (mark == std::string::npos) {
        text.Name = name;
        return text;
    }
    text.Name = name.substr(0, mark);
    text.Script = name.substr(mark + 1);
    text.Superscript = name[mark] == '^';
    return text;
}

}  // namespace varn3d
