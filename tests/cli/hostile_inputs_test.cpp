// The command line against hostile and everyday inputs, as a script author
// tries them: each case's exit status, standard error and standard output.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "support/command_run.h"

namespace cli {
namespace {

// Runs the command in-process style through one helper, run(), which takes an argument list and
// standard input and hands back status, err and out. Most of the coverage is a table of
// HostileCase rows, each checked by one parameterized body that compares all three results. The
// plain tests after it compare two or more runs with each other instead, to show that different
// spellings of an input give the same output. The strings shared by the rows are defined ahead of
// the table, and no state passes from one test to the next.
struct HostileCase {
    // Becomes the last part of the test's name through the lambda that ends the table, so it must
    // be unique there and hold only letters, digits and underscores, or GoogleTest refuses to
    // register it.
    const char *name;
    // No program name goes in here: the empty list of no_arguments is the bare command. Each
    // element is one argument as a shell would pass it, already split and unquoted.
    std::vector<std::string> args;
    // Built from a literal, so it would end at a first zero byte. A hex escape also runs on
    // through every hex digit that follows, which is why the byte order mark case closes its
    // literal after \xbf: the "a" of "apo" would otherwise be read as part of the escape.
    std::string input;
    // In the table 0 goes with an empty standard error. 2 is a refusal told on standard error with
    // nothing on standard output. 1 is a batch with a refused row, where the error stands in that
    // row's JSON on standard output and standard error stays empty.
    int status;
    // Compared whole, final newline included. Text that could not be read is shown in quotes, as
    // in --lat '5e', while a number that was read but lies out of range is shown bare, as in --lat
    // 1e30. Control bytes and broken UTF-8 are expected as visible text, so byte 1b is the four
    // characters \x1b.
    std::string err;
    // Standard output: exactly this, or when `outStarts`, beginning with it.
    std::string out;
    // Last and defaulted, so a row that leaves it out gets the strict comparison. With an empty
    // expected output it would accept anything, so a prefix row needs some text.
    bool outStarts = false;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HostileCase. Without it a failing case would be printed as a dump of the struct's bytes.
void PrintTo(const HostileCase &c, std::ostream *os) {
    *os << c.name;
}

// Holds nothing itself; it only gives the test body GetParam(). The table's tests run under
// Cases/Hostile, while the plain TESTs below are in the suite Hostile, so a filter of Hostile.*
// picks up only the latter.
class Hostile : public testing::TestWithParam<HostileCase> {};

TEST_P(Hostile, is_told_with_its_status_and_nothing_unsaid) {
    const HostileCase &c = GetParam();
    const Ran r = run(c.args, c.input);
    // EXPECT rather than ASSERT, so that a wrong status still lets the two streams be reported,
    // which usually tell why.
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
    if (c.outStarts) {
        // substr clips to what is there, so output shorter than the expected prefix simply
        // compares unequal. The whole output is streamed because the comparison itself shows just
        // the clipped part.
        EXPECT_EQ(r.out.substr(0, c.out.size()), c.out) << r.out;
    } else {
        EXPECT_EQ(r.out, c.out);
    }
}

// One argument, not two, so each row using it also relies on the name being split from its value
// at the equals sign.
const std::string kEarth = "--body=Earth";
// A std::string rather than a bare literal, so that the rows can join it to the text around it
// with +. The order of the bodies is part of the expected message.
const std::string kNoBody =
    "not a body; one of Custom, Sun, Mercury, Venus, Earth, Moon, Mars, Jupiter, Io, Europa, "
    "Ganymede, Callisto, Saturn, Dione, Rhea, Titan, Uranus, Neptune, Pluto, Charon";
// Metres and metres per second: 6771000 m is 6771 km from the centre, and less Earth's 6371 km
// that is the altitude_km of 400.000 expected below. The speed is a little under that of a
// circular orbit there, hence the shape elliptic.
const std::string kLeo = "RPOS 6771000 0 0\nRVEL 0 0 7669\n";

// Positions in the batch rows are line and column, counted from 1, and point at the key: in
// {"apo": 300, "apo": 400} the second "apo" opens at column 14. The range in a message can depend
// on the other inputs: --peri '$10' alone is told 0 to 100, yet 400 is taken further down beside
// an apo of 500. A backslash shown inside a JSON error is doubled once for JSON and again for C++,
// which gives four in the source.
INSTANTIATE_TEST_SUITE_P(
    Cases, Hostile,
    testing::Values(
        // Manners.
        HostileCase{"no_arguments",
                    {},
                    "",
                    2,
                    "Usage: tarvelo-cli [OPTION...]; tarvelo-cli --help lists the options\n",
                    ""},
        HostileCase{"short_help", {"-h"}, "", 0, "", "Usage: tarvelo-cli [OPTION...]\n", true},
        HostileCase{"short_version", {"-V"}, "", 0, "", "tarvelo-cli ", true},
        HostileCase{"elements_help",
                    {"elements", "--help"},
                    "",
                    0,
                    "",
                    "Usage: tarvelo-cli elements",
                    true},
        HostileCase{"elements_short_version", {"elements", "-V"}, "", 0, "", "tarvelo-cli ", true},
        HostileCase{"elements_takes_an_equals_sign",
                    {"elements", kEarth},
                    kLeo,
                    0,
                    "",
                    "shape\telliptic\n",
                    true},
        HostileCase{"a_stray_argument",
                    {kEarth, "Mars"},
                    "",
                    2,
                    "tarvelo-cli: unexpected argument 'Mars'; tarvelo-cli --help lists the "
                    "options\n",
                    ""},
        HostileCase{"an_option_after_the_end_of_options",
                    {kEarth, "--", "--peri", "400"},
                    "",
                    2,
                    "tarvelo-cli: unexpected argument '--peri'; tarvelo-cli --help lists the "
                    "options\n",
                    ""},
        HostileCase{"an_unknown_short_option",
                    {"-x"},
                    "",
                    2,
                    "tarvelo-cli: unknown option '-x'; tarvelo-cli --help lists them\n",
                    ""},
        HostileCase{"a_value_given_to_a_flag",
                    {"--json=yes"},
                    "",
                    2,
                    "tarvelo-cli: --json takes no value\n",
                    ""},
        HostileCase{"elements_an_unknown_option",
                    {"elements", "--speed=1"},
                    "",
                    2,
                    "tarvelo-cli elements: unknown option '--speed'; tarvelo-cli elements --help "
                    "lists them\n",
                    ""},
        HostileCase{"no_threads",
                    {"--batch", "--jobs", "0"},
                    "",
                    2,
                    "tarvelo-cli: --jobs '0': a whole number from 1 to 64\n",
                    ""},
        HostileCase{"threads_without_a_batch",
                    {"--jobs=2"},
                    "",
                    2,
                    "tarvelo-cli: --jobs goes with --batch\n",
                    ""},
        HostileCase{"elements_takes_a_locale",
                    {"elements", kEarth, "--locale=C"},
                    kLeo,
                    0,
                    "",
                    "shape\telliptic\naltitude_km\t400.000\n",
                    true},
        HostileCase{"elements_refuses_an_unknown_locale",
                    {"elements", "--locale", "xx_YY.none"},
                    kLeo,
                    2,
                    "tarvelo-cli elements: --locale 'xx_YY.none': no such locale on this system\n",
                    ""},
        HostileCase{"epoch_marked_utc",
                    {kEarth, "--epoch", "2026-12-16T06:00:00Z", "--json"},
                    "",
                    0,
                    "",
                    "{",
                    true},
        // Nothing raw reaches the terminal.
        HostileCase{"an_escape_sequence_in_a_name",
                    {"--body", "\x1b[2JEarth"},
                    "",
                    2,
                    "tarvelo-cli: --body '\\x1b[2JEarth': " + kNoBody + "\n",
                    ""},
        HostileCase{"bytes_that_are_not_utf8",
                    {"--body", "Ea\xffrth\xc3"},
                    "",
                    2,
                    "tarvelo-cli: --body 'Ea\\xffrth\\xc3': " + kNoBody + "\n",
                    ""},
        HostileCase{"an_escape_in_an_option_name",
                    {"--\x1b]0;x\x07"},
                    "",
                    2,
                    "tarvelo-cli: unknown option '--\\x1b]0;x\\x07'; tarvelo-cli --help lists "
                    "them\n",
                    ""},
        HostileCase{"an_escape_in_a_state_line",
                    {"elements", kEarth},
                    "RPOS 1 2\x1b[A 3\nRVEL 0 0 1\n",
                    2,
                    "tarvelo-cli elements: standard input:1:1: not an RPOS line with three "
                    "numbers: 'RPOS 1 "
                    "2\\x1b[A 3'\n",
                    ""},
        // Nothing taken silently wrong.
        HostileCase{"hexadecimal_kilometres",
                    {kEarth, "--apo", "0x1000"},
                    "",
                    2,
                    "tarvelo-cli: --apo '0x1000': not a whole number from 100 to 1000000000\n",
                    ""},
        HostileCase{"a_dollar_pattern",
                    {kEarth, "--peri", "$10"},
                    "",
                    2,
                    "tarvelo-cli: --peri '$10': not a whole number from 0 to 100\n",
                    ""},
        HostileCase{"an_exponent_in_whole_kilometres",
                    {kEarth, "--apo", "5e2"},
                    "",
                    2,
                    "tarvelo-cli: --apo '5e2': not a whole number from 100 to 1000000000\n",
                    ""},
        HostileCase{"an_exponent_without_digits",
                    {kEarth, "--lat", "5e"},
                    "",
                    2,
                    "tarvelo-cli: --lat '5e': not a number from -90 to 90\n",
                    ""},
        HostileCase{"an_anomaly_far_past_a_turn",
                    {kEarth, "--anomaly", "1e20"},
                    "",
                    2,
                    "tarvelo-cli: --anomaly 1e20: outside 0 to 360\n",
                    ""},
        HostileCase{"a_latitude_far_past_the_pole",
                    {kEarth, "--lat", "1e30"},
                    "",
                    2,
                    "tarvelo-cli: --lat 1e30: outside -90 to 90\n",
                    ""},
        // Batches: rows in their places, one refusal for what no row mends.
        HostileCase{"a_bad_default_is_refused_once",
                    {"--batch", "--peri", "x"},
                    "apo\n300\n400\n",
                    2,
                    "tarvelo-cli: --peri 'x': not a whole number\n",
                    ""},
        HostileCase{"a_bad_default_body",
                    {"--batch", "--csv", "--body", "Vulcan"},
                    "apo\n300\n",
                    2,
                    "tarvelo-cli: --body 'Vulcan': " + kNoBody + "\n",
                    ""},
        HostileCase{"a_column_named_twice",
                    {"--batch", "--csv"},
                    "apo,peri,apo\n300,0,400\n",
                    2,
                    "tarvelo-cli: standard input:1: the header names 'apo' twice\n",
                    ""},
        HostileCase{"an_unknown_column_writes_no_csv_header",
                    {"--batch", "--csv"},
                    "speed\n1\n",
                    2,
                    "tarvelo-cli: standard input:1: the header names 'speed', not an input; the "
                    "inputs are body, "
                    "mass, radius, peri, apo, lat, lon, frame, retrograde, epoch, incl, node, "
                    "argp, anomaly\n",
                    ""},
        HostileCase{"a_byte_order_mark_before_the_header",
                    {"--batch", kEarth},
                    "\xef\xbb\xbf"
                    "apo\n300\n",
                    0,
                    "",
                    "{\"row\":1,\"periapsis_radius_km\":6371,",
                    true},
        HostileCase{
            "a_json_key_named_twice",
            {"--batch", kEarth},
            "{\"apo\": 300, \"apo\": 400}\n",
            1,
            "",
            "{\"row\":1,\"at\":\"standard input:1:14\",\"error\":\"'apo' is given twice\"}\n"},
        HostileCase{"a_json_boolean_is_no_kilometre",
                    {"--batch", kEarth},
                    "{\"apo\": true}\n",
                    1,
                    "",
                    "{\"row\":1,\"at\":\"standard input:1:2\",\"error\":\"'apo' is true: it takes "
                    "a number or a text, not a "
                    "boolean\"}\n"},
        HostileCase{"a_json_key_with_an_escape",
                    {"--batch", kEarth},
                    "{\"\\u001b[2J\": 1}\n",
                    1,
                    "",
                    "{\"row\":1,\"at\":\"standard input:1:2\",\"error\":\"'\\\\x1b[2J' is not an "
                    "input\"}\n"},
        HostileCase{"a_json_number_with_a_fraction_in_whole_kilometres",
                    {"--batch", kEarth},
                    "{\"apo\": 300.5}\n",
                    1,
                    "",
                    "{\"row\":1,\"at\":\"standard input:1:2\",\"error\":\"apo '300.5': not a whole "
                    "number from 100 to "
                    "1000000000\"}\n"}),
    [](const auto &info) { return std::string(info.param.name); });

// Integral JSON numbers, however written, fill a whole field as its digits.
TEST(Hostile, integral_json_numbers_fill_whole_kilometres) {
    const Ran plain = run({"--batch", kEarth}, "{\"apo\": 420, \"peri\": 400}\n");
    // Stops here on failure, since every comparison in the loop rests on this output.
    ASSERT_EQ(plain.status, 0) << plain.err;
    // Each row comes to 420 and 400: 42000e-2 is 420 and 0.4E3 is 400. This holds for JSON numbers
    // only; the table has --apo 5e2 refused on the command line, and a JSON 300.5 refused because
    // its fraction is not zero.
    for (const char *row :
         {"{\"apo\": 420.0, \"peri\": 4e2}", "{\"apo\": 4.2e2, \"peri\": 400.000}",
          "{\"apo\": 42000e-2, \"peri\": 0.4E3}"}) {
        const Ran r = run({"--batch", kEarth}, std::string(row) + "\n");
        EXPECT_EQ(r.status, 0) << row << r.err;
        EXPECT_EQ(r.out, plain.out) << row;
    }
    // A sense can be a boolean, and 1 or 0.
    const Ran yes = run({"--batch", kEarth}, "{\"retrograde\": true}\n{\"retrograde\": 1}\n");
    ASSERT_EQ(yes.status, 0) << yes.err;
    const std::size_t cut = yes.out.find('\n');
    // The rows differ in their number, so the comparison skips the nine characters of {"row":1, in
    // each. The second row starts at cut + 1, and nine further on is cut + 10; cut - 9 is what
    // remains of the first row before its newline.
    EXPECT_EQ(yes.out.substr(9, cut - 9), yes.out.substr(cut + 10, cut - 9));
}

// "--name=value" is "--name value", a value with its own "=" too.
TEST(Hostile, options_take_an_equals_sign) {
    const Ran spaced =
        run({"--body", "Earth", "--apo", "500", "--peri", "400", "--lines", "peri"}, "");
    const Ran joined = run({kEarth, "--apo=500", "--peri=400", "--lines=peri"}, "");
    // Shows that the joined run succeeded, so the equality that follows is between real reports
    // and not two matching refusals.
    EXPECT_EQ(joined.status, 0) << joined.err;
    EXPECT_EQ(joined.out, spaced.out);
    // The split is at the first equals sign: the name is --body and the whole of Ea=rth is the
    // value, as the quoted text shows.
    EXPECT_EQ(run({"--body=Ea=rth"}, "").err,
              "tarvelo-cli: --body 'Ea=rth': not a body; one of Custom, Sun, Mercury, Venus, "
              "Earth, Moon, Mars, Jupiter, Io, Europa, Ganymede, Callisto, Saturn, Dione, Rhea, "
              "Titan, Uranus, Neptune, Pluto, Charon\n");
}

// A UTC mark changes nothing: the MJD takes the epoch as UTC already.
TEST(Hostile, an_epoch_marked_utc_is_the_same_epoch) {
    const Ran marked = run({kEarth, "--epoch", "2026-12-16T06:00:00Z"}, "");
    const Ran plain = run({kEarth, "--epoch", "2026-12-16T06:00:00"}, "");
    EXPECT_EQ(marked.out, plain.out);
    // Ties both runs to a known value, as equality alone would also hold if both were wrong alike.
    // Modified Julian days begin at midnight, so 06:00 is a quarter of a day, the .25; the newline
    // in the pattern rules out further digits.
    EXPECT_NE(plain.out.find("mjd\t61390.25\n"), std::string::npos) << plain.out;
}

}  // namespace
}  // namespace cli
