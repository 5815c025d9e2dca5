// Shared by the parts of the document writer: the output lines and one page being written.
#pragma once

#include <string>
#include <string_view>

#include "document/pages.h"

namespace varn3d {

class SgfOut {
  public:
    void Line(std::string_view text);
    // A key and UTF-8 text converted for the disk, cut to `maxBytes` there.
    void Text(std::string_view key, std::string_view utf8, size_t maxBytes = std::string::npos);
    const std::string& Bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

// The object record of `row`, with its member block, up to its "End" line.
void WriteObject(SgfOut& out, const TObjType& rows, int row);

}  // namespace varn3d
