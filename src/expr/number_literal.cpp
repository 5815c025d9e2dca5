// Recognises number leaves and converts them locale-free. A literal too large for the
// extended range is refused rather than turned into an infinite constant.
#include "expr/number_literal.h"

#include <cctype>
#include <charconv>
#include <string>
#include <system_error>

namespace varn3d {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

size_t SkipDigits(std::string_view text, size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

bool IsSign(std::string_view text, size_t at) {
    return at < text.size() && (text[at] == '+' || text[at] == '-');
}

// Splits "[sign] mantissa [e [sign] digits]" and fails when anything is left over.
struct LiteralParts {
    bool Negative = false;
    std::string_view Mantissa;
    std::string_view Exponent;  // sign and digits, possibly empty
};

std::optional<LiteralParts> SplitLiteral(std::string_view text) {
    LiteralParts parts;
    size_t at = 0;
    if (IsSign(text, at)) parts.Negative = text[at++] == '-';
    const size_t mantissaStart = at;
    at = SkipDigits(text, at);
    if (at < text.size() && text[at] == '.') at = SkipDigits(text, at + 1);
    if (at == mantissaStart) return std::nullopt;
    parts.Mantissa = text.substr(mantissaStart, at - mantissaStart);
    if (at < text.size() && text[at] == 'e') {
        const size_t exponentStart = ++at;
        if (IsSign(text, at)) ++at;
        at = SkipDigits(text, at);
        parts.Exponent = text.substr(exponentStart, at - exponentStart);
    }
    if (at != text.size()) return std::nullopt;
    return parts;
}

bool HasDigits(std::string_view text) {
    return text.find_first_of("0123456789") != std::string_view::npos;
}

std::optional<long double> Convert(const LiteralParts& parts) {
    if (!HasDigits(parts.Mantissa)) return 0.0L;  // a lone "."
    std::string text(parts.Mantissa);
    if (HasDigits(parts.Exponent)) text += "e" + std::string(parts.Exponent);
    long double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (!parts.Exponent.starts_with('-')) return std::nullopt;
        value = 0;  // below the smallest extended value
    } else if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return parts.Negative ? -value : value;
}

}  // namespace

std::optional<long double> ParseNumberLeaf(std::string_view text) {
    if (text == "pi") return kPi;
    if (text == "ei") return kEi;
    const std::optional<LiteralParts> parts = SplitLiteral(text);
    if (!parts) return std::nullopt;
    return Convert(*parts);
}

}  // namespace varn3d
