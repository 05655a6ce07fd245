// SGP4's frame, the true equator and mean equinox of the epoch (TEME), turned
// as Vallado, Crawford, Hujsak and Kelso (2006) turn it into the mean
// equator and equinox of J2000 (the equation of the equinoxes, the IAU 1980
// nutation and the IAU 1976 precession, at TT), then into the ecliptic of
// J2000 that the lines are given in.
#pragma once

#include "orbit/frames/body_frame.h"
#include "orbit/sgp4/sgp4.h"
#include "orbit/vector3.h"

namespace orbit::sgp4 {

// TEME components at a TT Modified Julian Date into J2000 ones:
// P^T N^T R3(-delta psi cos eps), the equation of the equinoxes without its
// small terms in the Moon's node, as TEME is defined.
Matrix3 temeToJ2000(number::Extended mjdTT);

// TEME components at a UTC Modified Julian Date into the ecliptic of J2000
// at 84381.406", in the right-handed frame of vector3.h.
Matrix3 temeToEcliptic(number::Extended mjdUtc);

// The state in the lines' axes, in metres and metres per second, each
// component rounded to a double once; the velocity turns with the position,
// as the slow turning of the frame itself is left out.
frames::StateComponents eclipticStateOf(const TemeState &state, const Matrix3 &temeToEcliptic);

}  // namespace orbit::sgp4
