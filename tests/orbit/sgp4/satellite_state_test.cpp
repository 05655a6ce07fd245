// A set carried to an epoch: its own epoch's text to the microsecond, and a
// given moment counted exactly in minutes from it.
#include "orbit/sgp4/satellite_state.h"

#include <gtest/gtest.h>

#include "support/written_set.h"

namespace orbit::sgp4 {

using number::Extended;
namespace {

TwoLineElements setAt(std::string_view epoch) {
    const ReadSet read = readTwoLineSet("", edited(kWrittenLine1, 19, epoch), kWrittenLine2);
    EXPECT_TRUE(read.set) << read.problem.message();
    return read.set.value_or(TwoLineElements{});
}

// Eight decimals of a day are whole microseconds (10^-8 day is 864 us).
TEST(SatelliteState, tells_the_sets_epoch_to_the_microsecond) {
    const struct {
        std::string_view epoch, text;
    } cases[] = {
        {"26351.50000000", "2026-12-17T12:00:00.000000Z"},
        {"26365.99999999", "2026-12-31T23:59:59.999136Z"},
        {"00060.00000001", "2000-02-29T00:00:00.000864Z"},  // a leap day
        {"57275.00000000", "1957-10-02T00:00:00.000000Z"},
        {"56001.25000000", "2056-01-01T06:00:00.000000Z"},
    };
    for (const auto &c : cases) EXPECT_EQ(isoEpochTextOf(setAt(c.epoch)), c.text) << c.epoch;
    EXPECT_EQ(isoEpochTextOf(UtcMoment{{2026, 12, 18}, {6, 5, 4, 321}}),
              "2026-12-18T06:05:04.321000Z");
}

// A moment is the set's epoch plus exact minutes: one day and 0.5 s after
// day 351.5 is the propagation's 1440.00833... minutes, to the bit, and
// the MJD is the moment's.
TEST(SatelliteState, counts_a_moment_in_exact_minutes_from_the_sets_epoch) {
    const TwoLineElements set = setAt("26351.50000000");
    const Sgp4 propagation(set);
    SatelliteStates states;
    const SatelliteState own = states.at(set, propagation, std::nullopt);
    const SatelliteState later =
        states.at(set, propagation, UtcMoment{{2026, 12, 18}, {12, 0, 0, 500}});
    EXPECT_TRUE(number::sameBits(own.mjd, Extended(61391.5)));
    EXPECT_TRUE(number::sameBits(later.mjd, Extended(61392) + Extended(43200500) / 86400000));
    const Sgp4Result direct = propagation.at(Extended(1440) + Extended(500) / 60000);
    ASSERT_TRUE(later.teme.state && direct.state);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(number::sameBits(later.teme.state->positionKm[i], direct.state->positionKm[i]));
        EXPECT_TRUE(
            number::sameBits(later.teme.state->velocityKmS[i], direct.state->velocityKmS[i]));
    }
    EXPECT_NE(later.lines.position, own.lines.position);
}

}  // namespace
}  // namespace orbit::sgp4
