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

std::string line(const char *keyword, double a, double b, double c) {
    std::string text = keyword;
    for (const double component : {a, b, c}) {
        text += ' ';
        text += formatWhole(component);
    }
    return text;
}

}  // namespace

std::string StateText(long double radiusKm, long double speedKmS, long double latitudeDeg,
                      long double longitudeDeg, bool retrograde) {
    using checked::mul;
    using checked::toDouble;
    const long double phi = radians(latitudeDeg);
    const long double lambda = radians(longitudeDeg);

    // Each component is rounded to a double as it is formed.
    const long double R = mul(radiusKm, 1000);
    const double y = toDouble(mul(std::sin(phi), R));
    const double rc = toDouble(mul(std::cos(phi), R));
    const double z = toDouble(mul(std::sin(lambda), rc));
    const double x = toDouble(mul(std::cos(lambda), rc));

    const long double V = mul(speedKmS, 1000);
    double vx = toDouble(mul(std::sin(lambda), -V));
    const double vy = 0;
    double vz = toDouble(mul(std::cos(lambda), V));
    if (retrograde) {
        vx = -vx;
        vz = -vz;
    }
    return line("RPOS", x, y, z) + "\n" + line("RVEL", vx, vy, vz);
}

}  // namespace orbit
