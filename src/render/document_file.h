// Opening a document file into a Document for the window and the command line, with the
// page made current exactly as the window does.
#pragma once

#include <string>
#include <vector>

#include "document/pages.h"
#include "io/file_problem.h"

namespace varn3d {

struct OpenResult {
    bool Opened = false;
    std::vector<FileProblem> Problems;  // why not, or what was repaired while reading
    PageActivation Activation;
};

// Reads `path` into a scratch content and replaces `document` only when that succeeds;
// the current page of the file becomes the working table.
OpenResult OpenDocumentFile(const std::string& path, Document& document, const TmyObject& defaults);

// Makes page `page` (0-based) of an open document the working table.
bool ShowPage(Document& document, int page);

}  // namespace varn3d
