// SGP4 on a set written for these tests, against the states Debian's
// python3-sgp4 (an independent implementation, WGS-72) gives for it, on
// every processor the suite runs on, near-Earth and deep-space with both
// resonances; and the problems it names where that implementation stops.
// The published verification sets are checked in full by
// sgp4_verification.py.
#include "orbit/sgp4/sgp4.h"

#include <gtest/gtest.h>

#include "support/written_set.h"

#include "number/extended.h"

namespace orbit::sgp4 {

using number::Extended;
namespace {

constexpr std::string_view kLine1 = kWrittenLine1;
constexpr std::string_view kLine2 = kWrittenLine2;

TwoLineElements setOf(std::string_view line1, std::string_view line2) {
    ReadSet read = readTwoLineSet("", line1, line2);
    EXPECT_TRUE(read.set) << read.problem.message();
    return read.set.value_or(TwoLineElements{});
}

// A state within a millimetre and a millimetre per second of the reference's.
void expectState(const Sgp4Result &result, const std::array<double, 3> &r,
                 const std::array<double, 3> &v, double minutes) {
    ASSERT_TRUE(result.state) << minutes;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(number::nearestDouble(result.state->positionKm[i]), r[i], 1e-6) << minutes;
        EXPECT_NEAR(number::nearestDouble(result.state->velocityKmS[i]), v[i], 1e-6) << minutes;
    }
}

TEST(Sgp4, gives_the_reference_states_to_the_millimetre) {
    struct Case {
        double minutes;
        std::array<double, 3> r, v;  // km, km/s, from python3-sgp4
    };
    const Sgp4 propagation(setOf(kLine1, kLine2));
    for (const Case &c : {
             Case{0,
                  {-3437.874747297, 5861.849228546, -16.338248065},
                  {-4.101201294090, -2.402132402511, 6.009558708533}},
             Case{360,
                  {185.657409968, 5692.946821107, -3717.845595915},
                  {-5.576103321611, 2.986162346122, 4.305293179311}},
             Case{1440,
                  {3180.494796033, -5995.069164780, -359.275247640},
                  {4.060871893626, 2.500754574113, -5.996134411165}},
             Case{-720,
                  {-3650.077641112, -2107.872133062, 5314.667984737},
                  {4.043923466292, -6.513502033149, 0.193535545401}},
         }) {
        const Sgp4Result result = propagation.at(Extended(c.minutes));
        expectState(result, c.r, c.v, c.minutes);
    }
}

TEST(Sgp4, names_the_problem_where_the_orbit_ends) {
    // A drag term so large that the orbit decays within half a day, and its
    // mean eccentricity leaves its range by the end of the day; the
    // reference stops at the same times with the same causes.
    const std::string line1 =
        "1 90001U 26001A   26351.50000000  .00001234  00000-0  99999+0 0  9995";
    const Sgp4 propagation(setOf(line1, kLine2));
    EXPECT_TRUE(propagation.at(Extended(60)).state);
    EXPECT_EQ(propagation.at(Extended(720)).problem, Sgp4Problem::Decayed);
    EXPECT_EQ(propagation.at(Extended(1440)).problem, Sgp4Problem::MeanEccentricity);
    EXPECT_EQ(sgp4ProblemText(Sgp4Problem::Decayed),
              "the satellite has decayed: its orbit is below the Earth's surface");
}

// A state SGP4 still gives but that cannot hold is told: far beyond the
// set's own apogee (a negative drag term carried for a year, as python3-sgp4
// carries it too, to millions of km), or not bound; the set's own states are
// not.
TEST(Sgp4, tells_a_state_past_where_the_set_holds) {
    const std::string line1 =
        "1 25544U 98067A   26350.50000000  .00500000  00000-0 -10000-2 0  9990";
    const std::string line2 =
        "2 25544  51.6400 120.0000 0005000  30.0000 330.0000 15.90000000000011";
    const Sgp4 propagation(setOf(line1, line2));
    const Sgp4Result soon = propagation.at(Extended(1440));
    ASSERT_TRUE(soon.state);
    EXPECT_TRUE(propagation.warningsOf(*soon.state).empty());
    const Sgp4Result late = propagation.at(Extended(400 * 1440));
    ASSERT_TRUE(late.state);
    const std::vector<std::string> far = propagation.warningsOf(*late.state);
    ASSERT_EQ(far.size(), 1U);
    EXPECT_EQ(far[0].rfind("at 5188078 km from the Earth's centre, over twice the set's own "
                           "apogee of 6684 km: the set is carried past where it holds",
                           0),
              0U)
        << far[0];
    // 12 km/s at 7000 km is past the escape speed there.
    const TemeState unbound{{Extended(7000), Extended(0), Extended(0)},
                            {Extended(0), Extended(12), Extended(0)}};
    const std::vector<std::string> loose = propagation.warningsOf(unbound);
    ASSERT_EQ(loose.size(), 1U);
    EXPECT_EQ(loose[0].rfind("not bound to the Earth at that epoch", 0), 0U);
}

// The deep-space terms and both resonances, on sets written for these tests:
// a 12-hour orbit of eccentricity 0.7 (the half-day resonance) and a
// geostationary one (the synchronous resonance), a week on.
TEST(Sgp4, gives_the_deep_space_reference_states_with_their_resonances) {
    struct Case {
        std::string_view line2;
        double minutes;
        std::array<double, 3> r, v;  // km, km/s, from python3-sgp4
    };
    for (const Case &c : {
             Case{"2 90001  63.4000 120.5000 7000000 270.0000  10.0000  2.00600000123453",
                  0,
                  {-3130.571992502, 9209.890764842, -3938.664729630},
                  {-4.972741663146, 4.108488382749, 4.399259969168}},
             Case{"2 90001  63.4000 120.5000 7000000 270.0000  10.0000  2.00600000123453",
                  10080,
                  {-10256.548016012, 13131.550672289, 4825.400427694},
                  {-3.043999959496, 0.687672663127, 4.605402550741}},
             Case{"2 90001   0.0500 120.5000 0002000  90.0000 270.0000  1.00270000123450",
                  1440,
                  {-21992.280421659, 35974.774092860, 14.610755001},
                  {-2.623023389097, -1.604241020468, 0.001677127344}},
             Case{"2 90001   0.0500 120.5000 0002000  90.0000 270.0000  1.00270000123450",
                  10080,
                  {-25591.528450960, 33507.990166047, 23.947481075},
                  {-2.443252562995, -1.866788572314, 0.002168441362}},
         }) {
        const Sgp4 propagation(setOf(kLine1, c.line2));
        EXPECT_TRUE(propagation.deepSpace());
        const Sgp4Result result = propagation.at(Extended(c.minutes));
        SCOPED_TRACE(c.line2);
        expectState(result, c.r, c.v, c.minutes);
    }
    EXPECT_FALSE(Sgp4(setOf(kLine1, kLine2)).deepSpace());
}

}  // namespace
}  // namespace orbit::sgp4
