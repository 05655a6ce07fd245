// The result field: what a write holds, what a read gives back, what shows.
#include "form/result_field.h"

#include <gtest/gtest.h>

#include "support/case_name.h"
#include "support/extended_literal.h"

namespace orbit {
namespace {

// Checks the two faces of a result field: the text it holds, rounded and without trailing zeros,
// and the display text with its full count of decimals. A write keeps the unrounded value; reading
// the field back yields the rounded one, which then replaces it. Zero is held as empty text yet
// reads as 0.
struct ResultCase {
    const char *name;
    int decimals;
    Extended written;
    const char *heldText;
    Extended readBack;
    const char *display;
};

class ResultFieldCases : public testing::TestWithParam<ResultCase> {};

TEST_P(ResultFieldCases, holds_reads_back_and_displays) {
    const auto &c = GetParam();
    NumberLocale locale;
    ResultField field(c.decimals, locale);
    field.write(c.written);
    EXPECT_EQ(field.heldText(), c.heldText);
    EXPECT_EQ(field.read(), c.readBack);
    // Has to follow the reads above: straight after the write, heldValue would still be unrounded.
    EXPECT_EQ(field.heldValue(), c.readBack);
    EXPECT_EQ(field.displayText(), c.display);
}

// The tie 6546.5 goes up to 6547, unlike in the numeric field, where ties go to even. A tiny
// negative rounds to "0", not to the empty text kept for zero itself.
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

// No read happens here, so the unrounded value survives the display call.
TEST(ResultField, display_shows_the_unrounded_value_until_read) {
    NumberLocale locale;
    ResultField field(3, locale);
    field.write(-0.0004_x);
    EXPECT_EQ(field.heldValue(), -0.0004_x);
    EXPECT_EQ(field.displayText(), "0.000");
}

TEST(ResultField, uses_the_locale_separator) {
    NumberLocale locale{','};
    ResultField field(3, locale);
    field.write(1047.6190476_x);
    EXPECT_EQ(field.heldText(), "1047,619");
    EXPECT_EQ(field.read(), 1047.619_x);
}

}  // namespace
}  // namespace orbit
