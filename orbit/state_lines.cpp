// Position and velocity at an apsis in the ecliptic frame: y towards the
// ecliptic north pole, longitude from +x towards +z.
#include "state_lines.h"

#include "number/float_fault.h"
#include "number/number_text.h"
#include "number/sine_cosine.h"

namespace orbit {
namespace {

// 3.1415926535897932385 rounded to the extended type.
constexpr Extended kPi = Extended::fromBits(0x4000, 0xc90fdaa22168c235ULL);

Extended radians(Extended degrees) {
    return checked::mul(checked::div(degrees, 180), kPi);
}

void appendLine(std::string &text, const char *keyword, double a, double b, double c) {
    text += keyword;
    for (const double component : {a, b, c}) {
        text += ' ';
        text += formatWhole(Extended(component));
    }
}

}  // namespace

GroundPoint groundPointOf(Extended latitudeDeg, Extended longitudeDeg) {
    const SineCosine phi = sineCosine(radians(latitudeDeg));
    const SineCosine lambda = sineCosine(radians(longitudeDeg));
    return {phi.sine, phi.cosine, lambda.sine, lambda.cosine};
}

std::string stateText(Extended radiusKm, Extended speedKmS, const GroundPoint &point,
                      bool retrograde) {
    using checked::mul;
    using checked::toDouble;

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
    std::string text;
    text.reserve(64);
    appendLine(text, "RPOS", x, y, z);
    text += '\n';
    appendLine(text, "RVEL", vx, vy, vz);
    return text;
}

}  // namespace orbit
