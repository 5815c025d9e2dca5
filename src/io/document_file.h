// Opening and saving documents. A file is read whole into a scratch content and put into
// the document only when it could be read; a save replaces the file only when complete.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/pages.h"
#include "io/file_problem.h"
#include "io/sgf_content.h"

namespace varn3d {

struct FileOutcome {
    bool Done = false;
    // With Done false: why nothing changed. With Done true: what was left out or repaired.
    std::vector<FileProblem> Problems;
    std::optional<PageActivation> Activation;  // the page made current
};

// Replaces the document with the file, its path becoming the document's; with
// `appendPages`, adds the file's pages after the open ones and makes the file's current
// page current instead. A file that cannot be read, or pages that would not fit, leave
// the document as it was.
FileOutcome LoadDocument(Document& document, const std::string& path, const TmyObject& defaults,
                         bool appendPages);

// Writes every page to `path`. On success the deleted rows are gone from every page,
// every page's history is cleared and the document is unmodified; on failure the old
// file, the document, its histories and its modified state are as they were.
FileOutcome SaveDocument(Document& document, const std::string& path);

// The pages as they would be saved: the working table stored, deleted rows removed.
SgfContent SavedContent(Document& document);

// The same pages without storing the working table, for a copy kept beside the document;
// the last `pendingRows` rows of the working table (an object still being built) are left
// out. Only the scene row is brought up to date, as a save does.
SgfContent ContentSnapshot(Document& document, int pendingRows);

// Replaces the document with pages read from elsewhere; the document takes `path` (empty
// for a document never saved) as its own.
FileOutcome AdoptContent(Document& document, SgfContent content, const std::string& path,
                         const TmyObject& defaults);

}  // namespace varn3d
