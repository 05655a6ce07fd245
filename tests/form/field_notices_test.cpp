// A field's notice says what leaving it changed and why, or what the orbit
// uses for a text that is not a number, and goes when the text changes again.
#include "form/field_notices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "form/form_model.h"
#include "number/float_fault.h"
#include "orbit/bodies/reference_bodies.h"
#include "support/case_name.h"

namespace form {
namespace {

struct NoticeCase {
    const char *name;
    int body;
    const char *control, *typed;
    const char *shown, *notice;
};

class FieldNotice : public testing::TestWithParam<NoticeCase> {};
TEST_P(FieldNotice, says_the_value_used_and_why) {
    const NoticeCase &c = GetParam();
    FormModel form;
    form.start({2026, 12, 17}, {12, 0, 0, 0});
    form.selectBody(c.body);
    // A mass of 0 faults as it is typed; leaving then takes the least mass.
    number::faultSentenceOf([&] { form.editText(c.control, c.typed); });
    EXPECT_EQ(number::faultSentenceOf([&] { form.leave(c.control); }), "");
    EXPECT_EQ(form.input(c.control)->text(), c.shown);
    EXPECT_EQ(fieldNotice(form, c.control, false), c.notice);
}

INSTANTIATE_TEST_SUITE_P(
    Leaving, FieldNotice,
    testing::Values(
        // Earth starts with the apoapsis at 100 km: a periapsis typed first
        // is held to it.
        NoticeCase{"periapsis_over_the_apoapsis", 4, "PeriAlt", "200", "100",
                   "Periapsis altitude limited to 100 km: it cannot exceed the apoapsis "
                   "altitude."},
        NoticeCase{"apoapsis_under_100", 4, "ApoAlt", "20", "100",
                   "Apoapsis altitude limited to 100 km: it cannot be below the periapsis "
                   "altitude or 100 km."},
        NoticeCase{"mass_of_zero", 0, "rMass", "0", "0.001",
                   "Reference mass limited to 0.001 \u00d7 10^23 kg: the least mass the tool "
                   "takes."},
        NoticeCase{"latitude_of_95", 0, "Lat", "95", "90.00",
                   "Ecliptic latitude limited to 90.00 degrees: the highest latitude."},
        NoticeCase{"longitude_of_minus_200", 0, "Lon", "-200", "-180.00",
                   "Ecliptic longitude limited to \u2212180.00 degrees: the lowest longitude."},
        NoticeCase{"in_range_says_nothing", 4, "PeriAlt", "50", "50", ""},
        NoticeCase{"emptied_latitude", 0, "Lat", "", "",
                   "Not a number: the orbit uses \u221290 degrees (the lowest latitude)."},
        NoticeCase{"junk_in_the_radius", 0, "rRadius", "12-3", "12-3",
                   "Not a number: the orbit uses 100 km (the least radius)."},
        // Read in part: the parse takes what it can, and the notice says what.
        NoticeCase{"an_exponent_without_digits", 0, "Lat", "5e", "5e",
                   "Ecliptic latitude 5e is read as 5 degrees."},
        NoticeCase{"an_exponent_sign_without_digits", 0, "Lon", "-1.5E+", "-1.5E+",
                   "Ecliptic longitude -1.5E+ is read as \u22121.5 degrees."},
        NoticeCase{"a_hexadecimal_radius", 0, "rRadius", "$3E8", "$3E8",
                   "Reference radius $3E8 is read as 1000 km."},
        NoticeCase{"a_point_at_the_end_is_a_number", 0, "Lat", "5.", "5.", ""},
        NoticeCase{"spaces_around_are_a_number", 0, "Lat", " 5 ", " 5 ", ""}),
    [](const auto &info) { return std::string(info.param.name); });

// A body whose table value the field rounds says both, while that body is
// chosen: the figures are the rounded value's, not the body's.
TEST(FieldNotices, tell_a_body_value_the_field_rounds) {
    FormModel form;
    form.start({2026, 12, 17}, {12, 0, 0, 0});
    const int dione = 13;
    ASSERT_EQ(orbit::bodies::kBodyNames[dione], "Dione");
    form.selectBody(dione);
    EXPECT_EQ(form.input("rMass")->text(), "0.011");
    EXPECT_EQ(fieldNotice(form, "rMass", false),
              "Dione's mass 0.0105 \u00d7 10^23 kg is used as 0.011, the field's three decimals.");
    EXPECT_EQ(fieldNotice(form, "rRadius", false), "");
    // Bodies the field holds exactly say nothing.
    for (int body = 1; body < orbit::bodies::kBodyCount; ++body) {
        form.selectBody(body);
        const bool rounded = !fieldNotice(form, "rMass", false).empty();
        const double mass =
            orbit::bodies::ReferenceBodies[static_cast<std::size_t>(body)].data.Mass;
        EXPECT_EQ(rounded, std::abs(mass * 1000 - std::round(mass * 1000)) > 1e-6)
            << orbit::bodies::kBodyNames[body];
        EXPECT_EQ(fieldNotice(form, "rRadius", false), "") << orbit::bodies::kBodyNames[body];
    }
    // Typed, the mass is the user's, and the body Custom.
    form.selectBody(dione);
    form.editText("rMass", "0.012");
    EXPECT_EQ(form.itemIndex(), 0);
    EXPECT_EQ(fieldNotice(form, "rMass", true), "");
}

// Lines whose periapsis speed, as the chain rounds it, reaches escape while
// the fields' orbit is an ellipse are told at the apoapsis altitude.
TEST(FieldNotices, tell_lines_that_escape) {
    FormModel form;
    form.start({2026, 12, 17}, {12, 0, 0, 0});
    form.selectBody(4);
    form.editText("ApoAlt", "1000000000");
    form.leave("ApoAlt");
    EXPECT_EQ(form.fields().PeriVel.displayText(), "11.299");
    EXPECT_EQ(fieldNotice(form, "ApoAlt", false),
              "These lines escape: at this eccentricity its six decimals make the periapsis "
              "speed 11.299 km/s, above the escape speed 11.186 km/s.");
    EXPECT_EQ(linesEscapeNotice(form), fieldNotice(form, "ApoAlt", false));
    // Where the lines stay bound, nothing is said.
    form.editText("ApoAlt", "100000");
    form.leave("ApoAlt");
    EXPECT_EQ(fieldNotice(form, "ApoAlt", false), "");
}

// An eccentricity that shows as 1.000000 leaves an orbit with no width:
// speeds of 0 and no plane, told at the apoapsis and among the warnings.
TEST(FieldNotices, tell_an_orbit_with_no_width) {
    FormModel form;
    form.start({2026, 12, 17}, {12, 0, 0, 0});
    for (const auto &[control, text] :
         {std::pair{"rRadius", "100"}, std::pair{"PeriAlt", "0"}, std::pair{"ApoAlt", "1000000000"},
          std::pair{"Lat", "51.6"}}) {
        form.editText(control, text);
        form.leave(control);
    }
    EXPECT_EQ(form.fields().Eccen.displayText(), "1.000000");
    const std::string flat =
        "The eccentricity is 1.000000 at its six decimals, so the orbit has no width: its "
        "speeds and the lines' velocities are 0, and it has no plane whatever the point or the "
        "elements.";
    EXPECT_EQ(fieldNotice(form, "ApoAlt", false), flat);
    EXPECT_EQ(orbitWarnings(form), std::vector<std::string>{flat});
    form.editText("ApoAlt", "100000");
    form.leave("ApoAlt");
    EXPECT_EQ(degenerateOrbitNotice(form), "");
}

TEST(FieldNotices, say_what_a_field_takes_when_it_refuses_a_key) {
    FormModel form;
    form.start({2026, 12, 17}, {12, 0, 0, 0});
    EXPECT_EQ(refusedKeyWords(form, "PeriAlt"), "Periapsis altitude takes digits and a sign.");
    EXPECT_EQ(refusedKeyWords(form, "Lat"),
              "Ecliptic latitude takes digits, a sign, one decimal point and one e for an "
              "exponent.");
    form.selectFrame(1);
    EXPECT_EQ(refusedKeyWords(form, "Lat").substr(0, 18), "Equatorial latitud");
    EXPECT_EQ(refusedKeyWords(form, "Period"), "");
    EXPECT_EQ(refusedKeyWords(form, "dtpTime"),
              "Epoch time takes a time as shown or as 12:30:00.5: digits and separators, hours "
              "to 23, minutes and seconds to 59, milliseconds to 999.");
    EXPECT_EQ(refusedKeyWords(form, "dtpDate"),
              "Epoch date takes a date as shown or as 2026-12-17: digits, separators and month "
              "names, the year from 1601 to 9999.");
    EXPECT_EQ(pickerTextRefusedWords(form, "dtpDate", "soon\x1b[2J", "4 Jan 2027"),
              "Epoch date: \"soon\\x1b[2J\" is not a date it can take; it stays 4 Jan 2027.");
    FormModel comma(',');
    EXPECT_NE(refusedKeyWords(comma, "rMass").find("one decimal comma"), std::string::npos);
}

TEST(FieldNotices, go_when_the_value_changes_again_and_follow_the_frame) {
    FormModel form;
    form.start({2026, 12, 17}, {12, 0, 0, 0});
    form.editText("Lat", "95");
    form.leave("Lat");
    form.selectFrame(1);
    EXPECT_EQ(fieldNotice(form, "Lat", false),
              "Equatorial latitude limited to 90.00 degrees: the highest latitude.");
    form.step("Lat", -1);
    EXPECT_EQ(fieldNotice(form, "Lat", false), "");
    // An emptied field is told once it is left, a junk text at once.
    form.editText("Lat", "");
    EXPECT_EQ(fieldNotice(form, "Lat", true), "");
    EXPECT_NE(fieldNotice(form, "Lat", false), "");
    form.editText("Lat", "-");
    EXPECT_NE(fieldNotice(form, "Lat", true), "");
    EXPECT_EQ(fieldNotice(form, "PeriRad", false), "");  // not an input
    // The grey text of an emptied field is marked as not typed.
    form.editText("Lat", "");
    EXPECT_EQ(emptyFieldPlaceholder(form.fields().Lat), "empty: \u221290");
}

// The range under a caption follows the bound rewrites.
TEST(RangeText, says_the_bounds_as_they_stand) {
    FormModel form;
    form.start({2026, 12, 17}, {12, 0, 0, 0});
    EXPECT_EQ(rangeText(form, "Lat"), "\u221290.00 to 90.00 degrees");
    EXPECT_EQ(rangeText(form, "rMass"), "0.001 to 100000000.000 \u00d7 10^23 kg");
    EXPECT_EQ(rangeText(form, "PeriAlt"), "0 to 100 km");
    form.editText("ApoAlt", "400");
    form.leave("ApoAlt");
    EXPECT_EQ(rangeText(form, "PeriAlt"), "0 to 400 km");
    form.editText("PeriAlt", "250");
    form.leave("PeriAlt");
    EXPECT_EQ(rangeText(form, "ApoAlt"), "250 to 1000000000 km");
    EXPECT_EQ(rangeText(form, "PeriRad"), "");  // not an input
}

// The error box's informative line says which value would work when the
// field with the focus holds one that leaving it would not keep.
TEST(FaultCause, names_the_value_that_would_work) {
    FormModel form;
    form.start({2026, 12, 17}, {12, 0, 0, 0});
    EXPECT_NE(number::faultSentenceOf([&] { form.editText("rMass", "0"); }), "");
    const std::string aftermath =
        "What this change did not reach is struck through until a change goes through.";
    EXPECT_EQ(faultCause(form, "rMass"),
              "Reference mass 0 \u00d7 10^23 kg is below the least mass, 0.001 \u00d7 10^23 kg; "
              "leaving the field takes 0.001 \u00d7 10^23 kg. " +
                  aftermath);
    // Another control, or a value in range: the marks alone.
    EXPECT_EQ(faultCause(form, "cmbReference"), aftermath);
    EXPECT_EQ(faultCause(form, "rRadius"), aftermath);
}

// A limit's notice goes with its cause: here the apoapsis raised past the
// periapsis it held, which keeps its value. Lowered back onto it, the
// value is not limited again, so nothing is told.
TEST(FieldNotices, a_limit_notice_goes_when_its_bound_moves_off_the_value) {
    FormModel form;
    form.start({2026, 12, 17}, {12, 0, 0, 0});
    form.selectBody(4);
    form.editText("PeriAlt", "200");
    form.leave("PeriAlt");
    ASSERT_EQ(form.input("PeriAlt")->text(), "100");
    ASSERT_NE(fieldNotice(form, "PeriAlt", false), "");
    form.editText("ApoAlt", "300");
    form.leave("ApoAlt");
    EXPECT_EQ(form.input("PeriAlt")->text(), "100");
    EXPECT_EQ(fieldNotice(form, "PeriAlt", false), "");
    form.editText("ApoAlt", "100");
    form.leave("ApoAlt");
    EXPECT_EQ(fieldNotice(form, "PeriAlt", false), "");
}

// A burst of refused keys is told once: again after a pause, or in
// another control, in every front end.
TEST(RefusedKeys, a_burst_is_told_once) {
    RefusedKeys refused;
    const std::pair<const char *, std::int64_t> keys[] = {
        {"Lat", 0}, {"Lat", 400}, {"Lat", 1800}, {"Lon", 1900}, {"Lat", 2000}, {"Lat", 3600}};
    const bool told[] = {true, false, false, true, true, true};
    for (std::size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(refused.tells(keys[i].first, keys[i].second), told[i]) << i;
}

}  // namespace
}  // namespace form
