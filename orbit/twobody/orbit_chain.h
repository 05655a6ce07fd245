// The recalculation chain's formulas, one named function each, in the order
// the chain applies them. Each takes the values the chain hands it (the form
// passes every result as read back from its field, rounded to the field's
// decimals) and computes on the extended type with checked operations, so a
// floating-point fault comes out as a FloatingPointFault.
#pragma once

#include "number/extended.h"

namespace orbit::twobody {

// G in km^3 / (1e23 kg) / s^2: 6672.59 rounded to the extended type.
inline constexpr number::Extended kGravityKm3PerMassUnitS2 =
    number::Extended::fromBits(0x400b, 0xd084b851eb851eb8ULL);

// r = altitude + R, in km.
number::Extended apsisRadiusOf(number::Extended altitudeKm, number::Extended bodyRadiusKm);
// a = (ra + rp) / 2.
number::Extended semiMajorAxisOf(number::Extended apoRadiusKm, number::Extended periRadiusKm);
// e = (ra - rp) / (ra + rp).
number::Extended eccentricityOf(number::Extended apoRadiusKm, number::Extended periRadiusKm);
// mu = G M in km^3/s^2 of a mass in 10^23 kg, rounded to a double as the
// chain holds it.
double gravitationalParameterOf(number::Extended massUnits);
// E = -mu / (2 a), in km^2/s^2.
number::Extended specificEnergyOf(double mu, number::Extended semiMajorAxisKm);
// T = 2 pi sqrt(a^3 / mu), in seconds, rounded to a double as the chain
// holds it.
double periodOf(number::Extended semiMajorAxisKm, double mu);
// p = (1 - e^2) a, in km.
number::Extended semiLatusRectumOf(number::Extended eccentricity, number::Extended semiMajorAxisKm);
// h = sqrt(mu p), in km^2/s.
number::Extended angularMomentumOf(double mu, number::Extended semiLatusRectumKm);
// v = h / r at an apsis, where the velocity is all horizontal, in km/s.
number::Extended apsisSpeedOf(number::Extended angularMomentum, number::Extended radiusKm);

// The time from the periapsis to a true anomaly v of 0 up to 360 degrees
// (360 is the periapsis again, 0 s), in seconds, by Kepler's equation: the
// eccentric anomaly E = 2 atan2(sqrt(1 - e) sin(v/2), sqrt(1 + e) cos(v/2)),
// from 0 up to 2 pi; the mean anomaly M = E - e sin E; t = M / (2 pi) T.
number::Extended timeFromPeriapsisOf(number::Extended eccentricity, number::Extended periodS,
                                     number::Extended anomalyDeg);

}  // namespace orbit::twobody
