// A seeded catalogue of sets, near-Earth and deep-space, carried to one
// epoch: its lines digested, the digest recorded on x86-64. Every target
// (aarch64, armhf, i686, Windows and WebAssembly among them) that passes
// writes the very lines, byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "orbit/sgp4/satellite_state.h"
#include "orbit/sgp4/sgp4.h"
#include "orbit/sgp4/two_line_elements.h"
#include "orbit/twobody/state_lines.h"
#include "support/digest.h"
#include "support/seeded.h"

namespace orbit::sgp4 {
namespace {

// A decimal of `decimals` digits after the point, right-aligned in `width`.
std::string fixedText(long long units, int decimals, int width) {
    const long long scale = powerOfTen(decimals);
    char text[32];
    std::snprintf(text, sizeof text, "%*lld.%0*lld", width - decimals - 1, units / scale, decimals,
                  units % scale);
    return text;
}

std::string withChecksum(std::string line) {
    line += lineChecksum(line);
    return line;
}

// A set written from integers alone: three in ten deep-space (periods
// from 225 minutes up, half-day and synchronous ones among them), epochs up
// to a month before the one asked for.
std::pair<std::string, std::string> setOf(Seeded &rng, int number) {
    const bool deep = rng.chance(30);
    const long long meanMotion = deep ? rng.range(95000000, 640000000)  // rev/day, 1e-8
                                      : rng.range(1100000000, 1650000000);
    // Days of 2026 in units of 1e-8: from day 322 to day 352, the epoch
    // asked for being day 354.
    const long long day = 32200000000LL + rng.range(0, 3000000000LL);
    char line1[80];
    std::snprintf(line1, sizeof line1,
                  "1 %05dU 26001A   26%03lld.%08lld  .00000123  00000-0  %05lld-4 0  999", number,
                  day / 100000000, day % 100000000, static_cast<long long>(rng.range(100, 99999)));
    // Each number drawn in its own statement: the order the operands of one
    // expression are taken in is the compiler's to choose.
    const long long eccentricity = deep ? rng.range(1000000, 7400000) : rng.range(1000, 9999);
    const long long inclination = rng.range(0, 1800000);
    const long long node = rng.range(0, 3599999);
    const long long argument = rng.range(0, 3599999);
    const long long anomaly = rng.range(0, 3599999);
    char line2[80];
    std::snprintf(line2, sizeof line2, "2 %05d %s %s %07lld %s %s %s12345", number,
                  fixedText(inclination, 4, 8).c_str(), fixedText(node, 4, 8).c_str(), eccentricity,
                  fixedText(argument, 4, 8).c_str(), fixedText(anomaly, 4, 8).c_str(),
                  fixedText(meanMotion, 8, 11).c_str());
    const std::string l2 = line2;
    return {withChecksum(line1), withChecksum(l2)};
}

TEST(Catalogue, writes_the_same_lines_on_every_target) {
    Seeded rng(48);
    Digest digest;
    SatelliteStates states;
    const UtcMoment moment{{2026, 12, 20}, {6, 30, 15, 250}};
    int placed = 0;
    for (int n = 1; n <= 200; ++n) {
        const auto [line1, line2] = setOf(rng, 10000 + n);
        const ReadSet read = readTwoLineSet("", line1, line2);
        ASSERT_TRUE(read.set) << line1 << "\n" << line2 << "\n" << read.problem.message();
        const Sgp4 propagation(*read.set);
        const SatelliteState state = states.at(*read.set, propagation, moment);
        if (!state.teme.state) {
            digest.add(std::string(sgp4ProblemText(state.teme.problem)));
            continue;
        }
        ++placed;
        digest.add(twobody::stateTextOf(state.lines));
    }
    EXPECT_GT(placed, 150);
    EXPECT_EQ(digest.value(), 0x43a6989d06da4338ULL);
}

}  // namespace
}  // namespace orbit::sgp4
