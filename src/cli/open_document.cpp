// Opening a document for a command.
#include "cli/open_document.h"

#include <cstdio>

#include "document/reserved_rows.h"
#include "io/document_file.h"

namespace varn3d::cli {

bool OpenDocument(const std::string& path, Document& document, Repairs repairs) {
    const FileOutcome loaded = LoadDocument(document, path, FactoryDefaults(), false);
    for (const FileProblem& problem : loaded.Problems) {
        std::fprintf(stderr, "varn3d-cli: %s\n", ProblemText(problem, Language::English).c_str());
    }
    if (!loaded.Done && loaded.Problems.empty()) {
        std::fprintf(stderr, "varn3d-cli: cannot read %s\n", path.c_str());
    }
    return loaded.Done && (repairs == Repairs::Accept || loaded.Problems.empty());
}

}  // namespace varn3d::cli
