// Number text: every form's rounding, sign and notation, and both parses.
#include "number/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/extended_literal.h"

namespace number {
namespace {

// Shared by the whole and the general form, neither of which takes a further argument.
struct FormCase {
    const char *name;
    Extended value;
    const char *expected;
};

class WholeNumber : public testing::TestWithParam<FormCase> {};
TEST_P(WholeNumber, prints_rounded_half_away_without_a_sign_on_zero) {
    EXPECT_EQ(formatWhole(GetParam().value), GetParam().expected);
}
// The sign is decided after rounding, so -0.4 prints "0" and -0.5 prints "-1". From 1e18 the
// scientific form takes over; the value just below needs all eighteen digits, which a double can't
// hold and would round to 1e18.
INSTANTIATE_TEST_SUITE_P(
    Cases, WholeNumber,
    testing::Values(FormCase{"minus_0_4", -0.4_x, "0"}, FormCase{"negative_zero", -0.0_x, "0"},
                    FormCase{"minus_0_5", -0.5_x, "-1"}, FormCase{"minus_1_6", -1.6_x, "-2"},
                    FormCase{"two_and_a_half", 2.5_x, "3"},
                    FormCase{"tie_6546_5", 6546.5_x, "6547"},
                    FormCase{"metres", 6571000.0_x, "6571000"},
                    FormCase{"tiny_negative", -1e-300_x, "0"},
                    FormCase{"just_below_1e18", 999999999999999999.0_x, "999999999999999999"},
                    FormCase{"from_1e18_scientific", 1e18_x, "1E18"},
                    FormCase{"scientific_digits", 1.5e20_x, "1.5E20"}),
    [](const auto &info) { return std::string(info.param.name); });

// The components of the state lines are doubles, appended without a text of
// their own: the digits must be formatWhole's, at the halves, around 2^53
// where the fast form hands over, and for the values no double form holds.
TEST(WholeNumber, appended_from_a_double_is_the_same_text) {
    // From 2^53 on a double has no fraction left, so rounding to a whole number no longer changes
    // it.
    const double two53 = 9007199254740992.0;
    // 0.49999999999999994 is the largest double below a half: adding 0.5 in double arithmetic
    // gives exactly 1, so a fast form that adds and truncates would print 1 instead of 0.
    // Infinities and NaN have no text written here; they must simply match formatWhole.
    std::vector<double> values{0.0,
                               -0.0,
                               0.49999999999999994,
                               0.5,
                               -0.5,
                               1.5,
                               2.5,
                               -2.5,
                               4.9e-324,
                               -6546.5,
                               two53 - 1,
                               two53 - 0.5,
                               two53,
                               two53 + 2,
                               -two53,
                               1e18,
                               1.5e20,
                               1e300,
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
    std::mt19937_64 random(53);
    for (int i = 0; i < 20000; ++i) {
        // Exponents from -5 to 64 reach from fractions that round to zero, across 2^53, to values
        // beyond 1e18 where the notation changes. The cast comes before the subtraction, which
        // would wrap in unsigned arithmetic.
        const int exponent = static_cast<int>(random() % 70) - 5;
        // Dropping eleven bits leaves 53, as many as a double holds, so the fraction in [0, 1) is
        // exact before it is scaled.
        values.push_back(std::ldexp(static_cast<double>(random() >> 11) * 0x1p-53, exponent) *
                         (random() % 2 == 0 ? 1 : -1));
    }
    for (const double d : values) {
        // The text starts non-empty to show that appendWhole adds to it and leaves what was there;
        // the first character is taken off again before the comparison.
        std::string text = "x";
        appendWhole(text, d);
        ASSERT_EQ(text.front(), 'x');
        // The hexadecimal form shows the failing double exactly, where the default six digits
        // could not identify it.
        EXPECT_EQ(text.substr(1), formatWhole(Extended(d))) << std::hexfloat << d;
    }
}

// The pattern stays text here and is parsed in the test, so each case covers both
// NumberPattern::parse and the formatting.
struct PatternCase {
    const char *name;
    Extended value;
    const char *pattern;
    const char *expected;
};

class Pattern : public testing::TestWithParam<PatternCase> {};
TEST_P(Pattern, prints_the_pattern) {
    const auto &c = GetParam();
    EXPECT_EQ(formatPattern(c.value, NumberPattern::parse(c.pattern)), c.expected);
}
// Extended(6.4185) passes through a double, which lies just below the tie and prints 6.418, while
// 6.4185_x is read in extended precision and prints 6.419. A 0 in the pattern is a digit that is
// written regardless; a # drops out with trailing zeros, and the separator goes when no decimal is
// left. 59.9996 prints as 60.000, so carrying into minutes is up to the caller.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pattern,
    testing::Values(PatternCase{"mars_double_rounds_down", Extended(6.4185), "0.000", "6.418"},
                    PatternCase{"mars_extended_rounds_up", 6.4185_x, "0.000", "6.419"},
                    PatternCase{"half_away_1_0585", Extended(1.0585), "0.000", "1.059"},
                    PatternCase{"half_away_0_0105", Extended(0.0105), "0.000", "0.011"},
                    PatternCase{"tiny_negative_has_no_sign", -0.0001_x, "0.000", "0.000"},
                    PatternCase{"negative_kept", -30.1005_x, "0.000", "-30.101"},
                    PatternCase{"two_integer_digits", 5.25_x, "00.000", "05.250"},
                    PatternCase{"seconds_round_to_sixty", 59.9996_x, "00.000", "60.000"},
                    PatternCase{"whole_pattern", 6546.5_x, "0", "6547"},
                    PatternCase{"six_decimals", 0.0075517294_x, "0.000000", "0.007552"},
                    PatternCase{"optional_drops_zeros", 1047.6190476_x, "0.###", "1047.619"},
                    PatternCase{"optional_drops_separator", 6.0_x, "0.###", "6"},
                    PatternCase{"optional_drops_some", 1.5_x, "0.######", "1.5"},
                    PatternCase{"optional_zero", 0.0004_x, "0.###", "0"},
                    PatternCase{"large_goes_general", 1.5e20_x, "0.###", "1.5E20"}),
    [](const auto &info) { return std::string(info.param.name); });

struct FixedCase {
    const char *name;
    Extended value;
    int decimals;
    const char *expected;
};

class Fixed : public testing::TestWithParam<FixedCase> {};
TEST_P(Fixed, prints_exactly_the_decimals) {
    const auto &c = GetParam();
    EXPECT_EQ(formatFixed(c.value, c.decimals), c.expected);
}
// At most fifteen significant digits are printed: 123456789012345.678 uses them all before the
// point, rounds up to ...346 and fills its three decimals with zeros. From 1e15 the general form
// takes over and the requested decimals no longer apply.
INSTANTIATE_TEST_SUITE_P(Cases, Fixed,
                         testing::Values(FixedCase{"mass", 0.001_x, 3, "0.001"},
                                         FixedCase{"sun", 19900000, 3, "19900000.000"},
                                         FixedCase{"mars", Extended(6.4185), 3, "6.418"},
                                         FixedCase{"latitude", 0, 2, "0.00"},
                                         FixedCase{"negative_longitude", -80, 2, "-80.00"},
                                         FixedCase{"negative_zero", -0.0_x, 2, "0.00"},
                                         FixedCase{"no_decimals", 2.5_x, 0, "3"},
                                         FixedCase{"fifteen_significant_digits",
                                                   123456789012345.678_x, 3, "123456789012346.000"},
                                         FixedCase{"from_1e15_general", 1e15_x, 3, "1E15"}),
                         [](const auto &info) { return std::string(info.param.name); });

class General : public testing::TestWithParam<FormCase> {};
TEST_P(General, prints_fifteen_digits_in_the_shorter_notation) {
    EXPECT_EQ(formatGeneral(GetParam().value), GetParam().expected);
}
// The notation is chosen after rounding to fifteen digits: 999999999999999.9 becomes 10^15 and so
// prints as 1E15, though the value itself lies below the switch. At the small end 0.0001 is still
// written out, and 0.000015 becomes 1.5E-5.
INSTANTIATE_TEST_SUITE_P(
    Cases, General,
    testing::Values(FormCase{"whole", 52587, "52587"},
                    FormCase{"one_decimal", 52390.5_x, "52390.5"}, FormCase{"zero", 0, "0"},
                    FormCase{"negative_zero", -0.0_x, "0"}, FormCase{"negative", -94187, "-94187"},
                    FormCase{"fifteen_digits", 60431.43767503472222_x, "60431.4376750347"},
                    FormCase{"upper_switch", 1e15_x, "1E15"},
                    FormCase{"below_upper_switch", 999999999999999.0_x, "999999999999999"},
                    FormCase{"rounds_up_to_switch", 999999999999999.9_x, "1E15"},
                    FormCase{"lower_switch", 0.0001_x, "0.0001"},
                    FormCase{"small_scientific", 0.000015_x, "1.5E-5"},
                    FormCase{"negative_scientific", -2.5e-300_x, "-2.5E-300"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(IntegerForms, pad_to_two_digits_and_keep_the_sign) {
    EXPECT_EQ(formatInteger(123), "123");
    EXPECT_EQ(formatInteger(-5), "-5");
    // The magnitude of the smallest integer, 2^63, has no positive int64 counterpart, so a form
    // that simply negates its argument would overflow here.
    EXPECT_EQ(formatInteger(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(formatInteger2(7), "07");
    EXPECT_EQ(formatInteger2(0), "00");
    EXPECT_EQ(formatInteger2(123), "123");
    // The two digits are counted without the sign, so -5 takes three characters. Longer numbers
    // such as 123 are not cut.
    EXPECT_EQ(formatInteger2(-5), "-05");
}

TEST(Forms, use_the_given_separator) {
    // The separator replaces the point in the output only; the pattern in the next check is still
    // written with a point.
    EXPECT_EQ(formatFixed(1.5_x, 2, ','), "1,50");
    EXPECT_EQ(formatPattern(1.25_x, NumberPattern::parse("0.###"), ','), "1,25");
    EXPECT_EQ(formatGeneral(52390.5_x, ','), "52390,5");
}

TEST(LocaleSeparator, keeps_an_ascii_separator_and_falls_back_to_the_point) {
    // The forms and the parse take the separator as a single char. The two refused characters
    // below each need two bytes in UTF-8, so neither could be passed on that way.
    EXPECT_EQ(decimalSeparatorFor(U','), ',');
    EXPECT_EQ(decimalSeparatorFor(U'.'), '.');
    EXPECT_EQ(decimalSeparatorFor(0), '.');          // the locale gives none
    EXPECT_EQ(decimalSeparatorFor(U'\u066b'), '.');  // the Arabic separator
    EXPECT_EQ(decimalSeparatorFor(U'\u00b7'), '.');  // beyond ASCII, even in Latin-1
}

// The value counts only when parses is true; in refused cases it is a filler.
struct ParseCase {
    const char *name;
    const char *text;
    bool parses;
    Extended value;
};

class DecimalParse : public testing::TestWithParam<ParseCase> {};
TEST_P(DecimalParse, reads_or_refuses) {
    const auto &c = GetParam();
    const auto result = parseDecimal(c.text);
    // This has to end the test on a mismatch, since the next step dereferences the result and an
    // empty optional has no value to read.
    ASSERT_EQ(result.has_value(), c.parses);
    if (c.parses) {
        EXPECT_EQ(*result, c.value);
    }
}
// The limit of 499 applies to the written exponent in both directions, so 1e500 is refused
// although the extended type could hold it. A separator alone reads as zero, while a sign alone is
// refused, and an exponent letter without digits is ignored. The late 1 in many_digits is far
// below half a unit in the last place of 0.1, so it must not change the result.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalParse,
    testing::Values(
        ParseCase{"plain", "6.418", true, 6.418_x},
        ParseCase{"spaces_around", "  12.5  ", true, 12.5_x}, ParseCase{"plus_sign", "+3", true, 3},
        ParseCase{"minus_sign", "-3.25", true, -3.25_x}, ParseCase{"exponent", "1.5e3", true, 1500},
        ParseCase{"capital_exponent", "2E-2", true, 0.02_x},
        ParseCase{"bare_exponent_letter", "1e", true, 1},
        ParseCase{"exponent_499", "1e499", true, 1e499_x},
        ParseCase{"exponent_500_fails", "1e500", false, 0},
        ParseCase{"negative_exponent_500_fails", "1e-500", false, 0},
        ParseCase{"lone_separator", ".", true, 0}, ParseCase{"minus_separator", "-.", true, 0},
        ParseCase{"leading_separator", ".5", true, 0.5_x},
        ParseCase{"trailing_separator", "5.", true, 5}, ParseCase{"empty", "", false, 0},
        ParseCase{"spaces_only", "   ", false, 0}, ParseCase{"lone_plus", "+", false, 0},
        ParseCase{"lone_minus", "-", false, 0}, ParseCase{"starts_with_exponent", "e5", false, 0},
        ParseCase{"sign_after_digit", "5-", false, 0}, ParseCase{"two_signs", "--5", false, 0},
        ParseCase{"comma_under_dot", "1,5", false, 0}, ParseCase{"grouping", "1 000", false, 0},
        ParseCase{"too_large", "1e4933", false, 0},
        ParseCase{"many_digits", "0.1000000000000000000000000000001", true, 0.1_x},
        ParseCase{"long_integer", "123456789012345678901234567890", true,
                  123456789012345678901234567890.0_x}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DecimalParse, takes_only_the_locale_separator) {
    // The point is refused outright under a comma locale, rather than skipped as grouping, which
    // would turn 1.5 into 15.
    EXPECT_FALSE(parseDecimal("1.5", ',').has_value());
    EXPECT_EQ(parseDecimal("1,5", ','), 1.5_x);
}

TEST(DecimalParse, survives_a_megabyte_of_digits) {
    // 1 << 20 is 1,048,576 digits, so the value is far above the extended limit of about 1e4932
    // and is refused. The tiny text below is just as far out at the other end, but underflow is
    // accepted and reads as zero.
    const std::string ones(1 << 20, '1');
    EXPECT_FALSE(parseDecimal(ones).has_value());  // beyond the extended range
    const std::string tiny = "0." + std::string(1 << 20, '0') + "1";
    EXPECT_EQ(parseDecimal(tiny), 0);
    const std::string longFraction = "2." + std::string(1 << 20, '5');
    EXPECT_EQ(parseDecimal(longFraction), Extended(23) / 9);  // 2.5555... rounds as 23/9 does
}

struct IntegerCase {
    const char *name;
    const char *text;
    bool parses;
    std::int32_t value;
};

// Decimal and hexadecimal texts go through the same parseInteger; the prefix alone selects the
// base.
class IntegerParse : public testing::TestWithParam<IntegerCase> {};
TEST_P(IntegerParse, reads_or_refuses) {
    const auto &c = GetParam();
    const auto result = parseInteger(c.text);
    ASSERT_EQ(result.has_value(), c.parses);
    if (c.parses) {
        EXPECT_EQ(*result, c.value);
    }
}
// Unlike parseDecimal, this parse refuses trailing spaces. The prefixes $, x, X and 0x mean
// hexadecimal, 0X does not. Hex digits give a 32-bit pattern, not a magnitude: $FFFFFFFF is -1, a
// ninth digit is refused, and so is a sign in front. The minimum is spelled -2147483647 - 1
// because 2147483648 doesn't fit in an int.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerParse,
    testing::Values(
        IntegerCase{"plain", "6371", true, 6371}, IntegerCase{"leading_spaces", "  42", true, 42},
        IntegerCase{"trailing_space_fails", "42 ", false, 0},
        IntegerCase{"signs", "-17", true, -17}, IntegerCase{"plus", "+17", true, 17},
        IntegerCase{"max", "2147483647", true, 2147483647},
        IntegerCase{"min", "-2147483648", true, -2147483647 - 1},
        IntegerCase{"past_max", "2147483648", false, 0}, IntegerCase{"empty", "", false, 0},
        IntegerCase{"lone_minus", "-", false, 0}, IntegerCase{"decimal_point", "1.5", false, 0},
        IntegerCase{"dollar_hex", "$1F", true, 31}, IntegerCase{"x_hex", "x10", true, 16},
        IntegerCase{"capital_x_hex", "Xff", true, 255},
        IntegerCase{"zero_x_hex", "0x7FFFFFFF", true, 2147483647},
        IntegerCase{"zero_capital_x_is_no_prefix", "0X1F4", false, 0},
        IntegerCase{"hex_pattern_negative", "$FFFFFFFF", true, -1},
        IntegerCase{"hex_nine_digits", "$123456789", false, 0},
        IntegerCase{"hex_without_digits", "0x", false, 0},
        IntegerCase{"signed_hex", "-$10", false, 0}, IntegerCase{"bad_hex_digit", "$1G", false, 0}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace number
