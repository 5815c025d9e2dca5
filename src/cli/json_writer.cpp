// The command line's JSON writer.
#include "cli/json_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace varn3d::cli {
namespace {

// SequenceLength scans these rows in order and stops at the first one whose lead range holds the
// first byte. That row alone decides the sequence's length and the allowed range of its second
// byte. Every byte after the second must lie in 0x80..0xBF. A byte that no row covers starts no
// multi-byte sequence.
struct Utf8Lead {
    unsigned char First, Last;           // lead bytes of this form
    size_t Length;                       // bytes of the whole sequence
    unsigned char SecondMin, SecondMax;  // the second byte excludes overlong forms,
                                         // surrogates and code points past U+10FFFF
};

constexpr std::array<Utf8Lead, 8> kUtf8Leads = {{
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},
}};

bool InRange(unsigned char c, unsigned char first, unsigned char last) {
    return c >= first && c <= last;
}

// The length of the well-formed multi-byte sequence that starts `text`, or 0.
size_t SequenceLength(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    for (const Utf8Lead& lead : kUtf8Leads) {
        if (!InRange(byte(0), lead.First, lead.Last)) continue;
        if (text.size() < lead.Length) return 0;
        if (!InRange(byte(1), lead.SecondMin, lead.SecondMax)) return 0;
        for (size_t i = 2; i < lead.Length; ++i) {
            if (!InRange(byte(i), 0x80, 0xBF)) return 0;
        }
        return lead.Length;
    }
    return 0;
}

}  // namespace

// Separate runs before the bracket is written, so a nested container gets its comma, or none when
// it follows a key. The pushed flag marks the new level as having no elements yet.
void JsonWriter::Begin(char bracket) {
    Separate();
    out_ += bracket;
    first_.push_back(true);
}

// No Separate call here: a closing bracket never takes a comma. Popping the flag returns to the
// enclosing level, whose own flag already records that it has an element.
void JsonWriter::End(char bracket) {
    out_ += bracket;
    first_.pop_back();
}

// The key passes through String, so it is escaped and separated like any element. afterKey_ then
// makes the next value skip its comma and follow the colon directly.
void JsonWriter::Key(std::string_view key) {
    String(key);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
    Separate();
    out_ += '"';
    // The index advances by hand because a valid multi-byte sequence is copied whole and skips
    // ahead by its length. Every other case moves on by exactly one byte. An invalid byte becomes
    // one U+FFFD, and its following bytes are examined afresh.
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out_ += '\\';
            out_ += char(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out_ += escaped;
        } else if (c < 0x80) {
            out_ += char(c);
        } else if (const size_t n = SequenceLength(text.substr(i)); n > 0) {
            out_.append(text.substr(i, n));
            i += n;
            continue;
        } else {
            out_ += "\\ufffd";
        }
        ++i;
    }
    out_ += '"';
}

void JsonWriter::Value(float value) {
    Separate();
    if (!std::isfinite(value)) {
        out_ += "null";
        return;
    }
    char buffer[32];
    // Without a precision argument, to_chars writes the shortest form that reads back as the same
    // float; 32 bytes is more than any float needs.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
}

void JsonWriter::Value(long value) {
    Separate();
    out_ += std::to_string(value);
}

void JsonWriter::Value(bool value) {
    Separate();
    out_ += value ? "true" : "false";
}

// Example: Begin('['), Value(1), Value(2) gives "[1,2", because the first element only clears the
// flag. A value after Key gets no comma at all. With no open container, first_ is empty and
// nothing is ever prepended.
void JsonWriter::Separate() {
    if (afterKey_) {
        afterKey_ = false;
    } else if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

}  // namespace varn3d::cli
