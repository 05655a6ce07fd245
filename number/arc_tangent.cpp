// The arctangent by argument halving and its series.
#include "arc_tangent.h"

namespace orbit {
namespace {

// 3.1415926535897932385 and its half, rounded to the extended type.
constexpr Extended kPi = Extended::fromBits(0x4000, 0xc90fdaa22168c235ULL);
constexpr Extended kHalfPi = Extended::fromBits(0x3fff, 0xc90fdaa22168c235ULL);

// atan t for 0 <= t <= 1: two halvings, atan t = 2 atan(t / (1 + sqrt(1 + t^2))),
// bring t below tan(pi/16) < 0.2, where the series t - t^3/3 + t^5/5 - ...
// falls below 2^-64 of its first term within 14 terms.
Extended arcTangentOfUnit(Extended t) {
    for (int halving = 0; halving < 2; ++halving) t = t / (1 + squareRoot(1 + t * t));
    const Extended t2 = t * t;
    Extended sum = 0;
    // Summed from the smallest term up.
    for (int k = 15; k >= 0; --k) sum = Extended(1) / Extended(2 * k + 1) - t2 * sum;
    return 4 * (t * sum);
}

}  // namespace

Extended arcTangent2(Extended y, Extended x) {
    if (y.isNaN() || x.isNaN()) return Extended::nan();
    if (y.isZero() && x.isZero()) return 0;
    const Extended ay = abs(y);
    const Extended ax = abs(x);
    // The angle in the first quadrant, from the smaller ratio.
    Extended angle = ay <= ax ? arcTangentOfUnit(ay / ax) : kHalfPi - arcTangentOfUnit(ax / ay);
    if (x < 0) angle = kPi - angle;
    return y < 0 ? -angle : angle;
}

}  // namespace orbit
