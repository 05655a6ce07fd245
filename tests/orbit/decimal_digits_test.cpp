// The exact digit generator must agree with the C library's correctly rounded
// "%.17Le" everywhere: fixed values at the edges of its fast paths, and a
// seeded sweep over many magnitudes.
#include "orbit/decimal_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace orbit {
namespace {

// Reads the 18 digits out of the text d.ddddddddddddddddde+xx: one at index 0, the point at 1,
// seventeen from 2 to 18, the e at 19 and the signed exponent from 20. A minus sign would move
// every index, so x must not be negative.
DecimalDigits reference(long double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", x);
    std::uint64_t digits = static_cast<std::uint64_t>(buffer[0] - '0');
    for (int i = 2; i < 19; ++i) digits = digits * 10 + static_cast<std::uint64_t>(buffer[i] - '0');
    // The digits are read as a whole number, hence 17 less in the exponent: 2.5 gives
    // 250000000000000000 and -17.
    return {digits, std::atoi(buffer + 20) - 17};
}

// Zero is checked apart from the reference, which would give it the exponent -17 instead of 0.
TEST(DecimalDigits, zero_has_no_digits) {
    EXPECT_EQ(toDecimalDigits(0.0L), (DecimalDigits{0, 0}));
}

TEST(DecimalDigits, matches_the_library_on_chosen_values) {
    // With a 64-bit significand 999999999999999999.5 is exact and a tie, so rounding to 18 digits
    // carries into a new place: 100000000000000000 with exponent 1.
    const long double values[] = {1.0L,
                                  6.4185,  // the double, just below 6.4185
                                  6.4185L,
                                  0.0105,
                                  1.0585,
                                  2.5L,
                                  6546.5L,
                                  59.9996L,
                                  0.0075517294L,
                                  1e17L,
                                  1e18L,
                                  999999999999999999.5L,
                                  9.999999999999999995e17L,
                                  18446744073709551615.0L,
                                  1e-20L,
                                  1e-21L,
                                  1e-30L,
                                  1e300L,
                                  1e4000L,
                                  1e-4000L,
                                  LDBL_MAX,
                                  LDBL_MIN,
                                  LDBL_TRUE_MIN,
                                  0.1L,
                                  0.3L,
                                  1.0L / 3};
    for (const long double x : values) {
        EXPECT_EQ(toDecimalDigits(x), reference(x)) << static_cast<double>(x);
    }
}

TEST(DecimalDigits, matches_the_library_across_magnitudes) {
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<int> exponent(-80, 80);
    for (int i = 0; i < 200000; ++i) {
        const long double mantissa =
            1 + static_cast<long double>(random()) / 18446744073709551616.0L;
        // ldexp only changes the binary exponent, so the random significand bits survive while x
        // ranges from about 8e-25 to 2.4e24.
        const long double x = std::ldexp(mantissa, exponent(random));
        ASSERT_EQ(toDecimalDigits(x), reference(x)) << static_cast<double>(x);
    }
}

TEST(DecimalDigits, matches_the_library_on_decimal_ties) {
    // Values with few binary digits land exactly on decimal halfway points.
    for (std::uint64_t n = 1; n < 5000; ++n) {
        for (const int shift : {-3, -1, 0, 7, 40, 63}) {
            // For n = 1 and shift 0 the nineteenth digit is a lone 5, and the tie goes down to the
            // even 100000000000000000. For n = 3 the kept digits end in 1, so it goes up to
            // 300000000000000002.
            const long double x =
                std::ldexp(static_cast<long double>(n * 1000000000000000005ULL), shift);
            ASSERT_EQ(toDecimalDigits(x), reference(x)) << n << " " << shift;
        }
    }
}

}  // namespace
}  // namespace orbit
