// Two-line element sets read column by column: every field of a set written
// for these tests, the century of the epoch's year, the implied points and
// powers, and each way a set is refused, with its line, column and words;
// then the grouping of a stream of lines into sets.
#include "orbit/sgp4/two_line_elements.h"

#include <gtest/gtest.h>

#include "support/written_set.h"

#include <vector>

namespace orbit::sgp4 {
namespace {

constexpr std::string_view kLine1 = kWrittenLine1;
constexpr std::string_view kLine2 = kWrittenLine2;

// The line with `text` written from column `column` on, and the checksum
// made good again unless told.
TEST(TwoLineElements, read_every_field_as_written) {
    const ReadSet read = readTwoLineSet("0 TEST SAT 1", kLine1, kLine2);
    ASSERT_TRUE(read.set) << read.problem.message();
    const TwoLineElements &s = *read.set;
    EXPECT_EQ(s.name, "TEST SAT 1");
    EXPECT_EQ(s.catalogNumber, 90001);
    EXPECT_EQ(s.classification, 'U');
    EXPECT_EQ(s.designator, "26001A");
    EXPECT_EQ(s.epochYear, 2026);
    EXPECT_EQ(s.epochDay, (WrittenDecimal{35150000000, 8}));
    EXPECT_EQ(s.meanMotionDot, (WrittenDecimal{1234, 8}));
    EXPECT_EQ(s.meanMotionDdot, (WrittenDecimal{0, 5}));
    EXPECT_EQ(s.bstar, (WrittenDecimal{12345, 9}));  // 0.12345e-4
    EXPECT_EQ(s.ephemerisType, 0);
    EXPECT_EQ(s.elementSetNumber, 999);
    EXPECT_EQ(s.inclination, (WrittenDecimal{516400, 4}));
    EXPECT_EQ(s.node, (WrittenDecimal{1205000, 4}));
    EXPECT_EQ(s.eccentricity, (WrittenDecimal{6703, 7}));
    EXPECT_EQ(s.argumentOfPerigee, (WrittenDecimal{900000, 4}));
    EXPECT_EQ(s.meanAnomaly, (WrittenDecimal{2700000, 4}));
    EXPECT_EQ(s.meanMotion, (WrittenDecimal{1550000000, 8}));
    EXPECT_EQ(s.revolutionNumber, 12345);
    EXPECT_EQ(s.line1, kLine1);
    EXPECT_EQ(s.line2, kLine2);
}

TEST(TwoLineElements, read_names_years_signs_and_powers) {
    EXPECT_EQ(readTwoLineSet("", kLine1, kLine2).set->name, "");
    EXPECT_EQ(readTwoLineSet("TEST SAT 1   \r", kLine1, kLine2).set->name, "TEST SAT 1");
    // Characters, not bytes, are counted: 24 of them, one of two bytes.
    const std::string accented = "\xc3\x89" + std::string(23, 'N');
    EXPECT_EQ(readTwoLineSet(accented, kLine1, kLine2).set->name, accented);
    // Line ends from other systems, and spaces past the last column.
    EXPECT_TRUE(readTwoLineSet("", std::string(kLine1) + "\r", std::string(kLine2) + "   ").set);
    struct Case {
        int line, column;
        std::string_view text;
        int year;
        WrittenDecimal ddot, bstar;
    };
    for (const Case &c : {
             Case{1, 19, "57", 1957, {0, 5}, {12345, 9}},
             Case{1, 19, "56", 2056, {0, 5}, {12345, 9}},
             Case{1, 19, "00", 2000, {0, 5}, {12345, 9}},
             Case{1, 45, "-12345-3", 2026, {-12345, 8}, {12345, 9}},
             Case{1, 54, "+98765+2", 2026, {0, 5}, {98765, 3}},
         }) {
        const std::string line1 = edited(kLine1, c.column, c.text);
        const ReadSet read = readTwoLineSet("", line1, kLine2);
        ASSERT_TRUE(read.set) << c.text << ": " << read.problem.message();
        EXPECT_EQ(read.set->epochYear, c.year) << c.text;
        EXPECT_EQ(read.set->meanMotionDdot, c.ddot) << c.text;
        EXPECT_EQ(read.set->bstar, c.bstar) << c.text;
    }
    // Older sets leave the bookkeeping fields blank: they are 0.
    const ReadSet blank = readTwoLineSet("", edited(edited(kLine1, 63, " "), 65, "    "),
                                         edited(kLine2, 64, "     "));
    ASSERT_TRUE(blank.set) << blank.problem.message();
    EXPECT_EQ(blank.set->ephemerisType, 0);
    EXPECT_EQ(blank.set->elementSetNumber, 0);
    EXPECT_EQ(blank.set->revolutionNumber, 0);
    // A catalogue number from 100000 on: a letter for the ten thousands.
    const ReadSet alpha =
        readTwoLineSet("", edited(kLine1, 3, "A0001"), edited(kLine2, 3, "A0001"));
    ASSERT_TRUE(alpha.set) << alpha.problem.message();
    EXPECT_EQ(alpha.set->catalogNumber, 100001);
    EXPECT_EQ(readTwoLineSet("", edited(kLine1, 3, "Z9999"), edited(kLine2, 3, "Z9999"))
                  .set->catalogNumber,
              339999);
}

// The epoch's day on the Modified Julian Date scale, as a reference
// calendar gives it: MJD 61041 is 1 January 2026, 51544 is 1 January 2000.
TEST(TwoLineElements, give_the_epoch_as_a_modified_julian_date_exactly) {
    struct Case {
        std::string_view epoch;
        WrittenDecimal mjd;
    };
    for (const Case &c : {
             Case{"26001.00000000", {6104100000000, 8}},
             Case{"26351.50000000", {6139150000000, 8}},  // 17 December 2026, noon
             Case{"00001.50000000", {5154450000000, 8}},
             Case{"00366.00000000", {5190900000000, 8}},  // 31 December of a leap year
             Case{"57275.00000000", {3611300000000, 8}},  // 2 October 1957
             Case{"99365.99999999", {5154399999999, 8}},
         }) {
        const ReadSet read = readTwoLineSet("", edited(kLine1, 19, c.epoch), kLine2);
        ASSERT_TRUE(read.set) << c.epoch << ": " << read.problem.message();
        EXPECT_EQ(epochMjd(*read.set), c.mjd) << c.epoch;
    }
}

TEST(TwoLineElements, refuse_a_set_that_does_not_read_and_say_where) {
    struct Case {
        std::string name, line1, line2;
        std::string_view message;
    };
    const std::string l1(kLine1);
    const std::string l2(kLine2);
    for (const Case &c : {
             Case{"", edited(l1, 69, "7", false), l2, "line 1: checksum 7, the digits sum to 0"},
             Case{"", l1, edited(l2, 69, "3", false), "line 2: checksum 3, the digits sum to 6"},
             Case{"", l1.substr(0, 60), l2, "line 1: 60 characters; a line of a set has 69"},
             Case{"", l1, l2.substr(0, 68), "line 2: 68 characters; a line of a set has 69"},
             Case{"", l1, edited(l2, 3, "90002"),
                  "line 2 column 3: catalogue number 90002, line 1 has 90001"},
             Case{"", edited(l1, 25, "\x1b"), l2,
                  "line 1 column 25: a byte 0x1B, which no set holds"},
             Case{"", edited(l1, 25, "\xc3"), l2,
                  "line 1 column 25: a byte 0xC3, which no set holds"},
             Case{"", l2, l1, "line 1 column 1: the line starts '2', not '1'"},
             Case{"", edited(l1, 18, "x"), l2,
                  "line 1 column 18: a space is expected between the fields, not 'x'"},
             Case{"", edited(l1, 8, "X"), l2,
                  "line 1 column 8: the classification 'X' is not U, C or S"},
             Case{"", edited(l1, 21, "351.5000x000"), l2,
                  "line 1 column 21: the epoch's day '351.5000x000' is not a number"},
             Case{"", edited(l1, 21, "366.50000000"), l2,
                  "line 1 column 21: the epoch's day '366.50000000' is not within 2026's days 1 "
                  "to 365"},
             Case{"", edited(l1, 21, "000.50000000"), l2,
                  "line 1 column 21: the epoch's day '000.50000000' is not within 2026's days 1 "
                  "to 365"},
             Case{"", edited(l1, 54, " 12345*4"), l2,
                  "line 1 column 54: the drag term ' 12345*4' is not a sign, five digits and a "
                  "power of ten such as ' 12345-3'"},
             Case{"", l1, edited(l2, 9, "190.0000"),
                  "line 2 column 9: the inclination '190.0000' is not from 0 to 180 degrees"},
             Case{"", l1, edited(l2, 27, "00067 3"),
                  "line 2 column 27: the eccentricity '00067 3' is not all digits"},
             Case{"", l1, edited(l2, 53, " 0.00000000"),
                  "line 2 column 53: the mean motion ' 0.00000000' is not above 0"},
             Case{"", l1, edited(l2, 3, "9O001"),
                  "line 2 column 3: the catalogue number '9O001' is not a whole number"},
             Case{std::string(25, 'N'), l1, l2, "name line: 25 characters; a name has at most 24"},
             Case{"SAT\tONE", l1, l2, "name line column 4: a byte 0x09, which no name holds"},
             Case{"SAT \xff", l1, l2, "name line column 5: a byte 0xFF, which is not UTF-8 text"},
             Case{"SAT \xc3", l1, l2, "name line column 5: a byte 0xC3, which is not UTF-8 text"},
             Case{"\xed\xa0\x80", l1, l2,
                  "name line column 1: a byte 0xED, which is not UTF-8 text"},  // a surrogate
             Case{"\xc3\x89" + std::string(24, 'N'), l1, l2,
                  "name line: 25 characters; a name has at most 24"},
             // A control beyond ASCII, or a character that shows nothing.
             Case{"SAT\xc2\x9b"
                  "2K",
                  l1, l2, "name line column 4: a character U+009B, which no name holds"},
             Case{"ISS \xe2\x80\xae"
                  "ZARYA",
                  l1, l2, "name line column 5: a character U+202E, which no name holds"},
         }) {
        const ReadSet read = readTwoLineSet(c.name, c.line1, c.line2);
        EXPECT_FALSE(read.set) << c.message;
        EXPECT_EQ(read.problem.message(), c.message);
    }
}

// Text after the last column is the set's only where no blank sets it
// apart: then the line is too long.
TEST(TwoLineElements, take_text_set_apart_after_the_last_column_as_no_part_of_the_set) {
    const std::string l1(kLine1);
    const std::string l2(kLine2);
    EXPECT_TRUE(readTwoLineSet("", l1, l2 + "   0.00   4320.0   360.00").set);
    const ReadSet joined = readTwoLineSet("", l1, l2 + "7");
    EXPECT_FALSE(joined.set);
    EXPECT_EQ(joined.problem.message(), "line 2: 70 characters; a line of a set has 69");
}

TEST(TwoLineElements, group_a_stream_into_sets_with_each_line_out_of_place_told) {
    const std::string l1(kLine1);
    const std::string l2(kLine2);
    const std::vector<std::string> lines = {
        "# a comment",
        "  # another",  // comments, as verification files hold
        "0 FIRST",
        l1,
        l2,  // a named set
        "",  // a blank line between sets
        l1,
        l2 + "      0.0    1440.0   360.00",  // times after the set
        l1,
        l2,  // a set without a name
        l2,  // line 2 alone
        "LONELY",
        "SECOND",
        l1,
        l2,  // a name with no set, then a named set
        l1,
        l1,
        l2,  // line 1 cut off by the next set
        "THIRD",
        l1,  // the input ends within a set
    };
    TwoLineStream stream;
    std::vector<std::string> seen;
    ReadSet read;
    for (const std::string &line : lines) {
        if (stream.take(line, read))
            seen.push_back(read.set ? "set " + read.set->name : read.problem.message());
    }
    while (stream.finish(read)) seen.push_back(read.problem.message());
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "set FIRST",
                        "set ",
                        "set ",
                        "line 1: missing: line 2 came without a line 1 before it",
                        "line 1: missing: a name line came with no set after it",
                        "set SECOND",
                        "line 2: missing: the next set began after line 1",
                        "set ",
                        "line 2: missing: the input ended after line 1",
                    }));
}

}  // namespace
}  // namespace orbit::sgp4
