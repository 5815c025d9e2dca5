// Inputs the reader's fuzzer once tripped on: each must read, write, read again and write
// the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "io/sgf_reader.h"
#include "io/sgf_writer.h"

namespace varn3d {
namespace {

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(FuzzRegressions, WhatIsReadWritesAStableDocument) {
    const SgfReadOptions options{"fuzz"};
    int files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(VARN3D_FIXTURES) + "/fuzz")) {
        if (!entry.is_regular_file()) continue;  // the formula fuzzer's folder
        ++files;
        const SgfReadResult first = ReadSgf(Bytes(entry.path()), options);
        if (!first.Content) continue;
        const std::string written = WriteSgf(*first.Content);
        const SgfReadResult second = ReadSgf(written, options);
        ASSERT_TRUE(second.Content.has_value()) << entry.path();
        EXPECT_EQ(WriteSgf(*second.Content), written) << entry.path();
    }
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace varn3d
