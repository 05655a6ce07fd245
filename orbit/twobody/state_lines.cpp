// Position and velocity at an apsis in the ecliptic frame: y towards the
// ecliptic north pole, longitude from +x towards +z.
#include "orbit/twobody/state_lines.h"

#include "number/float_fault.h"
#include "number/number_text.h"
#include "number/sine_cosine.h"
#include "orbit/angles.h"

namespace orbit::twobody {

using number::Extended;
namespace {

void appendLine(std::string &text, const char *keyword, double a, double b, double c) {
    text += keyword;
    for (const double component : {a, b, c}) {
        text += ' ';
        number::appendWhole(text, component);
    }
}

// "RPOS x y z\nRVEL vx vy vz".
std::string linesOf(double x, double y, double z, double vx, double vy, double vz) {
    std::string text;
    text.reserve(64);
    appendLine(text, "RPOS", x, y, z);
    text += '\n';
    appendLine(text, "RVEL", vx, vy, vz);
    return text;
}

}  // namespace

GroundPoint groundPointOf(Extended latitudeDeg, Extended longitudeDeg) {
    const number::SineCosine phi = number::sineCosine(radiansOf(latitudeDeg));
    const number::SineCosine lambda = number::sineCosine(radiansOf(longitudeDeg));
    return {phi.sine, phi.cosine, lambda.sine, lambda.cosine};
}

frames::StateComponents stateComponentsOf(Extended radiusKm, Extended speedKmS,
                                          const GroundPoint &point, bool retrograde) {
    using number::checked::mul;
    using number::checked::toDouble;

    // Each component is rounded to a double as it is formed.
    const Extended R = mul(radiusKm, 1000);
    const double y = toDouble(mul(point.sinLatitude, R));
    const double rc = toDouble(mul(point.cosLatitude, R));
    const double z = toDouble(mul(point.sinLongitude, Extended(rc)));
    const double x = toDouble(mul(point.cosLongitude, Extended(rc)));

    const Extended V = mul(speedKmS, 1000);
    double vx = toDouble(mul(point.sinLongitude, -V));
    const double vy = 0;
    double vz = toDouble(mul(point.cosLongitude, V));
    if (retrograde) {
        vx = -vx;
        vz = -vz;
    }
    return {{x, y, z}, {vx, vy, vz}};
}

std::string stateTextOf(const frames::StateComponents &state) {
    const auto &[x, y, z] = state.position;
    const auto &[vx, vy, vz] = state.velocity;
    return linesOf(x, y, z, vx, vy, vz);
}

AnomalyParts anomalyPartsOf(Extended periRadiusKm, Extended apoRadiusKm, Extended periSpeedKmS,
                            Extended anomalyDeg) {
    using number::checked::add;
    using number::checked::div;
    using number::checked::mul;
    using number::checked::sub;

    const number::SineCosine nu = number::sineCosine(radiansOf(anomalyDeg));
    const Extended rp = periRadiusKm;
    const Extended ra = apoRadiusKm;
    const Extended r = div(mul(mul(rp, ra), 2), add(add(ra, rp), mul(sub(ra, rp), nu.cosine)));
    const Extended radial = div(mul(mul(periSpeedKmS, sub(ra, rp)), nu.sine), mul(ra, 2));
    // rp / r is exactly 1 at the periapsis, so the speed there is vp itself.
    const Extended along = mul(periSpeedKmS, div(rp, r));

    const Extended R = mul(r, 1000);
    return {.upR = mul(R, nu.cosine),
            .aheadR = mul(R, nu.sine),
            .upV = mul(sub(mul(radial, nu.cosine), mul(along, nu.sine)), 1000),
            .aheadV = mul(add(mul(radial, nu.sine), mul(along, nu.cosine)), 1000)};
}

frames::StateComponents stateAtAnomaly(Extended periRadiusKm, Extended apoRadiusKm,
                                       Extended periSpeedKmS, const GroundPoint &point,
                                       bool retrograde, Extended anomalyDeg) {
    using number::checked::add;
    using number::checked::mul;
    using number::checked::toDouble;

    const AnomalyParts parts = anomalyPartsOf(periRadiusKm, apoRadiusKm, periSpeedKmS, anomalyDeg);
    const Extended upR = parts.upR;
    const Extended upV = parts.upV;
    // Retrograde, ahead points west: the position's part ahead turns with it.
    const Extended aheadV = retrograde ? -parts.aheadV : parts.aheadV;
    const Extended aheadRSensed = retrograde ? -parts.aheadR : parts.aheadR;

    // Up is (cos lat cos lon, sin lat, cos lat sin lon); ahead, eastwards, is
    // (-sin lon, 0, cos lon). The up part is formed as stateText forms it.
    const double y = toDouble(mul(point.sinLatitude, upR));
    const Extended rc(toDouble(mul(point.cosLatitude, upR)));
    const double z =
        toDouble(add(mul(point.sinLongitude, rc), mul(point.cosLongitude, aheadRSensed)));
    const double x =
        toDouble(add(mul(point.cosLongitude, rc), mul(point.sinLongitude, -aheadRSensed)));

    const Extended vc = mul(point.cosLatitude, upV);
    const double vx = toDouble(add(mul(point.sinLongitude, -aheadV), mul(point.cosLongitude, vc)));
    const double vy = toDouble(mul(point.sinLatitude, upV));
    const double vz = toDouble(add(mul(point.cosLongitude, aheadV), mul(point.sinLongitude, vc)));
    return {{x, y, z}, {vx, vy, vz}};
}

}  // namespace orbit::twobody
