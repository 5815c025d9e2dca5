// Opening a document file for the command line's renderer: the reader the window uses,
// then the page to draw made current.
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

// `LoadDocument` replacing `document` with the file; the file's current page becomes
// the working table.
OpenResult OpenDocumentFile(const std::string& path, Document& document, const TmyObject& defaults);

// Makes page `page` (0-based) of an open document the working table.
bool ShowPage(Document& document, int page);

}  // namespace varn3d
