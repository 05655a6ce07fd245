// The pickers' typing: sequences of keys in the forms the window and the page
// show, over the whole text and part by part, Up and Down, and pastes.
#include <gtest/gtest.h>

#include "form/picker_typing.h"

namespace form {
namespace {

constexpr EpochParts kDay{2027, 1, 4, 0, 0, 0, 0};
constexpr EpochParts kTime{2002, 4, 27, 20, 36, 43, 834};

struct Typed {
    const char *format;
    int part;  // the caret's part; -1 types over the whole text
    const char *keys;
    const char *shown;  // after the picker is left
};

// Each sequence, typed into a picker that shows 4 January 2027 or
// 20:36:43.834, then left.
TEST(PickerTyping, typed_sequences_land_as_typed) {
    const Typed cases[] = {
        // The page's forms, part by part from the first.
        {"yyyy-MM-dd", 0, "2027-01-31", "2027-01-31"},  // a separator after a full part stays
        {"yyyy-MM-dd", 0, "2026-1-5", "2026-01-05"},    // parts typed short end at a separator
        {"HH:mm:ss.zzz", 0, "12:30:00.000", "12:30:00.000"},
        {"HH:mm:ss.zzz", 0, "123000", "12:30:00.834"},  // digits alone go part by part
        {"HH:mm:ss.zzz", 3, "5", "20:36:43.500"},       // 5 after the point is 500 ms
        {"yyyy-MM-dd", 2, "9", "2027-01-09"},
        // Over the whole text: the form shown, ISO 8601, any separator.
        {"yyyy-MM-dd", -1, "17 Dec 2026", "2026-12-17"},
        {"yyyy-MM-dd", -1, "2026/12/17", "2026-12-17"},
        {"d MMM yyyy", -1, "17 Dec 2026", "17 Dec 2026"},
        {"d MMM yyyy", -1, "17 December 2026", "17 Dec 2026"},
        {"d MMM yyyy", -1, "17 d 2026", "17 Dec 2026"},  // first letters
        {"d MMM yyyy", -1, "17 ju 2026", "17 Jun 2026"},
        {"d MMM yyyy", -1, "17 jul 26", "17 Jul 2026"},  // two-digit years
        {"d MMM yyyy", -1, "1 jan 69", "1 Jan 1969"},
        {"d MMM yyyy", -1, "2026-12-17", "17 Dec 2026"},
        {"d MMM yyyy", -1, "17/12/2026", "17 Dec 2026"},
        {"d MMM yyyy", -1, "17  -  12  -  2026", "17 Dec 2026"},  // a run of separators is one
        {"M/d/yyyy", -1, "12/17/26", "12/17/2026"},
        {"M/d/yyyy", -1, "Dec 17 2026", "12/17/2026"},
        {"M/d/yyyy", -1, "17 Dec 2026", "12/17/2026"},
        {"dd.MM.yyyy", -1, "17.12.2026", "17.12.2026"},
        {"dd.MM.yyyy", -1, "2026-12-17", "17.12.2026"},
        {"HH:mm:ss.zzz", -1, "12:30", "12:30:00.000"},
        {"HH:mm:ss.zzz", -1, "12:30:00", "12:30:00.000"},
        {"HH:mm:ss.zzz", -1, "12:30:00.5", "12:30:00.500"},
        {"HH:mm:ss.zzz", -1, "12:30:00.123", "12:30:00.123"},
        {"HH:mm:ss.zzz", -1, "7:5", "07:05:00.000"},
        {"h:mm:ss.zzz AP", -1, "12:30 PM", "12:30:00.000 PM"},
        {"h:mm:ss.zzz AP", -1, "8:05:09 pm", "8:05:09.000 PM"},
        {"h:mm:ss.zzz AP", -1, "20:36", "8:36:00.000 PM"},
        {"h:mm:ss.zzz AP", -1, "12:00 am", "12:00:00.000 AM"},
    };
    for (const Typed &c : cases) {
        PickerTyping typing(pickerLayoutOf(c.format));
        const bool date = typing.layout().isDate();
        typing.show(date ? kDay : kTime);
        if (c.part >= 0) typing.enter(c.part);
        EXPECT_TRUE(typing.type(c.keys, c.part < 0)) << c.format << " '" << c.keys << "'";
        typing.finish();
        EXPECT_TRUE(typing.valid()) << c.format << " '" << c.keys << "'";
        EXPECT_EQ(typing.shown().text, c.shown) << c.format << " '" << c.keys << "'";
        // A date's keys never move the time, nor a time's the date.
        if (date) {
            EXPECT_EQ(typing.values().hour * 1000 + typing.values().millisecond, 0);
        } else {
            EXPECT_EQ(typing.values().year, kTime.year);
        }
    }
}

// A key that cannot be read is refused in its place: what came before it
// stands, nothing is taken as another date.
TEST(PickerTyping, unreadable_keys_are_refused_where_they_come) {
    PickerTyping date(pickerLayoutOf("d MMM yyyy"));
    date.show(kDay);
    EXPECT_FALSE(date.type("17 Xyz", true));
    EXPECT_EQ(date.values().day, 17);
    EXPECT_EQ(date.values().month, 1);
    PickerTyping time(pickerLayoutOf("HH:mm:ss.zzz"));
    time.show(kTime);
    EXPECT_FALSE(time.type("12:3x", true));
    EXPECT_FALSE(time.type("p", false));  // no AM or PM on a 24-hour clock
    // A year typed short of any year the picker holds is not valid, and
    // the front end keeps the picker's date.
    PickerTyping year(pickerLayoutOf("yyyy-MM-dd"));
    year.show(kDay);
    EXPECT_TRUE(year.type("202", false));
    year.finish();
    EXPECT_FALSE(year.valid());
}

// Up and Down move the caret's part alone and come round, in every edition.
TEST(PickerTyping, a_step_moves_one_part_round) {
    struct Step {
        const char *format;
        EpochParts from;
        int part, steps;
        const char *shown;
    };
    const Step cases[] = {
        {"HH:mm:ss.zzz", {2002, 4, 27, 23, 59, 59, 999}, 3, 1, "23:59:59.000"},
        {"HH:mm:ss.zzz", {2002, 4, 27, 23, 59, 59, 999}, 0, 1, "00:59:59.999"},
        {"HH:mm:ss.zzz", {2002, 4, 27, 0, 0, 0, 0}, 1, -1, "00:59:00.000"},
        {"yyyy-MM-dd", {2026, 1, 31}, 1, 1, "2026-02-28"},  // the month's last day
        {"yyyy-MM-dd", {2024, 2, 29}, 0, 1, "2025-02-28"},
        {"yyyy-MM-dd", {2026, 12, 31}, 2, 1, "2026-12-01"},
        {"yyyy-MM-dd", {9999, 12, 31}, 0, 1, "9999-12-31"},  // the year stops at its ends
        {"yyyy-MM-dd", {1601, 1, 1}, 0, -10, "1601-01-01"},
        {"d MMM yyyy", {2026, 12, 17}, 1, 1, "17 Jan 2026"},
        {"h:mm:ss.zzz AP", {2002, 4, 27, 11, 0, 0, 0}, 4, 1, "11:00:00.000 PM"},
    };
    for (const Step &c : cases) {
        const PickerLayout layout = pickerLayoutOf(c.format);
        EXPECT_EQ(shownPicker(layout, steppedPart(layout, c.from, c.part, c.steps)).text, c.shown)
            << c.format << " part " << c.part;
    }
}

// A paste reads as the same text typed over the whole picker; a part of a
// date, or text that is no date, is refused.
TEST(PickerTyping, a_paste_reads_as_the_same_text_typed) {
    const PickerLayout page = pickerLayoutOf("yyyy-MM-dd");
    const auto pasted = readPickerText(page, " 17 Dec 2026\n", kDay);
    ASSERT_TRUE(pasted.has_value());
    EXPECT_EQ(shownPicker(page, *pasted).text, "2026-12-17");
    const PickerLayout clock = pickerLayoutOf("HH:mm:ss.zzz");
    const auto time = readPickerText(clock, "12:00:00.5", kTime);
    ASSERT_TRUE(time.has_value());
    EXPECT_EQ(time->millisecond, 500);
    for (const char *refused : {"2026", "31 Feb 2026", "xyz", "", "2026-13-01", "10000-01-01"})
        EXPECT_FALSE(readPickerText(page, refused, kDay).has_value()) << refused;
    EXPECT_FALSE(readPickerText(clock, "12", kTime).has_value());
    EXPECT_FALSE(readPickerText(clock, "24:00", kTime).has_value());
}

// The parts' places in the text shown, for the front ends' selections, in
// characters, with a locale's own names and digits.
TEST(PickerTyping, parts_stand_where_the_text_shows_them) {
    const ShownPicker c = shownPicker(pickerLayoutOf("d MMM yyyy"), {2026, 12, 7});
    EXPECT_EQ(c.text, "7 Dec 2026");
    EXPECT_EQ(c.spans, (std::vector<std::pair<int, int>>{{0, 1}, {2, 3}, {6, 4}}));
    PickerNames german;
    german.shortMonths[2] = "M\u00e4rz";
    const PickerLayout de = pickerLayoutOf("d. MMM yyyy", german);
    const ShownPicker m = shownPicker(de, {2026, 3, 1});
    EXPECT_EQ(m.text, "1. M\u00e4rz 2026");
    EXPECT_EQ(m.spans[1], (std::pair<int, int>{3, 4}));
    PickerTyping typing(de);
    typing.show({2026, 1, 1});
    EXPECT_TRUE(typing.type("1. m\u00e4r 2026", true));
    EXPECT_EQ(typing.values().month, 3);
    PickerNames eastern;
    eastern.zeroDigit = U'\u0660';
    const PickerLayout ar = pickerLayoutOf("d/M/yyyy", eastern);
    EXPECT_EQ(shownPicker(ar, {2026, 12, 17}).text,
              "\u0661\u0667/\u0661\u0662/\u0662\u0660\u0662\u0666");
    PickerTyping arabic(ar);
    arabic.show(kDay);
    EXPECT_TRUE(arabic.type("\u0661\u0667/12/2026", true));
    EXPECT_EQ(arabic.values(), (EpochParts{2026, 12, 17}));
}

}  // namespace
}  // namespace form
