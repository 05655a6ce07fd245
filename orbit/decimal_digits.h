// The 18 significant decimal digits of an extended value, correctly rounded
// (to nearest, ties to even), from which every number text is cut.
#pragma once

#include <cstdint>

namespace orbit {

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
DecimalDigits toDecimalDigits(long double magnitude);

}  // namespace orbit
