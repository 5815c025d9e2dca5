// A private scratch folder per test process: CTest runs tests in parallel processes, so
// a shared temporary folder would let them overwrite each other's files.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace varn3d::testing {

class ScratchFolderOwner {
  public:
    ScratchFolderOwner() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "varn3d-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchFolderOwner() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The folder, created on first use and removed when the process ends.
inline std::string ScratchFolder() {
    static const ScratchFolderOwner owner;
    return owner.Path().string();
}

}  // namespace varn3d::testing
