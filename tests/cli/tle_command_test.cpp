// tarvelo-cli tle run in-process: sets written in order with bad ones refused
// in their place, a given epoch counted exactly from the set's own, the
// three output forms saying the same, and its usage refusals. Its states
// against python3-sgp4, ERFA and skyfield are tle_vs_references.py's.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/line_reader.h"
#include "form/form_model.h"
#include "orbit/sgp4/two_line_elements.h"
#include "support/command_run.h"
#include "support/written_set.h"

namespace cli {
namespace {

using orbit::sgp4::edited;

Ran tle(std::vector<std::string> args, const std::string &input) {
    args.insert(args.begin(), "tle");
    return run(args, input);
}

const std::string kSet =
    std::string(orbit::sgp4::kWrittenLine1) + "\n" + std::string(orbit::sgp4::kWrittenLine2) + "\n";

TEST(Tle, writes_each_set_in_order_and_refuses_bad_ones_in_their_place) {
    std::string badSum(orbit::sgp4::kWrittenLine2);
    badSum[68] = badSum[68] == '9' ? '0' : static_cast<char>(badSum[68] + 1);
    const std::string line1(orbit::sgp4::kWrittenLine1), line2(orbit::sgp4::kWrittenLine2);
    std::string input;
    for (const std::string &line : {
             std::string("WRITTEN ONE"), line1, line2,              // 1
             line1, badSum,                                         // 2: checksum
             line1,                                                 // 3: no line 2
             line1, edited(line2, 3, "90002"),                      // 4: numbers
             std::string("BAD\x01NAME"), line1, line2,              // 5: bytes
             edited(line1, 3, "90003"), edited(line2, 3, "90003"),  // 6
             line1.substr(0, 40), line2,                            // 7: a cut line
         })
        input.append(line).append(1, '\n');
    const Ran r = tle({"--json"}, input);
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> rows = linesOf(r.out);
    ASSERT_EQ(rows.size(), 7U) << r.out;
    const std::string expected[] = {
        R"({"row":1,"name":"WRITTEN ONE","catalog_number":90001,)",
        R"({"row":2,"at":"standard input:5","error":"line 2: checksum )",
        R"({"row":3,"at":"standard input:7","error":"line 2: missing: the next set began after line 1"})",
        R"({"row":4,"at":"standard input:8:3","error":"line 2 column 3: catalogue number 90002, line 1 has 90001)",
        R"({"row":5,"at":"standard input:9:4","error":"name line column 4: a byte 0x01, which no name holds"})",
        R"({"row":6,"name":"","catalog_number":90003,)",
        R"({"row":7,"at":"standard input:14","error":"line 1: )",
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].rfind(expected[i], 0), 0U) << rows[i];
    EXPECT_NE(r.err.find("tarvelo-cli tle: 5 of 7 sets failed"), std::string::npos) << r.err;
}

// The set's own epoch given as --epoch is 0 minutes from it, so the same
// state; a day on is another, told with its epoch and MJD.
TEST(Tle, a_given_epoch_counts_exactly_from_the_sets_own) {
    const Ran own = tle({"--json"}, kSet);
    const Ran same = tle({"--json", "--epoch", "2026-12-17T12:00:00Z"}, kSet);
    const Ran later = tle({"--json", "--epoch", "2026-12-18T12:00:00.250"}, kSet);
    EXPECT_EQ(own.status, 0);
    EXPECT_EQ(same.out, own.out);
    EXPECT_NE(own.out.find(R"("epoch":"2026-12-17T12:00:00.000000Z","mjd":61391.5,)"),
              std::string::npos)
        << own.out;
    EXPECT_NE(later.out.find(R"("epoch":"2026-12-18T12:00:00.250000Z","mjd":61392.500002893)"),
              std::string::npos)
        << later.out;
    EXPECT_NE(later.out.substr(later.out.find("lines")), own.out.substr(own.out.find("lines")));
    // The epoch tle writes for a set whose epoch is no whole millisecond
    // (day 351.12345678 is 02:57:46.665792) reads back to the very state,
    // and nine decimals are kept as given.
    const std::string odd = edited(orbit::sgp4::kWrittenLine1, 21, "351.12345678") + "\n" +
                            std::string(orbit::sgp4::kWrittenLine2) + "\n";
    const Ran itsOwn = tle({"--json"}, odd);
    ASSERT_NE(itsOwn.out.find(R"("epoch":"2026-12-17T02:57:46.665792Z")"), std::string::npos)
        << itsOwn.out;
    EXPECT_EQ(tle({"--json", "--epoch", "2026-12-17T02:57:46.665792Z"}, odd).out, itsOwn.out);
    const Ran nano = tle({"--json", "--epoch", "2026-12-17T02:57:46.665792001"}, odd);
    EXPECT_NE(nano.out.find(R"("epoch":"2026-12-17T02:57:46.665792001Z")"), std::string::npos)
        << nano.out;
    EXPECT_NE(nano.out.substr(nano.out.find("teme")), itsOwn.out.substr(itsOwn.out.find("teme")));
}

// Text, JSON and --lines give the same lines; text joins them by " / ".
TEST(Tle, its_three_forms_agree) {
    const Ran json = tle({"--json"}, kSet);
    const Ran text = tle({}, kSet);
    const Ran lines = tle({"--lines"}, kSet);
    const std::size_t at = json.out.find(R"("lines":")") + 9;
    std::string joined = json.out.substr(at, json.out.find('"', at) - at);
    const std::size_t escape = joined.find("\\n");
    joined = joined.substr(0, escape) + '\n' + joined.substr(escape + 2);
    EXPECT_EQ(lines.out, joined + "\n");
    const std::size_t cut = joined.find('\n');
    std::string slashed = joined.substr(0, cut);
    slashed.append(" / ").append(joined, cut + 1);
    EXPECT_NE(text.out.find("lines\t" + slashed + "\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("catalog_number\t90001\n"), std::string::npos);
    EXPECT_EQ(text.out.back(), '\n');
}

// SGP4's own refusals are the set's row; --lines tells them on standard error.
TEST(Tle, a_set_sgp4_cannot_carry_is_told_by_name) {
    // Eccentricity 0.5 at 15.5 revolutions a day, at perigee: inside the Earth.
    const std::string decayed =
        std::string(orbit::sgp4::kWrittenLine1) + "\n" +
        edited(edited(orbit::sgp4::kWrittenLine2, 27, "5000000"), 44, "  0.0000") + "\n";
    const Ran json = tle({"--json"}, decayed + kSet);
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(
        linesOf(json.out).at(0),
        R"({"row":1,"at":"standard input:1","error":"SGP4: the satellite has decayed: its orbit is below the )"
        R"(Earth's surface"})");
    const Ran lines = tle({"--lines"}, decayed + kSet);
    EXPECT_EQ(lines.status, 1);
    EXPECT_EQ(linesOf(lines.out).size(), 2U);
    EXPECT_NE(
        lines.err.find("tarvelo-cli tle: standard input:1: row 1: SGP4: the satellite has decayed"),
        std::string::npos)
        << lines.err;
}

// A byte-order mark at the start of the input, as some editors save text,
// is no part of a set's first line nor of its name.
TEST(Tle, a_byte_order_mark_before_the_first_line_is_skipped) {
    const std::string mark = "\xef\xbb\xbf";
    const Ran bare = tle({"--json"}, kSet);
    const Ran marked = tle({"--json"}, mark + kSet);
    EXPECT_EQ(marked.status, 0) << marked.out << marked.err;
    EXPECT_EQ(marked.out, bare.out);
    const Ran named = tle({"--json"}, mark + "STATION\n" + kSet);
    EXPECT_NE(named.out.find("\"name\":\"STATION\""), std::string::npos) << named.out;
}

// The epoch the command writes is one --epoch takes back, to the same lines.
TEST(Tle, its_written_epoch_reads_back) {
    const Ran own = tle({"--json"}, kSet);
    const std::size_t at = own.out.find("\"epoch\":\"") + 9;
    const std::string epoch = own.out.substr(at, own.out.find('"', at) - at);
    EXPECT_EQ(epoch.size(), std::string("2026-12-17T12:00:00.000000Z").size()) << epoch;
    const Ran again = tle({"--lines", "--epoch", epoch}, kSet);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, tle({"--lines"}, kSet).out);
}

TEST(Tle, refuses_its_usage_before_reading) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--json", "--lines"}, "tarvelo-cli tle: --lines goes without --json\n"},
        {{"--epoch", "2026-13-01"}, "tarvelo-cli tle: --epoch '2026-13-01': not a date"},
        {{"--batch"}, "tarvelo-cli tle: unknown option '--batch'"},
    };
    for (const auto &c : cases) {
        const Ran r = tle(c.args, kSet);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind(c.message, 0), 0U) << r.err;
    }
}

// A state past where its set holds is written, and warned of on standard
// error and in the JSON; --quiet leaves standard error alone.
TEST(Tle, warns_of_a_state_past_where_the_set_holds) {
    const std::string set =
        "1 25544U 98067A   26350.50000000  .00500000  00000-0 -10000-2 0  9990\n"
        "2 25544  51.6400 120.0000 0005000  30.0000 330.0000 15.90000000000011\n";
    const Ran json = tle({"--json", "--epoch", "2028-01-18"}, set);
    EXPECT_EQ(json.status, 0);
    EXPECT_NE(json.out.find(R"(,"warnings":["at 4901932 km from the Earth's centre)"),
              std::string::npos)
        << json.out;
    EXPECT_EQ(json.err.rfind("tarvelo-cli tle: row 1: warning: at 4901932 km", 0), 0U) << json.err;
    const Ran quiet = tle({"--lines", "-q", "--epoch", "2028-01-18"}, set);
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(tle({"--json"}, set).out.find("warnings"), std::string::npos);
}

// Sets carried on several threads come out in their order: the same text,
// standard error and status as on one, failed and warned sets among them,
// in each output form.
TEST(Tle, the_output_is_the_same_on_any_number_of_threads) {
    std::string input;
    for (int i = 0; i < 700; ++i) {
        std::string line1 = edited(orbit::sgp4::kWrittenLine1, 3, std::to_string(10000 + i));
        std::string line2 = edited(orbit::sgp4::kWrittenLine2, 3, std::to_string(10000 + i));
        if (i % 97 == 5) line2 = edited(line2, 53, "x", false);  // a checksum that fails
        if (i % 131 == 7) {  // a negative drag term carried a year: a warning
            line1 = edited(line1, 54, "-10000-2");
            line2 = edited(line2, 53, "15.90000000");
        }
        input += "SET " + std::to_string(i) + "\n" + line1 + "\n" + line2 + "\n";
    }
    for (const char *form : {"--json", "--lines", "--quiet"}) {
        const Ran one = tle({form, "--epoch", "2028-01-18", "--jobs", "1"}, input);
        EXPECT_EQ(one.status, 1);
        EXPECT_NE(one.err.find("sets failed"), std::string::npos);
        EXPECT_EQ(one.err.find("warning") != std::string::npos, std::string(form) != "--quiet");
        for (const char *jobs : {"2", "5"}) {
            const Ran many = tle({form, "--epoch", "2028-01-18", "--jobs", jobs}, input);
            EXPECT_EQ(many.status, one.status) << form << jobs;
            EXPECT_EQ(many.out, one.out) << form << jobs;
            EXPECT_EQ(many.err, one.err) << form << jobs;
        }
    }
}

// A catalogue published as one JSON array on one line, far past the line
// limit, is read whole, object by object; a two-line set's line that long
// is still refused for its length.
TEST(Tle, a_catalogue_on_one_line_is_read_whole) {
    std::string json = "[";
    constexpr int kObjects = 500;
    for (int i = 0; i < kObjects; ++i) {
        json += std::string(i > 0 ? "," : "") + R"({"OBJECT_NAME":"OBJ )" + std::to_string(i) +
                R"(, \"x\"","OBJECT_ID":"2026-001A","EPOCH":"2026-12-17T12:00:00.000000",)"
                R"("MEAN_MOTION":15.5,"ECCENTRICITY":0.0006703,"INCLINATION":51.64,)"
                R"("RA_OF_ASC_NODE":120.5,"ARG_OF_PERICENTER":90,"MEAN_ANOMALY":270,)"
                R"("EPHEMERIS_TYPE":0,"NORAD_CAT_ID":)" +
                std::to_string(100000 + i) + R"(,"BSTAR":0.000012345,"DECAY_DATE":null})";
    }
    json += "]";
    ASSERT_GT(json.size(), 2 * kLineLimit);
    const Ran r = tle({"--json"}, json);
    EXPECT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> rows = linesOf(r.out);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kObjects));
    EXPECT_EQ(
        rows.back().rfind(R"({"row":500,"name":"OBJ 499, \"x\"","catalog_number":100499,)", 0), 0U)
        << rows.back();
    const Ran cut =
        tle({"--json"}, std::string(orbit::sgp4::kWrittenLine1) + std::string(kLineLimit, 'x') +
                            "\n" + std::string(orbit::sgp4::kWrittenLine2) + "\n" + kSet);
    const std::vector<std::string> cutRows = linesOf(cut.out);
    ASSERT_EQ(cutRows.size(), 2U) << cut.out;
    EXPECT_NE(cutRows[0].find("\"error\""), std::string::npos) << cutRows[0];
    EXPECT_EQ(cutRows[1].find("\"error\""), std::string::npos) << cutRows[1];
}

}  // namespace
}  // namespace cli

namespace cli {
namespace {

// The window's and the page's satellite lines, from the form they share,
// are the command line's for the same set and epoch: a near-Earth set, a
// half-day deep-space one on its resonance, a geostationary one, and the
// first as a mean-elements message, at epochs before and after their own.
TEST(Tle, lines_are_the_forms_satellite_lines_for_the_same_set_and_epoch) {
    using orbit::sgp4::kWrittenLine1;
    using orbit::sgp4::kWrittenLine2;
    const auto set = [](std::string_view line2) {
        return "WRITTEN ONE\n" + std::string(kWrittenLine1) + "\n" + std::string(line2) + "\n";
    };
    const std::string omm =
        "CCSDS_OMM_VERS = 3.0\nOBJECT_NAME = WRITTEN ONE\nOBJECT_ID = 2026-001A\nEPOCH = "
        "2026-12-17T12:00:00.000000\n"
        "MEAN_MOTION = 15.5\nECCENTRICITY = .0006703\nINCLINATION = 51.64\n"
        "RA_OF_ASC_NODE = 120.5\nARG_OF_PERICENTER = 90\nMEAN_ANOMALY = 270\n"
        "EPHEMERIS_TYPE = 0\nNORAD_CAT_ID = 90001\nBSTAR = .12345E-4\n"
        "MEAN_MOTION_DOT = .00001234\nMEAN_MOTION_DDOT = 0\n";
    const std::string sets[] = {
        set(kWrittenLine2),
        set(orbit::sgp4::edited(kWrittenLine2, 9,
                                " 63.4000 120.5000 7000000 270.0000  10.0000  2.00600000")),
        set(orbit::sgp4::edited(kWrittenLine2, 9,
                                "  0.0500 120.5000 0002000  90.0000 270.0000  1.00270000")),
        omm,
    };
    const struct {
        orbit::time::CivilDate date;
        orbit::time::TimeOfDay time;
        const char *epoch;
    } epochs[] = {
        {{2026, 12, 18}, {6, 5, 4, 321}, "2026-12-18T06:05:04.321"},
        {{2026, 12, 1}, {23, 59, 59, 999}, "2026-12-01T23:59:59.999"},
    };
    for (const std::string &text : sets) {
        for (const auto &e : epochs) {
            for (const int frame : {0, 1}) {
                form::FormModel form;
                form.start(e.date, e.time);
                form.selectFrame(frame);
                form.editText("edtElementSet", text);
                ASSERT_EQ(form.fields().orientation, form::Orientation::Satellite) << text;
                const Ran r = tle({"--epoch", e.epoch, "--lines"}, text);
                EXPECT_EQ(r.status, 0) << r.err;
                EXPECT_EQ(r.out, form.fields().anomDetails.text() + "\n") << text << e.epoch;
            }
        }
    }
}

}  // namespace
}  // namespace cli
