// Problem texts.
#include "io/file_problem.h"

namespace varn3d {

std::string ProblemText(const FileProblem& problem, Language language) {
    return PickText(language, MessageText(problem.Message)) + problem.Detail;
}

}  // namespace varn3d
