// The exact digit generator at the edges of its paths and of the extended
// range, with the digits the C library's correctly rounded "%.17Le" gives on
// the x87 type (extended_identity_test.cpp compares the two at random).
#include "number/decimal_digits.h"

#include <gtest/gtest.h>

#include "support/case_name.h"
#include "support/extended_literal.h"

namespace number {
namespace {

struct DigitsCase {
    const char *name;
    Extended value;
    // The value is digits times ten to the exponent, with digits filled out to 18 places: 1 is
    // 10^17 with exponent -17, not 1 with 0. Zero alone is {0, 0}.
    DecimalDigits digits;
};

// Builds a value no double can hold. The exponent is biased by 16383 and the significand carries
// its leading bit explicitly, so 0x403f (16447) with 1 << 63 is 2^64.
constexpr Extended bits(std::uint16_t signExponent, std::uint64_t significand) {
    return Extended::fromBits(signExponent, significand);
}

class Digits : public testing::TestWithParam<DigitsCase> {};

TEST_P(Digits, are_the_18_correctly_rounded_ones) {
    EXPECT_EQ(toDecimalDigits(GetParam().value), GetParam().digits);
}

// The tie is 10^18 - 0.5: its 18 nines are odd, so it rounds up to 10^18, which needs a nineteenth
// digit and becomes 10^17 with exponent 1. The Mars pair shows that passing through a double first
// changes the last digits.
INSTANTIATE_TEST_SUITE_P(
    Values, Digits,
    testing::Values(
        DigitsCase{"zero", Extended(), {0, 0}}, DigitsCase{"one", 1_x, {100000000000000000, -17}},
        DigitsCase{"mars_double_lies_below", Extended(6.4185), {641849999999999987, -17}},
        DigitsCase{"mars_extended", 6.4185_x, {641850000000000000, -17}},
        DigitsCase{"dione_double", Extended(0.0105), {105000000000000007, -19}},
        DigitsCase{"tie_kept_even", bits(0x403a, 0xde0b6b3a763ffff8), {100000000000000000, 1}},
        DigitsCase{"largest_integer_significand", bits(0x403e, ~0ULL), {184467440737095516, 2}},
        DigitsCase{"small", 1e-20_x, {100000000000000000, -37}},
        DigitsCase{"beyond_the_fixed_paths", 1e300_x, {100000000000000000, 283}},
        DigitsCase{"far_above",
                   bits(0x73e6, 0xd1ba8323fe558c61),  // 1e4000
                   {100000000000000000, 3983}},
        DigitsCase{"far_below",
                   bits(0x0c17, 0x9c3d73864f3805c0),  // 1e-4000
                   {100000000000000000, -4017}},
        DigitsCase{"largest", bits(0x7ffe, ~0ULL), {118973149535723177, 4915}},
        DigitsCase{"least_normal", bits(0x0001, 1ULL << 63), {336210314311209351, -4949}},
        DigitsCase{"least_subnormal", bits(0x0000, 1), {364519953188247460, -4968}},
        DigitsCase{"a_third", Extended(1) / 3, {333333333333333333, -18}}),
    [](const auto &info) { return std::string(info.param.name); });

struct ValueCase {
    const char *name;
    const char *digits;
    // True when nonzero digits follow the ones given; they can only decide a rounding that would
    // otherwise be a tie.
    bool sticky;
    // Power of ten for the last digit given, so "1" with -1 is 0.1.
    std::int64_t power;
    Extended value;
};

class DecimalValue : public testing::TestWithParam<ValueCase> {};

TEST_P(DecimalValue, is_the_nearest_extended_value) {
    const auto &c = GetParam();
    EXPECT_EQ(valueOfDecimal(c.digits, c.sticky, c.power), c.value);
}

// At the top, 119 with power 4930 is 1.19e4932, past the largest value's 1.18973e4932, so it
// becomes infinity. At the bottom, half the least subnormal lies between the digits ending in 730
// and 731, so one unit decides between zero and that subnormal.
INSTANTIATE_TEST_SUITE_P(
    Values, DecimalValue,
    testing::Values(
        // 2^64 + 2^0 lies halfway between 2^64 and 2^64 + 2: the even one wins,
        // and any digit beyond tips it up.
        ValueCase{"tie_to_even", "18446744073709551617", false, 0, bits(0x403f, 1ULL << 63)},
        ValueCase{"past_the_tie", "18446744073709551617", true, 0, bits(0x403f, (1ULL << 63) + 1)},
        ValueCase{"one_tenth", "1", false, -1, bits(0x3ffb, 0xcccccccccccccccd)},
        ValueCase{"largest", "118973149535723176502", false, 4912, bits(0x7ffe, ~0ULL)},
        ValueCase{"overflow", "119", false, 4930, Extended::infinity(false)},
        ValueCase{"least_subnormal", "364519953188247460", false, -4968, bits(0, 1)},
        ValueCase{"half_the_least_subnormal_is_zero", "182259976594123730", false, -4968,
                  Extended()},
        ValueCase{"just_above_that_half", "182259976594123731", false, -4968, bits(0, 1)}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace number
