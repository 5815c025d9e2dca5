// A document written in the file format and read back, for round-trip tests.
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "document/pages.h"
#include "io/document_file.h"
#include "io/sgf_reader.h"
#include "io/sgf_writer.h"

namespace varn3d::testing {

// Written and read back without a problem; the working table of the page read.
inline Document Reread(Document& document) {
    SgfReadResult read = ReadSgf(WriteSgf(SavedContent(document)), {});
    EXPECT_TRUE(read.Content.has_value());
    EXPECT_TRUE(read.Problems.empty());
    Document again;
    if (!read.Content) return again;
    again.Pages = std::move(read.Content->Pages);
    LoadPage(again, read.Content->CurrentPage);
    return again;
}

}  // namespace varn3d::testing
