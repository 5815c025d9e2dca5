// Default names and display names.
#include "document/naming.h"

#include <array>
#include <string_view>
#include <unordered_set>

namespace varn3d {
namespace {

constexpr std::array<std::string_view, 24> kGreek = {"α", "β", "γ", "δ", "ε", "ζ", "η", "θ",
                                                     "ι", "κ", "λ", "μ", "ν", "ξ", "ο", "π",
                                                     "ρ", "σ", "τ", "υ", "φ", "χ", "ψ", "ω"};

// Round 0 gives the bare letter; round 2 of "A" gives "A_2".
std::string Cycled(std::string letter, int round) {
    return round > 0 ? letter + "_" + std::to_string(round) : letter;
}

// n is the attempt number. Points cycle through 26 capitals, so n 27 gives "B_1". Circles simply
// count up from O_1.
std::string Candidate(int kind, int n) {
    switch (kind) {
        case Kind::Point:
            return Cycled(std::string(1, char('A' + n % 26)), n / 26);
        case Kind::Circle:
            return "O_" + std::to_string(n + 1);
        case Kind::Plane:
        case Kind::Marker:
            return Cycled(std::string(kGreek[n % 24]), n / 24);
        default:
            return Cycled(std::string(1, char('a' + n % 26)), n / 26);
    }
}

}  // namespace

std::string AssignDefaultName(ObjectTable& table, int row) {
    std::unordered_set<std::string_view> taken;
    // The row's own Tag is included, so a row already holding a candidate name moves on to the
    // next candidate.
    for (int r = 1; r <= row; ++r) taken.insert(table[r].Tag);
    std::string name;
    // At most `row` names are taken and each n yields a different candidate, so the loop ends
    // within row + 1 tries.
    for (int n = 0;; ++n) {
        name = Candidate(table[row].Kind, n);
        if (!taken.contains(name)) break;
    }
    table[row].Tag = name;
    table[row].TagStyle = table[1].TagStyle;
    return name;
}

std::string DisplayName(const TmyObject& object) {
    // An empty Tag shows as "#" plus ListNo, for example "#12".
    return object.Tag.empty() ? "#" + std::to_string(object.ListNo) : object.Tag;
}

}  // namespace varn3d
