// The Earth's axis as the IAU 1976 precession and the IAU 1980 nutation give
// it, the models SGP4's frame is defined with: the mean obliquity, the
// nutation in longitude and obliquity, and the rotations from the mean
// equator and equinox of J2000 to those of a date and on to the true ones.
// Times are Julian centuries of TT from J2000.0; angles are radians.
#pragma once

#include "number/extended.h"
#include "orbit/vector3.h"

namespace orbit::frames {

// (MJD - 51544.5) / 36525 for a TT Modified Julian Date.
number::Extended julianCenturiesOf(number::Extended mjdTT);

// The mean obliquity of the ecliptic of date (IAU 1980).
number::Extended meanObliquity1980(number::Extended centuries);

struct Nutation {
    number::Extended longitude;  // delta psi
    number::Extended obliquity;  // delta epsilon
};
// The 106 terms of the IAU 1980 series, without the observed corrections.
Nutation nutation1980(number::Extended centuries);

// From the mean equator and equinox of J2000 to those of the date (IAU
// 1976): R3(-z) R2(theta) R3(-zeta).
Matrix3 precession1976(number::Extended centuries);

// From the mean equator and equinox of the date to the true ones:
// R1(-(eps + delta eps)) R3(-delta psi) R1(eps).
Matrix3 nutationMatrix(number::Extended meanObliquity, const Nutation &nutation);

}  // namespace orbit::frames
