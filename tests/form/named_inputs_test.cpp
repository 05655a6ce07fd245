// The orbit's inputs by their public names: what a form gives back, entered
// again into a fresh one; a link's lenient entry (nothing refused, every
// number typed and left); and the epoch's own check. The strict entry's
// refusals are the command line's, tested there.
#include "form/named_inputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/form_model.h"
#include "support/case_name.h"

namespace form {
namespace {

constexpr orbit::time::CivilDate kToday{2024, 5, 1};
constexpr orbit::time::TimeOfDay kNow{10, 30, 15, 123};

std::string joined(const std::vector<std::pair<std::string_view, std::string>> &named) {
    std::string text;
    for (const auto &[name, value] : named) text += std::string(name) + "=" + value + "&";
    return text;
}

NamedInputs inputsOf(const std::vector<std::pair<std::string_view, std::string>> &named) {
    NamedInputs in;
    for (const auto &[name, value] : named) in.*(inputNamed(name)->text) = value;
    return in;
}

// Enters the inputs into a fresh form started at kToday, kNow.
void enterFresh(FormModel &form, const NamedInputs &in) {
    form.start(kToday, kNow);
    EXPECT_EQ(enterAsTyped(form, in, '.'), "");
}

// A form set up by hand gives names that set a fresh form to the same orbit,
// in a locale with another separator too.
TEST(NamedInputs, give_the_orbit_back_to_a_fresh_form) {
    for (const char separator : {'.', ','}) {
        FormModel typed(separator);
        typed.start(kToday, kNow);
        typed.selectBody(4);
        typed.selectFrame(1);
        typed.editText("ApoAlt", "420");
        typed.leave("ApoAlt");
        typed.editText("PeriAlt", "400");
        typed.leave("PeriAlt");
        typed.editText("Lat", separator == ',' ? "51,6" : "51.6");
        typed.leave("Lat");
        typed.toggleRetrograde();
        typed.setDate({2026, 12, 17});
        typed.setTime({12, 0, 5, 250});
        const auto named = namedInputsOf(typed);
        EXPECT_EQ(joined(named),
                  "body=Earth&peri=400&apo=420&lat=51.6&lon=0.00&frame=equator&retrograde=1&"
                  "epoch=2026-12-17T12:00:05.250&")
            << separator;

        FormModel opened(separator);
        enterFresh(opened, inputsOf(named));
        EXPECT_EQ(joined(namedInputsOf(opened)), joined(named));
        EXPECT_EQ(opened.fields().periDetails.text(), typed.fields().periDetails.text());
        EXPECT_EQ(opened.fields().epochText.text(), typed.fields().epochText.text());
    }
}

// By its elements the orbit is named by incl, node and argp (the point's
// texts stay, for when the point comes back), and a place along it by the
// anomaly; a fresh form opened from them shows the same lines.
TEST(NamedInputs, give_an_orbit_by_elements_and_a_place_along_it_back) {
    FormModel typed;
    typed.start(kToday, kNow);
    typed.selectBody(4);
    typed.selectOrientation(1);
    for (const auto &[control, text] : {std::pair{"OrbIncl", "28.5"},
                                        {"OrbNode", "40"},
                                        {"ArgPeri", "75.25"},
                                        {"TrueAnom", "120"}}) {
        typed.editText(control, text);
        typed.leave(control);
    }
    const auto named = namedInputsOf(typed);
    const std::string text = joined(named);
    EXPECT_NE(text.find("&incl=28.5&node=40&argp=75.25&anomaly=120&"), std::string::npos) << text;

    FormModel opened;
    enterFresh(opened, inputsOf(named));
    EXPECT_EQ(opened.listIndex("cmbOrient"), 1);
    EXPECT_TRUE(opened.bandShown());
    EXPECT_EQ(joined(namedInputsOf(opened)), text);
    for (const TextOutput OrbitFields::*lines :
         {&OrbitFields::periDetails, &OrbitFields::apoDetails, &OrbitFields::anomDetails})
        EXPECT_EQ((opened.fields().*lines).text(), (typed.fields().*lines).text());

    // By the point, and at the periapsis, none of them is named.
    typed.selectOrientation(0);
    typed.editText("TrueAnom", "0");
    typed.leave("TrueAnom");
    EXPECT_EQ(joined(namedInputsOf(typed)).find("incl="), std::string::npos);
    EXPECT_EQ(joined(namedInputsOf(typed)).find("anomaly="), std::string::npos);
}

TEST(NamedInputs, name_a_custom_body_by_its_mass_and_radius) {
    FormModel typed(',');
    typed.start(kToday, kNow);
    typed.editText("rMass", "5,5");
    typed.leave("rMass");
    const std::string named = joined(namedInputsOf(typed));
    EXPECT_EQ(named.substr(0, 22), "mass=5.5&radius=1000&p");

    FormModel opened(',');
    enterFresh(opened, inputsOf(namedInputsOf(typed)));
    EXPECT_EQ(opened.itemIndex(), 0);
    EXPECT_EQ(opened.fields().rMass.text(), "5,5");
}

// A link is outside input and nothing in it is refused: a number is typed
// and left as the window would take it, a mass or radius makes the body
// Custom whatever body is named, and what is not a body, frame, sense or
// epoch is left out.
TEST(NamedInputs, from_a_link_are_taken_as_typed_and_left) {
    FormModel form;
    NamedInputs in;
    in.body = "Earth";
    in.mass = "59.736";
    in.apo = "300";
    in.peri = "900";  // over the apoapsis: limited to it
    in.lat = "95";    // over the pole: limited to 90
    in.lon = "<b>1</b>";
    in.frame = "sideways";
    in.retrograde = "yes";
    in.epoch = "2026-02-30T12:00:00";
    enterFresh(form, in);
    const OrbitFields &f = form.fields();
    EXPECT_EQ(form.itemIndex(), 0);
    EXPECT_EQ(f.rMass.text(), "59.736");
    EXPECT_EQ(f.PeriAlt.text(), "300");
    EXPECT_EQ(f.Lat.text(), "90.00");
    EXPECT_EQ(f.Lon.text(), "<b>1</b>");  // kept as typed, and marked
    EXPECT_FALSE(f.Lon.parses());
    EXPECT_EQ(f.frame, orbit::frames::Frame::Ecliptic);
    EXPECT_FALSE(f.retrograde);
    EXPECT_EQ(orbit::time::dateOfValue(f.dateValue).month,
              kToday.month);  // the epoch stays the clock's

    NamedInputs body;
    body.body = "mars";  // any case
    body.frame = "EQUATOR";
    enterFresh(form, body);
    EXPECT_EQ(form.itemIndex(), 6);
    EXPECT_EQ(form.fields().frame, orbit::frames::Frame::Equator);
}

// Each action of a link is an event of its own: a fault is kept for the
// error box, and the inputs after it still go in.
TEST(NamedInputs, from_a_link_go_on_after_a_fault) {
    FormModel form;
    form.start(kToday, kNow);
    NamedInputs in;
    in.mass = "0";  // no gravity: the period divides by zero, until leaving clamps it
    in.apo = "300";
    EXPECT_EQ(enterAsTyped(form, in, '.'), "Floating point division by zero.");
    EXPECT_EQ(form.fields().rMass.text(), "0.001");
    EXPECT_EQ(form.fields().ApoAlt.text(), "300");
    EXPECT_FALSE(form.stale("edtPeriod"));
}

struct EpochCase {
    const char *name;
    const char *text;
    bool valid;
    orbit::time::CivilDate date;
    orbit::time::TimeOfDay time;
};

class EpochText : public testing::TestWithParam<EpochCase> {};
TEST_P(EpochText, is_a_day_the_pickers_show_and_a_time_of_that_day) {
    const EpochCase &c = GetParam();
    const auto epoch = epochOfText(c.text);
    ASSERT_EQ(epoch.has_value(), c.valid);
    if (!epoch) return;
    EXPECT_EQ(epoch->first.year, c.date.year);
    EXPECT_EQ(epoch->first.month, c.date.month);
    EXPECT_EQ(epoch->first.day, c.date.day);
    EXPECT_EQ(epoch->second.hour, c.time.hour);
    EXPECT_EQ(epoch->second.minute, c.time.minute);
    EXPECT_EQ(epoch->second.second, c.time.second);
    EXPECT_EQ(epoch->second.millisecond, c.time.millisecond);
}
INSTANTIATE_TEST_SUITE_P(
    Texts, EpochText,
    testing::Values(
        EpochCase{"full", "2026-12-16T12:00:05.250", true, {2026, 12, 16}, {12, 0, 5, 250}},
        EpochCase{"seconds", "2026-12-16T23:59:59", true, {2026, 12, 16}, {23, 59, 59, 0}},
        EpochCase{"date_alone_is_midnight", "2026-12-16", true, {2026, 12, 16}, {0, 0, 0, 0}},
        EpochCase{"leap_day", "2024-02-29", true, {2024, 2, 29}, {}},
        EpochCase{"not_a_leap_year", "2023-02-29", false, {}, {}},
        EpochCase{"century_not_leap", "1900-02-29", false, {}, {}},
        EpochCase{"before_the_pickers", "1600-12-31", false, {}, {}},
        EpochCase{"first_day", "1601-01-01", true, {1601, 1, 1}, {}},
        EpochCase{"hour_24", "2026-12-16T24:00:00", false, {}, {}},
        EpochCase{"two_decimals", "2026-12-16T12:00:00.25", true, {2026, 12, 16}, {12, 0, 0, 250}},
        // What the program writes reads back: six decimals, zeros past the third.
        EpochCase{
            "six_decimals", "2026-12-17T12:00:00.125000Z", true, {2026, 12, 17}, {12, 0, 0, 125}},
        EpochCase{"decimals_past_the_millisecond", "2026-12-17T12:00:00.123456Z", false, {}, {}},
        EpochCase{"ten_decimals", "2026-12-17T12:00:00.0000000000", false, {}, {}},
        EpochCase{"small_z", "2026-12-16T12:00:00z", true, {2026, 12, 16}, {12, 0, 0, 0}},
        // An offset turned into UTC, the day with it.
        EpochCase{"east_of_utc", "2026-12-17T01:30:00+02:00", true, {2026, 12, 16}, {23, 30, 0, 0}},
        EpochCase{
            "west_of_utc", "2026-12-31T23:30:00.500-01:00", true, {2027, 1, 1}, {0, 30, 0, 500}},
        EpochCase{"bad_offset", "2026-12-16T12:00:00+2:00", false, {}, {}},
        EpochCase{"leap_second", "2016-12-31T23:59:60", false, {}, {}},
        EpochCase{"space_for_t", "2026-12-16 12:00:00", false, {}, {}},
        EpochCase{"utc_mark", "2026-12-16T12:00:00.000Z", true, {2026, 12, 16}, {12, 0, 0, 0}},
        EpochCase{
            "utc_mark_on_seconds", "2026-12-16T12:00:05Z", true, {2026, 12, 16}, {12, 0, 5, 0}},
        EpochCase{"utc_mark_twice", "2026-12-16T12:00:00ZZ", false, {}, {}},
        EpochCase{"trailing", "2026-12-16T12:00:00.000x", false, {}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

// The refusals that say more than that the text is no epoch.
TEST(EpochText, a_leap_second_and_a_microsecond_are_told_why) {
    EXPECT_EQ(epochRefusal("--epoch", "2016-12-31T23:59:60", readEpoch("2016-12-31T23:59:60")),
              "--epoch '2016-12-31T23:59:60': leap seconds are not counted: the epoch's days "
              "have 86400 seconds");
    EXPECT_NE(readEpoch("2026-12-17T12:00:00.000001").problem.find("millisecond"),
              std::string::npos);
    EXPECT_EQ(readEpoch("tomorrow").problem, "");
}

// Rounded to the millisecond when asked, half away from zero, the carry
// running on to the next day and the offset applied after it; nothing
// rounded is said to be.
TEST(EpochText, decimals_past_the_millisecond_round_when_asked) {
    struct Case {
        const char *text;
        std::pair<orbit::time::CivilDate, orbit::time::TimeOfDay> epoch;
        bool rounded;
    };
    for (const Case &c : {
             Case{"2026-12-17T12:00:00.0004", {{2026, 12, 17}, {12, 0, 0, 0}}, true},
             Case{"2026-12-17T12:00:00.0015", {{2026, 12, 17}, {12, 0, 0, 2}}, true},
             Case{"2026-12-31T23:59:59.999500001Z", {{2027, 1, 1}, {0, 0, 0, 0}}, true},
             Case{"2027-01-01T00:59:59.9996+01:00", {{2027, 1, 1}, {0, 0, 0, 0}}, true},
             Case{"2026-12-17T12:00:00.123000000", {{2026, 12, 17}, {12, 0, 0, 123}}, false},
         }) {
        const EpochReading reading = readEpoch(c.text, PastMillisecond::Rounded);
        ASSERT_TRUE(reading.epoch) << c.text;
        EXPECT_EQ(isoEpochOf(*reading.epoch), isoEpochOf(c.epoch)) << c.text;
        EXPECT_EQ(reading.rounded, c.rounded) << c.text;
    }
    EXPECT_FALSE(readEpoch("2026-12-17T12:00:00.0015").epoch);
    // Kept, they are the nanoseconds past the millisecond.
    const EpochReading kept = readEpoch("2026-12-17T12:00:00.0015Z", PastMillisecond::Kept);
    ASSERT_TRUE(kept.epoch);
    EXPECT_EQ(isoEpochOf(*kept.epoch), "2026-12-17T12:00:00.001");
    EXPECT_EQ(kept.nanoseconds, 500000);
    EXPECT_EQ(readEpoch("2026-12-17T12:00:00.123456789", PastMillisecond::Kept).nanoseconds,
              456789);
}

}  // namespace
}  // namespace form
