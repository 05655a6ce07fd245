// The headless form driven through the same handlers the window calls: start-
// up, body choices, typing, stepping, leaving, the sense box, Now and faults.
#include "form/form_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "form/controls.h"
#include "number/float_fault.h"
#include "support/case_name.h"

namespace form {
namespace {

// Drives one form model without a window and checks the texts and numbers it shows. A changed
// input text raises a change event, its handler reruns the orbit, and that run writes the outputs
// and the altitude bounds. The form has to be started before its outputs hold anything to check,
// so the fixture does this with a fixed date and time. Expected values therefore build on the
// start state: mass 0.001, radius 1000, periapsis at 0 and apoapsis at 100. The last tests compare
// two forms given the same actions, and check which outputs are marked stale after a fault.
constexpr orbit::time::CivilDate kToday{2024, 5, 1};
constexpr orbit::time::TimeOfDay kNow{10, 30, 15, 123};

class FormModelTest : public testing::Test {
protected:
    FormModel form;
    OrbitFields &f = form.fields();
    int recalculations = 0;

    // Runs before each fixture test, so later edits change a form whose outputs and bounds one
    // complete run has already set.
    void SetUp() override { form.start(kToday, kNow); }

    // Counts the mass and radius change events, each of which recalculates.
    void countLoads() {
        // Wraps the handler the form installed instead of replacing it; without the call to
        // previous the field would change but no orbit would be run. The old handler is captured
        // by value because the local is gone when the event fires. The count goes up first, so a
        // run that ends in a fault is counted too.
        const auto countThen = [this](NumericField &field) {
            auto previous = field.onChange;
            field.onChange = [this, previous] {
                ++recalculations;
                previous();
            };
        };
        countThen(f.rMass);
        countThen(f.rRadius);
    }
    // Resets the count first, so that each check sees only the events of its own choice and not
    // those of edits made before it.
    void selectCounting(int index) {
        recalculations = 0;
        form.selectBody(index);
    }

    // Sets the whole text at once, which raises at most one change event, and does not leave the
    // field. A value out of range therefore stays as typed and is what the run reads.
    void typeInto(NumericField &field, const std::string &text) { field.setText(text); }
};

TEST_F(FormModelTest, start_up_fills_every_output_on_custom) {
    EXPECT_EQ(form.itemIndex(), 0);
    EXPECT_FALSE(form.loadingBody());
    EXPECT_EQ(f.rMass.text(), "0.001");
    EXPECT_EQ(f.rRadius.text(), "1000");
    EXPECT_EQ(f.PeriRad.displayText(), "1000");
    // (1100 - 1000) / (1100 + 1000) = 100 / 2100 = 0.047619.
    EXPECT_EQ(f.Eccen.displayText(), "0.047619");
    EXPECT_EQ(f.Period.displayText(), "82759.260");
    // The same period as above, split up: 22 * 3600 + 59 * 60 + 19.260 = 82759.260 seconds.
    EXPECT_EQ(f.periodText, "22:59:19.260");
    EXPECT_EQ(f.ApoVel.displayText(), "0.076");
    EXPECT_EQ(f.epochText, "MJD 60431.4376750347");
    // The state vectors are in metres and metres per second, while the fields use kilometres:
    // radius 1000 becomes 1000000. Latitude and longitude 0 put the point on the first axis.
    EXPECT_EQ(f.periDetails, "RPOS 1000000 0 0\nRVEL 0 0 84");
    EXPECT_EQ(f.apoDetails, "RPOS 1100000 0 0\nRVEL 0 0 76");
    // The first run set the altitude bounds from each other.
    EXPECT_EQ(f.PeriAlt.upper(), 100);
    // The periapsis is at 0 here, so this bound is not simply the periapsis altitude: it does not
    // go below 100.
    EXPECT_EQ(f.ApoAlt.lower(), 100);
}

struct BodyCase {
    const char *name;
    int index;
    const char *mass;
    const char *radius;
};

// Adds only the parameter interface, because the fixture already derives from testing::Test and
// TestWithParam would bring in a second copy of that base.
class BodyChoice : public FormModelTest, public testing::WithParamInterface<BodyCase> {};

TEST_P(BodyChoice, loads_the_tabulated_values_and_keeps_the_list_on_the_body) {
    const auto &c = GetParam();
    form.selectBody(c.index);
    EXPECT_EQ(form.itemIndex(), c.index);
    EXPECT_EQ(f.rMass.text(), c.mass);
    EXPECT_EQ(f.rRadius.text(), c.radius);
    EXPECT_FALSE(form.loadingBody());
    // The orbit uses the loaded (rounded) values.
    EXPECT_EQ(f.PeriRad.heldValue(), f.rRadius.read() + f.PeriAlt.read());
}

// Index 0, Custom, is left out because it loads nothing; it has its own test below. The case names
// become test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, BodyChoice,
    testing::Values(
        BodyCase{"sun", 1, "19900000.000", "696000"}, BodyCase{"mercury", 2, "3.302", "2440"},
        BodyCase{"venus", 3, "48.685", "6052"}, BodyCase{"earth", 4, "59.736", "6371"},
        BodyCase{"moon", 5, "0.735", "1738"},
        BodyCase{"mars_double_rounds_down", 6, "6.418", "3390"},
        BodyCase{"jupiter", 7, "18986.000", "69911"}, BodyCase{"io", 8, "0.893", "1821"},
        BodyCase{"europa", 9, "0.480", "1565"}, BodyCase{"ganymede", 10, "1.480", "2634"},
        BodyCase{"callisto", 11, "1.080", "2403"}, BodyCase{"saturn", 12, "5684.600", "58232"},
        BodyCase{"dione_own_radius", 13, "0.011", "560"},
        BodyCase{"rhea_own_radius", 14, "0.025", "764"}, BodyCase{"titan", 15, "1.350", "2575"},
        BodyCase{"uranus", 16, "868.320", "25362"}, BodyCase{"neptune", 17, "1024.300", "24624"},
        BodyCase{"pluto", 18, "0.150", "1151"}, BodyCase{"charon_own_radius", 19, "0.033", "593"}),
    [](const auto &info) { return std::string(info.param.name); });

// The count follows from the rule that a field raises its event only when its text changes.
TEST_F(FormModelTest, a_body_choice_recalculates_once_per_changed_field) {
    countLoads();
    selectCounting(4);
    EXPECT_EQ(recalculations, 2);  // mass and radius both change
    selectCounting(4);
    EXPECT_EQ(recalculations, 0);  // the same body again changes nothing
    // Typing 2440, Mercury's radius, moves the list to Custom. Setting the index then puts the
    // list back on Earth without loading it: had it loaded, the radius would be 6371 again and the
    // next choice would count 2.
    f.rRadius.setText("2440");
    form.setItemIndex(4);
    selectCounting(2);  // Mercury: only the mass differs now
    EXPECT_EQ(recalculations, 1);
    EXPECT_EQ(form.itemIndex(), 2);
}

TEST_F(FormModelTest, choosing_custom_changes_nothing) {
    form.selectBody(4);
    const std::string period = f.periodText;
    countLoads();
    selectCounting(0);
    EXPECT_EQ(recalculations, 0);
    EXPECT_EQ(f.rMass.text(), "59.736");
    EXPECT_EQ(f.periodText, period);
}

// The same change event during a body load must leave the list on the body, which BodyChoice
// checks. Only an edit from outside a load makes the body Custom.
TEST_F(FormModelTest, typing_into_the_radius_switches_the_list_to_custom) {
    form.selectBody(4);
    typeInto(f.rRadius, "63712");
    EXPECT_EQ(form.itemIndex(), 0);
    EXPECT_EQ(f.rRadius.text(), "63712");
    EXPECT_EQ(f.PeriRad.displayText(), "63712");
}

TEST_F(FormModelTest, earth_orbit_through_typing_and_stepping) {
    form.selectBody(4);
    // Has to come before the steps: it raises the periapsis's upper bound from 100 to 300, and
    // without it the second step would stop at 100.
    typeInto(f.ApoAlt, "300");
    f.PeriAlt.stepUp();
    f.PeriAlt.stepUp();
    EXPECT_EQ(f.PeriAlt.text(), "200");
    // 6371 + (200 + 300) / 2 = 6621.
    EXPECT_EQ(f.SemiMajor.displayText(), "6621");
    EXPECT_EQ(f.periodText, "01:29:21.669");
    EXPECT_EQ(f.h.displayText(), "51370.606");
    typeInto(f.Lat, "51.60");
    typeInto(f.Lon, "-80");
    // The second coordinate points to the pole: 6571000 * sin(51.6) = 5149650. The other two share
    // 6571000 * cos(51.6) by the cosine and sine of the longitude, -80.
    EXPECT_EQ(f.periDetails, "RPOS 708756 5149650 -4019554\nRVEL 7699 0 1358");
    // The apoapsis is placed at the same latitude and longitude, not opposite the periapsis: each
    // coordinate is the one above times 6671 / 6571.
    EXPECT_EQ(f.apoDetails, "RPOS 719542 5228019 -4080725\nRVEL 7584 0 1337");
    // Turning the sense round negates the velocity and leaves the position alone.
    form.toggleRetrograde();
    EXPECT_EQ(f.periDetails, "RPOS 708756 5149650 -4019554\nRVEL -7699 0 -1358");
}

TEST_F(FormModelTest, altitude_steps_stop_at_the_bounds_the_last_run_set) {
    typeInto(f.ApoAlt, "500");
    // Five steps of 100 reach 500; the other three are clamped there.
    for (int i = 0; i < 8; ++i) f.PeriAlt.stepUp();
    EXPECT_EQ(f.PeriAlt.text(), "500");

    typeInto(f.PeriAlt, "50");
    typeInto(f.ApoAlt, "600");
    // The periapsis is at 50, but the steps end at 100, the least the apoapsis's lower bound
    // becomes.
    for (int i = 0; i < 8; ++i) f.ApoAlt.stepDown();
    EXPECT_EQ(f.ApoAlt.text(), "100");

    typeInto(f.ApoAlt, "1000");
    typeInto(f.PeriAlt, "800");
    // With the periapsis above 100 the bound follows it: 1000, 900, 800, then no further.
    for (int i = 0; i < 8; ++i) f.ApoAlt.stepDown();
    EXPECT_EQ(f.ApoAlt.text(), "800");
}

TEST_F(FormModelTest, stepping_periapsis_up_from_zero_stops_at_the_apoapsis) {
    int changes = 0;
    auto previous = f.PeriAlt.onChange;
    f.PeriAlt.onChange = [&] {
        ++changes;
        previous();
    };
    f.PeriAlt.stepUp();
    // Clamped to 100, the text already there, so this step raises no event and the count stays at
    // 1.
    f.PeriAlt.stepUp();
    EXPECT_EQ(f.PeriAlt.text(), "100");
    EXPECT_EQ(changes, 1);
}

TEST_F(FormModelTest, emptied_fields_read_their_lower_bound_and_stay_empty_when_left) {
    typeInto(f.rRadius, "");
    EXPECT_EQ(f.PeriRad.displayText(), "100");  // the radius reads its bound of 100
    f.rRadius.leave();
    EXPECT_EQ(f.rRadius.text(), "");
    typeInto(f.ApoAlt, "");
    // The emptied radius still reads 100, and the emptied altitude reads its own lower bound of
    // 100.
    EXPECT_EQ(f.ApoRad.displayText(), "200");
    f.ApoAlt.leave();
    EXPECT_EQ(f.ApoAlt.text(), "");
    typeInto(f.Lat, "");
    f.Lat.leave();
    EXPECT_EQ(f.Lat.text(), "");
    EXPECT_EQ(f.periDetails.text().substr(0, 12), "RPOS 0 -1000");  // latitude -90: the south pole
}

TEST_F(FormModelTest, leaving_the_mass_at_zero_clamps_and_recalculates) {
    form.selectBody(4);
    // The fault passes out of the change handler through setText, after the text has changed, so
    // the field still holds 0 for the leave below to clamp.
    EXPECT_THROW(typeInto(f.rMass, "0"), number::FloatingPointFault);
    // The list was switched although the run faulted, so the switch does not depend on the run
    // reaching its end.
    EXPECT_EQ(form.itemIndex(), 0);
    f.rMass.leave();
    EXPECT_EQ(f.rMass.text(), "0.001");
    EXPECT_EQ(f.Energy.displayText(), "-0.001");  // -6.67259 / 12842
    // 12842 / 2, where 12842 is the periapsis radius 6371 plus the apoapsis radius 6471.
    EXPECT_EQ(f.SemiMajor.displayText(), "6421");
}

TEST_F(FormModelTest, zero_mass_fault_leaves_the_later_outputs_as_they_were) {
    form.selectBody(4);
    const std::string period = f.Period.displayText(), text = f.periodText, peri = f.periDetails;
    try {
        typeInto(f.rMass, "0");
        FAIL() << "no fault";
    } catch (const number::FloatingPointFault &fault) {
        EXPECT_STREQ(fault.what(), "Floating point division by zero");
    }
    EXPECT_EQ(f.rMass.text(), "0");  // nothing clamps it behind the user's back
    // Written before the division that faults: with no mass the energy is 0. The period and what
    // follows it keep Earth's values.
    EXPECT_EQ(f.Energy.displayText(), "0.000");
    EXPECT_EQ(f.Period.displayText(), period);
    EXPECT_EQ(f.periodText, text);
    EXPECT_EQ(f.periDetails, peri);
    typeInto(f.rMass, "59.736");                   // the next change recomputes cleanly
    EXPECT_EQ(f.Energy.displayText(), "-31.038");  // -398593.84 / 12842
}

// If the loading flag outlived the fault, later typing would pass for part of a load and the list
// would stay on Earth. The last two lines check this through the radius.
TEST_F(FormModelTest, a_fault_during_a_body_load_leaves_no_stale_flag) {
    // Below minus the radius: every run now takes the root of a negative number.
    EXPECT_THROW(typeInto(f.PeriAlt, "-7000"), number::FloatingPointFault);
    EXPECT_THROW(form.selectBody(4), number::FloatingPointFault);
    EXPECT_FALSE(form.loadingBody());
    typeInto(f.PeriAlt, "0");
    EXPECT_EQ(form.itemIndex(), 4);  // altitude edits do not touch the list
    typeInto(f.rRadius, "6400");
    EXPECT_EQ(form.itemIndex(), 0);
}

TEST_F(FormModelTest, now_restores_the_date_and_recomputes) {
    form.setDate({2002, 4, 26});
    form.setTime({12, 0, 0, 0});
    EXPECT_EQ(f.epochText, "MJD 52390.5");
    // The clock reading is passed in, so the result is the start-up epoch exactly: 37815.123 /
    // 86400 = 0.4376750347 of a day.
    form.pressNow(kToday, kNow);
    EXPECT_EQ(f.dateValue, orbit::time::dateValueOf(kToday));
    EXPECT_EQ(f.epochText, "MJD 60431.4376750347");
}

// Midnight adds no fraction, so the number is written without a separator.
TEST_F(FormModelTest, day_zero_is_a_day_like_any_other) {
    form.setDate({1899, 12, 30});
    form.setTime({0, 0, 0, 0});
    EXPECT_EQ(f.epochText, "MJD 15018");
}

TEST_F(FormModelTest, a_far_apoapsis_around_the_sun) {
    form.selectBody(1);
    typeInto(f.ApoAlt, "1000000000");
    // (696000 + 1000696000) / 2 = 500696000. The period is longer than a day, so a count of days
    // goes in front of the clock time.
    EXPECT_EQ(f.SemiMajor.displayText(), "500696000");
    EXPECT_EQ(f.periodText, "2235 d 21:44:42.403");
    EXPECT_EQ(f.PeriVel.displayText(), "617.480");
}

TEST(FormModelLocale, a_comma_locale_writes_and_reads_its_own_separator) {
    FormModel form(',');
    OrbitFields &f = form.fields();
    EXPECT_EQ(f.rMass.text(), "0,001");
    EXPECT_EQ(f.Lat.text(), "0,00");
    form.start(kToday, kNow);
    EXPECT_EQ(f.periDetails, "RPOS 1000000 0 0\nRVEL 0 0 84");  // latitude read as 0, not -90
    EXPECT_EQ(f.Eccen.displayText(), "0,047619");
    EXPECT_EQ(f.periodText, "22:59:19,260");
    EXPECT_EQ(f.epochText, "MJD 60431,4376750347");
    f.Lat.setText("1.5");  // not a number here: reads the lower bound
    // The south pole again, now for a radius of 1000: the text goes on to -1000000, and the prefix
    // stops before that.
    EXPECT_EQ(f.periDetails.text().substr(0, 12), "RPOS 0 -1000");
}

TEST(FormModelLocale, a_change_of_separator_carries_the_typed_values_over) {
    FormModel form;
    OrbitFields &f = form.fields();
    form.start(kToday, kNow);
    f.Lat.setText("51.60");
    // Typed texts have to be rewritten along with the separator: 51.60 left as it was would no
    // longer parse, and the latitude would read -90.
    form.changeDecimalSeparator(',');
    EXPECT_EQ(f.Lat.text(), "51,60");
    EXPECT_EQ(f.rMass.text(), "0,001");
    EXPECT_EQ(f.Energy.displayText(), "-0,003");
    // 1000000 * cos(51.6) = 621148, so the latitude kept its value.
    EXPECT_EQ(f.periDetails.text().substr(0, 13), "RPOS 621148 7");
}

}  // namespace
}  // namespace form

namespace form {
namespace {

// Every text and state of the form, for comparing two forms.
std::string everything(const FormModel &form) {
    std::string all = std::to_string(form.itemIndex()) + (form.fields().retrograde ? "R" : "P");
    for (const Control &c : controls()) {
        // Each lookup gives null for a control of another kind. The bar keeps neighbouring texts
        // apart, so that 1 and 23 do not compare equal to 12 and 3.
        if (const NumericField *i = form.input(c.name)) all += "|" + i->text();
        if (const ResultField *r = form.result(c.name)) all += "|" + r->heldText();
        if (const std::string *t = form.text(c.name)) all += "|" + *t;
    }
    return all;
}

// Seeded groups of actions end with the same texts entered together as one
// by one, leave clamps and bound rewrites included.
TEST(ActingTogether, ends_with_the_texts_of_the_same_actions_one_by_one) {
    // A fixed seed repeats the same groups on each run, but the distribution's results may differ
    // between standard libraries, so the exact number compared is not fixed.
    std::mt19937_64 rng(42);
    const auto pick = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    // The draw of a control below uses indices 0 to 5 and has to be changed along with this list.
    const char *inputs[] = {"rMass", "rRadius", "PeriAlt", "ApoAlt", "Lat", "Lon"};
    int compared = 0;
    for (int group = 0; group < 500; ++group) {
        std::vector<std::function<void(FormModel &)>> actions;
        for (int k = pick(1, 8); k > 0; --k) {
            const char *control = inputs[pick(0, 5)];
            // Reaches past the bounds on purpose of coverage: -200 is below each altitude's lower
            // bound and 3000 is beyond the poles, so leaving has something to clamp.
            const std::string text = std::to_string(pick(-200, 3000));
            switch (pick(0, 4)) {
                case 0:
                    // Control and text are captured by value because the action runs after this
                    // pass of the loop has ended, once for each form.
                    actions.push_back([=](FormModel &f) { f.editText(control, text); });
                    break;
                case 1:
                    actions.push_back([=](FormModel &f) { f.leave(control); });
                    break;
                case 2:
                    actions.push_back([=](FormModel &f) { f.step(control, +1); });
                    break;
                case 3: {
                    const int body = pick(0, orbit::bodies::kBodyCount - 1);
                    actions.push_back([=](FormModel &f) { f.selectBody(body); });
                    break;
                }
                default:
                    actions.push_back([](FormModel &f) { f.toggleRetrograde(); });
            }
        }
        // Both forms are new for each group and start from the same date and time, so a difference
        // can come only from how the actions were run.
        FormModel oneByOne, together;
        oneByOne.start({2024, 5, 1}, {10, 30, 15, 123});
        together.start({2024, 5, 1}, {10, 30, 15, 123});
        // A fault ends its action part-way, which leaves the form elsewhere
        // than the same action run to its end: such groups are not compared.
        bool faulted = false;
        for (const auto &action : actions)
            faulted |= !number::faultSentenceOf([&] { action(oneByOne); }).empty();
        if (faulted) continue;
        ++compared;
        const std::string fault = number::faultSentenceOf([&] {
            together.actTogether([&] {
                for (const auto &a : actions) a(together);
            });
        });
        // The actions ran without a fault one by one, so running them together must not raise one
        // either.
        ASSERT_EQ(fault, "") << group;
        ASSERT_EQ(everything(together), everything(oneByOne)) << group;
    }
    // Guards against a test that passes because nearly every group faulted and was skipped.
    EXPECT_GT(compared, 250);  // most groups run without a fault
}

// A run that a fault ends leaves the outputs it did not reach showing an
// earlier orbit: they are marked until a run writes them again.
TEST(StaleOutputs, are_those_the_faulting_run_did_not_reach) {
    FormModel form;
    form.start({2026, 12, 17}, {12, 0, 0, 0});
    for (const Control &c : controls()) EXPECT_FALSE(form.stale(c.name)) << c.name;
    // A mass of 0 faults at the period, the division by the gravitational
    // parameter.
    EXPECT_EQ(number::faultSentenceOf([&] { form.editText("rMass", "0"); }),
              "Floating point division by zero.");
    std::string stale;
    // Collects the names in the order of controls(), so the expected text below depends on that
    // order too.
    for (const Control &c : controls()) {
        if (form.stale(c.name)) stale.append(c.name).append(" ");
    }
    // The picture with them: there is no current orbit to show.
    EXPECT_EQ(stale,
              "Period edtPeriod p h PeriVel ApoVel imgOrbit Incl Node edtPeriDetails "
              "edtApoDetails TimePeri edtAnomDetails ");
    // A run that reaches its end writes the remaining outputs again, which clears their marks.
    EXPECT_EQ(number::faultSentenceOf([&] { form.editText("rMass", "0.5"); }), "");
    for (const Control &c : controls()) EXPECT_FALSE(form.stale(c.name)) << c.name;
}

}  // namespace
}  // namespace form
