// Problem texts.
#include "io/file_problem.h"

namespace varn3d {

// The particulars follow after a space, unless the message ends in one or in full-width
// punctuation, which keeps its own room.
std::string ProblemText(const FileProblem& problem, Language language) {
    const std::string& message = PickText(language, MessageText(problem.Message));
    if (problem.Detail.empty()) return message;
    const bool spaced = message.empty() || message.ends_with(' ') || message.ends_with("：");
    return message + (spaced ? "" : " ") + problem.Detail;
}

}  // namespace varn3d
