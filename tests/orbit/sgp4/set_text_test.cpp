// A pasted text's sets: its form told from the text, each set read or
// refused at the text's own line and column.
#include "orbit/sgp4/set_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/written_set.h"

namespace orbit::sgp4 {
namespace {

// The line end follows the last line too. A test that needs a text cut off without one appends
// that last line itself.
std::string joined(std::initializer_list<std::string_view> lines, std::string_view end = "\n") {
    std::string out;
    for (std::string_view line : lines) out.append(line).append(end);
    return out;
}

TEST(SetsOfText, reads_two_and_three_line_sets_and_refuses_a_bad_one_in_its_place) {
    // Column 69 holds the checksum digit, so the elements stay as they were and only the sum is
    // wrong.
    const std::string bad = edited(kWrittenLine2, 69, "0", false);
    const SetsOfText read = setsOfText(
        joined({"", "WRITTEN ONE", kWrittenLine1, kWrittenLine2, "# a comment", kWrittenLine1, bad},
               "\r\n"));
    EXPECT_EQ(read.format, SetFormat::Tle);
    ASSERT_EQ(read.sets.size(), 2u);
    ASSERT_TRUE(read.sets[0].set);
    // The exact match also shows that the carriage return of the line end is not left in the name.
    EXPECT_EQ(read.sets[0].set->name, "WRITTEN ONE");
    // A set that reads is placed at its first line, here the name, while the refused one below is
    // placed at the line at fault: 7, not 6 where it begins.
    EXPECT_EQ(read.sets[0].line, 2);
    EXPECT_FALSE(read.sets[1].set);
    EXPECT_EQ(read.sets[1].line, 7);
    EXPECT_EQ(read.sets[1].column, 0);  // a checksum is the whole line's
    EXPECT_NE(read.sets[1].problem.find("checksum"), std::string::npos) << read.sets[1].problem;
}

TEST(SetsOfText, takes_a_set_without_its_last_line_end_and_tells_a_cut_one) {
    const SetsOfText whole = setsOfText(joined({kWrittenLine1}) + std::string(kWrittenLine2));
    ASSERT_EQ(whole.sets.size(), 1u);
    EXPECT_TRUE(whole.sets[0].set);

    // A first line with nothing after it must give one refused entry. Dropping it silently would
    // hide from the user that half a set was pasted.
    const SetsOfText cut = setsOfText(std::string(kWrittenLine1));
    ASSERT_EQ(cut.sets.size(), 1u);
    EXPECT_FALSE(cut.sets[0].set);
    EXPECT_FALSE(cut.sets[0].problem.empty());

    // Nothing but white space is no set at all, so there is neither an entry nor a refusal.
    EXPECT_TRUE(setsOfText("").sets.empty());
    EXPECT_TRUE(setsOfText(" \n\t\n").sets.empty());
}

// One object as the catalogues publish it in each mean-elements form; each
// reads to the same set.
TEST(SetsOfText, reads_each_message_form_to_the_same_set) {
    const std::string kvn = joined({"CCSDS_OMM_VERS = 3.0",
                                    "OBJECT_NAME = WRITTEN ONE",
                                    "OBJECT_ID = 2026-001A",
                                    "CENTER_NAME = EARTH",
                                    "REF_FRAME = TEME",
                                    "TIME_SYSTEM = UTC",
                                    "MEAN_ELEMENT_THEORY = SGP4",
                                    "EPOCH = 2026-12-17T12:00:00.000000",
                                    "MEAN_MOTION = 15.5",
                                    "ECCENTRICITY = .0006703",
                                    "INCLINATION = 51.64",
                                    "RA_OF_ASC_NODE = 120.5",
                                    "ARG_OF_PERICENTER = 90",
                                    "MEAN_ANOMALY = 270",
                                    "EPHEMERIS_TYPE = 0",
                                    "CLASSIFICATION_TYPE = U",
                                    "NORAD_CAT_ID = 90001",
                                    "ELEMENT_SET_NO = 999",
                                    "REV_AT_EPOCH = 12345",
                                    "BSTAR = .12345E-4",
                                    "MEAN_MOTION_DOT = .00001234",
                                    "MEAN_MOTION_DDOT = 0"});
    // The header names the columns and the second line is the one record, so the values must stay
    // in the header's order.
    const std::string csv =
        "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
        "ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,"
        "ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,MEAN_MOTION_DOT,MEAN_MOTION_DDOT\n"
        "WRITTEN ONE,2026-001A,2026-12-17T12:00:00.000000,15.5,.0006703,51.64,120.5,90,270,0,U,"
        "90001,999,12345,.12345E-4,.00001234,0\n";
    // This text has no line feed at its end, so the message must also come out when the text
    // simply stops. The numbers are bare and the exponent is a small e, unlike in the other two.
    const std::string json =
        R"([{"OBJECT_NAME":"WRITTEN ONE","OBJECT_ID":"2026-001A","EPOCH":"2026-12-17T12:00:00.000000",)"
        R"("MEAN_MOTION":15.5,"ECCENTRICITY":0.0006703,"INCLINATION":51.64,"RA_OF_ASC_NODE":120.5,)"
        R"("ARG_OF_PERICENTER":90,"MEAN_ANOMALY":270,"EPHEMERIS_TYPE":0,"CLASSIFICATION_TYPE":"U",)"
        R"("NORAD_CAT_ID":90001,"ELEMENT_SET_NO":999,"REV_AT_EPOCH":12345,"BSTAR":0.12345e-4,)"
        R"("MEAN_MOTION_DOT":0.00001234,"MEAN_MOTION_DDOT":0}])";
    // The expected form is compared with what setsOfText found by itself: it is given the text and
    // no hint.
    const struct {
        const std::string *text;
        SetFormat format;
    } cases[] = {{&kvn, SetFormat::Kvn}, {&csv, SetFormat::Csv}, {&json, SetFormat::Json}};
    for (const auto &c : cases) {
        const SetsOfText read = setsOfText(*c.text);
        EXPECT_EQ(read.format, c.format);
        ASSERT_EQ(read.sets.size(), 1u) << formatNameOf(c.format);
        ASSERT_TRUE(read.sets[0].set) << read.sets[0].problem;
        EXPECT_EQ(read.sets[0].set->name, "WRITTEN ONE");
        EXPECT_EQ(read.sets[0].set->catalogNumber, 90001);
        // Compared as values, not as digits and decimals, since what matters here is that the
        // forms agree on the number.
        EXPECT_EQ(valueOf(read.sets[0].set->meanMotion), valueOf(WrittenDecimal{155, 1}));
    }
    // A message refused names its keyword and line.
    std::string wrong = kvn;
    // 18 is the length of "MEAN_MOTION = 15.5" (11 + 3 + 4). Searching with the value included
    // finds this line and not MEAN_MOTION_DOT, and the count of lines stays the same.
    wrong.replace(wrong.find("MEAN_MOTION = 15.5"), 18, "MEAN_MOTION = fast");
    const SetsOfText refused = setsOfText(wrong);
    ASSERT_EQ(refused.sets.size(), 1u);
    EXPECT_FALSE(refused.sets[0].set);
    EXPECT_EQ(refused.sets[0].line, 9);
    EXPECT_NE(refused.sets[0].problem.find("MEAN_MOTION"), std::string::npos);
}

}  // namespace
}  // namespace orbit::sgp4
