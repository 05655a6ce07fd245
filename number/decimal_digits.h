// Exact conversions between the extended type and decimal: the 18 correctly
// rounded significant digits of a value (to nearest, ties to even), from which
// every number text is cut, and the correctly rounded value of a digit string.
#pragma once

#include <cstdint>
#include <string_view>

#include "extended.h"

namespace number {

// A magnitude written as digits x 10^exponent, with 10^17 <= digits < 10^18;
// zero is {0, 0}.
struct DecimalDigits {
    std::uint64_t digits = 0;
    int exponent = 0;

    bool operator==(const DecimalDigits &) const = default;
};

inline constexpr std::uint64_t kTenPow17 = 100000000000000000ULL;
inline constexpr std::uint64_t kTenPow18 = 1000000000000000000ULL;

// magnitude must be finite and not negative.
DecimalDigits toDecimalDigits(Extended magnitude);

// digits x 10^power rounded to the nearest extended value, ties to even:
// digits are decimal digits without leading zeros (not empty); sticky tells
// that non-zero digits followed those given, which must then be at least
// kExactDecimalDigits. A value beyond the extended range is an infinity.
Extended valueOfDecimal(std::string_view digits, bool sticky, std::int64_t power);

// The most significant digits any extended rounding can depend on: every
// midpoint between two neighbouring values has fewer.
inline constexpr std::size_t kExactDecimalDigits = 12000;

}  // namespace number
