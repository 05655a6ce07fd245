// The words said without a control to show them: the results summary, the
// epoch and a calendar day.
#include "form/spoken_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "form/form_model.h"
#include "number/float_fault.h"

namespace form {
namespace {

// Earth at 300 by 400 km, typed as a user would.
void earthAt300By400(FormModel &form) {
    form.start({2026, 12, 17}, {13, 45, 12, 0});
    form.selectBody(4);
    for (const auto &[control, text] : {std::pair{"ApoAlt", "400"}, {"PeriAlt", "300"}}) {
        form.editText(control, text);
        form.leave(control);
    }
}

TEST(ResultsSummary, says_the_main_results_as_the_boxes_show_them) {
    FormModel form;
    earthAt300By400(form);
    EXPECT_EQ(resultsSummary(form),
              "Semi-major axis 6721 km, eccentricity 0.007439, period 01:31:23.596, "
              "periapsis velocity 7.759 km/s, apoapsis velocity 7.644 km/s, inclination to the "
              "body's equator 23.44 degrees, ascending node on the body's equator 0.00 degrees.");
    EXPECT_EQ(epochInWords(form), "Epoch Thursday 17 December 2026, 13:45:12.");
    // In the equator the orbit has no node.
    form.selectFrame(1);
    EXPECT_NE(resultsSummary(form).find("inclination to the body's equator 0.00 degrees, "
                                        "ascending node on the body's equator none."),
              std::string::npos)
        << resultsSummary(form);
}

TEST(ResultsSummary, marks_what_a_fault_left_from_the_earlier_orbit) {
    FormModel form;
    earthAt300By400(form);
    form.selectBody(0);
    // A Custom mass of 0 faults at the first step that divides by it: the
    // semi-major axis and eccentricity are already written, the rest not.
    EXPECT_NE(number::faultSentenceOf([&] { form.editText("rMass", "0"); }), "");
    const std::string said = resultsSummary(form);
    EXPECT_NE(said.find("eccentricity 0.007439, period"), std::string::npos) << said;
    EXPECT_NE(said.find("period 01:31:23.596 (not updated)"), std::string::npos) << said;
    EXPECT_NE(said.find("apoapsis velocity 7.644 km/s (not updated), "), std::string::npos) << said;
    EXPECT_NE(said.find("ascending node on the body's equator none (not updated)."),
              std::string::npos)
        << said;
    form.editText("rMass", "0.5");
    EXPECT_EQ(resultsSummary(form).find("not updated"), std::string::npos);
}

TEST(PlaneInWords, says_the_inclination_and_node_as_the_boxes_show_them) {
    FormModel form;
    earthAt300By400(form);
    EXPECT_EQ(planeInWords(form),
              "Inclination to the body's equator 23.44 degrees, ascending "
              "node on the body's equator 0.00 degrees.");
    form.selectFrame(1);
    EXPECT_EQ(planeInWords(form),
              "Inclination to the body's equator 0.00 degrees, ascending "
              "node on the body's equator none.");
}

TEST(DayInWords, names_the_weekday_month_and_year) {
    const std::pair<orbit::time::CivilDate, const char *> days[] = {
        {{2026, 12, 17}, "Thursday 17 December 2026"},
        {{1899, 12, 30}, "Saturday 30 December 1899"},  // the values' day 0
        {{1601, 1, 1}, "Monday 1 January 1601"},        // the pickers' first day
        {{2000, 2, 29}, "Tuesday 29 February 2000"},
        {{9999, 12, 31}, "Friday 31 December 9999"},  // the pickers' last day
    };
    for (const auto &[date, words] : days) EXPECT_EQ(dayInWords(date), words);
}

}  // namespace
}  // namespace form
