// The three interface languages and the text triple every user-visible text is kept as.
#pragma once

#include <string>

namespace varn3d {

enum class Language { Simplified = 0, Traditional = 1, English = 2 };

struct TextTriple {
    std::string Simplified, Traditional, English;
};

// The member of `text` for `language`.
inline const std::string& PickText(Language language, const TextTriple& text) {
    switch (language) {
        case Language::Traditional:
            return text.Traditional;
        case Language::English:
            return text.English;
        default:
            return text.Simplified;
    }
}

// The language whose index is `index`, or `fallback` when the index is outside 0..2:
// an index from a file or the user never selects a fourth, empty member.
inline Language LanguageFromIndex(int index, Language fallback) {
    return index >= 0 && index <= 2 ? static_cast<Language>(index) : fallback;
}

}  // namespace varn3d
