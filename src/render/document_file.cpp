// Reading a document and making one of its pages the working table.
#include "render/document_file.h"

#include <algorithm>
#include <filesystem>

#include "io/file_access.h"
#include "io/sgf_reader.h"

namespace varn3d {

OpenResult OpenDocumentFile(const std::string& path, Document& document,
                            const TmyObject& defaults) {
    OpenResult result;
    std::string error;
    const std::optional<std::string> bytes = ReadFileBytes(path, error);
    if (!bytes) {
        result.Problems.push_back({MessageId::CannotOpenFile, path});
        return result;
    }
    SgfReadOptions options;
    options.FileStem = std::filesystem::path(path).stem().string();
    options.Defaults = defaults;
    SgfReadResult read = ReadSgf(*bytes, options);
    result.Problems = std::move(read.Problems);
    if (!read.Content || read.Content->Pages.empty()) return result;
    Document opened;
    opened.Pages = std::move(read.Content->Pages);
    opened.Spin = read.Content->Spin;
    opened.Path = path;
    const int current = std::clamp(read.Content->CurrentPage, 0, int(opened.Pages.size()) - 1);
    LoadPage(opened, current);
    result.Activation = ActivatePage(opened);
    document = std::move(opened);
    result.Opened = true;
    return result;
}

bool ShowPage(Document& document, int page) {
    if (page < 0 || page >= int(document.Pages.size())) return false;
    if (page != document.CurrentPage) SwitchPage(document, page);
    return true;
}

}  // namespace varn3d
