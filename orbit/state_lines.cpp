// Position and velocity at an apsis in the ecliptic frame: y towards the
// ecliptic north pole, longitude from +x towards +z.
#include "state_lines.h"

#include <cmath>

#include "float_fault.h"
#include "number_text.h"

namespace orbit {
namespace {

constexpr long double kPi = 3.1415926535897932385L;

long double radians(long double degrees) {
    return checked::mul(checked::div(degrees, 180), kPi);
}

void appendLine(std::string &text, const char *keyword, double a, double b, double c) {
    text += keyword;
    for (const double component : {a, b, c}) {
        text += ' ';
        text += formatWhole(component);
    }
}

}  // namespace

GroundPoint GroundPointOf(long double latitudeDeg, long double longitudeDeg) {
    const long double phi = radians(latitudeDeg);
    const long double lambda = radians(longitudeDeg);
    return {std::sin(phi), std::cos(phi), std::sin(lambda), std::cos(lambda)};
}

std::string StateText(long double radiusKm, long double speedKmS, const GroundPoint &point,
                      bool retrograde) {
    using checked::mul;
    using checked::toDouble;

    // Each component is rounded to a double as it is formed.
    const long double R = mul(radiusKm, 1000);
    const double y = toDouble(mul(point.sinLatitude, R));
    const double rc = toDouble(mul(point.cosLatitude, R));
    const double z = toDouble(mul(point.sinLongitude, rc));
    const double x = toDouble(mul(point.cosLongitude, rc));

    const long double V = mul(speedKmS, 1000);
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
