// Reading a document through the window's reader and choosing the page to draw.
#include "render/document_file.h"

#include "io/document_file.h"

namespace varn3d {

OpenResult OpenDocumentFile(const std::string& path, Document& document,
                            const TmyObject& defaults) {
    FileOutcome outcome = LoadDocument(document, path, defaults, false);
    OpenResult result;
    result.Opened = outcome.Done;
    result.Problems = std::move(outcome.Problems);
    if (outcome.Activation) result.Activation = std::move(*outcome.Activation);
    return result;
}

bool ShowPage(Document& document, int page) {
    if (page < 0 || page >= int(document.Pages.size())) return false;
    if (page != document.CurrentPage) SwitchPage(document, page);
    return true;
}

}  // namespace varn3d
