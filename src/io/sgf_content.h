// What a document file holds, between the file and the open document: the pages with
// their tables, the current page and the scene rotation.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/pages.h"

namespace varn3d {

struct SgfContent {
    std::string Version;          // the version text of the file read
    std::vector<PageSlot> Pages;  // rows 0..last each, row 0 holding the layer state
    int CurrentPage = 0;
    std::optional<SpinSettings> Spin;
};

}  // namespace varn3d
