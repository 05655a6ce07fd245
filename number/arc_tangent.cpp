// The arctangent from a table of sixteenths and a short series.
#include "arc_tangent.h"

#include <array>
#include <cstddef>

namespace number {
namespace {

// 3.1415926535897932385 and its half, rounded to the extended type.
constexpr Extended kPi = Extended::fromBits(0x4000, 0xc90fdaa22168c235ULL);
constexpr Extended kHalfPi = Extended::fromBits(0x3fff, 0xc90fdaa22168c235ULL);

constexpr int kTerms = 16;

// 1 / (2k + 1), each the type's own quotient.
std::array<Extended, kTerms> reciprocals() {
    std::array<Extended, kTerms> r{};
    for (int k = 0; k < kTerms; ++k) r[static_cast<std::size_t>(k)] = Extended(1) / (2 * k + 1);
    return r;
}

// The series t - t^3/3 + t^5/5 - ... to `terms` terms, summed from the
// smallest term up.
Extended series(Extended t, const std::array<Extended, kTerms> &inverse, int terms) {
    const Extended t2 = t * t;
    Extended sum = 0;
    for (int k = terms - 1; k >= 0; --k) sum = inverse[static_cast<std::size_t>(k)] - t2 * sum;
    return t * sum;
}

// atan(j / 16) for j = 0 to 16, once: two halvings, atan t = 2 atan(t / (1 +
// sqrt(1 + t^2))), bring t below tan(pi/16) < 0.2, where the series falls
// below 2^-64 of its first term within 16 terms.
constexpr int kSteps = 16;
struct Tables {
    std::array<Extended, kTerms> inverse = reciprocals();
    std::array<Extended, kSteps + 1> step{};  // j / 16, exact
    std::array<Extended, kSteps + 1> angle{};
    Tables() {
        for (int j = 0; j <= kSteps; ++j) {
            step[static_cast<std::size_t>(j)] = Extended(j) / kSteps;
            Extended t = step[static_cast<std::size_t>(j)];
            for (int halving = 0; halving < 2; ++halving) t = t / (1 + squareRoot(1 + t * t));
            angle[static_cast<std::size_t>(j)] = 4 * series(t, inverse, kTerms);
        }
    }
};
const Tables &tables() {
    static const Tables t;
    return t;
}

// atan t for 0 <= t <= 1: atan t = atan c + atan((t - c) / (1 + t c)) for the
// nearest sixteenth c, which leaves at most 1/32, where eight terms of the
// series reach 2^-64 of the first.
Extended arcTangentOfUnit(Extended t) {
    const Tables &table = tables();
    const auto j = static_cast<std::size_t>(toInt64(nearbyint(t * kSteps)));
    const Extended c = table.step[j];
    const Extended u = (t - c) / (1 + t * c);
    return table.angle[j] + series(u, table.inverse, 8);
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

}  // namespace number
