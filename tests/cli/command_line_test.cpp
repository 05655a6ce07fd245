// The command-line program run in-process: its texts against the form's own
// for the same inputs entered one action at a time, as the window enters
// them; each way of refusing input, with its message and status; batches of
// good and bad rows; and the lines at a true anomaly.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch_rows.h"
#include "cli/output_forms.h"
#include "form/controls.h"
#include "form/form_model.h"
#include "support/case_name.h"
#include "support/command_run.h"

namespace cli {
namespace {

// Nearly every test here calls run with an argument list, and with standard input where rows or
// state lines are read, then checks the status, standard output and standard error it gets back.
// Expected values mostly come from a second route to the same answer: the form model, the text
// output against the JSON, a single command against a batch row, or printed state lines fed back
// through elements. The helpers field and numbersOf pick values out of the text for these
// comparisons. A few worked constants stand beside them, so that two routes wrong in the same way
// would still be caught. The date and time are pinned because the epoch reaches the output as mjd,
// and argsOf spells the same instant as text.
constexpr orbit::time::CivilDate kToday{2026, 12, 16};
constexpr orbit::time::TimeOfDay kNow{12, 0, 0, 0};

// The value of one "name<TAB>text" line.
std::string field(const std::string &lines, const std::string &name) {
    // Reads the output line by line and returns the rest of the first line whose name matches. For
    // eccentricity the name and its tab take 13 characters, so the text from index 13 on,
    // 0.007552, comes back as printed.
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        // The tab belongs to the prefix, so a name that merely begins another one does not match,
        // and rfind from position 0 looks at the line's start alone.
        if (line.rfind(name + "\t", 0) == 0) return line.substr(name.size() + 1);
    }
    // A missing line must differ from a line with an empty value, which node_deg has where there
    // is no node. Tests that go on to std::stod get an exception from this text rather than a
    // number.
    return "<none>";
}

// The form driven as the window drives it: each input typed whole and left,
// one action at a time, every change recalculating.
struct Inputs {
    // An index into kBodyNames, where 0 is Custom, 4 Earth and 18 Pluto. Zero is what both sides
    // start with, so neither windowTexts nor argsOf selects a body for it, and it is the one value
    // that may go with a mass and a radius.
    int body = 0;
    // Kept as typed text so that the form and the command line read the same characters. An empty
    // string means the input is not touched on either side, which leaves its starting value in
    // place.
    std::string mass, radius, apo, peri, lat, lon;
    bool retrograde = false;
};
// The band's: by the elements when incl is given; on the body's equator
// when asked.
struct Band {
    // A case gives incl, node and argp together or none of them: the command line refuses one of
    // the three alone, and windowTexts switches the form to the elements on incl. The anomaly and
    // the equator go with either way of placing the orbit.
    std::string incl, node, argp, anomaly;
    bool equator = false;
};

// Gives the public output name and the shown text of each control that has one, in the order of
// form::controls(). expectSameTexts then looks each name up in the command's output.
std::vector<std::pair<std::string, std::string>> windowTexts(const Inputs &in, const Band &band) {
    form::FormModel form;
    // The same instant as the --epoch that argsOf passes. With another one the mjd line would
    // differ whatever the inputs.
    form.start(kToday, kNow);
    if (in.body > 0) form.selectBody(in.body);
    if (band.equator) form.selectFrame(1);
    if (!band.incl.empty()) form.selectOrientation(1);
    // The apoapsis stands before the periapsis because it is the periapsis's upper limit, as the
    // refusal "--peri 500: outside 0 to 300" shows. Typed the other way round, a periapsis of 200
    // would be held against the apoapsis that stood before the 300 was entered.
    const std::pair<const char *, const std::string *> typed[] = {
        {"rMass", &in.mass},        {"rRadius", &in.radius}, {"ApoAlt", &in.apo},
        {"PeriAlt", &in.peri},      {"Lat", &in.lat},        {"Lon", &in.lon},
        {"OrbIncl", &band.incl},    {"OrbNode", &band.node}, {"ArgPeri", &band.argp},
        {"TrueAnom", &band.anomaly}};
    for (const auto &[control, text] : typed) {
        // Skipping is not the same as typing an empty text: the field keeps its starting value,
        // just as argsOf leaves the option out.
        if (text->empty()) continue;
        form.editText(control, *text);
        form.leave(control);
    }
    // This flips the sense rather than setting it, so it counts on the form starting prograde, as
    // the command line does without --retrograde. A second call would undo the first.
    if (in.retrograde) form.toggleRetrograde();
    // Under the public names: the epoch's number without its "MJD ", and a
    // detail box's lines joined by " / ".
    std::vector<std::pair<std::string, std::string>> texts;
    // A control's text comes from its result field if it has one and from its plain text
    // otherwise. Controls with no output name are inputs or labels as far as this comparison goes
    // and are passed over.
    for (const form::Control &c : form::controls()) {
        if (c.output.empty()) continue;
        if (const form::ResultField *r = form.result(c.name)) {
            texts.emplace_back(c.output, r->displayText());
        } else if (const std::string *t = form.text(c.name)) {
            std::string shown = *t;
            // One replacement is enough, because a detail box holds two lines, RPOS and RVEL, with
            // a single break between them.
            if (const auto at = shown.find('\n'); at != std::string::npos)
                shown.replace(at, 1, " / ");
            // Four characters go, the space included, so "MJD 61390.5" is compared as 61390.5.
            if (shown.rfind("MJD ", 0) == 0) shown.erase(0, 4);
            texts.emplace_back(c.output, shown);
        }
    }
    return texts;
}

// The command-line twin of windowTexts: the two must treat each member of Inputs and Band alike,
// so an input added to one needs its entry in the other.
std::vector<std::string> argsOf(const Inputs &in, const Band &band) {
    std::vector<std::string> args = {"--epoch", "2026-12-16T12:00:00"};
    if (in.body > 0)
        args.insert(args.end(), {"--body", std::string(orbit::bodies::kBodyNames[in.body])});
    const std::pair<const char *, const std::string *> options[] = {
        {"--mass", &in.mass},        {"--radius", &in.radius}, {"--apo", &in.apo},
        {"--peri", &in.peri},        {"--lat", &in.lat},       {"--lon", &in.lon},
        {"--incl", &band.incl},      {"--node", &band.node},   {"--argp", &band.argp},
        {"--anomaly", &band.anomaly}};
    for (const auto &[option, text] : options) {
        // Option and value are separate arguments, so a value such as -80.00 follows --lon with
        // its own minus sign. These cases therefore also show that a negative number is taken as
        // the value and not as another option.
        if (!text->empty()) args.insert(args.end(), {option, *text});
    }
    if (in.retrograde) args.push_back("--retrograde");
    if (band.equator) args.insert(args.end(), {"--frame", "equator"});
    return args;
}

// The window's warnings (a moon's rounded mass) are the Warnings test's.
void expectSameTexts(const Inputs &in, const Band &band) {
    std::vector<std::string> args = argsOf(in, band);
    // Without this a body whose mass is rounded, such as Dione, would put a warning on standard
    // error and fail the check that it is empty.
    args.push_back("--quiet");
    const Ran r = run(args);
    // A fatal assertion in a helper leaves the helper alone. The random test that calls this goes
    // on with its next case, and a failed run does not add a mismatch for every name.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    for (const auto &[name, text] : windowTexts(in, band))
        EXPECT_EQ(field(r.out, name), text) << name;
}

// The name becomes part of the test's name in the suite below, so it has to be unique there and
// made of letters, digits and underscores.
struct TextCase {
    const char *name;
    Inputs inputs;
    Band band;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TextCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const TextCase &c, std::ostream *os) {
    *os << c.name;
}

class SameTextsAsTheWindow : public testing::TestWithParam<TextCase> {};

TEST_P(SameTextsAsTheWindow, for_the_same_inputs) {
    expectSameTexts(GetParam().inputs, GetParam().band);
}

// The members are filled by position: body, mass, radius, apo, peri, lat, lon, retrograde, then
// incl, node, argp, anomaly, equator. So {4, "", "", "300", "200", ...} is Earth with an apoapsis
// of 300 and a periapsis of 200, the higher number first.
INSTANTIATE_TEST_SUITE_P(
    Cases, SameTextsAsTheWindow,
    testing::Values(TextCase{"start_up_custom", {}, {}},
                    TextCase{"earth_leo", {4, "", "", "300", "200", "51.60", "-80.00", false}, {}},
                    TextCase{"earth_retrograde", {4, "", "", "420", "400", "-30", "120", true}, {}},
                    TextCase{"moon_polar", {5, "", "", "100", "100", "90", "0", false}, {}},
                    TextCase{"sun_far", {1, "", "", "1000000000", "0", "", "", false}, {}},
                    TextCase{
                        "custom_small", {0, "0.5", "300", "1000", "10", "-90", "180", false}, {}},
                    TextCase{"pluto", {18, "", "", "500", "250", "12.34", "-0.5", true}, {}},
                    TextCase{"point_and_anomaly",
                             {4, "", "", "4000", "400", "30", "45", true},
                             {"", "", "", "240", false}},
                    TextCase{"transfer_on_the_equator",
                             {4, "", "", "35786", "185", "", "", false},
                             {"28.5", "0", "0", "", true}},
                    TextCase{"elements_retrograde_far_along",
                             {6, "", "", "20000", "300", "", "", false},
                             {"150", "300.5", "10", "359.99", false}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SameTextsAsTheWindow, for_seeded_random_inputs) {
    // The seed is fixed so that a failure comes back on the next run. The generator's sequence is
    // set by the standard but that of uniform_int_distribution is not, so another standard library
    // may draw other cases.
    std::mt19937_64 rng(20261216);
    // Both bounds can be drawn. The calls share one generator, so adding, removing or moving a
    // pick changes every case after it.
    const auto pick = [&](long lo, long hi) {
        return std::uniform_int_distribution<long>(lo, hi)(rng);
    };
    for (int i = 0; i < 300; ++i) {
        Inputs in;
        in.body = static_cast<int>(pick(0, orbit::bodies::kBodyCount - 1));
        // A mass and a radius may go with Custom alone; the command line refuses them beside a
        // named body, which the Refusals cases check.
        if (in.body == 0) {
            in.mass = std::to_string(pick(1, 999999)) + "." + std::to_string(pick(0, 999));
            in.radius = std::to_string(pick(100, 100000));
        }
        // At least 100 because that is the lowest apoapsis accepted, and the periapsis is then
        // drawn from 0 up to it. Each pair is in range, so no case is refused where the form would
        // correct it.
        const long apo = pick(100, 2000000);
        in.apo = std::to_string(apo);
        in.peri = std::to_string(pick(0, apo));
        // std::to_string writes six decimals, so -80.6 is "-80.600000" and the cut leaves
        // "-80.60". The longest latitude to the hundredth, such as -89.99, has six characters and
        // the longest longitude, -179.99, has seven, so no digit that counts is lost.
        in.lat = std::to_string(pick(-9000, 9000) / 100.0).substr(0, 6);
        in.lon = std::to_string(pick(-18000, 18000) / 100.0).substr(0, 7);
        // A third by the elements, on either frame, anywhere along the orbit.
        Band band;
        if (i % 3 == 0) {
            // The point and the elements exclude each other, so the latitude and longitude already
            // drawn are emptied again. Left in, they would make the command refuse the case.
            in.lat.clear();
            in.lon.clear();
            band.incl = std::to_string(pick(0, 18000) / 100.0).substr(0, 6);
            band.node = std::to_string(pick(0, 36000) / 100.0).substr(0, 6);
            band.argp = std::to_string(pick(0, 36000) / 100.0).substr(0, 6);
        } else {
            // Drawn for the point alone. With the elements the sense is in the inclination, which
            // runs to 180 and is retrograde beyond 90.
            in.retrograde = pick(0, 1) == 1;
        }
        band.anomaly = std::to_string(pick(0, 36000) / 100.0).substr(0, 6);
        band.equator = pick(0, 1) == 1;
        // Each failure inside expectSameTexts is printed with this argument list, which is enough
        // to repeat the case by hand.
        SCOPED_TRACE(testing::PrintToString(argsOf(in, band)));
        expectSameTexts(in, band);
    }
}

// JSON has the text output's names and digits: numbers as numbers, the
// node null where its box is empty, the lines with a line break.
TEST(Output, json_has_the_same_names_and_digits) {
    // Latitude 0 on the equator's frame puts the whole orbit in the reference plane. It then
    // crosses that plane nowhere, so the node is empty and the null can be checked.
    const std::vector<std::string> args = {
        "--body",  "Earth",   "--peri",  "200",   "--apo", "300",     "--lon",
        "-30.101", "--frame", "equator", "--lat", "0",     "--epoch", "2026-12-16T12:00:00"};
    const Ran lines = run(args);
    std::vector<std::string> withJson = args;
    withJson.push_back("--json");
    const Ran json = run(withJson);
    ASSERT_EQ(json.status, 0) << json.err;
    // The expected JSON is built from the text output, line by line, so the object has to match it
    // in names, digits and order, with no member more or less.
    std::string expected = "{";
    std::istringstream in(lines.out);
    for (std::string line; std::getline(in, line);) {
        const std::string name = line.substr(0, line.find('\t'));
        std::string text = line.substr(name.size() + 1);
        // The cases are tried in this order: the period's text is quoted, the line pairs are
        // quoted with their separator turned into an escaped line break, an empty value becomes
        // null, and the rest stays a bare number.
        if (name == "period_text") {
            // The length is tested first because name.size() - 6 is unsigned. For mjd, 3 - 6 would
            // wrap to a huge position and substr would throw.
            text = "\"" + text + "\"";
        } else if (name.size() > 6 && name.substr(name.size() - 6) == "_lines") {
            text = "\"" + text.replace(text.find(" / "), 3, "\\n") + "\"";
        } else if (text.empty()) {
            text = "null";
        }
        // The text holds just the opening brace before the first member, so a size above 1 means
        // that a comma is due.
        expected += (expected.size() > 1 ? ",\"" : "\"") + name + "\":" + text;
    }
    EXPECT_EQ(json.out, expected + "}\n");
    EXPECT_NE(json.out.find("\"node_deg\":null"), std::string::npos);
    // Checked against arithmetic, since the comparison above would hold if both outputs were wrong
    // alike. With Earth's radius of 6371 the apsides are 6571 and 6671, and 100 / 13242 is
    // 0.007552 to six decimals.
    EXPECT_NE(json.out.find("\"eccentricity\":0.007552,"), std::string::npos);
    EXPECT_NE(json.out.find("\"mjd\":61390.5,"), std::string::npos);
}

TEST(Output, lines_give_one_apsis_as_a_scenario_file_takes_it) {
    const Ran all = run({"--body", "Earth", "--peri", "200", "--apo", "300", "--lat", "10"});
    const Ran peri =
        run({"--body", "Earth", "--peri", "200", "--apo", "300", "--lat", "10", "--lines", "peri"});
    const std::string shown = field(all.out, "periapsis_lines");
    // The separator is three characters long, so the first line ends at this position and the
    // second begins three further on. The assertion comes before the arithmetic because npos + 3
    // would wrap around.
    const std::size_t at = shown.find(" / ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(peri.out, shown.substr(0, at) + "\n" + shown.substr(at + 3) + "\n");
}

TEST(Output, a_locale_reads_and_writes_its_own_separator) {
    // Naming the C locale fixes the separator as a point whatever locale the machine running the
    // test has set.
    const Ran r = run({"--locale", "C", "--body", "Earth", "--peri", "200", "--apo", "300"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(field(r.out, "eccentricity"), "0.007552");
}

// Under a comma separator the text keeps the locale's numbers, and JSON,
// whose numbers have a point, writes them with one.
TEST(Output, json_numbers_keep_a_point_under_a_comma_separator) {
    // Goes to runOrbit directly, with the comma put in the settings, so the test does not depend
    // on a comma locale being installed.
    RunSettings settings;
    settings.separator = ',';
    settings.today = kToday;
    settings.now = kNow;
    OrbitRequest request;
    request.body = "Earth";
    request.peri = "200";
    request.apo = "300";
    request.lon = "-30,5";
    const OrbitOutcome outcome = runOrbit(request, settings);
    ASSERT_EQ(outcome.status, 0) << outcome.error;
    std::string text;
    appendTextLines(text, outcome);
    // The breaks on both sides make this match one whole line, so neither a longer name nor
    // further digits would pass.
    EXPECT_NE(text.find("\neccentricity\t0,007552\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nmjd\t61390,5\n"), std::string::npos) << text;
    std::string json;
    // The outcome already holds its numbers with a comma, so the JSON writer is told which
    // separator to turn back into a point. The same outcome serves both writers, which shows that
    // the difference lies in the writing.
    appendJsonObject(json, outcome, ',');
    EXPECT_NE(json.find("\"eccentricity\":0.007552,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"mjd\":61390.5,"), std::string::npos) << json;
}

// The message is what follows the program's name and a colon; the test adds those and the line's
// end.
struct RefusalCase {
    const char *name;
    std::vector<std::string> args;
    int status;
    const char *message;
};
void PrintTo(const RefusalCase &c, std::ostream *os) {
    *os << c.name;
}

class Refusals : public testing::TestWithParam<RefusalCase> {};

// The whole of standard error is compared, so a refusal is one line and nothing is added to it.
// Standard output must be empty, so that a program reading it gets no half of a result.
TEST_P(Refusals, name_the_option_and_write_nothing_to_standard_output) {
    const Ran r = run(GetParam().args);
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string("tarvelo-cli: ") + GetParam().message + "\n");
}

// Two kinds of message are told apart. Text that does not read as the field's number is quoted and
// called not a number, as --lon 'east'. A number that reads but lies outside is shown bare with
// its range, as --lat 95, and this covers 2147483648, one above the largest signed 32-bit value.
// The range given for --peri '1.5' ends at 100 because that is the apoapsis when none is given.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    testing::Values(
        RefusalCase{"periapsis_above_apoapsis",
                    {"--body", "Earth", "--apo", "300", "--peri", "500"},
                    2,
                    "--peri 500: outside 0 to 300"},
        RefusalCase{
            "apoapsis_below_100", {"--apo", "50"}, 2, "--apo 50: outside 100 to 1000000000"},
        RefusalCase{"mass_of_zero", {"--mass", "0"}, 2, "--mass 0: outside 0.001 to 100000000"},
        RefusalCase{"latitude_past_the_pole", {"--lat", "95"}, 2, "--lat 95: outside -90 to 90"},
        // Numbers past what the field's type holds are outside its range too.
        RefusalCase{"a_whole_number_past_32_bits",
                    {"--apo", "2147483648"},
                    2,
                    "--apo 2147483648: outside 100 to 1000000000"},
        RefusalCase{"a_number_past_the_extended_range",
                    {"--lat", "1e4933"},
                    2,
                    "--lat 1e4933: outside -90 to 90"},
        RefusalCase{
            "not_a_number", {"--lon", "east"}, 2, "--lon 'east': not a number from -180 to 180"},
        RefusalCase{"a_fraction_in_a_whole_field",
                    {"--peri", "1.5"},
                    2,
                    "--peri '1.5': not a whole number from 0 to 100"},
        RefusalCase{"an_exponent_in_a_whole_field",
                    {"--apo", "5e2"},
                    2,
                    "--apo '5e2': not a whole number from 100 to 1000000000"},
        RefusalCase{"hexadecimal_in_a_whole_field",
                    {"--apo", "0x1000"},
                    2,
                    "--apo '0x1000': not a whole number from 100 to 1000000000"},
        RefusalCase{"unknown_body",
                    {"--body", "Vulcan"},
                    2,
                    "--body 'Vulcan': not a body; one of Custom, Sun, Mercury, Venus, Earth, "
                    "Moon, Mars, Jupiter, Io, Europa, Ganymede, Callisto, Saturn, Dione, Rhea, "
                    "Titan, Uranus, Neptune, Pluto, Charon"},
        RefusalCase{"body_with_a_mass",
                    {"--body", "Mars", "--mass", "5"},
                    2,
                    "--mass and --radius give a Custom body; they cannot go with --body Mars"},
        RefusalCase{"bad_epoch",
                    {"--epoch", "2026-02-30T10:00:00"},
                    2,
                    "--epoch '2026-02-30T10:00:00': not a date and time "
                    "YYYY-MM-DD[THH:MM:SS[.fraction]][Z|z|+HH:MM] from 1601 to 9999"},
        RefusalCase{"unknown_option",
                    {"--speed", "7"},
                    2,
                    "unknown option '--speed'; tarvelo-cli --help lists them"},
        RefusalCase{"a_value_missing", {"--peri"}, 2, "--peri needs a value"},
        RefusalCase{
            "lines_of_nothing", {"--lines", "both"}, 2, "--lines 'both': peri, apo or anomaly"},
        RefusalCase{"anomaly_not_a_number",
                    {"--anomaly", "x"},
                    2,
                    "--anomaly 'x': not a number from 0 to 360"},
        RefusalCase{
            "anomaly_beyond_a_turn", {"--anomaly", "1e20"}, 2, "--anomaly 1e20: outside 0 to 360"},
        RefusalCase{"elements_one_of_three",
                    {"--incl", "28.5"},
                    2,
                    "--incl, --node and --argp go together: the orbit's plane by its elements"},
        RefusalCase{"elements_with_the_point",
                    {"--incl", "28.5", "--node", "0", "--argp", "0", "--lon", "10"},
                    2,
                    "--lon and --incl cannot go together: the orbit is placed over a point or by "
                    "its elements"},
        RefusalCase{"unknown_locale",
                    {"--locale", "xx_YY.nothing"},
                    2,
                    "--locale 'xx_YY.nothing': no such locale on this system"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Clamp, corrects_as_the_window_does_and_says_so) {
    const Ran r = run({"--body", "Earth", "--apo", "300", "--peri", "500", "--clamp"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "tarvelo-cli: --peri 500 is outside 0 to 300: taken as 300\n");
    // The periapsis taken as 300 equals the apoapsis, so the two radii have to print alike. This
    // shows that the corrected value went into the orbit and not just into the note.
    EXPECT_EQ(field(r.out, "periapsis_radius_km"), field(r.out, "apoapsis_radius_km"));
    // However far outside: past 32 bits, past the extended type's range.
    const Ran far =
        run({"--body", "Earth", "--apo", "2147483648", "--lat", "-1e4933", "--clamp", "--quiet"});
    EXPECT_EQ(far.status, 0) << far.err;
    // The notes are there although --quiet was given: it silences warnings, not corrections. The
    // notes come in the order of the options here, and the value taken is written as its field
    // shows it, 1000000000 for a whole number and -90.00 for a latitude.
    EXPECT_EQ(far.err,
              "tarvelo-cli: --apo 2147483648 is outside 100 to 1000000000: taken as 1000000000\n"
              "tarvelo-cli: --lat -1e4933 is outside -90 to 90: taken as -90.00\n");
    // An epoch tle writes, to the microsecond, rounded to the orbit's
    // millisecond and told; without --clamp, refused.
    const Ran epoch = run({"--body", "Earth", "--epoch", "2026-12-17T12:00:00.000600Z", "--clamp"});
    EXPECT_EQ(epoch.status, 0);
    // The fraction .000600 is 0.6 of a millisecond, which rounds up to .001. The note gives both
    // the epoch as written and the one used.
    EXPECT_EQ(epoch.err,
              "tarvelo-cli: --epoch 2026-12-17T12:00:00.000600Z is taken to the millisecond, as "
              "2026-12-17T12:00:00.001: the orbit works to it\n");
    EXPECT_EQ(run({"--body", "Earth", "--epoch", "2026-12-17T12:00:00.000600Z"}).status, 2);
    // The same epoch given once for a whole batch is rounded in the same way and does not fail its
    // rows.
    EXPECT_EQ(
        run({"--batch", "--body", "Earth", "--epoch", "2026-12-17T12:00:00.000600Z", "--clamp"},
            "apo\n300\n")
            .status,
        0);
}

// What the window warns of goes to standard error and into the JSON's
// "warnings", which an orbit without any has not got; --quiet leaves the
// lines off standard error, and the status stays.
TEST(Warnings, are_told_as_the_window_tells_them) {
    const std::string escape =
        "These lines escape: at this eccentricity its six decimals make the periapsis speed "
        "11.019 km/s, above the escape speed 11.014 km/s.";
    // A periapsis of 200 under an apoapsis of 50000000 is an ellipse so long that its speed at
    // periapsis lies just under escape. Rounding the eccentricity to six decimals is then enough
    // to carry the printed speed across it.
    const Ran lines =
        run({"--body", "Earth", "--peri", "200", "--apo", "50000000", "--lines", "peri"});
    EXPECT_EQ(lines.status, 0);
    EXPECT_EQ(lines.err, "tarvelo-cli: warning: " + escape + "\n");
    const Ran dione = run({"--body", "Dione", "--json"});
    EXPECT_EQ(dione.status, 0);
    EXPECT_NE(dione.out.find("\"warnings\":[\"Dione's mass 0.0105 \u00d7 10^23 kg"),
              std::string::npos)
        << dione.out;
    EXPECT_NE(dione.err.find("warning: Dione's mass"), std::string::npos);
    const Ran quiet = run({"--body", "Dione", "--json", "--quiet"});
    EXPECT_EQ(quiet.err, "");
    // Quiet concerns standard error alone: the JSON must be the same to the byte, its warnings
    // included.
    EXPECT_EQ(quiet.out, dione.out);
    EXPECT_EQ(run({"--body", "Earth", "--json"}).out.find("warnings"), std::string::npos);
    // The apsides are 100 and 1000000100 km from the centre, so the eccentricity is 1000000000 /
    // 1000000200, or about 0.9999998, and six decimals show it as 1.000000.
    const Ran flat = run({"--radius", "100", "--peri", "0", "--apo", "1000000000", "--json"});
    EXPECT_NE(flat.out.find("\"warnings\":[\"The eccentricity is 1.000000 at its six decimals"),
              std::string::npos)
        << flat.out;
    const Ran batch = run({"--batch", "--body", "Earth", "--peri", "200"}, "apo\n300\n50000000\n");
    // A warning does not fail a row, so the status stays 0. Rows are counted without the header,
    // which makes the 50000000 row 2 although it is on the third line.
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.err, "tarvelo-cli: row 2: warning: " + escape + "\n");
}

// The constants written down: G, then every body of the list with its
// pole, as text and as JSON lines; with nothing else.
TEST(Bodies, are_written_down_as_the_chain_uses_them) {
    const Ran json = run({"--bodies", "--json"});
    EXPECT_EQ(json.status, 0);
    std::istringstream lines(json.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    // One line for the gravitational constant and one for each body, Custom included.
    ASSERT_EQ(rows.size(), 1 + orbit::bodies::kBodyCount);
    EXPECT_EQ(rows[0], R"({"gravitational_constant_km3_per_1e23_kg_s2":6672.59})");
    EXPECT_EQ(rows[1], R"({"name":"Custom","mass_1e23_kg":0,"radius_km":0,"pole":null})");
    // Custom, index 0, was checked above. The constant's line comes first and shifts the bodies by
    // one, so body i is in rows[i + 1]: Earth, index 4, is in rows[5].
    for (int i = 1; i < orbit::bodies::kBodyCount; ++i) {
        const std::string name(orbit::bodies::ReferenceBodies[static_cast<std::size_t>(i)].name);
        EXPECT_EQ(rows[static_cast<std::size_t>(i) + 1].rfind("{\"name\":\"" + name + "\",", 0), 0u)
            << rows[static_cast<std::size_t>(i) + 1];
    }
    EXPECT_NE(json.out.find(R"("name":"Moon","mass_1e23_kg":0.735,"radius_km":1738,)"),
              std::string::npos)
        << json.out;
    const Ran text = run({"--bodies"});
    EXPECT_NE(text.out.find("name\tEarth\nmass_1e23_kg\t59.736\nradius_km\t6371\n"),
              std::string::npos);
    // Listing the constants takes no rows, so asking for a batch as well is refused as a wrong
    // command.
    EXPECT_EQ(run({"--bodies", "--batch"}).status, 2);
}

TEST(Batch, writes_one_result_per_row_in_order_and_reports_bad_rows) {
    const std::string rows =
        "lon,peri,apo\n"
        "0,200,300\n"
        "30,500,300\n"
        "\n"
        "60,200,300\n"
        "x\n";
    const Ran r = run({"--batch", "--body", "Earth", "--epoch", "2026-12-16T12:00:00"}, rows);
    // Status 1 says that the batch ran and some rows failed. A command refused as a whole gives 2.
    EXPECT_EQ(r.status, 1);
    std::istringstream out(r.out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u);
    const Ran first = run({"--body", "Earth", "--peri", "200", "--apo", "300", "--lon", "0",
                           "--json", "--epoch", "2026-12-16T12:00:00"});
    // A row's JSON is the single command's object with the row number put in front, so the opening
    // brace is dropped from the single output before the two are joined.
    EXPECT_EQ(lines[0] + "\n", "{\"row\":1," + first.out.substr(1));
    EXPECT_EQ(lines[1],
              R"({"row":2,"at":"standard input:3:4","error":"peri 500: outside 0 to 300"})");
    EXPECT_EQ(lines[2].substr(0, 8), R"({"row":3)");
    EXPECT_NE(lines[2].find("\"semi_major_axis_km\":6621,"), std::string::npos);
    EXPECT_EQ(lines[3],
              R"({"row":4,"at":"standard input:6","error":"1 fields under a header of 3"})");
}

TEST(Batch, reads_json_lines_with_strings_numbers_and_booleans) {
    // The first row mixes what has to be accepted: a body in lower case, a number bare and a
    // number in quotes, and a boolean. The second has a key that is no input, and the third breaks
    // off in the middle of the object.
    const std::string rows = R"({"body": "earth", "peri": 200, "apo": "300", "retrograde": true})"
                             "\n"
                             R"({"body": "Earth", "peri": 200, "apo": 300, "speed": 1})"
                             "\n"
                             R"({"body": "Earth", "peri": 200,)"
                             "\n";
    const Ran r = run({"--batch"}, rows);
    EXPECT_EQ(r.status, 1);
    const Ran single =
        run({"--body", "Earth", "--peri", "200", "--apo", "300", "--retrograde", "--json"});
    // The nine characters of the row prefix replace the single opening brace, so the first row is
    // eight characters longer than the single command's output.
    EXPECT_EQ(r.out.substr(0, single.out.size() + 8), "{\"row\":1," + single.out.substr(1));
    // Character 44 is the opening quote of "speed", so the place points at the key and not at its
    // value.
    EXPECT_NE(
        r.out.find(R"({"row":2,"at":"standard input:2:44","error":"'speed' is not an input"})"),
        std::string::npos);
    EXPECT_NE(r.out.find(R"({"row":3,"at":"standard input:3","error":)"), std::string::npos);
}

// Each input row gives one output line in its place, a failed one too, with
// its error in the last column, quoted where it holds a comma.
TEST(Batch, csv_out_keeps_every_row_in_its_place_under_a_header) {
    const Ran r = run({"--batch", "--csv", "--locale", "C", "--epoch", "2026-12-16"},
                      "body,apo\nEarth,300\nVulcan,300\nEarth,400\n");
    EXPECT_EQ(r.status, 1);
    // In CSV the failure is told in the row itself, so standard error stays empty and the status
    // alone says that something went wrong.
    EXPECT_EQ(r.err, "");
    std::istringstream in(r.out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u) << r.out;
    // The names of the text output stand between row and the two columns for failures, at and
    // error. A good row leaves those two empty, which gives the two commas at the end of its line.
    EXPECT_EQ(lines[0],
              "row,periapsis_radius_km,apoapsis_radius_km,semi_major_axis_km,eccentricity,"
              "energy_km2_s2,period_s,semi_latus_rectum_km,angular_momentum_km2_s,"
              "periapsis_speed_km_s,apoapsis_speed_km_s,inclination_deg,node_deg,"
              "time_from_periapsis_s,period_text,mjd,periapsis_lines,apoapsis_lines,"
              "anomaly_lines,at,error");
    const Ran one = run({"--body", "Earth", "--apo", "300", "--epoch", "2026-12-16"});
    // The expected row is made by joining the values of the single command's text output with
    // commas. This works because none of those values holds a comma and so none is quoted.
    std::string expected = "1";
    std::istringstream shown(one.out);
    for (std::string line; std::getline(shown, line);)
        expected += "," + line.substr(line.find('\t') + 1);
    EXPECT_EQ(lines[1], expected + ",,");
    // There are 18 result columns between row and at. A failed row leaves them all empty, so its
    // place and message still fall under their own headings.
    EXPECT_EQ(
        lines[2],
        "2" + std::string(18, ',') +
            ",standard input:3:1,\"body 'Vulcan': not a body; one of Custom, Sun, Mercury, Venus, "
            "Earth, Moon, Mars, Jupiter, Io, Europa, Ganymede, Callisto, Saturn, "
            "Dione, Rhea, Titan, Uranus, Neptune, Pluto, Charon\"");
    // The row after the failure has its own number and a full result. No periapsis was given, so
    // it is 0 and the periapsis radius is Earth's own 6371.
    EXPECT_EQ(lines[3].substr(0, 7), "3,6371,");
}

// Chunks of rows worked out on several threads come out in their order:
// the same text, notes and status as one thread, row for row, failed and
// clamped rows among them.
TEST(Batch, the_output_is_the_same_on_any_number_of_threads) {
    // The rows are drawn once and fed to every run, so the outputs can differ through the number
    // of threads and nothing else.
    std::mt19937_64 rng(3);
    std::string rows = "apo,peri,lat,lon,anomaly\n";
    for (int i = 0; i < 1500; ++i) {
        const auto pick = [&](long lo, long hi) {
            return std::to_string(std::uniform_int_distribution<long>(lo, hi)(rng));
        };
        // Each seventh row may have a periapsis far above its apoapsis, and a latitude can pass 90
        // either way, so --clamp has corrections to report. In the other rows the periapsis is at
        // most 100, which no apoapsis drawn here is below.
        rows += pick(100, 50000) + "," + pick(0, i % 7 == 0 ? 90000 : 100) + "," + pick(-95, 95) +
                "," + pick(-180, 180) + "," + pick(0, 360) + "\n";
        // Two fields under a header of five make a failed row. One is added at i = 0, 97, 194 and
        // so on up to 1455, 16 in all, so failures are spread through the input.
        if (i % 97 == 0) rows += "x,y\n";
    }
    for (const char *format : {"--batch", "--csv"}) {
        // The loop below overwrites args[5], the number after --jobs. Options put in front of it
        // would move that place, which is why --csv is added at the end.
        std::vector<std::string> args = {"--batch", "--body", "Earth", "--clamp", "--jobs", "1"};
        if (std::string(format) == "--csv") args.push_back("--csv");
        const Ran one = run(args, rows);
        ASSERT_EQ(one.status, 1);
        // Makes sure that there are notes to compare. Without any, equal standard error would say
        // nothing about their order.
        EXPECT_NE(one.err.find("is outside"), std::string::npos);
        for (const char *jobs : {"2", "5"}) {
            args[5] = jobs;
            const Ran many = run(args, rows);
            EXPECT_EQ(many.status, one.status) << jobs;
            EXPECT_EQ(many.out, one.out) << jobs;
            EXPECT_EQ(many.err, one.err) << jobs;
        }
    }
}

TEST(Batch, a_line_too_long_for_a_row_fails_that_row_alone) {
    const std::string rows = "apo\n300\n" + std::string(kLineLimit + 10, '1') + "\n400\n";
    const Ran r = run({"--batch"}, rows);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(
        r.out.find(R"({"row":2,"at":"standard input:3","error":"longer than 65536 characters"})"),
        std::string::npos);
    // Three lines for three rows: the overlong line is one failed row, not split into several, and
    // the 400 after it still gets its result.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3);
}

// Vessels in blocks: each row's name, if it has one, and its two lines, as
// the single command gives them, then a blank line; a failed row writes
// nothing and is told on standard error with its row and place. The name
// is no input, and JSON rows carry it.
TEST(Batch, lines_come_as_blocks_under_each_rows_name) {
    const Ran r = run({"--batch", "--body", "Earth", "--apo", "300", "--lines", "apo"},
                      "Name,lon,peri\nISS,0,200\n\"Two, \x1b[2J\",30,500\n,60,200\n");
    EXPECT_EQ(r.status, 1);
    // Works out one vessel's two lines with the single command, so that the blocks are compared
    // with output made outside the batch.
    const auto linesAt = [](const char *lon, const char *peri) {
        return run({"--body", "Earth", "--apo", "300", "--lon", lon, "--peri", peri, "--lines",
                    "apo"})
            .out;
    };
    // The second row is missing altogether, with no name and no blank line. The third has an empty
    // name, so its block starts with the RPOS line.
    EXPECT_EQ(r.out, "ISS\n" + linesAt("0", "200") + "\n" + linesAt("60", "200") + "\n");
    // Character 16 is counted in the raw line: the quoted name takes eleven characters, its
    // quotes, the comma inside and the escape character included, then come a comma, 30 and
    // another comma. The name itself does not appear in the message.
    EXPECT_EQ(r.err, "tarvelo-cli: standard input:3:16: row 2: peri 500: outside 0 to 300\n");

    const Ran json =
        run({"--batch", "--body", "Earth"},
            "{\"name\": \"ISS\\u202e\", \"apo\": 300}\n{\"name\": \"a\", \"name\": \"b\"}\n");
    // U+202E turns the direction of the text after it. JSON keeps it as an escape, so the name can
    // be read back unchanged, and the text blocks below show it as a visible code instead of
    // writing the character itself.
    EXPECT_EQ(json.out.rfind(R"({"row":1,"name":"ISS\u202e","periapsis_radius_km")", 0), 0U)
        << json.out;
    EXPECT_NE(
        json.out.find(R"({"row":2,"at":"standard input:2:15","error":"'name' is given twice"})"),
        std::string::npos)
        << json.out;
    const Ran shown =
        run({"--batch", "--body", "Earth", "--lines", "peri"}, "{\"name\": \"ISS\\u202e\"}\n");
    EXPECT_EQ(shown.out.rfind("ISS\\u{202E}\nRPOS ", 0), 0U) << shown.out;
}

TEST(Batch, a_header_naming_no_input_is_refused) {
    // A wrong name in the header would affect all the rows, so the whole command is refused with
    // status 2. In JSON lines, where each row has its own keys, the same mistake fails that row
    // alone.
    const Ran r = run({"--batch"}, "lon,speed\n0,1\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("the header names 'speed', not an input"), std::string::npos);
}

// RPOS and RVEL of an "anomaly" line as numbers.
std::vector<double> numbersOf(const std::string &line) {
    // Returns the numbers in the order written: s[0] to s[2] the position in metres and s[3] to
    // s[5] the velocity in metres per second. Words are split at any white space, so the pair may
    // be joined by " / " or stand on two lines. A word that is neither a label nor a number makes
    // std::stod throw.
    std::vector<double> values;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        if (word != "RPOS" && word != "RVEL" && word != "/") values.push_back(std::stod(word));
    }
    return values;
}

TEST(Anomaly, zero_gives_the_periapsis_lines_exactly) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 200; ++i) {
        const auto pick = [&](long lo, long hi) {
            return std::to_string(std::uniform_int_distribution<long>(lo, hi)(rng));
        };
        std::vector<std::string> args = {
            "--body",      "Earth", "--apo",         pick(100, 90000), "--lat",
            pick(-90, 90), "--lon", pick(-180, 180), "--anomaly",      "0"};
        if (i % 2) args.push_back("--retrograde");
        const Ran r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        // Compared as text and not within a tolerance: at anomaly 0 the general calculation must
        // not move the last digit of what the periapsis lines say. No periapsis is given, so these
        // orbits start from the surface.
        EXPECT_EQ(field(r.out, "anomaly_lines"), field(r.out, "periapsis_lines"));
    }
}

TEST(Anomaly, keeps_energy_and_angular_momentum_and_reaches_the_apoapsis) {
    const std::vector<std::string> base = {"--body", "Earth", "--peri", "400",   "--apo",
                                           "4000",   "--lat", "30",     "--lon", "45"};
    const Ran peri = run(base);
    // The radii and speeds are printed in kilometres and the state lines in metres, so all three
    // are multiplied by 1000 before they meet.
    const double rp = std::stod(field(peri.out, "periapsis_radius_km")) * 1000;
    const double ra = std::stod(field(peri.out, "apoapsis_radius_km")) * 1000;
    const double vp = std::stod(field(peri.out, "periapsis_speed_km_s")) * 1000;
    // The lines trace the conic through both apsides with angular momentum
    // rp vp, whose gravitational parameter is h^2 / p.
    const double p = 2 * rp * ra / (rp + ra);
    // Taken from the printed speed and radii and not from the body's mass, because the speed is a
    // rounded one and the lines follow the conic that belongs to it. Here p is 2 x 6771 x 10371 /
    // 17142, about 8193 km.
    const double mu = (rp * vp) * (rp * vp) / p;
    for (const char *nu : {"45", "90", "180", "240"}) {
        std::vector<std::string> args = base;
        args.insert(args.end(), {"--anomaly", nu});
        const std::vector<double> s = numbersOf(field(run(args).out, "anomaly_lines"));
        ASSERT_EQ(s.size(), 6u);
        const double r = std::hypot(s[0], s[1], s[2]);
        const double v = std::hypot(s[3], s[4], s[5]);
        // |r x v| is rp vp; v^2 / 2 - mu / r is the periapsis's.
        const double hx = s[1] * s[5] - s[2] * s[4];
        // The remaining two components of the position crossed with the velocity. Only the length
        // is compared, so the left-handed order of the lines' axes makes no difference.
        const double hy = s[2] * s[3] - s[0] * s[5];
        const double hz = s[0] * s[4] - s[1] * s[3];
        // Within the lines' whole metres per second.
        EXPECT_NEAR(std::hypot(hx, hy, hz) / (rp * vp), 1, 1e-3) << nu;
        // Both energies are negative on a bound orbit, so their ratio is near 1 when they agree,
        // and the tolerance is a thousandth of the energy itself.
        EXPECT_NEAR((v * v / 2 - mu / r) / (vp * vp / 2 - mu / rp), 1, 1e-3) << nu;
        if (std::string(nu) == "180") {
            // Halfway round the distance has to be the apoapsis radius, to within a metre.
            EXPECT_NEAR(r, ra, 1) << nu;
        }
    }
}

// On the body's equator the place along the orbit is read there too: at 0
// it is the periapsis, as the equator's lines give it.
TEST(Anomaly, follows_the_frame_and_the_elements) {
    // The two ways of placing the orbit, over a point and by its elements, go through the same
    // checks on the equator's frame.
    for (const std::vector<std::string> &orientation :
         {std::vector<std::string>{"--lat", "28.5", "--lon", "-80.6"},
          std::vector<std::string>{"--incl", "28.5", "--node", "100", "--argp", "30"}}) {
        std::vector<std::string> args = {"--body", "Earth", "--apo", "35786", "--frame", "equator"};
        args.insert(args.end(), orientation.begin(), orientation.end());
        const Ran peri = run(args);
        ASSERT_EQ(peri.status, 0) << peri.err;
        // No anomaly is given here, so this also checks that it is 0 when left out and that its
        // lines are printed all the same.
        EXPECT_EQ(field(peri.out, "anomaly_lines"), field(peri.out, "periapsis_lines"));
        EXPECT_EQ(field(peri.out, "time_from_periapsis_s"), "0.000");
        args.insert(args.end(), {"--anomaly", "180", "--lines", "anomaly"});
        const Ran half = run(args);
        ASSERT_EQ(half.status, 0) << half.err;
        const std::vector<double> s = numbersOf(half.out);
        ASSERT_EQ(s.size(), 6u) << half.out;
        // The apoapsis radius is 35786 + 6371 = 42157 km, so the position at 180 degrees must be
        // 42157000 m long to within a metre.
        EXPECT_NEAR(std::hypot(s[0], s[1], s[2]),
                    1000 * std::stod(field(peri.out, "apoapsis_radius_km")), 1);
    }
}

// A batch row orients its orbit by elements and places the object along it.
TEST(Batch, rows_take_the_elements_and_the_anomaly) {
    const Ran r = run({"--batch", "--body", "Earth", "--epoch", "2026-12-16"},
                      "apo,incl,node,argp,anomaly\n35786,28.5,0,0,90\n35786,28.5,0,0,0\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const Ran ninety = run({"--body", "Earth", "--epoch", "2026-12-16", "--apo", "35786", "--incl",
                            "28.5", "--node", "0", "--argp", "0", "--anomaly", "90", "--json"});
    const Ran zero = run({"--body", "Earth", "--epoch", "2026-12-16", "--apo", "35786", "--incl",
                          "28.5", "--node", "0", "--argp", "0", "--json"});
    // The second single command leaves --anomaly out while its row says 0; the two must give the
    // same object. The rows' output is compared whole, so there is nothing between or after the
    // two lines.
    EXPECT_EQ(r.out, "{\"row\":1," + ninety.out.substr(1) + "{\"row\":2," + zero.out.substr(1));
}

TEST(JsonLines, unescape_strings_and_keep_numbers_as_written) {
    std::string error;
    std::vector<JsonMember> kept(5);  // a longer row before: its room is reused
    ASSERT_TRUE(jsonMembers(R"({"a": "x\"y\u00e9\n", "b": -1.50e3, "c": false})", kept, error))
        << error;
    const std::vector<JsonMember> *members = &kept;
    // Three members from a vector that came in with five: the entries left from a longer row must
    // be gone, or a row would take over values from the one before it.
    ASSERT_EQ(members->size(), 3u);
    EXPECT_EQ((*members)[0].text, "x\"y\xc3\xa9\n");
    EXPECT_EQ((*members)[0].kind, JsonKind::String);
    // The number keeps its text, the trailing zero and the exponent included. It is read later by
    // the rules of the field it goes to, so no digit is lost here.
    EXPECT_EQ((*members)[1].text, "-1.50e3");
    EXPECT_EQ((*members)[1].kind, JsonKind::Number);
    // A boolean is handed on as a text too, 0 for false, and its kind tells it from a number
    // written 0.
    EXPECT_EQ((*members)[2].text, "0");
    EXPECT_EQ((*members)[2].kind, JsonKind::Boolean);
    // In turn: an array where an object is due, a member without a value, text after the closing
    // brace, an escape that JSON does not have, and a key without quotes.
    for (const char *bad : {"[1]", R"({"a": })", R"({"a": 1} x)", R"({"a": "\x"})", "{a: 1}"}) {
        EXPECT_FALSE(jsonMembers(bad, kept, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(CsvFields, take_quotes_off) {
    // Three rules in one line: a comma inside quotes does not split, a doubled quote stands for
    // one, and a comma at the end is followed by one more field, an empty one.
    EXPECT_EQ(*csvFields(R"(a,"b, c","say ""hi""",)"),
              (std::vector<std::string>{"a", "b, c", "say \"hi\"", ""}));
    // A quote left open gives no fields at all instead of a guess at where it ends.
    EXPECT_FALSE(csvFields(R"(a,"open)"));
}

TEST(Usage, help_lists_every_option) {
    const Ran r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char *option : {"--body", "--mass", "--radius", "--peri", "--apo", "--lat", "--lon",
                               "--retrograde", "--epoch", "--anomaly", "--json", "--lines",
                               "--batch", "--csv", "--clamp", "--locale", "--help", "--version"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
    // Just the start is compared, so a new version number does not break the test.
    EXPECT_EQ(run({"--version"}).out.rfind("tarvelo-cli ", 0), 0u);
}

}  // namespace
}  // namespace cli

namespace cli {
namespace {

// Runs the elements command with its name put first and the state lines as standard input. This
// namespace is the unnamed one from above opened again, so field, numbersOf and run's results are
// used in the same way.
Ran elements(const std::vector<std::string> &args, const std::string &lines) {
    std::vector<std::string> all = {"elements"};
    all.insert(all.end(), args.begin(), args.end());
    return run(all, lines);
}

// The state lines Tarvelo prints come back as the inputs that gave them:
// the latitude, longitude, sense and the apsis over the point exactly; the
// other apsis as closely as the lines' whole metres per second allow.
TEST(Elements, read_the_programs_own_lines_back_into_its_inputs) {
    std::mt19937_64 rng(2026);
    const auto pick = [&](long lo, long hi) {
        return std::uniform_int_distribution<long>(lo, hi)(rng);
    };
    const char *bodies[] = {"Earth", "Moon", "Mars", "Jupiter", "Sun", "Pluto"};
    for (int i = 0; i < 120; ++i) {
        const std::string body = bodies[pick(0, 5)];
        const long apo = pick(100, 50000);
        const long peri = pick(0, apo);
        char lat[16], lon[16];
        // The latitude stops at 89 either side, because over a pole the longitude could not be
        // read back, and the longitude at 179, clear of the half turn where -180 and 180 are one
        // place. Two decimals match the way the command writes them back.
        std::snprintf(lat, sizeof lat, "%.2f", pick(-8900, 8900) / 100.0);
        std::snprintf(lon, sizeof lon, "%.2f", pick(-17900, 17900) / 100.0);
        const bool retrograde = pick(0, 1) == 1;
        const bool atApo = pick(0, 1) == 1;
        std::vector<std::string> args = {"--body",  body,
                                         "--apo",   std::to_string(apo),
                                         "--peri",  std::to_string(peri),
                                         "--lat",   lat,
                                         "--lon",   lon,
                                         "--lines", atApo ? "apo" : "peri"};
        if (retrograde) args.push_back("--retrograde");
        SCOPED_TRACE(testing::PrintToString(args));
        const Ran lines = run(args);
        ASSERT_EQ(lines.status, 0) << lines.err;
        const Ran back = elements({"--body", body, "--json"}, lines.out);
        ASSERT_EQ(back.status, 0) << back.err;
        // The circle's lines must still be read with status 0. What is skipped is the comparison
        // of its inputs, since either apsis, and any point, could be called the periapsis.
        if (peri == apo) continue;  // a circle has no apsis to tell apart
        // Skips the key with its two quotes and the colon, hence key.size() + 3. A key that is
        // missing gives NaN, which equals nothing and lies near nothing, so the comparisons below
        // fail.
        const auto number = [&](const std::string &key) {
            const std::size_t at = back.out.find("\"" + key + "\":");
            return at == std::string::npos ? NAN : std::stod(back.out.substr(at + key.size() + 3));
        };
        ASSERT_NE(back.out.find("\"inputs\":"), std::string::npos) << back.out;
        EXPECT_NE(back.out.find(std::string("\"lat\":") + lat + ","), std::string::npos)
            << back.out;
        EXPECT_NE(back.out.find(std::string("\"lon\":") + lon + ","), std::string::npos)
            << back.out;
        EXPECT_NE(back.out.find(std::string("\"retrograde\":") + (retrograde ? "true" : "false")),
                  std::string::npos);
        EXPECT_NE(back.out.find(std::string("\"lines\":\"") + (atApo ? "apo" : "peri") + "\""),
                  std::string::npos);
        const double over = number(atApo ? "apo" : "peri");
        const double other = number(atApo ? "peri" : "apo");
        // The apsis the lines were taken at comes from the position, which is written in whole
        // metres, so a whole altitude in kilometres returns exactly. The other one depends on the
        // rounded speed and needs the slack below.
        EXPECT_EQ(over, atApo ? apo : peri);
        // The speed is held to the metre per second (half of one off) and
        // the line rounds two components again (0.71 off): a speed off by dv
        // moves the semi-major axis by 2 a (dv / v) v^2 a / mu, which is
        // (1 + e) / (1 - e) at periapsis, and the other apsis by twice that.
        const Ran shown =
            run({"--body", body, "--apo", std::to_string(apo), "--peri", std::to_string(peri)});
        const double a = std::stod(field(shown.out, "semi_major_axis_km"));
        const double e = std::stod(field(shown.out, "eccentricity"));
        const double v =
            std::stod(field(shown.out, atApo ? "apoapsis_speed_km_s" : "periapsis_speed_km_s")) *
            1000;
        // Here 1.21 is the 0.5 and 0.71 m/s of the two roundings together, and 1 km is added on
        // top. For Earth at 200 by 300, read at periapsis, a is 6621 km and v about 7818 m/s,
        // which gives 4 x 6621 x 1.21 / 7818 x 1.0152 + 1, about 5.2 km. At apoapsis the last
        // factor would be below 1 and is taken as 1.
        const double slack = 4 * a * (1.21 / v) * (atApo ? 1 : (1 + e) / (1 - e)) + 1;
        EXPECT_NEAR(other, atApo ? peri : apo, slack);
    }
}

// The lines are what goes to standard input, and expected lists output lines that must occur, in
// no set order, so a case names just what it is about.
struct ElementsCase {
    const char *name;
    const char *lines;
    const char *expected;  // lines that must appear in the text output
};
void PrintTo(const ElementsCase &c, std::ostream *os) {
    *os << c.name;
}

class KnownStates : public testing::TestWithParam<ElementsCase> {};

TEST_P(KnownStates, give_their_shape_and_angles) {
    // The lines' y is north, so a velocity along z at a position on x stays in the ecliptic, one
    // along y gives an inclination of 90, and equal parts of both give 45. Altitudes follow from
    // Earth's radius: a periapsis radius of 7000 reads back as --peri 629.
    const Ran r = elements({"--body", "Earth"}, GetParam().lines);
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream expected(GetParam().expected);
    // The line's end is part of what is searched for, so the value has to stop where the case
    // says: "node_deg" with nothing after the tab matches an empty node and not one with a number.
    for (std::string line; std::getline(expected, line);)
        EXPECT_NE(r.out.find(line + "\n"), std::string::npos) << line << "\nin\n" << r.out;
}

// Earth's mu is 6672.59 x 59.736 = 398597.9 km^3/s^2; at 7000 km the
// circular speed is 7546.06 m/s and escape 10671.73 m/s.
INSTANTIATE_TEST_SUITE_P(
    Cases, KnownStates,
    testing::Values(
        ElementsCase{"circular_in_the_ecliptic_prograde", "RPOS 7000000 0 0\nRVEL 0 0 7546\n",
                     "shape\telliptic\ninclination_deg\t0.0000\nnode_deg\t\n"},
        ElementsCase{"retrograde_in_the_ecliptic", "RPOS 7000000 0 0\nRVEL 0 0 -7546\n",
                     "inclination_deg\t180.0000\nnode_deg\t\n"},
        ElementsCase{"polar_over_the_x_axis", "RPOS 7000000 0 0\nRVEL 0 7546 0\n",
                     "inclination_deg\t90.0000\nnode_deg\t0.0000\n"},
        ElementsCase{"inclined_45_degrees", "RPOS 7000000 0 0\nRVEL 0 5335.9 5335.9\n",
                     "inclination_deg\t45.0000\nnode_deg\t0.0000\n"},
        ElementsCase{
            "at_periapsis_of_an_ellipse", "RPOS 0 0 7000000\nRVEL -8000 0 0\n",
            "argument_of_periapsis_deg\t90.0000\ntrue_anomaly_deg\t0.0000\n"
            "periapsis_radius_km\t7000.000\n"
            "inputs\t--lat 0.00 --lon 90.00 --peri 629 --apo 2610 (the periapsis lines)\n"},
        ElementsCase{"escape", "RPOS 7000000 0 0\nRVEL 0 0 10673\n",
                     "shape\tescape (not bound: the speed is past escape, no ellipse)\n"},
        // 10671.73 m/s is escape: 10671 and 10672 are it as far as whole metres
        // per second can say, though their energies differ in sign.
        ElementsCase{"parabolic_below", "RPOS 7000000 0 0\nRVEL 0 0 10671\n",
                     "shape\tparabolic (at the escape speed within the lines' whole metres per "
                     "second: not bound, no ellipse)\nenergy_km2_s2\t-0.007\n"},
        ElementsCase{"parabolic_above", "RPOS 7000000 0 0\nRVEL 0 0 10672\n",
                     "shape\tparabolic (at the escape speed within the lines' whole metres per "
                     "second: not bound, no ellipse)\nenergy_km2_s2\t0.004\n"},
        // Slow, but sideways: an ellipse, not a fall.
        ElementsCase{"slow_and_sideways", "RPOS 7000000 0 0\nRVEL 0 0 1\n",
                     "shape\telliptic\ntrue_anomaly_deg\t180.0000\n"},
        ElementsCase{"inside_the_body", "RPOS 1000000 0 0\nRVEL 0 0 100\n",
                     "altitude_km\t-5371.000\n"},
        ElementsCase{"radial", "RPOS 7000000 0 0\nRVEL 3000 0 0\n",
                     "shape\tradial (moving straight towards or away from the centre)\n"},
        ElementsCase{"at_rest", "RPOS 7000000 0 0\nRVEL 0 0 0\n",
                     "shape\tat rest (no speed: it falls straight in)\n"},
        ElementsCase{"one_line_as_a_detail_box_copies", "RPOS 7000000 0 0 / RVEL 0 0 7546\n",
                     "inclination_deg\t0.0000\n"},
        // A separator at the end, as the fuzzer found, and blank lines between.
        ElementsCase{"a_separator_at_the_end", "RPOS 7000000 0 0 / \n\n RVEL 0 0 7546 / \n",
                     "inclination_deg\t0.0000\n"}),
    [](const auto &info) { return std::string(info.param.name); });

// A JSON number is written with a point whatever the locale: under a comma
// locale it is taken in the comma, and a text stays as written.
// A locale's separator of one byte is taken; one of several (Arabic's
// U+066B) is refused by name, not read as a point unsaid.
TEST(Locale, a_separator_of_several_bytes_is_refused_by_name) {
    // Starts as a value that is no separator, so the checks show that the function wrote one. An
    // empty optional means that the radix was taken; otherwise it holds the message.
    char separator = 0;
    EXPECT_EQ(separatorOfRadix("de", ",", separator), std::nullopt);
    EXPECT_EQ(separator, ',');
    EXPECT_EQ(separatorOfRadix("x", "", separator), std::nullopt);
    EXPECT_EQ(separator, '.');
    EXPECT_EQ(separatorOfRadix("ps_AF.UTF-8", "\xd9\xab", separator),
              "--locale 'ps_AF.UTF-8': its decimal separator U+066B is more than one byte, "
              "which the numbers here cannot take; a locale with '.' or ',' can be used");
    // Bytes that form no character cannot be named by a code point, so the message shows them one
    // by one as escapes.
    EXPECT_NE(separatorOfRadix("x", "\xff\xfe", separator)->find("'\\xff\\xfe'"),
              std::string::npos);
}

TEST(Batch, json_numbers_stay_numbers_under_a_comma_locale) {
    std::istringstream in("{\"lat\": 1.5, \"lon\": \"2,25\", \"apo\": 4.2e2}\n");
    // The separator is handed to the reader directly, so no comma locale has to be installed.
    BatchRows rows(in, ',');
    BatchRow row;
    ASSERT_TRUE(rows.next(row));
    EXPECT_EQ(row.error, "");
    // The three results follow from how each value was written. The bare number 1.5 gets the
    // locale's comma, and the string "2,25" is left alone. The number 4.2e2 is written out as 420,
    // because a whole-number field refuses an exponent, as --apo '5e2' shows.
    EXPECT_EQ(row.request.lat, "1,5");
    EXPECT_EQ(row.request.lon, "2,25");
    EXPECT_EQ(row.request.apo, "420");
}

// Any orbit typed by its elements, in either frame, read back from its
// anomaly lines gives element inputs that, typed in again, give the very
// same lines: seeded random orbits, circular and in the reference plane
// among them, where the node or the argument of periapsis is no element.
TEST(Elements, give_element_inputs_that_type_the_same_lines_back) {
    std::mt19937_64 rng(47);
    const auto pick = [&rng](long lo, long hi) {
        return std::uniform_int_distribution<long>(lo, hi)(rng);
    };
    // Writes a count of hundredths as a decimal with both digits: 1205 becomes 12 and 5, and the
    // added zero makes it 12.05. It is for counts of zero and above, which all its callers pass.
    const auto hundredths = [](long v) {
        return std::to_string(v / 100) + "." + (v % 100 < 10 ? "0" : "") + std::to_string(v % 100);
    };
    for (int i = 0; i < 100; ++i) {
        const std::string frame = i % 2 == 0 ? "ecliptic" : "equator";
        const long peri = pick(150, 2000);
        // Every fifth orbit is a circle and, below, every seventh lies in the reference plane; at
        // i = 0, 35 and 70 both hold, and neither the node nor the periapsis is fixed by the
        // orbit.
        const long apo = i % 5 == 0 ? peri : peri + pick(0, 40000);
        const long incl = i % 7 == 0 ? 0 : pick(0, 18000);
        // The body's name must stay at index 1, where it is read again for the elements command.
        // The values in braces are worked out from left to right, so the node, the argument and
        // the anomaly are drawn in that order.
        std::vector<std::string> typed = {"--body",    i % 3 == 0 ? "Mars" : "Earth",
                                          "--frame",   frame,
                                          "--epoch",   "2026-12-17T12:00:00",
                                          "--peri",    std::to_string(peri),
                                          "--apo",     std::to_string(std::max(apo, 100L)),
                                          "--incl",    hundredths(incl),
                                          "--node",    hundredths(pick(0, 35999)),
                                          "--argp",    hundredths(pick(0, 35999)),
                                          "--anomaly", hundredths(pick(0, 35999)),
                                          "--lines",   "anomaly"};
        const Ran lines = run(typed);
        ASSERT_EQ(lines.status, 0) << lines.err;
        const Ran read = elements(
            {"--body", typed[1], "--frame", frame, "--epoch", "2026-12-17T12:00:00", "--json"},
            lines.out);
        ASSERT_EQ(read.status, 0) << read.err;
        const std::size_t at = read.out.find("\"element_inputs\":");
        ASSERT_NE(at, std::string::npos) << read.out;
        // Cuts the inner object out of the larger one. Ending at the first closing brace is right
        // as long as that object holds no object of its own.
        const std::size_t open = read.out.find('{', at);
        const std::string object = read.out.substr(open, read.out.find('}', open) - open + 1);
        std::vector<JsonMember> members;
        std::string error;
        ASSERT_TRUE(jsonMembers(object, members, error)) << error;
        std::vector<std::string> again = {"--lines", "anomaly"};
        for (const JsonMember &m : members) {
            // The keys are the option names without their dashes, so the object turns into a
            // command line as it stands. The body and the frame are not added by hand: they have
            // to be in the object, or the lines below would come out different.
            again.push_back("--" + m.key);
            again.push_back(m.text);
        }
        if (frame == "ecliptic") {
            // The ecliptic's elements need no epoch; the same clock stands.
            again.push_back("--epoch");
            again.push_back("2026-12-17T12:00:00");
        }
        const Ran back = run(again);
        std::string given;
        for (const std::string &arg : typed) given += arg + " ";
        EXPECT_EQ(back.out, lines.out) << object << " from " << given;
        // The command's own claim must agree with the comparison above: nothing off, in metres or
        // in metres per second.
        EXPECT_NE(read.out.find("\"element_inputs_off_m\":0,\"element_inputs_off_m_s\":0"),
                  std::string::npos)
            << read.out;
    }
}

// A state no typed inputs make (from elsewhere, in whole metres) gets the
// nearest the fields can say, and how near that is, truly: typed back, the
// lines are that far from the state, component by component.
TEST(Elements, say_how_near_element_inputs_come_to_a_state_from_elsewhere) {
    const std::string state = "RPOS 7000001 123457 -2345671\nRVEL 1203 -211 7511\n";
    const Ran read = elements({"--body", "Earth", "--json"}, state);
    ASSERT_EQ(read.status, 0) << read.err;
    const std::size_t open = read.out.find('{', read.out.find("\"element_inputs\":"));
    const std::string object = read.out.substr(open, read.out.find('}', open) - open + 1);
    std::vector<JsonMember> members;
    std::string error;
    ASSERT_TRUE(jsonMembers(object, members, error)) << error;
    std::vector<std::string> again = {"--lines", "anomaly", "--epoch", "2026-12-16T12:00:00"};
    for (const JsonMember &m : members) {
        again.push_back("--" + m.key);
        again.push_back(m.text);
    }
    const Ran back = run(again);
    ASSERT_EQ(back.status, 0) << back.err;
    // The wanted numbers come from the state's text and the others from the typed-back output,
    // each split at its first line break into position and velocity.
    const std::vector<double> want = numbersOf(state.substr(0, state.find('\n'))),
                              wantV = numbersOf(state.substr(state.find('\n') + 1)),
                              got = numbersOf(back.out.substr(0, back.out.find('\n'))),
                              gotV = numbersOf(back.out.substr(back.out.find('\n') + 1));
    double offP = 0, offV = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        // The largest difference in a single component, not the length of the difference, since
        // that is how the command states it.
        offP = std::max(offP, std::abs(got[k] - want[k]));
        offV = std::max(offV, std::abs(gotV[k] - wantV[k]));
    }
    // If the fields could give this state exactly, the check below would compare zeros and prove
    // little.
    EXPECT_GT(offP + offV, 0);
    EXPECT_NE(read.out.find("\"element_inputs_off_m\":" + std::to_string(std::lround(offP)) +
                            ",\"element_inputs_off_m_s\":" + std::to_string(std::lround(offV))),
              std::string::npos)
        << read.out << back.out;
}

// An unbound state gives what is left of its speed at infinity and the
// asymptote's true anomaly: at 7000 km, 12 km/s is past the 10.67 km/s of
// escape, with v-infinity sqrt(12^2 - 2 mu / r).
TEST(Elements, an_escape_gives_its_excess_speed_and_asymptote) {
    const Ran r = elements({"--body", "Earth"}, "RPOS 7000000 0 0\nRVEL 0 0 12000\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const double mu = 6672.59 * 59.736;  // km^3/s^2: G and the Earth's mass as --bodies gives them
    // With mu / r about 56.942, the excess speed is the root of 144 - 113.884, about 5.488 km/s.
    // The velocity is at right angles to the position, so the state is at periapsis and the
    // eccentricity is about 1.5289, which puts the asymptote near 130.85 degrees.
    const double vInf = std::sqrt(144 - 2 * mu / 7000);
    const double e = 7000 * 144 / mu - 1;  // at periapsis: r v^2 / mu - 1
    // The speed is printed to three decimals, so it can be off by half a thousandth; the tolerance
    // is a little wider than that.
    EXPECT_NEAR(std::stod(field(r.out, "hyperbolic_excess_speed_km_s")), vInf, 0.0006);
    EXPECT_NEAR(std::stod(field(r.out, "eccentricity")), e, 0.000001);
    EXPECT_NEAR(std::stod(field(r.out, "asymptote_true_anomaly_deg")),
                std::acos(-1 / e) * 180 / std::numbers::pi, 0.0001);
    // The element inputs describe an ellipse by its two apsides, and an unbound orbit has no
    // apoapsis to give.
    EXPECT_EQ(r.out.find("element_inputs"), std::string::npos);
}

// A Walker pattern laid out from its first object: nodes 360/P apart
// (180/P for a star), objects 360 P/T apart in a plane, each plane's first
// F 360/T on; each object's lines, read back, give its node and anomaly.
TEST(Walker, lays_the_pattern_out_and_its_lines_read_back) {
    // The first object: a circle 700 km up with its node at 10 degrees. No anomaly is given, so
    // the pattern starts from 0, and the expected values below are built on these two numbers.
    const std::vector<std::string> orbit = {
        "--body", "Earth", "--peri", "700", "--apo",   "700",        "--incl",  "55",
        "--node", "10",    "--argp", "0",   "--epoch", "2027-01-03", "--frame", "equator"};
    for (const auto &[pattern, spread] : {std::pair{"delta", 360.0}, std::pair{"star", 180.0}}) {
        std::vector<std::string> args = {"walker",    "--total", "6",         "--planes", "3",
                                         "--phasing", "1",       "--pattern", pattern,    "--json"};
        args.insert(args.end(), orbit.begin(), orbit.end());
        const Ran r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        std::istringstream rows(r.out);
        int count = 0;
        for (std::string line; std::getline(rows, line); ++count) {
            std::vector<JsonMember> members;
            std::string error;
            ASSERT_TRUE(jsonMembers(line, members, error)) << error;
            // The members are read by their place in the object: plane, slot, node, anomaly,
            // lines. Planes and slots are printed from 1, so one is taken off before they are used
            // in the formulas.
            const int plane = std::stoi(members[0].text) - 1;
            const int slot = std::stoi(members[1].text) - 1;
            // For the third plane, index 2, the node is 10 + 240 = 250 in the delta pattern and 10
            // + 120 = 130 in the star.
            const double node = std::fmod(10 + spread * plane / 3, 360.0);
            // Two objects to a plane stand 180 apart, and each plane is 1 x 360 / 6 = 60 further
            // on. The second object of the third plane is thus at 180 + 120 = 300 degrees.
            const double anomaly = std::fmod(180.0 * slot + 60.0 * plane, 360.0);
            EXPECT_DOUBLE_EQ(std::stod(members[2].text), node) << line;
            EXPECT_DOUBLE_EQ(std::stod(members[3].text), anomaly) << line;
            // Read back on the same equator: the node, and the place from the
            // node (the argument of periapsis typed is 0; a circle's own
            // periapsis is wherever its speeds' rounding puts it).
            std::string lines = members[4].text;
            const Ran back = elements(
                {"--body", "Earth", "--frame", "equator", "--epoch", "2027-01-03"}, lines + "\n");
            ASSERT_EQ(back.status, 0) << back.err;
            EXPECT_NEAR(std::stod(field(back.out, "node_deg")), node, 0.005) << line;
            const double u = std::fmod(std::stod(field(back.out, "argument_of_periapsis_deg")) +
                                           std::stod(field(back.out, "true_anomaly_deg")),
                                       360.0);
            // The remainder takes the shorter way round, so 359.999 against 0 counts as 0.001 off
            // and not as nearly a full turn.
            EXPECT_NEAR(std::remainder(u - anomaly, 360.0), 0, 0.005) << line;
        }
        // Counted as the rows are read, so an output that is short or empty fails here even though
        // the loop above found nothing wrong.
        EXPECT_EQ(count, 6);
    }
    // A pattern the fields round is told; a pattern that is none is refused.
    std::vector<std::string> seven = {"walker", "--total", "7", "--planes", "7", "--phasing", "2"};
    seven.insert(seven.end(), orbit.begin(), orbit.end());
    // Seven planes are 360 / 7 = 51.428571 degrees apart, so the second node is 61.428571. The
    // field holds hundredths, and the note gives both the exact angle and the one used.
    EXPECT_NE(run(seven).err.find("(61.428571 as 61.43)"), std::string::npos);
    // One case for each rule on the three numbers. With no planes the message is about the planes
    // themselves and not about multiples, and with three planes the phasing may be 0, 1 or 2.
    for (const auto &[numbers, message] :
         {std::pair{std::vector<std::string>{"7", "3", "1"},
                    "the total 7 is not a multiple of the planes, 3"},
          std::pair{std::vector<std::string>{"6", "3", "3"},
                    "the phasing 3: 0 to the planes less one, 2"},
          std::pair{std::vector<std::string>{"6", "0", "0"}, "the planes 0: 1 to the total, 6"}}) {
        std::vector<std::string> args = {"walker",   "--total",   numbers[0], "--planes",
                                         numbers[1], "--phasing", numbers[2]};
        args.insert(args.end(), orbit.begin(), orbit.end());
        const Ran r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, std::string("tarvelo-cli walker: ") + message + "\n");
    }
    // Without the three elements there is no first node for the other planes to be counted from,
    // so the command asks for them by name.
    EXPECT_EQ(
        run({"walker", "--total", "6", "--planes", "3", "--phasing", "1", "--body", "Earth"}).err,
        "tarvelo-cli walker: the first object's orbit goes by its elements: --incl, "
        "--node and --argp\n");
}

TEST(Elements, refuse_what_is_not_an_rpos_and_an_rvel_line) {
    const struct {
        std::string lines;
        const char *message;
    } cases[] = {
        {"RPOS 1 2\nRVEL 1 2 3\n",
         "standard input:1:1: not an RPOS line with three numbers: 'RPOS 1 2'"},
        {"RPOS 1 2 3\nRVEL 1 x 3\n",
         "standard input:2:1: not an RVEL line with three numbers: 'RVEL 1 x 3'"},
        {"RPOS 1 2 3\n", "no RVEL line in standard input"},
        {"XPOS 1 2 3\nRVEL 1 2 3\n", "standard input:1:1: not an RPOS or RVEL line: 'XPOS 1 2 3'"},
        {"RPOS 1 2 3\nRPOS 1 2 3\n", "standard input:2:1: a second RPOS line: 'RPOS 1 2 3'"},
        {"RPOS 1 2 3\nRVEL 1 2 3\nXPOS 1\n",
         "standard input:3:1: not an RPOS or RVEL line: 'XPOS 1'"},
        // The second of two lines joined as a detail box copies them.
        {"\n RPOS 1 2 3 /  RVEL 1 2\n",
         "standard input:2:16: not an RVEL line with three numbers: ' RVEL 1 2'"},
        {"RPOS 1 2 3\n" + std::string(kLineLimit + 1, '9') + "\n",
         "standard input:2: a line longer than 65536 characters"},
    };
    for (const auto &c : cases) {
        const Ran r = elements({"--body", "Earth"}, c.lines);
        EXPECT_EQ(r.status, 2) << c.lines;
        EXPECT_EQ(r.out, "");
        // The messages carry the name of the command as well as the program's, which the plain
        // orbit command's refusals do not.
        EXPECT_EQ(r.err, std::string("tarvelo-cli elements: ") + c.message + "\n");
    }
    EXPECT_EQ(elements({"--body", "Vulcan"}, "").status, 2);
    EXPECT_EQ(elements({"--speed"}, "").status, 2);
    // A byte-order mark at the start is no part of the first line.
    const std::string lines = "RPOS 6771000 0 0\nRVEL 0 0 7669\n";
    // The three bytes are the byte-order mark in UTF-8. Taken as part of the line they would stand
    // before RPOS, and it would be refused as no RPOS or RVEL line; the output must be the same as
    // without them.
    const Ran marked = elements({"--body", "Earth"}, "\xef\xbb\xbf" + lines);
    EXPECT_EQ(marked.status, 0) << marked.err;
    EXPECT_EQ(marked.out, elements({"--body", "Earth"}, lines).out);
}

}  // namespace
}  // namespace cli
