// The turn out of SGP4's frame: TAI - UTC across its changes, the turn as a
// rotation, and the lines' axes it ends in. The values against ERFA at
// hundreds of dates are teme_frame_vs_erfa.py's.
#include "orbit/sgp4/teme_frame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "orbit/frames/precession_nutation.h"
#include "orbit/time/time_scales.h"

namespace orbit::sgp4 {

using number::Extended;
namespace {

struct OffsetCase {
    double mjdUtc;
    double seconds;
};

// Before UTC, inside its drifting years, and on each side of leap seconds.
TEST(TaiMinusUtc, follows_the_published_changes) {
    const OffsetCase cases[] = {
        {36933.5, 0},                                     // 1959-12-31
        {36934, 1.4178180 + (36934 - 37300) * 0.001296},  // 1960-01-01
        {39126.5, 4.3131700 + 0.5 * 0.002592},            // 1966-01-01, noon
        {41316.9, 4.2131700 + (41316.9 - 39126) * 0.002592},
        {41317, 10},  // 1972-01-01
        {41498.99999, 10},
        {41499, 11},
        {57753.99999, 36},
        {57754, 37},  // 2017-01-01
        {80000, 37},  // no leap second announced since
    };
    for (const OffsetCase &c : cases)
        EXPECT_NEAR(number::nearestDouble(time::taiMinusUtcSeconds(Extended(c.mjdUtc))), c.seconds,
                    1e-12)
            << c.mjdUtc;
    // TT is 32.184 s past TAI.
    EXPECT_NEAR(number::nearestDouble((time::terrestrialTimeOf(Extended(60000)) - 60000) * 86400),
                37 + 32.184, 1e-9);
}

// At J2000.0 the precession has not begun: its angles are 0, and the
// matrix is exactly the identity.
TEST(Precession, is_the_identity_at_j2000) {
    const Matrix3 p = frames::precession1976(frames::julianCenturiesOf(Extended(51544.5)));
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(number::nearestDouble(p.m[i][k]), i == k ? 1 : 0);
    }
}

// A rotation: orthonormal with determinant 1, for dates across the catalogues.
TEST(TemeToEcliptic, is_a_rotation) {
    for (const double mjd : {36112.0, 51544.5, 60000.25, 88000.0}) {
        const Matrix3 m = temeToEcliptic(Extended(mjd));
        const Matrix3 identity = product(m, transposed(m));
        for (std::size_t i = 0; i < 3; ++i) {
            for (std::size_t k = 0; k < 3; ++k)
                EXPECT_NEAR(number::nearestDouble(identity.m[i][k]), i == k ? 1 : 0, 1e-18) << mjd;
        }
        const Vector3 x{m.m[0][0], m.m[1][0], m.m[2][0]}, y{m.m[0][1], m.m[1][1], m.m[2][1]},
            z{m.m[0][2], m.m[1][2], m.m[2][2]};
        EXPECT_NEAR(number::nearestDouble(dot(cross(x, y), z)), 1, 1e-18) << mjd;
    }
}

// The lines' axes: x towards the equinox, y the ecliptic's north. The
// Earth's pole (TEME z) is 23.44 degrees from the ecliptic's, towards the
// lines' z; the equinox of the date (TEME x) is within a few hundredths of
// a degree of J2000's in 2000.
TEST(EclipticState, is_in_the_lines_axes_in_metres) {
    const Matrix3 m = temeToEcliptic(Extended(51544.5));
    const double c = std::cos(84381.406 / 3600 * 3.14159265358979323846 / 180);
    const double s = std::sin(84381.406 / 3600 * 3.14159265358979323846 / 180);
    const TemeState pole{{0, 0, 1}, {1, 0, 0}};
    const frames::StateComponents lines = eclipticStateOf(pole, m);
    EXPECT_NEAR(lines.position[0], 0, 0.1);
    EXPECT_NEAR(lines.position[1], 1000 * c, 0.1);
    EXPECT_NEAR(lines.position[2], 1000 * s, 0.1);
    EXPECT_NEAR(lines.velocity[0], 1000, 0.01);
    EXPECT_NEAR(lines.velocity[1], 0, 0.1);
    EXPECT_NEAR(lines.velocity[2], 0, 0.1);
}

}  // namespace
}  // namespace orbit::sgp4
