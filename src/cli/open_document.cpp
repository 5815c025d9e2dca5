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

bool OpenDocumentPage(const std::string& path, int page, Document& document) {
    if (!OpenDocument(path, document, Repairs::Accept)) return false;
    if (page > 0 && !ShowPage(document, page - 1)) {
        std::fprintf(stderr, "varn3d-cli: the document has no page %d\n", page);
        return false;
    }
    return true;
}

}  // namespace varn3d::cli
