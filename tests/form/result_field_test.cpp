// The result field: what a write holds, what a read gives back, what shows.
#include "form/result_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "support/case_name.h"
#include "support/extended_literal.h"

namespace form {

using number::Extended;

using namespace number::literals;
namespace {

// heldText is the value rounded to the decimals with trailing zeros dropped, readBack is that text
// as a number, and display pads the zeros again: 30.1 is held as "30.1" and shown as "30.100".
struct ResultCase {
    const char *name;
    int decimals;
    Extended written;
    const char *heldText;
    Extended readBack;
    const char *display;
};

class ResultFieldCases : public testing::TestWithParam<ResultCase> {};

// The heldValue check has to follow read(), because reading replaces the written value with the
// rounded one.
TEST_P(ResultFieldCases, holds_reads_back_and_displays) {
    const auto &c = GetParam();
    number::NumberLocale locale;
    ResultField field(c.decimals, locale);
    field.write(c.written);
    EXPECT_EQ(field.heldText(), c.heldText);
    EXPECT_EQ(field.read(), c.readBack);
    EXPECT_EQ(field.heldValue(), c.readBack);
    EXPECT_EQ(field.displayText(), c.display);
}

// An exact zero of either sign is held as empty text, while -0.0004 rounds to "0" and loses its
// sign; both read back as 0. A tie goes away from zero, so 6546.5 becomes 6547.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultFieldCases,
    testing::Values(ResultCase{"semi_major_tie", 0, 6546.5_x, "6547", 6547, "6547"},
                    ResultCase{"eccentricity", 6, 0.0075517294_x, "0.007552", 0.007552_x,
                               "0.007552"},
                    ResultCase{"trailing_zeros_dropped", 3, 30.1_x, "30.1", 30.1_x, "30.100"},
                    ResultCase{"zero_is_empty", 3, 0, "", 0, "0.000"},
                    ResultCase{"negative_zero_is_empty", 3, -0.0_x, "", 0, "0.000"},
                    ResultCase{"tiny_negative_no_sign", 3, -0.0004_x, "0", 0, "0.000"},
                    ResultCase{"negative", 3, -30.1005_x, "-30.101", -30.101_x, "-30.101"},
                    ResultCase{"eccentricity_zero", 6, 0, "", 0, "0.000000"}),
    [](const auto &info) { return std::string(info.param.name); });

// Nothing reads the field here, so it still holds -0.0004. After a read it would hold 0, as in the
// tiny_negative_no_sign case.
TEST(ResultField, display_shows_the_unrounded_value_until_read) {
    number::NumberLocale locale;
    ResultField field(3, locale);
    field.write(-0.0004_x);
    EXPECT_EQ(field.heldValue(), -0.0004_x);
    EXPECT_EQ(field.displayText(), "0.000");
}

// The display is the value at exactly N decimals, whether written or read
// back, in any magnitude: checked against the number text's own pattern.
TEST(ResultField, display_is_the_value_at_exactly_its_decimals) {
    // The fixed seed repeats the same values on each run of a build, so a failure can be
    // reproduced.
    std::mt19937_64 rng(34);
    // Powers of ten from far below the sixth decimal to beyond the range of a 64-bit integer.
    std::uniform_real_distribution<double> exponent(-8, 21);
    for (const char separator : {'.', ','}) {
        number::NumberLocale locale{separator};
        for (const int decimals : {0, 2, 3, 6}) {
            ResultField field(decimals, locale);
            for (int i = 0; i < 40000; ++i) {
                // With 2 decimals the added half is 0.5 * 0.01 = 0.005, a tie at the last place
                // shown.
                const double magnitude = std::pow(10.0, exponent(rng));
                // Halves at the last decimal and near-integers as well.
                const double x = i % 7 == 0 ? std::round(magnitude) + 0.5 * std::pow(10, -decimals)
                                 : i % 11 == 0 ? std::round(magnitude)
                                               : magnitude;
                // A quotient fills the whole 64-bit significand, as the chain's values do.
                const Extended value =
                    i % 5 == 0 ? Extended(x) : Extended(x) / Extended(7) * Extended(7.000001);
                // Odd rounds are negative, and two rounds in three are read back, so both rounded
                // and unrounded held values reach the display check.
                field.write(i % 2 ? -value : value);
                if (i % 3 != 0) field.read();
                const number::NumberPattern display{1, decimals, false};
                // An assertion that ends the test at the first mismatch, as the loops make 320,000
                // comparisons.
                ASSERT_EQ(field.displayText(),
                          number::formatPattern(field.heldValue(), display, separator))
                    << x << " at " << decimals << " held " << field.heldText();
            }
        }
    }
}

// The comma must work both ways: the held text is written with it and read() has to parse it back
// to 1047.619.
TEST(ResultField, uses_the_locale_separator) {
    number::NumberLocale locale{','};
    ResultField field(3, locale);
    field.write(1047.6190476_x);
    EXPECT_EQ(field.heldText(), "1047,619");
    EXPECT_EQ(field.read(), 1047.619_x);
}

}  // namespace
}  // namespace form
