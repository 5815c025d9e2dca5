// What went wrong with a file, for the message box: the message and the particulars
// (the path, the line, the object).
#pragma once

#include <string>

#include "document/language.h"
#include "document/text_tables.h"

namespace varn3d {

struct FileProblem {
    MessageId Message;
    std::string Detail;

    friend bool operator==(const FileProblem&, const FileProblem&) = default;
};

// The message in `language` followed by the particulars, kept apart by a space.
std::string ProblemText(const FileProblem& problem, Language language);

}  // namespace varn3d
