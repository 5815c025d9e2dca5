// Opening a document for a command.
#include "cli/open_document.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "document/reserved_rows.h"
#include "io/document_file.h"

namespace varn3d::cli {

// Loading happens on FactoryDefaults. Each reported problem is printed in English, so a partly
// read file shows every repair that was made.
bool OpenDocument(const std::string& path, Document& document, Repairs repairs,
                  PageActivation* activation) {
    FileOutcome loaded = LoadDocument(document, path, FactoryDefaults(), false);
    for (const FileProblem& problem : loaded.Problems) {
        std::fprintf(stderr, "varn3d-cli: %s\n", ProblemText(problem, Language::English).c_str());
    }
    // A failure that came with no problem text still gets a line, so a failed load is never
    // silent.
    if (!loaded.Done && loaded.Problems.empty()) {
        std::fprintf(stderr, "varn3d-cli: cannot read %s\n", path.c_str());
    }
    if (activation && loaded.Activation) *activation = std::move(*loaded.Activation);
    // Done alone decides under Accept. Under Refuse, any reported problem turns a completed load
    // into failure.
    return loaded.Done && (repairs == Repairs::Accept || loaded.Problems.empty());
}

bool OpenDocumentPage(const std::string& path, int page, Document& document,
                      PageActivation* activation) {
    if (!OpenDocument(path, document, Repairs::Accept, activation)) return false;
    // The range check runs before any switch; page N is index N-1, so with three pages "4" is
    // rejected.
    if (page > 0 && page - 1 >= int(document.Pages.size())) {
        std::fprintf(stderr, "varn3d-cli: the document has no page %d\n", page);
        return false;
    }
    // Page 0, or the page already shown, needs no switch, and the activation from loading stands.
    // A switch that returns nothing also keeps it.
    if (page <= 0 || page - 1 == document.CurrentPage) return true;
    std::optional<PageActivation> switched = SwitchPage(document, page - 1);
    if (activation && switched) *activation = std::move(*switched);
    return true;
}

}  // namespace varn3d::cli
