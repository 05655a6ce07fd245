// A state read back into its orbit: a table of states built by hand from the
// textbook two-body relations (elliptic, circular, inclined, in the ecliptic,
// radial, escaping, at rest, at the centre), each checked for its shape, its
// elements and, where it is an apsis over a point, the inputs that give it.
#include "orbit/twobody/osculating_elements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "support/case_name.h"

namespace orbit::twobody {

using number::Extended;
namespace {

constexpr double kMu = 398600.4418;  // km^3/s^2
constexpr double kRadius = 6371;     // km
constexpr double kDeg = 3.14159265358979323846 / 180;

double d(Extended x) {
    return number::nearestDouble(x);
}

// The lines' axes: x and z in the ecliptic, y north; metres and m/s.
struct Lines {
    double x, y, z, vx, vy, vz;
};

StateVector stateOf(const Lines &l) {
    return {Extended(l.x),  Extended(l.y),  Extended(l.z),
            Extended(l.vx), Extended(l.vy), Extended(l.vz)};
}

// An apsis at radius r over (lat, lon), moving due east (or west) at the
// speed the vis-viva relation gives for an orbit to the other apsis.
Lines apsisOver(double lat, double lon, double r, double other, bool retrograde) {
    const double v = std::sqrt(kMu * 2 * other / (r * (r + other)));
    const double up[3] = {std::cos(lat * kDeg) * std::cos(lon * kDeg), std::sin(lat * kDeg),
                          std::cos(lat * kDeg) * std::sin(lon * kDeg)};
    const double east[3] = {-std::sin(lon * kDeg), 0, std::cos(lon * kDeg)};
    const double s = retrograde ? -1 : 1;
    return {1000 * r * up[0],       1000 * r * up[1],       1000 * r * up[2],
            1000 * v * s * east[0], 1000 * v * s * east[1], 1000 * v * s * east[2]};
}

struct ElementsCase {
    const char *name;
    Lines lines;
    OrbitShape shape;
    double energy;  // km^2/s^2, where the shape has one
    // For elliptic orbits: the elements; NAN where the orbit has none.
    double a, e, incl, node, periapsis, anomaly;
    // The inputs read back, when the state is an apsis over its point.
    bool hasInputs;
    double lat, lon, peri, apo;
    bool retrograde, atPeriapsis;
};

constexpr double kNone = NAN;

// A state with a shape but no elements.
ElementsCase shapeOnly(const char *name, Lines lines, OrbitShape shape, double energy) {
    return {name,  lines, shape, energy, kNone, kNone, kNone, kNone, kNone,
            kNone, false, 0,     0,      0,     0,     false, false};
}

const double kVc7000 = std::sqrt(kMu / 7000) * 1000;  // circular speed at 7000 km, m/s
const double kVesc7000 = std::sqrt(2 * kMu / 7000) * 1000;
const Lines kCircular30 = {
    7000000, 0, 0, 0, std::sin(30 * kDeg) * kVc7000, std::cos(30 * kDeg) * kVc7000};

const ElementsCase kCases[] = {
    // 200 x 300 km in the ecliptic, at periapsis on x: a and e exact, the
    // periapsis on x itself.
    {"elliptic_in_the_ecliptic", apsisOver(0, 0, 6571, 6671, false), OrbitShape::Elliptic,
     -kMu / (6571 + 6671), 6621, 50.0 / 6621, 0, kNone, 0, 0, true, 0, 0, 200, 300, false, true},
    // The same orbit read at its apoapsis, westwards over 51.6 N 80 W: the
    // periapsis is half a turn on, and the inputs name the apoapsis lines.
    {"retrograde_at_apoapsis_over_a_point", apsisOver(51.6, -80, 6671, 6571, true),
     OrbitShape::Elliptic, -kMu / (6571 + 6671), 6621, 50.0 / 6621, 180 - 51.6, 10, 270, 180, true,
     51.6, -80, 200, 300, true, false},
    // Circular at 7000 km, 30 degrees to the ecliptic, crossing it northwards
    // on x: the node is at 0 and the anomaly counts from it.
    {"circular_inclined", kCircular30, OrbitShape::Elliptic, -kMu / 14000, 7000, 0, 30, 0, kNone, 0,
     false, 0, 0, 0, 0, false, false},
    // Moving straight out: no plane.
    shapeOnly("radial", {7000000, 0, 0, 5000, 0, 0}, OrbitShape::Radial, 0.5 * 25 - kMu / 7000),
    // Ten per cent over the escape speed.
    shapeOnly("escape", {7000000, 0, 0, 0, 0, 1.1 * kVesc7000}, OrbitShape::Escape,
              0.5 * 1.21 * 2 * kMu / 7000 - kMu / 7000),
    shapeOnly("at_rest", {7000000, 0, 0, 0, 0, 0}, OrbitShape::AtRest, -kMu / 7000),
    shapeOnly("at_centre", {0, 0, 0, 0, 0, 7000}, OrbitShape::AtCentre, kNone),
};

class StateElements : public testing::TestWithParam<ElementsCase> {};

TEST_P(StateElements, give_the_shape_and_elements_of_the_state) {
    const ElementsCase &c = GetParam();
    const OrbitElements e = elementsOf(stateOf(c.lines), Extended(kMu), Extended(kRadius));
    ASSERT_EQ(e.shape, c.shape);
    if (!std::isnan(c.energy)) {
        EXPECT_NEAR(d(e.energyKm2S2), c.energy, 1e-9);
    }
    if (c.shape != OrbitShape::Elliptic) return;

    EXPECT_NEAR(d(e.semiMajorKm), c.a, 1e-6);
    EXPECT_NEAR(d(e.eccentricity), c.e, 1e-12);
    EXPECT_NEAR(d(e.periRadiusKm), c.a * (1 - c.e), 1e-6);
    EXPECT_NEAR(d(e.apoRadiusKm), c.a * (1 + c.e), 1e-6);
    EXPECT_NEAR(d(e.periodS), 2 * 3.14159265358979323846 * std::sqrt(c.a * c.a * c.a / kMu), 1e-6);
    EXPECT_NEAR(d(e.inclinationDeg), c.incl, 1e-9);
    EXPECT_EQ(e.nodeDeg.has_value(), !std::isnan(c.node));
    if (e.nodeDeg) {
        EXPECT_NEAR(d(*e.nodeDeg), c.node, 1e-9);
    }
    EXPECT_EQ(e.periapsisDeg.has_value(), !std::isnan(c.periapsis));
    // The argument of periapsis is 0 or a full turn just below it alike.
    if (e.periapsisDeg) {
        EXPECT_NEAR(std::remainder(d(*e.periapsisDeg) - c.periapsis, 360), 0, 1e-7);
    }
    EXPECT_NEAR(std::remainder(d(e.trueAnomalyDeg) - c.anomaly, 360), 0, 1e-7);

    ASSERT_EQ(e.inputs.has_value(), c.hasInputs);
    if (!e.inputs) return;
    EXPECT_NEAR(d(e.inputs->latitudeDeg), c.lat, 1e-9);
    EXPECT_NEAR(d(e.inputs->longitudeDeg), c.lon, 1e-9);
    EXPECT_NEAR(d(e.inputs->periAltitudeKm), c.peri, 1e-6);
    EXPECT_NEAR(d(e.inputs->apoAltitudeKm), c.apo, 1e-6);
    EXPECT_EQ(e.inputs->retrograde, c.retrograde);
    EXPECT_EQ(e.inputs->atPeriapsis, c.atPeriapsis);
}

INSTANTIATE_TEST_SUITE_P(States, StateElements, testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Inputs are offered only where the fields hold them: an apsis below the
// surface (here a periapsis 1000 km under it) gives elements but no inputs,
// and so does a state that does not move due east or west.
TEST(StateElements, offer_inputs_only_where_the_fields_take_them) {
    const OrbitElements under =
        elementsOf(stateOf(apsisOver(0, 0, 8000, 5371, false)), Extended(kMu), Extended(kRadius));
    ASSERT_EQ(under.shape, OrbitShape::Elliptic);
    EXPECT_FALSE(under.inputs.has_value());

    const double v = std::sqrt(kMu / 7000) * 1000;
    const OrbitElements inclined =
        elementsOf(stateOf({7000000, 0, 0, 0, v * std::sin(10 * kDeg), v * std::cos(10 * kDeg)}),
                   Extended(kMu), Extended(kRadius));
    ASSERT_EQ(inclined.shape, OrbitShape::Elliptic);
    EXPECT_FALSE(inclined.inputs.has_value());
}

// The lines as a detail box gives them, and what is not such a line.
TEST(StateOfLines, reads_the_numbers_and_names_a_line_that_is_not_one) {
    std::string error;
    const auto s = stateOfLines("RPOS 6571000 0 -5", "  RVEL 0 1.5 7818 ", error);
    ASSERT_TRUE(s.has_value()) << error;
    EXPECT_EQ(d(s->x), 6571000);
    EXPECT_EQ(d(s->z), -5);
    EXPECT_EQ(d(s->vy), 1.5);
    EXPECT_EQ(d(s->vz), 7818);

    EXPECT_FALSE(stateOfLines("RPOS 1 2", "RVEL 0 0 0", error).has_value());
    EXPECT_EQ(error, "not an RPOS line with three numbers");
    EXPECT_FALSE(stateOfLines("RPOS 1 2 3", "RVEL 0 0 x", error).has_value());
    EXPECT_EQ(error, "not an RVEL line with three numbers");
    EXPECT_FALSE(stateOfLines("RPOS 1 2 3 4", "RVEL 0 0 0", error).has_value());
}

}  // namespace
}  // namespace orbit::twobody
