// The chain's formulas. The order of every operation is part of the result:
// the same operands in another order can round to another last bit.
#include "orbit_chain.h"

#include "number/float_fault.h"

namespace orbit {

using namespace checked;

Extended apsisRadiusOf(Extended altitudeKm, Extended bodyRadiusKm) {
    return add(altitudeKm, bodyRadiusKm);
}

Extended semiMajorAxisOf(Extended apoRadiusKm, Extended periRadiusKm) {
    return div(add(apoRadiusKm, periRadiusKm), 2);
}

Extended eccentricityOf(Extended apoRadiusKm, Extended periRadiusKm) {
    return div(sub(apoRadiusKm, periRadiusKm), add(apoRadiusKm, periRadiusKm));
}

double gravitationalParameterOf(Extended massUnits) {
    return toDouble(mul(massUnits, kGravityKm3PerMassUnitS2));
}

Extended specificEnergyOf(double mu, Extended semiMajorAxisKm) {
    return div(-Extended(mu), mul(semiMajorAxisKm, 2));
}

double periodOf(Extended semiMajorAxisKm, double mu) {
    const Extended a = semiMajorAxisKm;
    return toDouble(mul(kTwoPi, sqrt(div(mul(a, mul(a, a)), Extended(mu)))));
}

Extended semiLatusRectumOf(Extended eccentricity, Extended semiMajorAxisKm) {
    const Extended e = eccentricity;
    return mul(sub(1, mul(e, e)), semiMajorAxisKm);
}

Extended angularMomentumOf(double mu, Extended semiLatusRectumKm) {
    return sqrt(mul(Extended(mu), semiLatusRectumKm));
}

Extended apsisSpeedOf(Extended angularMomentum, Extended radiusKm) {
    return div(angularMomentum, radiusKm);
}

}  // namespace orbit
