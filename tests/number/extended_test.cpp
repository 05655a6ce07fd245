// The extended type on any processor: a few exact cases that show each rule,
// and the digests of the first results of every proven operation, recorded
// from the x87 type by extended_identity_test.cpp.
#include "number/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/extended_operations.h"

namespace number {
namespace {

// The name is stored beside the digest so that the test can tell when this table and
// hard::kOperations have drifted apart.
struct RecordedDigest {
    const char *operation;
    std::uint64_t x87;
};

// The order is that of hard::kOperations. A digest holds for one seed, one way of drawing and one
// number of pairs; after a change to any of these, run the identity test on x86-64 and take over
// the digests it prints.
constexpr RecordedDigest kRecorded[] = {
    {"add", 0xbd32d15bfe4a6fa8ULL},
    {"subtract", 0xe8f56becdeb94c86ULL},
    {"multiply", 0x06a2eccbe8704135ULL},
    {"divide", 0xddb397600f9fa3cbULL},
    {"square_root", 0xcdf5900c94d3d94aULL},
    {"compare", 0x1debf70d62945abcULL},
    {"negate", 0xd593a485e3f21a36ULL},
    {"from_double", 0x03280a541976fb3bULL},
    {"from_int64", 0x00184cceaf0bed02ULL},
    {"to_double", 0x95433289696966a2ULL},
    {"round_to_integral_ties_even", 0x1654415139558704ULL},
    {"truncate", 0xfcb3f3812786f455ULL},
    {"round_half_away_from_zero", 0xccd546e8467cb4d3ULL},
};
// Both tables are read with the same index, so an operation added without its digest must stop the
// build.
static_assert(std::size(kRecorded) == std::size(hard::kOperations));

class RecordedResults : public testing::TestWithParam<std::size_t> {};

TEST_P(RecordedResults, the_first_results_digest_as_on_the_x87) {
    const hard::Operation &operation = hard::kOperations[GetParam()];
    // An assertion rather than an expectation: with the wrong name the digest below would belong
    // to another operation and say nothing.
    ASSERT_STREQ(operation.name, kRecorded[GetParam()].operation);
    Seeded rng(hard::operationSeed(operation.name));
    hard::OperationDigest digest;
    // One draw per pass from the same seed repeats the identity test's first pairs. Here the
    // core's results are digested, so equal digests stand for equal bits without an x87 at hand.
    // On a mismatch the identity test names the operands.
    for (std::int64_t i = 0; i < hard::kDigestedPairs; ++i)
        digest.add(operation.ours(operation.draw(rng)));
    EXPECT_EQ(digest.value(), kRecorded[GetParam()].x87);
}

INSTANTIATE_TEST_SUITE_P(Operations, RecordedResults,
                         testing::Range<std::size_t>(0, std::size(hard::kOperations)),
                         [](const auto &info) {
                             return std::string(hard::kOperations[info.param].name);
                         });

// The leading bit of the significand is explicit, so 1 is the bias 0x3fff with only bit 63 set.
constexpr Extended kOne = Extended::fromBits(0x3fff, 0x8000000000000000ULL);

// 1 + 2^-64 lies halfway between 1 and the next value, 1 + 2^-63.
TEST(ExtendedRounding, a_tie_goes_to_the_even_significand) {
    // This is 2^-64. Added to 1, it leaves the even significand ...00 as it is; added to the odd
    // ...01, it rounds up to ...02.
    const Extended halfStep = Extended::fromBits(0x3fff - 64, 0x8000000000000000ULL);
    EXPECT_EQ(kOne + halfStep, kOne);
    const Extended oneUp = Extended::fromBits(0x3fff, 0x8000000000000001ULL);
    EXPECT_EQ((oneUp + halfStep).significand(), 0x8000000000000002ULL);
}

TEST(ExtendedRounding, underflow_is_gradual_and_overflow_gives_an_infinity) {
    const Extended smallestNormal = Extended::fromBits(0x0001, 0x8000000000000000ULL);
    const Extended half = Extended(1) / 2;
    // Halving the smallest normal value moves its significand one bit right under exponent 0,
    // which has the same scale as exponent 1. No bit is lost, so the result is exact.
    const Extended subnormal = smallestNormal * half;
    EXPECT_EQ(subnormal.biasedExponent(), 0);
    EXPECT_EQ(subnormal.significand(), 0x4000000000000000ULL);
    const Extended smallest = Extended::fromBits(0, 1);
    EXPECT_TRUE((smallest * half).isZero());  // a tie with zero, which is even
    // The largest finite value is just below 2^16384, while doubles end just below 2^1024, so
    // narrowing it must overflow as well.
    const Extended largest = Extended::fromBits(0x7ffe, ~0ULL);
    EXPECT_TRUE((largest + largest).isInf());
    EXPECT_TRUE(std::isinf(nearestDouble(largest)));
}

TEST(ExtendedRounding, integers_round_ties_to_even_and_keep_the_sign_of_zero) {
    // 2.5 goes down to 2 and 3.5 up to 4, both even; the same 2.5 goes to 3 when halves round away
    // from zero.
    EXPECT_EQ(nearbyint(Extended(5) / 2), Extended(2));
    EXPECT_EQ(nearbyint(Extended(7) / 2), Extended(4));
    EXPECT_EQ(roundToIntegral(Extended(5) / 2, Rounding::HalfAwayFromZero), Extended(3));
    // -0.3 rounds to negative zero, which compares equal to zero, so only the sign bit can show
    // that the sign was kept.
    EXPECT_TRUE(signbit(nearbyint(-(Extended(3) / 10))));
    EXPECT_EQ(toInt64(trunc(-(Extended(77) / 10))), -7);
}

TEST(ExtendedRounding, every_value_converts_to_an_integer_saturating_at_its_ends) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    // 2^63 is one past the largest integer. 2^63 - 1 still fits the 64-bit significand exactly, so
    // the first check meets the limit without rounding, and -2^63 is the smallest integer itself.
    const Extended twoTo63 = Extended::fromBits(0x3fff + 63, 0x8000000000000000ULL);
    EXPECT_EQ(toInt64(twoTo63 - 1), kMax);
    EXPECT_EQ(toInt64(twoTo63), kMax);
    EXPECT_EQ(toInt64(-twoTo63), kMin);
    EXPECT_EQ(toInt64(twoTo63 * twoTo63), kMax);
    EXPECT_EQ(toInt64(Extended::infinity(false)), kMax);
    EXPECT_EQ(toInt64(Extended::infinity(true)), kMin);
    EXPECT_EQ(toInt64(Extended::nan()), 0);
    EXPECT_EQ(toInt64(Extended::fromBits(0, 1)), 0);
    EXPECT_EQ(toInt64(Extended(-25) / 10), -2);
}

// The x87 refuses an unnormal as an operand, and reads a pseudo-subnormal
// with the exponent one.
TEST(ExtendedRounding, a_non_canonical_layout_is_read_as_the_x87_reads_it) {
    // The exponent is not zero but the leading bit is clear. Such a value counts as a NaN at once,
    // and arithmetic on it gives a NaN.
    const Extended unnormal = Extended::fromBits(0x4000, 1);
    EXPECT_TRUE(unnormal.isNaN());
    EXPECT_TRUE((unnormal - 1).isNaN());
    EXPECT_TRUE(Extended::fromBits(0x7fff, 0).isNaN());  // a pseudo-infinity
    // 0x8000 is the sign with exponent zero, yet the leading bit is set. As exponents 0 and 1
    // share a scale, reading it as 0x8001 changes the layout but not the value.
    const Extended pseudoSubnormal = Extended::fromBits(0x8000, 0x8000000000000000ULL);
    EXPECT_EQ(pseudoSubnormal.signExponent(), 0x8001);
    EXPECT_EQ(pseudoSubnormal, -Extended::fromBits(0x0001, 0x8000000000000000ULL));
}

TEST(ExtendedRounding, a_double_widens_exactly_and_narrows_to_nearest) {
    EXPECT_EQ(nearestDouble(Extended(0.1)), 0.1);
    EXPECT_EQ(nearestDouble(Extended(1) / 3), 1.0 / 3.0);
    // The smallest positive double, 2^-1074, is an ordinary normal value in the extended range and
    // must come back without turning into zero.
    EXPECT_EQ(nearestDouble(Extended(4.9406564584124654e-324)), 4.9406564584124654e-324);
}

}  // namespace
}  // namespace number
