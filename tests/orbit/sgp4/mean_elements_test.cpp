// Mean-elements messages read into sets: the form told from a text's first
// line, the numbers kept as written, the epoch exact to the microsecond,
// each refusal with its keyword and place, and the messages of each form
// cut apart line by line (several on one line too).
#include "orbit/sgp4/mean_elements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orbit::sgp4 {
namespace {

std::vector<MessageKeyword> keywordsOf(
    std::initializer_list<std::pair<const char *, const char *>> pairs) {
    std::vector<MessageKeyword> out;
    long long line = 1;
    for (const auto &[name, value] : pairs) out.push_back({name, value, line++, 5});
    return out;
}

std::vector<MessageKeyword> vanguard() {
    return keywordsOf({{"OBJECT_NAME", "VANGUARD 1"},
                       {"OBJECT_ID", "1958-002B"},
                       {"EPOCH", "2020-10-13T04:52:48.472320"},
                       {"MEAN_MOTION", "10.84869164"},
                       {"ECCENTRICITY", ".1845686"},
                       {"INCLINATION", "34.2443"},
                       {"RA_OF_ASC_NODE", "225.5254"},
                       {"ARG_OF_PERICENTER", "162.2516"},
                       {"MEAN_ANOMALY", "205.2356"},
                       {"NORAD_CAT_ID", "5"},
                       {"BSTAR", "-.22483E-4"},
                       {"MEAN_MOTION_DOT", "-1.6E-7"}});
}

// Only the one line is given, so it alone must settle the form. Leading spaces do not hide a JSON
// brace, and commas alone do not make a CSV header: "A, B, C" falls to Tle, as a satellite's name
// would.
TEST(MeanElements, the_form_is_told_from_the_first_line) {
    for (const auto &[line, format] : {
             std::pair{"OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION", SetFormat::Csv},
             std::pair{"[{\"OBJECT_NAME\":\"ISS\"", SetFormat::Json},
             std::pair{"  {\"NORAD_CAT_ID\": 25544}", SetFormat::Json},
             std::pair{"<?xml version=\"1.0\"?>", SetFormat::Xml},
             std::pair{"CCSDS_OMM_VERS = 2.0", SetFormat::Kvn},
             std::pair{"ISS (ZARYA)", SetFormat::Tle},
             std::pair{"1 25544U 98067A   26350.50000000  .00005000  00000-0  10000-3 0  9992",
                       SetFormat::Tle},
             std::pair{"A, B, C", SetFormat::Tle},
         })
        EXPECT_EQ(setFormatOf(line), format) << line;
    // Names are taken in capitals too, and an unknown one gives no format rather than a default.
    EXPECT_EQ(setFormatNamed("KVN"), SetFormat::Kvn);
    EXPECT_FALSE(setFormatNamed("yaml"));
}

TEST(MeanElements, a_message_is_read_as_written) {
    const ReadMessage read = setOfMessage(vanguard(), 3);
    ASSERT_TRUE(read.set) << read.problem.what;
    const TwoLineElements &s = *read.set;
    EXPECT_EQ(s.name, "VANGUARD 1");
    EXPECT_EQ(objectIdOf(s), "1958-002B");
    EXPECT_EQ(s.catalogNumber, 5);
    // A number is kept as its digits and the count of decimals, so nothing is rounded: 10.84869164
    // is 1084869164 with 8 decimals.
    EXPECT_EQ(s.meanMotion, (WrittenDecimal{1084869164, 8}));
    EXPECT_EQ(s.eccentricity, (WrittenDecimal{1845686, 7}));
    // The exponent adds to the decimals: -.22483E-4 has five of its own and four from the
    // exponent, so -22483 with 9. Likewise -1.6E-7 gives -16 with 1 + 7 = 8.
    EXPECT_EQ(s.bstar, (WrittenDecimal{-22483, 9}));
    EXPECT_EQ(s.meanMotionDot, (WrittenDecimal{-16, 8}));
    // The message has no MEAN_MOTION_DDOT: a keyword that may be left out reads as zero instead of
    // refusing the set.
    EXPECT_EQ(s.meanMotionDdot, (WrittenDecimal{0, 0}));
    // 2020-10-13 is MJD 59135; 04:52:48.472320 is 17568472320 microseconds.
    EXPECT_EQ(setEpochOf(s).ticks, 59135 * kMicrosecondsADay + 17568472320LL);
    // Ticks mean microseconds only together with this count per day, so both are checked.
    EXPECT_EQ(setEpochOf(s).perDay, kMicrosecondsADay);
    // The day-of-year form and a Z say the same epoch.
    std::vector<MessageKeyword> other = vanguard();
    // 2020 is a leap year, so 274 days precede October and the 13th is day 287. The seconds have
    // five decimals here, the dropped one being a zero.
    other[2].value = "2020-287T04:52:48.47232Z";
    EXPECT_EQ(setEpochOf(*setOfMessage(other, 1).set).ticks, setEpochOf(s).ticks);
    // Nine-digit catalogue numbers.
    other[9].value = "987654321";
    // Nine digits are the most that are taken; the next test has ten refused.
    EXPECT_EQ(setOfMessage(other, 1).set->catalogNumber, 987654321);
}

TEST(MeanElements, a_message_that_does_not_read_is_refused_with_its_keyword_and_place) {
    struct Case {
        const char *keyword;
        const char *value;  // nullptr: left out
        // Only the beginning of the expected message, so a row may stop before the text's end, as
        // the EPHEMERIS_TYPE one does.
        const char *what;
        long long line;
    };
    // Each row changes one keyword of the good message. A changed keyword is refused at its own
    // line, an added one at 13, and a missing one has no line, so it takes the 9 passed to
    // setOfMessage. The last row's bytes are the UTF-8 of U+202E, which the message must show
    // escaped, at character 4 after the three letters of ISS.
    for (const Case &c : {
             Case{"EPOCH", nullptr, "missing: EPOCH", 9},
             Case{"EPOCH", "2020-13-01T00:00:00", "EPOCH '2020-13-01T00:00:00': not a date", 3},
             Case{"EPOCH", "2020-10-13T04:52:48.4723201",
                  "EPOCH '2020-10-13T04:52:48.4723201': more than six decimals", 3},
             Case{"MEAN_MOTION", "fast", "MEAN_MOTION 'fast': not a number", 4},
             Case{"ECCENTRICITY", "1.0", "ECCENTRICITY '1.0': from 0 below 1", 5},
             Case{"NORAD_CAT_ID", "1234567890", "NORAD_CAT_ID '1234567890': up to nine digits", 10},
             Case{"EPHEMERIS_TYPE", "2", "EPHEMERIS_TYPE '2': only 0, SGP4, is taken (2 is SGP4-XP",
                  13},
             Case{"REF_FRAME", "GCRF", "REF_FRAME 'GCRF': SGP4 takes TEME", 13},
             Case{"OBJECT_NAME", "ISS\xe2\x80\xae", "OBJECT_NAME 'ISS\\u{202E}': a character at 4",
                  1},
         }) {
        std::vector<MessageKeyword> keywords = vanguard();
        bool found = false;
        for (auto it = keywords.begin(); it != keywords.end(); ++it) {
            if (it->name != c.keyword) continue;
            found = true;
            if (c.value == nullptr) {
                keywords.erase(it);
            } else {
                it->value = c.value;
            }
            // Erasing invalidates the iterator, so the loop has to end here before it is advanced.
            break;
        }
        if (!found) keywords.push_back({c.keyword, c.value, 13, 5});
        const ReadMessage read = setOfMessage(keywords, 9);
        EXPECT_FALSE(read.set) << c.keyword;
        // Searching backwards from position 0 can match only at the start, which makes this a test
        // of the prefix.
        EXPECT_EQ(read.problem.what.rfind(c.what, 0), 0U) << read.problem.what;
        EXPECT_EQ(read.problem.line, c.line) << c.keyword;
    }
}

// The messages of a text, each form cut apart as it comes.
TEST(MeanElements, each_form_is_cut_into_its_messages) {
    // No line closes a KVN message: the first ends where the second CCSDS_OMM_VERS stands, the
    // second with the text. The units in brackets must not reach the numbers.
    const std::string kvn =
        "CCSDS_OMM_VERS = 2.0\nCOMMENT x\nOBJECT_NAME = A\n"
        "EPOCH = 2020-10-13T04:52:48\nMEAN_MOTION = 15 [rev/day]\n"
        "ECCENTRICITY = 0.001\nINCLINATION = 51.6 [deg]\nRA_OF_ASC_NODE = 0\n"
        "ARG_OF_PERICENTER = 0\nMEAN_ANOMALY = 0\nNORAD_CAT_ID = 1\n"
        "CCSDS_OMM_VERS = 2.0\nOBJECT_NAME = B\nNORAD_CAT_ID = 2\n";
    // Both objects share one line. The braces inside the name "B {}" must not be counted as an
    // object's, a null value must not spoil the message, and a number may come quoted or bare.
    const std::string json =
        R"([{"OBJECT_NAME":"A","EPOCH":"2020-10-13T04:52:48","MEAN_MOTION":15,)"
        R"("ECCENTRICITY":0.001,"INCLINATION":"51.6","RA_OF_ASC_NODE":0,"DECAY_DATE":null,)"
        R"("ARG_OF_PERICENTER":0,"MEAN_ANOMALY":0,"NORAD_CAT_ID":1}, {"OBJECT_NAME":"B {}","NORAD_CAT_ID":2}])"
        "\n";
    // The first message has its keywords inside a body element, the second directly in omm. The
    // entity in the name is to be decoded, and the closing tag on the last line must yield no
    // third message.
    const std::string xml =
        "<ndm><omm><body><OBJECT_NAME>A &amp; B</OBJECT_NAME><EPOCH>2020-10-13T04:52:48</EPOCH>"
        "<MEAN_MOTION>15</MEAN_MOTION><ECCENTRICITY>0.001</ECCENTRICITY><INCLINATION>51.6"
        "</INCLINATION><RA_OF_ASC_NODE>0</RA_OF_ASC_NODE><ARG_OF_PERICENTER>0"
        "</ARG_OF_PERICENTER><MEAN_ANOMALY>0</MEAN_ANOMALY><NORAD_CAT_ID>1</NORAD_CAT_ID>"
        "</body></omm><omm><OBJECT_NAME>B</OBJECT_NAME><NORAD_CAT_ID>2</NORAD_CAT_ID></omm>\n</"
        "ndm>\n";
    for (const auto &[format, text, first] :
         {std::tuple{SetFormat::Kvn, kvn, "A"}, std::tuple{SetFormat::Json, json, "A"},
          std::tuple{SetFormat::Xml, xml, "A & B"}}) {
        MessageStream stream(format);
        std::vector<ReadMessage> messages;
        ReadMessage m;
        long long n = 0;
        for (std::size_t at = 0; at < text.size();) {
            // Every text here must end in a line feed: without one, find gives npos, end + 1 wraps
            // to 0 and the loop starts over.
            const std::size_t end = text.find('\n', at);
            stream.feed(std::string_view(text).substr(at, end - at), ++n);
            while (stream.next(m)) messages.push_back(m);
            at = end + 1;
        }
        // Hands out a message that only the end of the text completes, as with the last KVN one.
        if (stream.finish(m)) messages.push_back(m);
        ASSERT_EQ(messages.size(), 2U) << formatNameOf(format);
        ASSERT_TRUE(messages[0].set) << messages[0].problem.what;
        EXPECT_EQ(messages[0].set->name, first);
        EXPECT_EQ(messages[0].set->inclination, (WrittenDecimal{516, 1}));
        // The second has no epoch: refused, the first standing.
        EXPECT_FALSE(messages[1].set);
        // The second message lacks MEAN_MOTION and more besides, but the problem names EPOCH
        // alone.
        EXPECT_EQ(messages[1].problem.what, "missing: EPOCH") << formatNameOf(format);
    }
}

}  // namespace
}  // namespace orbit::sgp4
