// The core's own 128-bit integer: exact cases worked out by hand on every
// machine, and on compilers with a native one, seeded operands of every shape
// against it.
#include "number/uint128.h"

#include <gtest/gtest.h>

#include <string>

#include "support/case_name.h"
#include "support/seeded.h"

namespace number {
namespace {

// A plain aggregate lets the table below spell each number as two 64-bit literals, high half
// first, as C++ has no 128-bit literal.
struct Halves {
    std::uint64_t high;
    std::uint64_t low;
    UInt128 value() const { return UInt128::fromHalves(high, low); }
};

struct ExactCase {
    const char *name;
    // The rows list a, b and then the five results in this order. Each row satisfies a = quotient
    // x b + remainder modulo 2^128, with the remainder below b, which is a quick check for a new
    // row.
    Halves a, b, sum, difference, product, quotient, remainder;
};

// The division cases reach each correction of the long division's digit
// estimates (named for it); the expected values were worked out with exact
// integers.
constexpr ExactCase kExactCases[] = {
    {"max_by_max",
     {0xffffffffffffffffULL, 0xffffffffffffffffULL},
     {0xffffffffffffffffULL, 0xffffffffffffffffULL},
     {0xffffffffffffffffULL, 0xfffffffffffffffeULL},
     {0x0000000000000000ULL, 0x0000000000000000ULL},
     {0x0000000000000000ULL, 0x0000000000000001ULL},
     {0x0000000000000000ULL, 0x0000000000000001ULL},
     {0x0000000000000000ULL, 0x0000000000000000ULL}},
    {"carry_across_halves",
     {0x0000000000000000ULL, 0xffffffffffffffffULL},
     {0x0000000000000000ULL, 0x0000000000000001ULL},
     {0x0000000000000001ULL, 0x0000000000000000ULL},
     {0x0000000000000000ULL, 0xfffffffffffffffeULL},
     {0x0000000000000000ULL, 0xffffffffffffffffULL},
     {0x0000000000000000ULL, 0xffffffffffffffffULL},
     {0x0000000000000000ULL, 0x0000000000000000ULL}},
    {"a_power_of_ten",
     {0x4b3b4ca85a86c47aULL, 0x098a224000000000ULL},
     {0x0000000000000000ULL, 0x8ac7230489e80000ULL},
     {0x4b3b4ca85a86c47aULL, 0x9451454489e80000ULL},
     {0x4b3b4ca85a86c479ULL, 0x7ec2ff3b76180000ULL},
     {0xebfdcb54864ada83ULL, 0x4a00000000000000ULL},
     {0x0000000000000000ULL, 0x8ac7230489e80000ULL},
     {0x0000000000000000ULL, 0x0000000000000000ULL}},
    {"dividend_below_divisor",
     {0x0000000000000000ULL, 0x0000000000003039ULL},
     {0x0000000c9f2c9cd0ULL, 0x4674edea40000000ULL},
     {0x0000000c9f2c9cd0ULL, 0x4674edea40003039ULL},
     {0xfffffff360d3632fULL, 0xb98b1215c0003039ULL},
     {0x000260a7ce55f795ULL, 0x9ca4e52840000000ULL},
     {0x0000000000000000ULL, 0x0000000000000000ULL},
     {0x0000000000000000ULL, 0x0000000000003039ULL}},
    {"both_digits_corrected_twice",
     {0x20001fffffffe000ULL, 0x0fffffffffff8000ULL},
     {0x0000000000000000ULL, 0x00000103ffffffffULL},
     {0x20001fffffffe000ULL, 0x10000103ffff7fffULL},
     {0x20001fffffffe000ULL, 0x0ffffefbffff8001ULL},
     {0xdfdf601040001fffULL, 0xef7e000000008000ULL},
     {0x00000000001f8217ULL, 0xa17a3687f7d23170ULL},
     {0x0000000000000000ULL, 0x000000c7f7d1b170ULL}},
    {"second_digit_corrected_twice",
     {0x0000000002000000ULL, 0x0000000000000001ULL},
     {0x0000000000000000ULL, 0x00200000003fffffULL},
     {0x0000000002000000ULL, 0x0020000000400000ULL},
     {0x0000000001ffffffULL, 0xffdfffffffc00002ULL},
     {0x00007ffffe000000ULL, 0x00200000003fffffULL},
     {0x0000000000000000ULL, 0x0000000fffffffe0ULL},
     {0x0000000000000000ULL, 0x0000001007ffffe1ULL}},
    {"first_digit_corrected_twice",
     {0x7fff0007ffffffffULL, 0xffffffffff3fe000ULL},
     {0x0000000000000000ULL, 0x080000fffff00000ULL},
     {0x7fff000800000000ULL, 0x080000ffff2fe000ULL},
     {0x7fff0007ffffffffULL, 0xf7fffeffff4fe000ULL},
     {0xff7ffffffff9feffULL, 0x3fe00c0200000000ULL},
     {0x000000000000000fULL, 0xffde01045fdf3006ULL},
     {0x0000000000000000ULL, 0x0115f7f2ff9fe000ULL}},
    {"wide_divisor_estimate_exact",
     {0x0000000000000000ULL, 0x00000007ffffffffULL},
     {0x0000000000000003ULL, 0xc2ce6f447ed4d57bULL},
     {0x0000000000000003ULL, 0xc2ce6f4c7ed4d57aULL},
     {0xfffffffffffffffcULL, 0x3d3190c3812b2a84ULL},
     {0x0000001e16737a20ULL, 0x33d83c93812b2a85ULL},
     {0x0000000000000000ULL, 0x0000000000000000ULL},
     {0x0000000000000000ULL, 0x00000007ffffffffULL}},
    {"wide_divisor_estimate_one_high",
     {0x0000ffffe0000000ULL, 0x00000001ffffffffULL},
     {0x0000000000004000ULL, 0x0000000000000001ULL},
     {0x0000ffffe0004000ULL, 0x0000000200000000ULL},
     {0x0000ffffdfffc000ULL, 0x00000001fffffffeULL},
     {0x00017fffdfffc000ULL, 0x00000001ffffffffULL},
     {0x0000000000000000ULL, 0x00000003ffff7fffULL},
     {0x0000000000003fffULL, 0xfffffffe00008000ULL}},
    {"wide_divisor_estimate_lowered_then_raised",
     {0x01b230bbd92a4aa2ULL, 0xb410d93c4efbc8d6ULL},
     {0x0000001fffffffffULL, 0xffffffffffffffffULL},
     {0x01b230dbd92a4aa2ULL, 0xb410d93c4efbc8d5ULL},
     {0x01b2309bd92a4aa2ULL, 0xb410d93c4efbc8d7ULL},
     {0xddc6ea0426d5b55dULL, 0x4bef26c3b104372aULL},
     {0x0000000000000000ULL, 0x00000000000d9185ULL},
     {0x0000001bd92a4aa2ULL, 0xb410d93c4f095a5bULL}},
};

class Exact : public testing::TestWithParam<ExactCase> {};

// Sum, difference and product wrap modulo 2^128: with both operands 2^128 - 1, the sum is 2^128 -
// 2 and the product, (-1) x (-1), is 1. No row has a zero divisor, as each one is also divided.
TEST_P(Exact, each_operation_gives_the_exact_result) {
    const ExactCase &c = GetParam();
    const UInt128 a = c.a.value();
    const UInt128 b = c.b.value();
    EXPECT_EQ(a + b, c.sum.value());
    EXPECT_EQ(a - b, c.difference.value());
    EXPECT_EQ(a * b, c.product.value());
    EXPECT_EQ(a / b, c.quotient.value());
    EXPECT_EQ(a % b, c.remainder.value());
}

INSTANTIATE_TEST_SUITE_P(UInt128, Exact, testing::ValuesIn(kExactCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(UInt128, shifts_carry_bits_across_the_halves) {
    const UInt128 one = 1;
    // Bit 63 is the last that stays in the low half, 64 moves the bit across as a whole, and 127
    // puts it at the very top.
    EXPECT_EQ(one << 63, UInt128::fromHalves(0, 0x8000000000000000ULL));
    EXPECT_EQ(one << 64, UInt128::fromHalves(1, 0));
    EXPECT_EQ(one << 127, UInt128::fromHalves(0x8000000000000000ULL, 0));
    const UInt128 pattern = UInt128::fromHalves(0x0123456789abcdefULL, 0xfedcba9876543210ULL);
    // Zero needs its own check: bits carried between the halves are usually shifted by 64 minus
    // the count, and shifting a 64-bit integer by 64 is undefined in C++.
    EXPECT_EQ(pattern << 0, pattern);
    EXPECT_EQ(pattern >> 0, pattern);
    // The top digit of the low half, f, must turn up at the bottom of the high half; the shift
    // right by 4 below carries the same digit the other way.
    EXPECT_EQ(pattern << 4, UInt128::fromHalves(0x123456789abcdeffULL, 0xedcba98765432100ULL));
    EXPECT_EQ(pattern >> 4, UInt128::fromHalves(0x00123456789abcdeULL, 0xffedcba987654321ULL));
    EXPECT_EQ(pattern >> 64, UInt128::fromHalves(0, 0x0123456789abcdefULL));
    EXPECT_EQ(pattern >> 120, UInt128(1));
}

TEST(UInt128, integers_convert_as_the_built_in_types_do) {
    // A negative integer is sign-extended, so -1 fills both halves with ones and not just the
    // lower one.
    EXPECT_EQ(UInt128(-1), UInt128::fromHalves(~0ULL, ~0ULL));
    // Narrowing keeps the lowest 32 bits: the 5 in the high half and bit 32 of the low half are
    // dropped, and 7 remains.
    EXPECT_EQ(static_cast<std::uint32_t>(UInt128::fromHalves(5, 0x100000007ULL)), 7U);
    // The low half is zero here, so a test of that half alone would give false.
    EXPECT_TRUE(static_cast<bool>(UInt128::fromHalves(1, 0)));
    EXPECT_FALSE(static_cast<bool>(UInt128()));
    EXPECT_LT(UInt128::fromHalves(0, ~0ULL), UInt128::fromHalves(1, 0));
    // Zero has a defined count of 128 here, whereas the compilers' built-in count leaves zero
    // undefined. In the last check the set bit is number 64, with 63 zeros above it.
    EXPECT_EQ(countlZero(u128{0}), 128);
    EXPECT_EQ(countlZero(u128{1}), 127);
    EXPECT_EQ(countlZero(u128FromHalves(1, 0)), 63);
}

// The tables of powers and factorials are built at compile time.
static_assert(UInt128(10) * UInt128(10) / 7 == 14);
// The low half is zero, so a remainder that missed the high half would be 0 instead of 6. As a
// static_assert it also proves that the division works in constant expressions.
static_assert(UInt128::fromHalves(1, 0) % 10 == 6);  // 2^64 = 18446744073709551616

#ifdef __SIZEOF_INT128__
using Native = __uint128_t;

// An operand of a random length, random or made of runs of ones and zeros,
// which is what drives a long division's estimates off by one or two.
Native drawOperand(Seeded &rng) {
    const auto length = static_cast<int>(rng.range(0, 128));
    // A length of zero returns early because the code below shifts by length - 1.
    if (length == 0) return 0;
    // Shifting a 128-bit integer by 128 is undefined, so the full mask is written out separately.
    const Native mask = length == 128 ? ~Native{0} : (Native{1} << length) - 1;
    const auto shape = rng.range(0, 3);
    Native x = 0;
    if (shape == 0) {
        // Two statements fix which draw becomes the high half; inside one expression the order of
        // the two calls would be unspecified.
        const std::uint64_t high = rng.next();
        const std::uint64_t low = rng.next();
        x = (static_cast<Native>(high) << 64) | low;
    } else if (shape == 1) {  // runs
        // The header has no increment because the inner loop advances bit. It checks the limit
        // too, so the last run is cut off at bit 127.
        for (int bit = 0; bit < 128;) {
            const auto run = static_cast<int>(rng.range(1, 40));
            const bool ones = rng.chance(50);
            for (int i = 0; i < run && bit < 128; ++i, ++bit) {
                if (ones) x |= Native{1} << bit;
            }
        }
    } else if (shape == 2) {  // a power of two, one either side
        x = Native{1} << (length - 1);
        // A step of -1 converts to 2^128 - 1, and adding that subtracts one modulo 2^128.
        const auto step = rng.range(-1, 1);
        x += static_cast<Native>(step);
    } else {
        x = ~Native{0};
    }
    x &= mask;
    // After the mask x is below 2^length, so this shift leaves just the top bit. If it is clear it
    // gets set: for length 8, a power of two less one is 127 and becomes 255.
    if ((x >> (length - 1)) == 0) x |= Native{1} << (length - 1);  // keep the length
    return x;
}

// The cast to 64 bits keeps the low half. Going through fromHalves means the comparison doesn't
// depend on a conversion between the two 128-bit types.
UInt128 portable(Native x) {
    return UInt128::fromHalves(static_cast<std::uint64_t>(x >> 64), static_cast<std::uint64_t>(x));
}

TEST(UInt128, seeded_operands_give_the_native_integers_results) {
    Seeded rng(0x75696e7431323801ULL);
    for (int i = 0; i < 1000000; ++i) {
        const Native a = drawOperand(rng);
        const Native b = drawOperand(rng);
        // The shift stops at 127, as the native type leaves a shift by 128 undefined.
        const auto shift = static_cast<int>(rng.range(0, 127));
        const UInt128 x = portable(a);
        const UInt128 y = portable(b);
        // Each check ends the test at its first failure and prints the pass; the fixed seed makes
        // the same pass fail again in the next run.
        ASSERT_EQ(x + y, portable(a + b)) << i;
        ASSERT_EQ(x - y, portable(a - b)) << i;
        ASSERT_EQ(x * y, portable(a * b)) << i;
        // product takes two 64-bit factors and must return all 128 bits. The native side widens
        // one factor before multiplying, or its upper half would be lost.
        ASSERT_EQ(UInt128::product(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b)),
                  portable(static_cast<Native>(static_cast<std::uint64_t>(a)) *
                           static_cast<std::uint64_t>(b)))
            << i;
        ASSERT_EQ(x << shift, portable(a << shift)) << i;
        ASSERT_EQ(x >> shift, portable(a >> shift)) << i;
        ASSERT_EQ(x < y, a < b) << i;
        ASSERT_EQ(x == y, a == b) << i;
        // drawOperand returns zero for length 0, about once in 129 draws, and native division by
        // zero is undefined.
        if (b != 0) {
            ASSERT_EQ(x / y, portable(a / b)) << i;
            ASSERT_EQ(x % y, portable(a % b)) << i;
        }
    }
}
#endif

}  // namespace
}  // namespace number
