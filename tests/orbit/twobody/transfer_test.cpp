// Transfers between orbits: the burns against the closed forms on x87 long
// double, their directions, and the targets refused.
#include "orbit/twobody/transfer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orbit::twobody {
namespace {

using number::Extended;

// Each test builds a circular start, fills in a target and passes both to transferOf, whose result
// holds either a transfer or the text of a refusal. The burns are then compared with long double
// formulas that use this same double, so both sides start from an identical constant.
constexpr double kMu = 398600.4418;

// Argument of periapsis and true anomaly are both 0, which puts the object on its ascending node
// at time zero; the plane change test depends on that.
TransferStart circle(double radiusKm, double inclinationDeg) {
    return {.muKm3S2 = Extended(kMu),
            .bodyRadiusKm = 6378,
            .periRadiusKm = Extended(radiusKm),
            .apoRadiusKm = Extended(radiusKm),
            .inclinationDeg = Extended(inclinationDeg),
            .nodeDeg = 40,
            .argPeriapsisDeg = 0,
            .trueAnomalyDeg = 0};
}

double toDouble(Extended x) {
    return number::nearestDouble(x);
}

TEST(Transfer, a_hohmann_between_circles_is_the_closed_form_along_the_velocity) {
    // In numbers: dv1 is about 2.426 km/s, dv2 about 1.467 km/s, and the flight, half a period of
    // the 24421 km transfer ellipse, about 18990 s.
    const long double r1 = 6678, r2 = 42164, mu = kMu;
    const long double dv1 = std::sqrt(mu / r1) * (std::sqrt(2 * r2 / (r1 + r2)) - 1);
    const long double dv2 = std::sqrt(mu / r2) * (1 - std::sqrt(2 * r1 / (r1 + r2)));
    const long double flight = 3.14159265358979323846L * std::sqrt(std::pow((r1 + r2) / 2, 3) / mu);
    TransferTarget target;
    target.periRadiusKm = target.apoRadiusKm = Extended(42164);
    const TransferResult r = transferOf(circle(6678, 28.5), target);
    ASSERT_TRUE(r.transfer) << r.refusal;
    ASSERT_EQ(r.transfer->burns.size(), 2u);
    EXPECT_NEAR(toDouble(r.transfer->burns[0].dvKmS), double(dv1), 1e-12);
    EXPECT_NEAR(toDouble(r.transfer->burns[1].dvKmS), double(dv2), 1e-12);
    EXPECT_NEAR(toDouble(r.transfer->timeOfFlightS), double(flight), 1e-8);
    // Component 0 lies along the velocity, so a burn that only speeds the object up has it equal
    // to the magnitude.
    for (const Burn &b : r.transfer->burns) {
        EXPECT_NEAR(toDouble(b.componentsKmS[0]), toDouble(b.dvKmS), 1e-12);
        EXPECT_NEAR(toDouble(b.componentsKmS[1]), 0, 1e-12);
        EXPECT_NEAR(toDouble(b.componentsKmS[2]), 0, 1e-12);
    }
    // Down again is the same burns the other way.
    TransferTarget down;
    down.periRadiusKm = down.apoRadiusKm = Extended(6678);
    const TransferResult back = transferOf(circle(42164, 28.5), down);
    ASSERT_TRUE(back.transfer);
    // The first burn down is made at 42164 km, so it is dv2 with its sign turned; the total still
    // adds magnitudes.
    EXPECT_NEAR(toDouble(back.transfer->burns[0].componentsKmS[0]), -double(dv2), 1e-12);
    EXPECT_NEAR(toDouble(back.transfer->totalDvKmS), double(dv1 + dv2), 1e-12);
}

TEST(Transfer, a_plane_change_alone_turns_the_velocity_across_the_orbit) {
    TransferTarget target;
    target.kind = TransferKind::Plane;
    target.inclinationDeg = Extended(30.5);
    const TransferResult r = transferOf(circle(7000, 28.5), target);
    ASSERT_TRUE(r.transfer);
    ASSERT_EQ(r.transfer->burns.size(), 1u);
    const long double v = std::sqrt(kMu / 7000.0L);
    const Burn &b = r.transfer->burns[0];
    // Turning a speed v by 2 degrees costs 2v sin(1 degree): at 7.546 km/s, about 0.263 km/s. Its
    // part along the old velocity is v(cos 2 degrees - 1), about -0.0046 km/s.
    EXPECT_NEAR(toDouble(b.dvKmS), double(2 * v * std::sin(3.14159265358979323846L / 180)), 1e-12);
    // The turn takes a little of the speed along, and gives none outward.
    EXPECT_LT(toDouble(b.componentsKmS[0]), 0);
    EXPECT_NEAR(toDouble(b.componentsKmS[2]), 0, 1e-12);
    EXPECT_NEAR(toDouble(b.timeS), 0, 1e-9);  // the periapsis is on the node
}

TEST(Transfer, refuses_targets_it_cannot_reach_and_takes_no_burn_to_its_own_orbit) {
    TransferTarget low;
    low.periRadiusKm = Extended(6000);
    low.apoRadiusKm = Extended(7000);
    EXPECT_EQ(transferOf(circle(7000, 10), low).refusal,
              "the target's periapsis is below the body's surface");
    TransferTarget way;
    way.kind = TransferKind::Bielliptic;
    way.periRadiusKm = way.apoRadiusKm = Extended(20000);
    // The intermediate radius of 15000 km lies inside the 20000 km target.
    way.viaRadiusKm = Extended(15000);
    EXPECT_NE(transferOf(circle(7000, 10), way).refusal.find("intermediate"), std::string::npos);
    TransferTarget phasing;
    phasing.kind = TransferKind::Phasing;
    phasing.phaseDeg = 300;
    // The match ends at the minus sign, so the depth itself is left open.
    EXPECT_NE(transferOf(circle(6700, 10), phasing).refusal.find("dips to -"), std::string::npos);
    TransferTarget same;
    same.periRadiusKm = same.apoRadiusKm = Extended(7000);
    const TransferResult none = transferOf(circle(7000, 10), same);
    ASSERT_TRUE(none.transfer);
    // Already being on the target orbit counts as success: a transfer is present, with an empty
    // burn list and a total of exactly zero.
    EXPECT_TRUE(none.transfer->burns.empty());
    EXPECT_EQ(none.transfer->totalDvKmS, 0);
}

}  // namespace
}  // namespace orbit::twobody
