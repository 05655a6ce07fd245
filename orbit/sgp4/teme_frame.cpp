// TEME through the true and mean equators of date to J2000, and to the
// ecliptic.
#include "orbit/sgp4/teme_frame.h"

#include "orbit/frames/precession_nutation.h"
#include "orbit/time/time_scales.h"

namespace orbit::sgp4 {

using number::Extended;
namespace {

Vector3 vectorOf(const std::array<Extended, 3> &v) {
    return {v[0], v[1], v[2]};
}

// Kilometres to metres, in the lines' axes.
std::array<double, 3> linesOf(const Vector3 &v) {
    // The scaling is done on the extended values, so nearestDouble is the one place where a
    // component is rounded to double.
    const auto l = inLinesAxes(v);
    return {number::nearestDouble(l[0] * 1000), number::nearestDouble(l[1] * 1000),
            number::nearestDouble(l[2] * 1000)};
}

}  // namespace

Matrix3 temeToJ2000(Extended mjdTT) {
    const Extended t = frames::julianCenturiesOf(mjdTT);
    const Extended meanObliquity = frames::meanObliquity1980(t);
    const frames::Nutation nutation = frames::nutation1980(t);
    const Extended equinoxes = nutation.longitude * number::sineCosine(meanObliquity).cosine;
    // The angle is negative because the turn goes from the mean equinox to the true one: a
    // positive equation of the equinoxes turns the axes backwards.
    const Matrix3 toTrueOfDate = rotation3(number::sineCosine(-equinoxes));
    // Read right to left: equinox, then nutation, then precession. The last two matrices lead from
    // J2000 towards the date, so their transposes, which are the inverses of rotations, lead back.
    return product(
        transposed(frames::precession1976(t)),
        product(transposed(frames::nutationMatrix(meanObliquity, nutation)), toTrueOfDate));
}

Matrix3 temeToEcliptic(Extended mjdUtc) {
    // temeToJ2000 takes TT, so the UTC date is converted here; the tilt to the ecliptic is applied
    // last.
    return product(rotation1(frames::eclipticObliquity()),
                   temeToJ2000(time::terrestrialTimeOf(mjdUtc)));
}

frames::StateComponents eclipticStateOf(const TemeState &state, const Matrix3 &temeToEcliptic) {
    return {linesOf(applied(temeToEcliptic, vectorOf(state.positionKm))),
            linesOf(applied(temeToEcliptic, vectorOf(state.velocityKmS)))};
}

}  // namespace orbit::sgp4
