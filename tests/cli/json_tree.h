// A strict JSON reader for the command line tests: it refuses anything that is not
// valid JSON in valid UTF-8, or an object that names a key twice, and keeps each value's
// own text so a test compares a field with the compact text it expects.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varn3d::testing {

// One parsed value. Raw is filled for every kind, containers included, where it holds the whole
// bracketed text. Items is used only by arrays and the two member vectors only by objects.
struct JsonNode {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type Kind = Type::Null;
    std::string Raw;   // the value as printed
    std::string Text;  // a string's decoded value
    // An array's elements in document order; empty for every other kind.
    std::vector<JsonNode> Items;
    // An object's keys and values side by side: a pair cannot hold the incomplete type.
    std::vector<std::string> MemberKeys;
    // Index-aligned with MemberKeys: the value for MemberKeys[i] is MemberValues[i].
    std::vector<JsonNode> MemberValues;

    // Linear search in document order. Because the reader refuses repeated keys, the first match
    // is the only one. Non-objects have no keys, so it returns null for them. The pointer refers
    // into MemberValues and stays valid only while the node is unchanged.
    const JsonNode* Find(std::string_view key) const {
        for (size_t i = 0; i < MemberKeys.size(); ++i) {
            if (MemberKeys[i] == key) return &MemberValues[i];
        }
        return nullptr;
    }
    const std::vector<std::string>& Keys() const { return MemberKeys; }
};

// Keeps a string_view of the input, so the text must outlive the reader. i_ and error_ are never
// reset, so a second Read starts where the first stopped.
class JsonReader {
  public:
    explicit JsonReader(std::string_view text) : s_(text) {}

    // The document, or nothing with the reason in Error().
    std::optional<JsonNode> Read() {
        JsonNode root;
        SkipSpace();
        // Depth starts at 0 for the root. A failure has already recorded its reason, so it is only
        // passed on here.
        if (!ReadValue(root, 0)) return std::nullopt;
        SkipSpace();
        // Anything but whitespace after the first complete value is refused; for example "1 2"
        // fails here.
        if (i_ != s_.size()) return Fail("text after the document");
        return root;
    }
    const std::string& Error() const { return error_; }

  private:
    // Keeps only the first reason, with the byte offset at the moment of failure, so the later
    // failures reported as the recursion unwinds do not overwrite it.
    std::nullopt_t Fail(const std::string& why) {
        if (error_.empty()) error_ = why + " at byte " + std::to_string(i_);
        return std::nullopt;
    }
    // A bool-returning form of Fail for the parse steps, which chain on true and false.
    bool Failed(const std::string& why) {
        Fail(why);
        return false;
    }
    bool More() const { return i_ < s_.size(); }
    // Returns '\0' at the end, which matches no token, so callers can compare without bounds
    // checks; the end then falls into the number path and fails as "bad number".
    char Peek() const { return More() ? s_[i_] : '\0'; }
    // Only JSON's four whitespace characters are skipped.
    void SkipSpace() {
        while (More() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++i_;
    }
    bool Literal(std::string_view word) {
        // substr clamps at the end of the text, so a truncated "tru" compares unequal and fails.
        if (s_.substr(i_, word.size()) != word) return Failed("bad literal");
        i_ += word.size();
        return true;
    }

    bool ReadValue(JsonNode& node, int depth) {
        // Caps recursion: the root is depth 0, so 65 nested brackets are read and a 66th is
        // refused.
        if (depth > 64) return Failed("too deep");
        // The start is remembered so Raw can copy the exact source text, for example "1e+20" as
        // written and not reformatted.
        const size_t start = i_;
        bool ok = false;
        switch (Peek()) {
            case '{':
                ok = ReadObject(node, depth);
                break;
            case '[':
                ok = ReadArray(node, depth);
                break;
            case '"':
                node.Kind = JsonNode::Type::String;
                ok = ReadString(node.Text);
                break;
            case 't':
                node.Kind = JsonNode::Type::Bool;
                ok = Literal("true");
                break;
            case 'f':
                node.Kind = JsonNode::Type::Bool;
                ok = Literal("false");
                break;
            case 'n':
                node.Kind = JsonNode::Type::Null;
                ok = Literal("null");
                break;
            default:
                // Anything else, including the end of the text, is tried as a number.
                node.Kind = JsonNode::Type::Number;
                ok = ReadNumber();
                break;
        }
        if (ok) node.Raw = std::string(s_.substr(start, i_ - start));
        return ok;
    }

    // Entered with i_ on '{'.
    bool ReadObject(JsonNode& node, int depth) {
        node.Kind = JsonNode::Type::Object;
        ++i_;
        SkipSpace();
        if (Peek() == '}') return ++i_, true;
        for (;;) {
            std::string key;
            SkipSpace();
            // Keys must be strings; after a comma this also refuses a trailing one, as in
            // {"a":1,}.
            if (Peek() != '"' || !ReadString(key)) return Failed("a key was expected");
            if (node.Find(key) != nullptr) return Failed("key \"" + key + "\" twice");
            SkipSpace();
            if (Peek() != ':') return Failed("':' was expected");
            ++i_;
            SkipSpace();
            JsonNode value;
            if (!ReadValue(value, depth + 1)) return false;
            node.MemberKeys.push_back(key);
            node.MemberValues.push_back(std::move(value));
            SkipSpace();
            if (Peek() == '}') return ++i_, true;
            if (Peek() != ',') return Failed("',' or '}' was expected");
            ++i_;
        }
    }

    // Entered with i_ on '['. A trailing comma such as [1,] reaches ReadValue at ']', which fails
    // as a bad number.
    bool ReadArray(JsonNode& node, int depth) {
        node.Kind = JsonNode::Type::Array;
        ++i_;
        SkipSpace();
        if (Peek() == ']') return ++i_, true;
        for (;;) {
            SkipSpace();
            JsonNode item;
            if (!ReadValue(item, depth + 1)) return false;
            node.Items.push_back(std::move(item));
            SkipSpace();
            if (Peek() == ']') return ++i_, true;
            if (Peek() != ',') return Failed("',' or ']' was expected");
            ++i_;
        }
    }

    bool Digits() {
        const size_t start = i_;
        while (More() && Peek() >= '0' && Peek() <= '9') ++i_;
        return i_ > start;
    }

    // Follows the JSON grammar: an optional minus, then either a lone 0 or digits, so there is no
    // plus sign, no leading dot and "1." fails. After a leading 0 no more digits are taken, so
    // "01" stops after the 0 and the caller then fails on the '1'. Only the text is kept, in Raw;
    // no value is converted.
    bool ReadNumber() {
        if (Peek() == '-') ++i_;
        if (Peek() == '0') {
            ++i_;
        } else if (!Digits()) {
            return Failed("bad number");
        }
        // The comma expression steps past the '.' and then demands at least one digit.
        if (Peek() == '.' && (++i_, !Digits())) return Failed("bad fraction");
        if (Peek() == 'e' || Peek() == 'E') {
            ++i_;
            if (Peek() == '+' || Peek() == '-') ++i_;
            if (!Digits()) return Failed("bad exponent");
        }
        return true;
    }

    // Encodes one code point as 1 to 4 UTF-8 bytes; callers pass at most 0x10FFFF. For example,
    // U+00E9 becomes 0xC0 | 3 = 0xC3 followed by 0x80 | 0x29 = 0xA9.
    static void AppendUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }

    // Reads exactly four hex digits, either case, advancing i_ past each one: "00e9" gives 233.
    bool Hex4(uint32_t& value) {
        value = 0;
        for (int k = 0; k < 4; ++k, ++i_) {
            const char c = Peek();
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return Failed("bad \\u escape");
            value = value * 16 + uint32_t(digit);
        }
        return true;
    }

    // Entered with i_ just past the backslash.
    bool Escape(std::string& out) {
        // The two strings are aligned: the k-th escape letter stands for the k-th byte.
        static constexpr std::string_view kFrom = "\"\\/bfnrt", kTo = "\"\\/\b\f\n\r\t";
        const char c = Peek();
        ++i_;
        if (const size_t k = kFrom.find(c); k != std::string_view::npos) {
            out += kTo[k];
            return true;
        }
        if (c != 'u') return Failed("bad escape");
        uint32_t cp = 0;
        if (!Hex4(cp)) return false;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            uint32_t low = 0;
            if (s_.substr(i_, 2) != "\\u" || (i_ += 2, !Hex4(low)) || low < 0xDC00 || low > 0xDFFF)
                return Failed("lone surrogate");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return Failed("lone surrogate");
        }
        AppendUtf8(out, cp);
        return true;
    }

    // One UTF-8 character, checked for overlong forms, surrogates and range.
    bool Utf8(std::string& out) {
        // Reads past the end as 0, which is not a continuation byte, so a cut-short sequence
        // fails.
        const auto byte = [&](size_t k) {
            return i_ + k < s_.size() ? static_cast<unsigned char>(s_[i_ + k]) : 0;
        };
        const unsigned char lead = byte(0);
        // 0xC0 and 0xC1 are excluded because they could only start overlong forms, and 0xF5 and
        // above because they lead past U+10FFFF. Continuation bytes and ASCII get length 0.
        const size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                              : lead >= 0xE0 && lead <= 0xEF ? 3
                              : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                             : 0;
        if (length == 0) return Failed("invalid UTF-8");
        // Keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
        uint32_t cp = lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            if ((byte(k) & 0xC0) != 0x80) return Failed("invalid UTF-8");
            cp = (cp << 6) | (byte(k) & 0x3F);
        }
        // The smallest code point each length may carry, which catches overlong forms: E0 80 AF
        // decodes to 0x2F, which is below 0x800.
        const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return Failed("invalid UTF-8");
        // Valid bytes are copied unchanged, not re-encoded.
        out.append(s_.substr(i_, length));
        i_ += length;
        return true;
    }

    // Entered with i_ on the opening quote. Bytes below 0x20 must arrive escaped, ASCII is copied
    // directly, and higher bytes go through the UTF-8 check.
    bool ReadString(std::string& out) {
        ++i_;
        for (;;) {
            if (!More()) return Failed("unterminated string");
            const auto c = static_cast<unsigned char>(Peek());
            if (c == '"') return ++i_, true;
            if (c < 0x20) return Failed("raw control character in a string");
            if (c == '\\') {
                ++i_;
                if (!Escape(out)) return false;
            } else if (c < 0x80) {
                out += char(c);
                ++i_;
            } else if (!Utf8(out)) {
                return false;
            }
        }
    }

    std::string_view s_;
    // The byte offset of the next unread character, which is also the offset reported in error_.
    size_t i_ = 0;
    std::string error_;
};

}  // namespace varn3d::testing
