// The recalculation chain: the results a user reads for whole input sets, and
// where a fault stops the run.
#include "form/orbit_fields.h"

#include <gtest/gtest.h>

#include "number/float_fault.h"
#include "support/case_name.h"
#include "support/extended_literal.h"

namespace form {

using namespace number::literals;
namespace {

// Texts exactly as they would be typed. The cases fill this by position, so the periapsis altitude
// comes before the apoapsis altitude.
struct Inputs {
    const char *mass, *radius, *peri, *apo;
};

// The display texts of the ten results and the period text; nullptr is not checked.
struct Shown {
    const char *periRad, *apoRad, *semiMajor, *eccen, *energy, *period, *periodText, *p, *h,
        *periVel, *apoVel;
};

// The name becomes part of the googletest test name, so it has to be unique in its suite and keep
// to letters, digits and underscores.
struct SolutionCase {
    const char *name;
    Inputs in;
    Shown out;
};

// Sets texts only. The results stay as they were until Recalculate runs, which the fault tests
// rely on to tell old results from new ones.
void setInputs(OrbitFields &f, const Inputs &in) {
    f.rMass.setText(in.mass);
    f.rRadius.setText(in.radius);
    f.PeriAlt.setText(in.peri);
    f.ApoAlt.setText(in.apo);
}

class Solutions : public testing::TestWithParam<SolutionCase> {};

TEST_P(Solutions, give_the_results_a_user_reads) {
    const auto &c = GetParam();
    number::NumberLocale locale;
    OrbitFields f(locale);
    f.PeriAlt.setUpper(1e9_x);  // as after earlier runs with a far apoapsis
    setInputs(f, c.in);
    Recalculate(f);
    const std::pair<const char *, std::string> checks[] = {
        {c.out.periRad, f.PeriRad.displayText()},
        {c.out.apoRad, f.ApoRad.displayText()},
        {c.out.semiMajor, f.SemiMajor.displayText()},
        {c.out.eccen, f.Eccen.displayText()},
        {c.out.energy, f.Energy.displayText()},
        {c.out.period, f.Period.displayText()},
        {c.out.periodText, f.periodText},
        {c.out.p, f.p.displayText()},
        {c.out.h, f.h.displayText()},
        {c.out.periVel, f.PeriVel.displayText()},
        {c.out.apoVel, f.ApoVel.displayText()}};
    // The null test has to come before the comparison: building or comparing a std::string from a
    // null pointer is undefined.
    for (const auto &[expected, actual] : checks) {
        if (expected != nullptr) {
            EXPECT_EQ(actual, expected);
        }
    }
}

// In earth_200_300 the radii are 6371 + 200 = 6571 and 6371 + 300 = 6671, their mean is 6621, and
// the eccentricity is 100 / 13242 = 0.007552. The case earth_odd_radius_sum pins that later steps
// use the rounded result: the mean 6546.5 is held as 6547, and p is 6547 * (1 - 0.003895^2) =
// 6546.901, where the unrounded mean would give 6546.401. The period text gains a day count past
// 24 hours: 193182282.403 s is 2235 days and 78282.403 s, or 21:44:42.403.
INSTANTIATE_TEST_SUITE_P(
    Cases, Solutions,
    testing::Values(SolutionCase{"start_up",
                                 {"0.001", "1000", "0", "100"},
                                 {"1000", "1100", "1050", "0.047619", "-0.003", "82759.260",
                                  "22:59:19.260", "1047.619", "83.608", "0.084", "0.076"}},
                    SolutionCase{"earth_200_300",
                                 {"59.736", "6371", "200", "300"},
                                 {"6571", "6671", "6621", "0.007552", "-30.101", "5361.669",
                                  "01:29:21.669", "6620.622", "51370.606", "7.818", "7.701"}},
                    SolutionCase{"earth_odd_radius_sum",
                                 {"59.736", "6371", "150", "201"},
                                 {"6521", "6572", "6547", "0.003895", "-30.441", "5272.033",
                                  nullptr, "6546.901", "51083.798", "7.834", "7.773"}},
                    SolutionCase{"earth_circular",
                                 {"59.736", "6371", "35786", "35786"},
                                 {"42157", "42157", "42157", "0.000000", nullptr, "86142.828",
                                  "23:55:42.828", "42157.000", nullptr, "3.075", "3.075"}},
                    SolutionCase{
                        "sun_far_apoapsis",
                        {"19900000.000", "696000", "0", "1000000000"},
                        {nullptr, nullptr, "500696000", "0.998610", "-132.600", "193182282.403",
                         "2235 d 21:44:42.403", nullptr, nullptr, "617.480", "0.429"}}),
    [](const auto &info) { return std::string(info.param.name); });

// The apoapsis bound follows the periapsis altitude but stays at 100 for the low one: 50 gives
// 100, 800 gives 800. The 800 is set while the periapsis upper bound is still 500 from the first
// run, and its text must survive that.
TEST(Recalculate, rewrites_the_altitude_bounds_without_touching_the_texts) {
    number::NumberLocale locale;
    OrbitFields f(locale);
    setInputs(f, {"59.736", "6371", "50", "500"});
    Recalculate(f);
    EXPECT_EQ(f.PeriAlt.upper(), 500);
    EXPECT_EQ(f.ApoAlt.lower(), 100);
    f.PeriAlt.setText("800");
    f.ApoAlt.setText("900");
    Recalculate(f);
    EXPECT_EQ(f.ApoAlt.lower(), 800);
    EXPECT_EQ(f.PeriAlt.text(), "800");
}

struct FaultCase {
    const char *name;
    Inputs in;
    const char *message;
    int stepsWritten;  // results written before the fault, in step order
};

class Faults : public testing::TestWithParam<FaultCase> {};

// A good run comes first so that each result holds a known value. After the faulting run, the
// results from the faulting step onwards must still hold those values.
TEST_P(Faults, stop_the_run_at_the_faulting_step) {
    const auto &c = GetParam();
    number::NumberLocale locale;
    OrbitFields f(locale);
    setInputs(f, {"59.736", "6371", "200", "300"});
    Recalculate(f);
    const std::string periodBefore = f.periodText, periBefore = f.periDetails;
    // The order here must be the order in which Recalculate writes, because stepsWritten is used
    // as an index into this array.
    ResultField *results[] = {&f.PeriRad, &f.ApoRad, &f.SemiMajor, &f.Eccen,   &f.Energy,
                              &f.Period,  &f.p,      &f.h,         &f.PeriVel, &f.ApoVel};
    std::vector<std::string> before;
    for (ResultField *r : results) before.push_back(r->heldText());

    setInputs(f, c.in);
    f.Lat.setText("45");  // the state texts would change if they were rebuilt
    // Only the floating point fault is caught. Any other exception leaves the test body and
    // googletest reports it as a failure.
    try {
        Recalculate(f);
        FAIL() << "no fault";
    } catch (const number::FloatingPointFault &fault) {
        EXPECT_STREQ(fault.what(), c.message);
    }
    // Results before this index may have taken new values from the faulting inputs, so they are
    // not compared.
    for (int i = c.stepsWritten; i < 10; ++i) {
        EXPECT_EQ(results[i]->heldText(), before[static_cast<std::size_t>(i)]) << "result " << i;
    }
    EXPECT_EQ(f.periDetails, periBefore);
    // The period is the sixth result. With fewer than six written its text must be the old one;
    // with six or more it may have been rebuilt.
    if (c.stepsWritten < 6) {
        EXPECT_EQ(f.periodText, periodBefore);
    }
}

// With both altitudes at -6371 the radii and their mean are 0, so three results are written and
// the eccentricity is 0 / 0. With -7000 the periapsis radius is -629 and the eccentricity about
// 1.208, so p is written as a negative number and h then needs the square root of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Faults,
    testing::Values(
        // Energy is written as -0 before the period divides by the zero mu.
        FaultCase{"zero_mass", {"0", "6371", "200", "300"}, number::kDivisionByZeroMessage, 5},
        FaultCase{"both_radii_zero",
                  {"59.736", "6371", "-6371", "-6371"},
                  number::kInvalidOperationMessage,
                  3},
        FaultCase{"negative_semi_latus_rectum",
                  {"59.736", "6371", "-7000", "300"},
                  number::kInvalidOperationMessage,
                  7},
        FaultCase{"mu_beyond_double", {"1e305", "6371", "200", "300"}, number::kOverflowMessage, 4},
        // e is 1, so p and h are 0 and the periapsis speed is 0 / 0.
        FaultCase{"zero_periapsis_radius",
                  {"59.736", "6371", "-6371", "300"},
                  number::kInvalidOperationMessage,
                  8}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Recalculate, writes_energy_before_the_zero_mass_fault) {
    number::NumberLocale locale;
    OrbitFields f(locale);
    setInputs(f, {"59.736", "6371", "200", "300"});
    Recalculate(f);
    f.rMass.setText("0");
    EXPECT_THROW(Recalculate(f), number::FloatingPointFault);
    // A written zero is held as empty text yet displayed as 0.000. Energy thus comes from the
    // faulting run while the period below still shows the first run's 5361.669.
    EXPECT_EQ(f.Energy.heldText(), "");
    EXPECT_EQ(f.Energy.displayText(), "0.000");
    EXPECT_EQ(f.Period.displayText(), "5361.669");
}

}  // namespace
}  // namespace form
