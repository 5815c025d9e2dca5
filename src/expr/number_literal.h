// Number leaves of the formula language: the named constants and decimal literals with an
// optional sign and an exponent whose digits may be missing ("1e" is 1).
#pragma once

#include <optional>
#include <string_view>

namespace varn3d {

inline constexpr long double kPi = 3.14159265358979323846264338327950288L;
inline constexpr long double kEi = 2.718282L;  // the language's "ei": six decimals only

// The value of `text` (already lower-cased) when the whole of it is a number leaf; nothing
// when it is not one, or when its value lies beyond the extended range.
std::optional<long double> ParseNumberLeaf(std::string_view text);

}  // namespace varn3d
