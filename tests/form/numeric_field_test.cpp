// The numeric input field: reads, clamped writes, steps with their held-back
// change event, the leave clamp and the typing filter.
#include "form/numeric_field.h"

#include <gtest/gtest.h>

#include "support/extended_literal.h"

namespace form {

using namespace number::literals;
namespace {

class NumericFieldTest : public testing::Test {
protected:
    number::NumberLocale locale;
    // After the kind come lower bound, upper bound, step, decimals and initial value.
    NumericField radius{{FieldKind::Integer, 100, 1000000, 1000, 0, 1000}, locale};
    NumericField mass{{FieldKind::Decimal, 0.001_x, 100000000, 10, 3, 0.001_x}, locale};
    NumericField lat{{FieldKind::Decimal, -90, 90, 5, 2, 0}, locale};
    int changes = 0;

    // Replaces the field's handler, so only events after this call are counted.
    void count(NumericField &field) {
        field.onChange = [this] { ++changes; };
    }
};

TEST_F(NumericFieldTest, starts_with_its_initial_value_as_text) {
    EXPECT_EQ(radius.text(), "1000");
    EXPECT_EQ(mass.text(), "0.001");
    EXPECT_EQ(lat.text(), "0.00");
}

// A number too long for the integer field counts as unparsable and reads as 100, not as the upper
// bound. A leading blank is accepted, a trailing newline is not.
TEST_F(NumericFieldTest, text_that_does_not_parse_reads_as_the_lower_bound) {
    for (const char *text : {"", "-", "+", "5-", "abc", "99999999999", "500\n"}) {
        radius.setText(text);
        EXPECT_EQ(radius.read(), 100) << text;
        EXPECT_FALSE(radius.parses()) << text;
        EXPECT_EQ(radius.valueText(), "100") << text;  // what the computation uses
    }
    radius.setText(" 500");
    EXPECT_TRUE(radius.parses());
    lat.setText("");
    EXPECT_EQ(lat.read(), -90);
    lat.setText("1,5");
    EXPECT_EQ(lat.read(), -90);
}

TEST_F(NumericFieldTest, reading_never_clamps) {
    mass.setText("0");
    EXPECT_EQ(mass.read(), 0);
    radius.setText("-7");
    EXPECT_EQ(radius.read(), -7);
}

TEST_F(NumericFieldTest, writes_clamp_and_round) {
    struct Case {
        number::Extended value;
        const char *text;
    };
    for (const Case c : {Case{2.5_x, "100"}, Case{500, "500"}, Case{2000000, "1000000"},
                         Case{1002.5_x, "1002"}, Case{1003.5_x, "1004"}, Case{6371, "6371"}}) {
        radius.write(c.value);
        EXPECT_EQ(radius.text(), c.text) << testing::PrintToString(c.value);
    }
    for (const Case c :
         {Case{number::Extended(6.4185), "6.418"}, Case{number::Extended(0.0105), "0.011"},
          Case{19900000, "19900000.000"}, Case{0, "0.001"}, Case{1e9_x, "100000000.000"}}) {
        mass.write(c.value);
        EXPECT_EQ(mass.text(), c.text) << testing::PrintToString(c.value);
    }
}

// Only one bound is applied per write. With lower 500 and upper 200, 300 is below the lower bound
// and becomes 500, which is not then cut to 200; 600 passes the lower test and falls to 200.
TEST_F(NumericFieldTest, equal_bounds_disable_clamping_and_lower_is_tested_first) {
    radius.setLower(500);
    radius.setUpper(500);
    radius.write(7);
    EXPECT_EQ(radius.text(), "7");
    radius.setUpper(200);  // lower now above upper
    radius.write(300);
    EXPECT_EQ(radius.text(), "500");
    radius.write(600);
    EXPECT_EQ(radius.text(), "200");
}

TEST_F(NumericFieldTest, change_event_fires_once_per_change_and_never_on_a_no_op) {
    count(radius);
    radius.write(1000);  // same text
    radius.setLower(0);  // a bound rewrite
    EXPECT_EQ(changes, 0);
    radius.write(2000);
    EXPECT_EQ(changes, 1);
    radius.setText("2000");
    EXPECT_EQ(changes, 1);
    radius.setText("20001");
    EXPECT_EQ(changes, 2);
}

// The handler runs before write returns, so a write made inside it raises its own event first and
// "after" comes last.
TEST_F(NumericFieldTest, change_handlers_nest_inside_the_write) {
    std::vector<std::string> seen;
    radius.onChange = [&] {
        seen.push_back("radius " + radius.text());
        mass.write(5);
    };
    mass.onChange = [&] { seen.push_back("mass " + mass.text()); };
    radius.write(3000);
    seen.push_back("after");
    EXPECT_EQ(seen, (std::vector<std::string>{"radius 3000", "mass 5.000", "after"}));
}

// At the bound a further step writes the same text, so it raises nothing: 0 to 100 counts once,
// the next two steps add none.
TEST_F(NumericFieldTest, steps_clamp_and_stop_raising_at_the_bound) {
    NumericField peri{{FieldKind::Integer, 0, 100, 100, 0, 0}, locale};
    changes = 0;
    count(peri);
    peri.stepUp();
    EXPECT_EQ(peri.text(), "100");
    EXPECT_EQ(changes, 1);
    peri.stepUp();
    peri.stepUp();
    EXPECT_EQ(peri.text(), "100");
    EXPECT_EQ(changes, 1);
    peri.stepDown();
    EXPECT_EQ(peri.text(), "0");
    EXPECT_EQ(changes, 2);
}

TEST_F(NumericFieldTest, a_step_raises_its_event_after_the_write_and_ignores_letter_case) {
    // During the write the text has already changed but no handler ran yet.
    std::string textSeenByHandler;
    mass.onChange = [&] {
        ++changes;
        textSeenByHandler = mass.text();
    };
    // 0.001 plus the step of 10 gives 10.001. The count of 1 also shows that the write inside the
    // step does not raise a second event.
    mass.stepUp();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(textSeenByHandler, "10.001");

    // A step whose write differs from the old text only in letter case raises nothing.
    NumericField big{{FieldKind::Decimal, 0, 1e15_x, 1, 2, 0}, locale};
    int bigChanges = 0;
    big.setText("1e15");
    big.onChange = [&] { ++bigChanges; };
    big.stepUp();  // clamped to 1e15, which prints "1E15"
    EXPECT_EQ(big.text(), "1E15");
    EXPECT_EQ(bigChanges, 0);
}

// Only a value outside the bounds is written back, and that write brings the formatting: 95
// becomes "90.00", while "5" keeps its typed form.
TEST_F(NumericFieldTest, leaving_clamps_only_values_outside_the_bounds) {
    mass.setText("0");
    mass.leave();
    EXPECT_EQ(mass.text(), "0.001");
    lat.setText("5");
    lat.leave();
    EXPECT_EQ(lat.text(), "5");  // in range: not reformatted
    lat.setText("");
    lat.leave();
    EXPECT_EQ(lat.text(), "");  // does not parse: already the lower bound
    lat.setText("95");
    lat.leave();
    EXPECT_EQ(lat.text(), "90.00");
}

TEST_F(NumericFieldTest, typing_filter_follows_the_kind_and_the_text) {
    for (const char32_t key : {U'0', U'9', U'+', U'-'}) {
        EXPECT_TRUE(radius.acceptsKey(key));
        EXPECT_TRUE(mass.acceptsKey(key));
    }
    for (const char32_t key : {U'.', U'e', U'E', U'a', U' ', U',', U'é'}) {
        EXPECT_FALSE(radius.acceptsKey(key));
    }
    mass.setText("12");
    EXPECT_TRUE(mass.acceptsKey(U'.'));
    EXPECT_TRUE(mass.acceptsKey(U'e'));
    EXPECT_FALSE(mass.acceptsKey(U','));
    mass.setText("1.2");
    EXPECT_FALSE(mass.acceptsKey(U'.'));
    // The exponent check ignores case, so E blocks e. The separator check looks only for an
    // existing separator, not at the position, so a point is still accepted here.
    mass.setText("1E2");
    EXPECT_FALSE(mass.acceptsKey(U'e'));
    EXPECT_TRUE(mass.acceptsKey(U'.'));
    locale.decimalSeparator = ',';
    EXPECT_TRUE(mass.acceptsKey(U','));
    EXPECT_FALSE(mass.acceptsKey(U'.'));
}

// A key is judged by the text it makes, the selection replaced: what the
// selection held never refuses it.
TEST_F(NumericFieldTest, typing_is_judged_by_the_text_it_makes) {
    struct Case {
        const char *before;
        std::size_t from, to;  // the selection replaced
        const char *typed;
        bool accepted;
    };
    const Case cases[] = {
        {"0.002", 0, 5, ".", true},     // a point over a whole selection holding one
        {"0.002", 0, 5, ".5", true},    // the same as a word
        {"0.00", 0, 4, "51.60", true},  // a phone's word over a selected 0.00
        {"0.002", 1, 2, ",", false},    // not the separator
        {"0.002", 5, 5, ".", false},    // a second point at the end
        {"1.5", 0, 1, ".", false},      // a second point beside the selection
        {"1e5", 0, 3, "2e", true},      // an exponent over one
        {"1e5", 3, 3, "E", false},      // a second exponent letter
        {"1.2.3", 5, 5, "4", true},     // a digit, whatever the text held
        {"", 0, 0, "5.1e-3", true},    {"", 0, 0, "1..2", false}, {"", 0, 0, "5 1", false},
    };
    for (const Case &c : cases) {
        const std::string before = c.before;
        const std::string made = before.substr(0, c.from) + c.typed + before.substr(c.to);
        mass.setText(before);
        EXPECT_EQ(mass.acceptsTyped(c.typed, made), c.accepted)
            << c.typed << " over [" << c.from << ", " << c.to << ") of " << before;
    }
    EXPECT_TRUE(radius.acceptsTyped("250", "250"));
    EXPECT_FALSE(radius.acceptsTyped("2.5", "2.5"));
}

// The text is converted before the locale switches; left as "51.60" it would no longer parse under
// a comma and would read as -90.
TEST_F(NumericFieldTest, carrying_to_a_new_separator_keeps_the_value_silently) {
    count(lat);
    lat.setText("51.60");
    // Clears the event raised by setText above, so that only the carry is measured.
    changes = 0;
    lat.carryToSeparator('.', ',');
    locale.decimalSeparator = ',';
    EXPECT_EQ(lat.text(), "51,60");
    EXPECT_EQ(lat.read(), 51.6_x);
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace form
