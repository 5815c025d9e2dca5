// libFuzzer target for the document reader: any bytes either read or fail with a message,
// and what was read writes a document that reads again and writes the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "io/sgf_reader.h"
#include "io/sgf_writer.h"

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const varn3d::SgfReadOptions options{"fuzz"};
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const varn3d::SgfReadResult first = varn3d::ReadSgf(bytes, options);
    if (!first.Content) {
        Require(first.Problems.size() == 1);
        return 0;
    }
    const std::string written = varn3d::WriteSgf(*first.Content);
    const varn3d::SgfReadResult second = varn3d::ReadSgf(written, options);
    Require(second.Content.has_value());
    Require(varn3d::WriteSgf(*second.Content) == written);
    return 0;
}
