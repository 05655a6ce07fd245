// The body's equator as a frame: the turn between it and the ecliptic, and
// the lines carried through it, against hand-worked cases from the obliquity
// and the poles' published directions.
#include "orbit/frames/body_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "orbit/bodies/body_poles.h"

namespace orbit::frames {

using number::Extended;
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;
const double kObliquity = 84381.406 / 3600 * kDegree;
using bodies::BodyKey;

double toDouble(Extended x) {
    return number::nearestDouble(x);
}

// At J2000.0 the Earth's pole is the ICRF pole, so its equator turns into
// the ecliptic by the obliquity alone: x stays, and in the lines' axes
// (y north) y' goes to (0, cos e, sin e) and z' to (0, -sin e, cos e).
TEST(EquatorTurn, of_the_earth_at_j2000_is_the_obliquity_about_the_equinox) {
    const FrameTurn turn = equatorTurnAt(BodyKey::Earth, Extended(51544.5));
    const double c = std::cos(kObliquity), s = std::sin(kObliquity);
    const double expected[3][3] = {{1, 0, 0}, {0, c, -s}, {0, s, c}};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(toDouble(turn.m[i][k]), expected[i][k], 1e-15) << i << k;
    }
}

TEST(EquatorTurn, is_a_rotation_for_every_body_and_none_for_custom) {
    for (const bodies::ReferenceBody &row : bodies::ReferenceBodies) {
        const BodyKey body = row.key;
        const FrameTurn t = equatorTurnAt(body, Extended(60000));
        for (std::size_t i = 0; i < 3; ++i) {
            for (std::size_t k = 0; k < 3; ++k) {
                double dot = 0;
                for (std::size_t j = 0; j < 3; ++j)
                    dot += toDouble(t.m[j][i]) * toDouble(t.m[j][k]);
                EXPECT_NEAR(dot, i == k ? 1 : 0, 1e-15) << row.name;
            }
        }
        // The lines' axes are left-handed (x, y north, z), as the frame's are.
        const auto m = [&](std::size_t i, std::size_t k) { return toDouble(t.m[i][k]); };
        const double det = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                           m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
        EXPECT_NEAR(det, 1, 1e-15) << row.name;
    }
    EXPECT_EQ(bodies::poleModelOf(BodyKey::Custom), nullptr);
    EXPECT_EQ(bodies::bodyKeyAt(20), BodyKey::Custom);
    EXPECT_EQ(bodies::bodyKeyAt(-1), BodyKey::Custom);
    EXPECT_EQ(bodies::bodyKeyAt(4), BodyKey::Earth);
}

// The lines before rounding: on the Earth's equator at longitude 0 the
// object sits on the March equinox and moves in the equator, south of the
// ecliptic: RVEL y = -sin e v, z = cos e v.
TEST(EquatorTurn, carries_the_velocity_into_the_equator) {
    const FrameTurn turn = equatorTurnAt(BodyKey::Earth, Extended(51544.5));
    const StateComponents equatorial{{6571000, 0, 0}, {0, 0, 7818}};
    const StateComponents ecliptic = turnedIntoEcliptic(turn, equatorial);
    EXPECT_EQ(ecliptic.position[0], 6571000);
    EXPECT_NEAR(ecliptic.position[1], 0, 1e-9);
    EXPECT_NEAR(ecliptic.velocity[1], -std::sin(kObliquity) * 7818, 1e-9);
    EXPECT_NEAR(ecliptic.velocity[2], std::cos(kObliquity) * 7818, 1e-9);
    // Longitude 90 lies at ecliptic latitude -e.
    const StateComponents east = turnedIntoEcliptic(turn, {{0, 0, 6571000}, {0, 0, 0}});
    EXPECT_NEAR(std::asin(east.position[1] / 6571000), -kObliquity, 1e-15);
    // And back.
    const StateComponents back = turnedIntoEquator(turn, ecliptic);
    EXPECT_NEAR(back.velocity[2], 7818, 1e-9);
    EXPECT_NEAR(back.velocity[1], 0, 1e-9);
}

}  // namespace
}  // namespace orbit::frames
