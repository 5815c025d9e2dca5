// Reading document files of every version into a scratch content; the open document is
// replaced only by the caller, and only when reading succeeded.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/reserved_rows.h"
#include "io/file_problem.h"
#include "io/sgf_content.h"

namespace varn3d {

struct SgfReadOptions {
    std::string FileStem;                    // names the page of an old single-page file
    TmyObject Defaults = FactoryDefaults();  // the scene each page starts from
};

struct SgfReadResult {
    std::optional<SgfContent> Content;  // nothing when the file cannot be read
    // Why not; or, with content, the objects left out and the parts repaired.
    std::vector<FileProblem> Problems;
};

SgfReadResult ReadSgf(std::string_view bytes, const SgfReadOptions& options);

}  // namespace varn3d
