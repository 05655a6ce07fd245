// The recalculation chain's formulas, one named function each, in the order
// the chain applies them. Each takes the values the chain hands it (the form
// passes every result as read back from its field, rounded to the field's
// decimals) and computes on the extended type with checked operations, so a
// floating-point fault comes out as a FloatingPointFault.
#pragma once

#include "number/extended.h"

namespace orbit {

// G in km^3 / (1e23 kg) / s^2: 6672.59 rounded to the extended type.
inline constexpr Extended kGravityKm3PerMassUnitS2 =
    Extended::fromBits(0x400b, 0xd084b851eb851eb8ULL);
// 6.283185307179586477 rounded to the extended type.
inline constexpr Extended kTwoPi = Extended::fromBits(0x4001, 0xc90fdaa22168c235ULL);

// r = altitude + R, in km.
Extended apsisRadiusOf(Extended altitudeKm, Extended bodyRadiusKm);
// a = (ra + rp) / 2.
Extended semiMajorAxisOf(Extended apoRadiusKm, Extended periRadiusKm);
// e = (ra - rp) / (ra + rp).
Extended eccentricityOf(Extended apoRadiusKm, Extended periRadiusKm);
// mu = G M in km^3/s^2 of a mass in 10^23 kg, rounded to a double as the
// chain holds it.
double gravitationalParameterOf(Extended massUnits);
// E = -mu / (2 a), in km^2/s^2.
Extended specificEnergyOf(double mu, Extended semiMajorAxisKm);
// T = 2 pi sqrt(a^3 / mu), in seconds, rounded to a double as the chain
// holds it.
double periodOf(Extended semiMajorAxisKm, double mu);
// p = (1 - e^2) a, in km.
Extended semiLatusRectumOf(Extended eccentricity, Extended semiMajorAxisKm);
// h = sqrt(mu p), in km^2/s.
Extended angularMomentumOf(double mu, Extended semiLatusRectumKm);
// v = h / r at an apsis, where the velocity is all horizontal, in km/s.
Extended apsisSpeedOf(Extended angularMomentum, Extended radiusKm);

// The time from the periapsis to a true anomaly v of 0 up to 360 degrees
// (360 is the periapsis again, 0 s), in seconds, by Kepler's equation: the
// eccentric anomaly E = 2 atan2(sqrt(1 - e) sin(v/2), sqrt(1 + e) cos(v/2)),
// from 0 up to 2 pi; the mean anomaly M = E - e sin E; t = M / (2 pi) T.
Extended timeFromPeriapsisOf(Extended eccentricity, Extended periodS, Extended anomalyDeg);

}  // namespace orbit
