// Whole-file reading, and writing that replaces a file only once the new one is complete.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "io/file_problem.h"

namespace varn3d {

// The file's bytes, or nothing with what kept them in `problem`: the path names a folder,
// or the file could not be opened or read (with the reason). Only regular files are read.
std::optional<std::string> ReadFileBytes(const std::string& path, FileProblem& problem);

// Writes a temporary file beside `path`, flushes it to the disk and renames it over
// `path`. On failure the old file is untouched, the temporary file is gone and `error`
// says why.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace varn3d
