// The fixed-width fields of the document and settings files: numbers written and read
// locale-free, and the one rounding rule of the files (ties away from zero).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varn3d {

// `value` rounded to an integer, ties away from zero, clamped to [low, high]; not a
// number gives `low`.
int RoundToInt(double value, int low, int high);

// `value` with exactly `decimals` decimals, ties away from zero, "." as separator; a
// value that rounds to zero has no sign. Not a number and infinities give 0.
std::string FormatDecimals(double value, int decimals);

std::string RightAlign(std::string text, size_t width);

// The document file's fields: F9 (a number clamped to ±9999999 with four decimals, cut
// to nine characters), I4 (an integer clamped to -999..9999), C9 (a packed colour).
std::string F9(float value);
std::string I4(int value);
std::string C9(int color);

// A settings field of `width` with `decimals`: a value too wide for it loses decimals,
// then is clamped, so it never pushes the next field out of its columns.
std::string FixedField(double value, size_t width, int decimals);

// Characters first..first+width-1 (1-based) of the line; shorter when the line is.
std::string_view Column(std::string_view line, size_t first, size_t width);
// Everything from character `first` on.
std::string_view ColumnsFrom(std::string_view line, size_t first);

std::string_view Trim(std::string_view text);

// The trimmed text as a finite number, "." or "," as separator; empty reads 0. Nothing
// when the text is no number.
std::optional<float> ParseNumber(std::string_view text);
// The trimmed text as an integer; empty reads 0.
std::optional<int> ParseInteger(std::string_view text);

}  // namespace varn3d
