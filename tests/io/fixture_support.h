// Loading the hand-written fixtures and looking at their pages.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "document/pages.h"
#include "document/reserved_rows.h"
#include "io/document_file.h"

namespace varn3d::testing {

inline std::string FixturePath(const std::string& name) {
    return std::string(VARN3D_FIXTURES) + "/" + name;
}

// The fixture read as the window opens a document; a problem fails the test.
inline Document LoadFixture(const std::string& path) {
    Document document;
    const FileOutcome outcome = LoadDocument(document, path, FactoryDefaults(), false);
    EXPECT_TRUE(outcome.Done) << path;
    for (const FileProblem& p : outcome.Problems) ADD_FAILURE() << path << ": " << p.Detail;
    return document;
}

// Page `page` of the document as stored, the working table included.
inline const TObjType& PageRows(Document& document, int page) {
    StorePage(document);
    return document.Pages[page].Rows;
}

}  // namespace varn3d::testing
