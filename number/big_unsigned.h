// An unsigned integer of any size, with just what the exact decimal
// conversions and the sine's argument reduction need.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "uint128.h"

namespace number {

class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(std::uint64_t value);
    static BigUnsigned powerOfFive(int n);

    bool isZero() const { return limbs_.empty(); }
    int bitLength() const;
    bool anyBelow(int position) const;
    // The 128 bits from `position` upwards (bits below 0 read as zero).
    u128 bitsFrom(int position) const;

    BigUnsigned &multiply(std::uint64_t factor);
    BigUnsigned &add(std::uint64_t addend);
    BigUnsigned &shiftLeft(int bits);
    BigUnsigned &shiftRight(int bits);
    BigUnsigned &subtract(const BigUnsigned &smaller);  // requires *this >= smaller
    BigUnsigned &add(const BigUnsigned &addend);
    // Divides in place and returns the remainder.
    std::uint64_t divide(std::uint64_t divisor);

    friend std::strong_ordering operator<=>(const BigUnsigned &a, const BigUnsigned &b);
    friend bool operator==(const BigUnsigned &a, const BigUnsigned &b) = default;

private:
    std::uint64_t word(int start) const;  // the 64 bits from start upwards
    void trim();
    std::vector<std::uint64_t> limbs_;  // least significant first, no leading zero limb
};

// The quotient of numerator / denominator when it is known to lie below
// 2^quotientBits (at most 127); the numerator is left holding the remainder.
u128 divideToSmallQuotient(BigUnsigned &numerator, const BigUnsigned &denominator,
                           int quotientBits);

}  // namespace number
