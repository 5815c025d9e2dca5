// A compact JSON writer for the command line: it places the commas itself, prints numbers
// so they read back exactly and keeps strings valid JSON whatever bytes they hold.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varn3d::cli {

class JsonWriter {
  public:
    void Begin(char bracket);  // '{' or '['
    void End(char bracket);
    void Key(std::string_view key);
    // Control characters are escaped; bytes that are no UTF-8 become U+FFFD.
    void String(std::string_view text);
    // The shortest text that reads back as the same float; NaN and infinities as null.
    void Value(float value);
    void Value(long value);
    void Value(int value) { Value(long(value)); }
    void Value(bool value);
    const std::string& Text() const { return out_; }

  private:
    void Separate();

    std::string out_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

}  // namespace varn3d::cli
