// Period and epoch texts, and the date-time values of the two pickers.
#include "orbit/time/time_texts.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

namespace orbit::time {
namespace {

// The name ends up in the test's own name, so GoogleTest needs it unique within the table and made
// of letters, digits and underscores.
struct PeriodCase {
    const char *name;
    double seconds;
    const char *text;
};

class PeriodTexts : public testing::TestWithParam<PeriodCase> {};
TEST_P(PeriodTexts, show_days_hours_minutes_and_seconds) {
    EXPECT_EQ(periodTextOf(GetParam().seconds), GetParam().text);
}
// The clock parts are split off before the seconds are rounded: 119.9996 s is 1 min and 59.9996 s,
// shown as 60.000 with the minute unchanged. The double nearest 5361.6685 lies just below the tie,
// hence .668.
INSTANTIATE_TEST_SUITE_P(
    Cases, PeriodTexts,
    testing::Values(PeriodCase{"earth_computed_period", 5361.668520, "01:29:21.669"},
                    PeriodCase{"double_nearest_5361_6685", 5361.6685, "01:29:21.668"},
                    PeriodCase{"below_a_day", 3599.5, "00:59:59.500"},
                    PeriodCase{"seconds_round_without_carry", 119.9996, "00:01:60.000"},
                    PeriodCase{"one_day", 86400, "1 d 00:00:00.000"},
                    PeriodCase{"day_and_hour", 90000, "1 d 01:00:00.000"},
                    PeriodCase{"day_and_more", 100000, "1 d 03:46:40.000"},
                    PeriodCase{"full_day_count", 10641906.789, "123 d 04:05:06.789"},
                    PeriodCase{"beyond_32_bit_seconds", 4294967296.5, "49710 d 06:28:16.500"},
                    PeriodCase{"beyond_32_bit_minutes", 2147483648.0 * 60 + 1,
                               "1491308 d 02:08:01.000"}),
    [](const auto &info) { return std::string(info.param.name); });

// 8.64e24 s is 1e20 days, more than a 64-bit integer holds, so the days appear in scientific form,
// to at most 15 significant digits, and the time of day is dropped.
TEST(PeriodText, stays_honest_past_64_bit_counts) {
    EXPECT_EQ(periodTextOf(8.64e24), "1E20 d");
    EXPECT_EQ(periodTextOf(1e300), "1.15740740740741E295 d");
}

TEST(PeriodText, uses_the_locale_separator) {
    EXPECT_EQ(periodTextOf(3599.5, ','), "00:59:59,500");
}

struct EpochCase {
    const char *name;
    CivilDate date;
    TimeOfDay time;
    const char *text;
};

class EpochTexts : public testing::TestWithParam<EpochCase> {};
TEST_P(EpochTexts, give_the_modified_julian_date_of_the_pickers) {
    const auto &c = GetParam();
    EXPECT_EQ(mjdEpochTextOf(dateValueOf(c.date), timePickerValueOf(c.time)), c.text);
}
// A date value counts days from 1899-12-30, which is MJD 15018, so 2002-04-27 is 37373 + 15018 =
// 52391. The time adds forward before day zero too: -1 + 0.25 + 15018 = 15017.25.
INSTANTIATE_TEST_SUITE_P(
    Cases, EpochTexts,
    testing::Values(
        EpochCase{"mjd_zero", {1858, 11, 17}, {0, 0, 0, 0}, "MJD 0"},
        EpochCase{"day_zero", {1899, 12, 30}, {0, 0, 0, 0}, "MJD 15018"},
        EpochCase{"before_day_zero", {1899, 12, 29}, {6, 0, 0, 0}, "MJD 15017.25"},
        EpochCase{"first_day", {1601, 1, 1}, {0, 0, 0, 0}, "MJD -94187"},
        EpochCase{"j2000", {2000, 1, 1}, {12, 0, 0, 0}, "MJD 51544.5"},
        EpochCase{"noon", {2002, 4, 26}, {12, 0, 0, 0}, "MJD 52390.5"},
        EpochCase{"picker_day", {2002, 4, 27}, {0, 0, 0, 0}, "MJD 52391"},
        EpochCase{"milliseconds", {2024, 5, 1}, {10, 30, 15, 123}, "MJD 60431.4376750347"},
        EpochCase{"last_day", {9999, 12, 31}, {23, 59, 59, 999}, "MJD 2973483.99999999"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DateTimeValues, round_trip_through_the_pickers) {
    EXPECT_EQ(dateValueOf({1899, 12, 30}), 0);
    EXPECT_EQ(dateValueOf({2002, 4, 27}), 37373);
    EXPECT_EQ(dateValueOf({1601, 1, 1}), -109205);
    for (const CivilDate d : {CivilDate{1601, 1, 1}, CivilDate{1899, 12, 29},
                              CivilDate{2000, 2, 29}, CivilDate{9999, 12, 31}}) {
        const CivilDate back = dateOfValue(dateValueOf(d));
        EXPECT_EQ(back.year, d.year);
        EXPECT_EQ(back.month, d.month);
        EXPECT_EQ(back.day, d.day);
    }
    // A time's value carries the day 37373, 2002-04-27, before its fraction. The epoch text must
    // take only the fraction, as the noon case on 2002-04-26 shows with 52390.5.
    const double noon = timePickerValueOf({12, 0, 0, 0});
    EXPECT_EQ(noon, 37373.5);
    // Doubles near 37373 are about 7e-12 day apart, under a microsecond, so rounding to the
    // nearest millisecond recovers 123 where truncating could lose one.
    const TimeOfDay t = timeOfValue(timePickerValueOf({10, 30, 15, 123}));
    EXPECT_EQ(t.hour, 10);
    EXPECT_EQ(t.minute, 30);
    EXPECT_EQ(t.second, 15);
    EXPECT_EQ(t.millisecond, 123);
    // The day's last millisecond must not round up into the next midnight.
    const TimeOfDay late = timeOfValue(timePickerValueOf({23, 59, 59, 999}));
    EXPECT_EQ(late.hour, 23);
    EXPECT_EQ(late.millisecond, 999);
}

}  // namespace
}  // namespace orbit::time
