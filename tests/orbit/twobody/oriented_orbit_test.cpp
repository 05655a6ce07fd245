// An orbit by its elements: the lines read back into the elements typed (by
// a construction of the test's own, in doubles), the lines at 0 against the
// orbit entered over a point, and the time from the periapsis against
// Kepler's equation solved the other way.
#include "orbit/twobody/oriented_orbit.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "orbit/twobody/orbit_chain.h"
#include "support/extended_literal.h"

namespace orbit::twobody {

using number::Extended;

using namespace number::literals;
namespace {

using Vec = std::array<double, 3>;
constexpr double kMu = 398600.4418;  // km^3/s^2
constexpr double kDeg = 180 / std::numbers::pi;

Vec crossOf(const Vec &a, const Vec &b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double dotOf(const Vec &a, const Vec &b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
// An angle in degrees from 0 up to 360.
double turnOf(double y, double x) {
    const double a = std::atan2(y, x) * kDeg;
    return a < 0 ? a + 360 : a;
}
// The difference of two angles, in (-180, 180].
double angleBetween(double a, double b) {
    return std::remainder(a - b, 360);
}

struct Elements {
    double incl, node, argp, anomaly;
};

// The elements of a state in the lines' axes (x, y north, z), in km and
// km/s, the textbook way: h = r x v, the node line k x h, the eccentricity
// vector ((v^2 - mu/r) r - (r.v) v) / mu.
Elements elementsOfLines(const frames::StateComponents &s) {
    // The lines' (x, y, z) are the right-handed (x, z, y).
    const Vec r{s.position[0] / 1000, s.position[2] / 1000, s.position[1] / 1000};
    const Vec v{s.velocity[0] / 1000, s.velocity[2] / 1000, s.velocity[1] / 1000};
    const Vec h = crossOf(r, v);
    const Vec n{-h[1], h[0], 0};
    const double rn = std::sqrt(dotOf(r, r));
    const double c = dotOf(v, v) - kMu / rn;
    const double rv = dotOf(r, v);
    const Vec e{(c * r[0] - rv * v[0]) / kMu, (c * r[1] - rv * v[1]) / kMu,
                (c * r[2] - rv * v[2]) / kMu};
    const double hn = std::sqrt(dotOf(h, h));
    const double nn = std::sqrt(dotOf(n, n));
    Elements out{};
    out.incl = std::acos(h[2] / hn) * kDeg;
    out.node = turnOf(n[1], n[0]);
    // Angles in the plane from the node: along n, and along h x n.
    const Vec across = crossOf(h, n);
    const auto inPlane = [&](const Vec &a) {
        return turnOf(dotOf(a, across) / (hn * nn), dotOf(a, n) / nn);
    };
    out.argp = inPlane(e);
    out.anomaly = angleBetween(inPlane(r), out.argp);
    if (out.anomaly < 0) out.anomaly += 360;
    return out;
}

// rp, ra in km; vp from the vis-viva equation with kMu.
struct Orbit {
    Extended rp, ra, vp;
};
Orbit orbitOf(double rp, double ra) {
    return {Extended(rp), Extended(ra), Extended(std::sqrt(kMu * 2 * ra / (rp * (ra + rp))))};
}

frames::StateComponents stateOf(const Orbit &o, double incl, double node, double argp,
                                double anomaly) {
    return stateAlongPlane(planeBasisOf(Extended(incl), Extended(node), Extended(argp)),
                           anomalyPartsOf(o.rp, o.ra, o.vp, Extended(anomaly)));
}

struct ElementsCase {
    const char *name;
    double rp, ra, incl, node, argp, anomaly;
};

class ElementsReadBack : public testing::TestWithParam<ElementsCase> {};
TEST_P(ElementsReadBack, give_the_elements_typed) {
    const auto &c = GetParam();
    const Elements got =
        elementsOfLines(stateOf(orbitOf(c.rp, c.ra), c.incl, c.node, c.argp, c.anomaly));
    EXPECT_NEAR(got.incl, c.incl, 1e-9);
    EXPECT_NEAR(angleBetween(got.node, c.node), 0, 1e-9);
    EXPECT_NEAR(angleBetween(got.argp, c.argp), 0, 1e-7);
    EXPECT_NEAR(angleBetween(got.anomaly, c.anomaly), 0, 1e-7);
}
INSTANTIATE_TEST_SUITE_P(
    Table, ElementsReadBack,
    testing::Values(ElementsCase{"transfer_from_the_equator", 6578, 42164, 28.5, 0, 0, 0},
                    ElementsCase{"station_plane", 6771, 6791, 51.64, 247.46, 130.5, 60},
                    ElementsCase{"polar", 7000, 9000, 90, 120, 45, 200},
                    ElementsCase{"retrograde", 6900, 12000, 150, 300, 310, 359.99},
                    ElementsCase{"molniya", 6900, 46000, 63.4, 75, 270, 180},
                    ElementsCase{"near_equatorial", 7000, 8000, 0.01, 10, 20, 30},
                    ElementsCase{"near_parabolic", 6600, 6.6e8, 45, 45, 45, 90}),
    [](const auto &info) { return std::string(info.param.name); });

// Where the node or the periapsis is not defined, what is: the longitude of
// the periapsis on the equator, the argument of latitude on a circle.
TEST(ElementsReadBack, keep_what_a_degenerate_orbit_defines) {
    const Elements flat = elementsOfLines(stateOf(orbitOf(7000, 8000), 0, 100, 50, 30));
    EXPECT_NEAR(flat.incl, 0, 1e-9);
    const frames::StateComponents flatState = stateOf(orbitOf(7000, 8000), 0, 100, 50, 30);
    EXPECT_NEAR(turnOf(flatState.position[2], flatState.position[0]), 180, 1e-9);  // 100+50+30
    EXPECT_NEAR(flatState.position[1], 0, 1e-6);

    const Elements circle = elementsOfLines(stateOf(orbitOf(7000, 7000), 40, 100, 50, 30));
    EXPECT_NEAR(circle.incl, 40, 1e-9);
    EXPECT_NEAR(angleBetween(circle.node, 100), 0, 1e-9);
    EXPECT_NEAR(angleBetween(circle.argp + circle.anomaly, 80), 0, 1e-7);

    // The inclination 180 runs westwards on the equator.
    const frames::StateComponents back = stateOf(orbitOf(7000, 8000), 180, 0, 0, 0);
    EXPECT_LT(back.velocity[2], 0);
    EXPECT_NEAR(back.position[0], 7e6, 1e-6);
}

// The orbit entered over a point at periapsis, moving east, is the orbit of
// inclination |lat|, its node 90 degrees west of the point for a northern
// point (east for a southern), and periapsis 90 (270) degrees on: two
// constructions that share nothing but the conic, which agree to the metre.
TEST(ElementsAndPoint, agree_on_the_periapsis_over_a_point) {
    const Orbit o = orbitOf(6571, 6671);
    for (const auto &[lat, lon] :
         {std::pair{51.6, -80.0}, {20.0, 30.0}, {-35.0, 170.0}, {-60.5, -120.25}}) {
        const bool north = lat >= 0;
        const frames::StateComponents byElements =
            stateOf(o, std::abs(lat), lon + (north ? -90 : 90), north ? 90 : 270, 0);
        const frames::StateComponents byPoint =
            stateAtAnomaly(o.rp, o.ra, o.vp, groundPointOf(Extended(lat), Extended(lon)), false, 0);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(byElements.position[k], byPoint.position[k], 1e-3) << lat << " " << lon;
            EXPECT_NEAR(byElements.velocity[k], byPoint.velocity[k], 1e-6) << lat << " " << lon;
        }
    }
}

// At 0 the state is the periapsis: rp along P and vp along Q, exactly; at
// 180 the apoapsis: ra against P and the apoapsis speed against Q.
TEST(ElementsAnomaly, zero_and_half_a_turn_are_the_apsides) {
    const Orbit o = orbitOf(6571, 6671);
    const PlaneBasis plane = planeBasisOf(28.5_x, 40, 75);
    const frames::StateComponents peri =
        stateAlongPlane(plane, anomalyPartsOf(o.rp, o.ra, o.vp, 0));
    const frames::StateComponents apo =
        stateAlongPlane(plane, anomalyPartsOf(o.rp, o.ra, o.vp, 180));
    const double va = number::nearestDouble(o.vp * o.rp / o.ra);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(peri.position[k],
                  number::nearestDouble(plane.towardsPeriapsis[k] * (o.rp * 1000)));
        EXPECT_EQ(peri.velocity[k], number::nearestDouble(plane.alongMotion[k] * (o.vp * 1000)));
        EXPECT_NEAR(apo.position[k], -number::nearestDouble(plane.towardsPeriapsis[k]) * 6671000,
                    1e-6);
        EXPECT_NEAR(apo.velocity[k], -number::nearestDouble(plane.alongMotion[k]) * va * 1000,
                    1e-9);
    }
}

// The time from the periapsis, read back: the mean anomaly it gives, put
// into Kepler's equation solved for E by Newton's method, must give the
// true anomaly again.
double trueAnomalyOfTime(double e, double period, double t) {
    const double M = 2 * std::numbers::pi * t / period;
    double E = e < 0.8 ? M : std::numbers::pi;
    for (int i = 0; i < 100; ++i) E -= (E - e * std::sin(E) - M) / (1 - e * std::cos(E));
    const double nu =
        2 * std::atan2(std::sqrt(1 + e) * std::sin(E / 2), std::sqrt(1 - e) * std::cos(E / 2)) *
        kDeg;
    return nu < 0 ? nu + 360 : nu;
}

TEST(TimeFromPeriapsis, solves_keplers_equation_from_circles_to_near_parabolas) {
    const double period = 5361.669;
    for (const double e : {0.0, 1e-9, 0.0075, 0.3, 0.9, 0.99999}) {
        for (const double nu : {0.0, 0.01, 1.0, 45.0, 90.0, 179.99, 180.0, 200.0, 300.0, 359.99}) {
            const double t = number::nearestDouble(
                timeFromPeriapsisOf(Extended(e), Extended(period), Extended(nu)));
            EXPECT_GE(t, 0) << e << " " << nu;
            EXPECT_LT(t, period) << e << " " << nu;
            // Near a parabola the time near the periapsis is tiny and the
            // anomaly changes fast with it: compare where the anomaly is
            // well defined by the time's double.
            EXPECT_NEAR(angleBetween(trueAnomalyOfTime(e, period, t), nu), 0,
                        e > 0.999 ? 1e-4 : 1e-9)
                << e << " " << nu;
        }
        EXPECT_NEAR(number::nearestDouble(timeFromPeriapsisOf(Extended(e), Extended(period), 180)),
                    period / 2, 1e-9);
        EXPECT_EQ(number::nearestDouble(timeFromPeriapsisOf(Extended(e), Extended(period), 360)),
                  0);
    }
    // On a circle the time is the share of the turn.
    EXPECT_NEAR(number::nearestDouble(timeFromPeriapsisOf(0, Extended(period), 90)), period / 4,
                1e-9);
}

}  // namespace
}  // namespace orbit::twobody
