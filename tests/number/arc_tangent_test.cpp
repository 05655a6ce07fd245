// The arctangent against the C library's double one: every quadrant, the
// axes, tiny and huge ratios, and seeded points, within two units in the
// last place of a double.
#include "number/arc_tangent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#if defined(__x86_64__) && defined(__GLIBC__)
#include "support/x87_reference.h"
#endif

namespace number {
namespace {

void expectNearLibrary(double y, double x) {
    const double ours = nearestDouble(arcTangent2(Extended(y), Extended(x)));
    const double library = std::atan2(y, x);
    EXPECT_NEAR(ours, library, 2 * std::abs(std::nextafter(library, INFINITY) - library) + 1e-300)
        << "atan2(" << y << ", " << x << ")";
}

TEST(ArcTangent, agrees_with_the_library_in_every_quadrant_and_on_the_axes) {
    const double points[][2] = {{0, 1},     {1, 0},      {0, -1},   {-1, 0},    {1, 1},
                                {1, -1},    {-1, -1},    {-1, 1},   {1e-30, 1}, {1, 1e-30},
                                {1e30, -1}, {-3, 4},     {5, 12},   {0.2, 1},   {1, 0.2},
                                {7e5, 7e5}, {1e-300, 1}, {2, 1e300}};
    for (const auto &p : points) expectNearLibrary(p[0], p[1]);
    EXPECT_TRUE(arcTangent2(0, 0).isZero());
    EXPECT_TRUE(arcTangent2(Extended::nan(), 1).isNaN());
}

TEST(ArcTangent, agrees_with_the_library_on_seeded_points) {
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> any(-1, 1);
    std::uniform_int_distribution<int> scale(-20, 20);
    for (int i = 0; i < 100000; ++i)
        expectNearLibrary(std::ldexp(any(rng), scale(rng)), std::ldexp(any(rng), scale(rng)));
}

#if defined(__x86_64__) && defined(__GLIBC__)
// Within a few units in the last place of the extended type itself, against
// the x87's own arctangent (glibc's, on x86-64; emulators' x87 are not the
// reference).
TEST(ArcTangent, is_within_a_few_extended_units_of_the_x87s) {
    std::mt19937_64 rng(12);
    std::uniform_real_distribution<double> any(-1, 1);
    for (int i = 0; i < 100000; ++i) {
        const double y = any(rng), x = any(rng);
        const long double ours = toX87(arcTangent2(Extended(y), Extended(x)));
        const long double x87 =
            std::atan2(static_cast<long double>(y), static_cast<long double>(x));
        const long double ulp = std::abs(std::nextafter(x87, 10.0L) - x87);
        EXPECT_LE(std::abs(ours - x87), 4 * ulp) << "atan2(" << y << ", " << x << ")";
    }
}
#endif

}  // namespace
}  // namespace number
