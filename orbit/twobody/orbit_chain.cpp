// The chain's formulas. The order of every operation is part of the result:
// the same operands in another order can round to another last bit.
#include "orbit/twobody/orbit_chain.h"

#include "number/arc_tangent.h"
#include "number/float_fault.h"
#include "number/sine_cosine.h"
#include "orbit/angles.h"

namespace orbit::twobody {

using number::Extended;

using namespace number::checked;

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

Extended timeFromPeriapsisOf(Extended eccentricity, Extended periodS, Extended anomalyDeg) {
    const Extended e = eccentricity;
    const Extended nu = anomalyDeg >= 360 ? sub(anomalyDeg, 360) : anomalyDeg;
    // The periapsis itself: E and M are exactly 0 there.
    if (nu == 0) return 0;
    const number::SineCosine half = number::sineCosine(radiansOf(div(nu, 2)));
    // Half of v lies from 0 up to 180 degrees, so E / 2 does too: sin(v/2)
    // is never negative, and atan2 gives it in its upper half.
    const Extended E = mul(
        number::arcTangent2(mul(sqrt(sub(1, e)), half.sine), mul(sqrt(add(1, e)), half.cosine)), 2);
    const Extended M = sub(E, mul(e, number::sineCosine(E).sine));
    return div(mul(M, periodS), kTwoPi);
}

}  // namespace orbit::twobody
