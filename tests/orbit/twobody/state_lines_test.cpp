// Apsis state lines over chosen latitudes, longitudes and senses.
#include "orbit/twobody/state_lines.h"

#include <gtest/gtest.h>

#include "support/case_name.h"
#include "support/extended_literal.h"

namespace orbit::twobody {

using namespace number::literals;
namespace {

// Each case hands stateText a radius in kilometres, a speed in kilometres per second and a point
// in degrees, and compares the whole returned string, so signs, spacing and the single line break
// all count. The expected text is in whole metres and metres per second.
struct StateCase {
    const char *name;
    number::Extended radius, speed, lat, lon;
    bool retrograde;
    const char *text;
};

class StateLines : public testing::TestWithParam<StateCase> {};
TEST_P(StateLines, place_the_object_over_the_point) {
    const auto &c = GetParam();
    EXPECT_EQ(stateText(c.radius, c.speed, c.lat, c.lon, c.retrograde), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Earth200x300, StateLines,
    testing::Values(
        StateCase{"peri_prograde", 6571, 7.818_x, 0, 0, false, "RPOS 6571000 0 0\nRVEL 0 0 7818"},
        StateCase{"apo_prograde", 6671, 7.701_x, 0, 0, false, "RPOS 6671000 0 0\nRVEL 0 0 7701"},
        StateCase{"peri_retrograde", 6571, 7.818_x, 0, 0, true, "RPOS 6571000 0 0\nRVEL 0 0 -7818"},
        StateCase{"apo_retrograde", 6671, 7.701_x, 0, 0, true, "RPOS 6671000 0 0\nRVEL 0 0 -7701"},
        StateCase{"peri_lon_90", 6571, 7.818_x, 0, 90, false, "RPOS 0 0 6571000\nRVEL -7818 0 0"},
        StateCase{"apo_lon_90", 6671, 7.701_x, 0, 90, false, "RPOS 0 0 6671000\nRVEL -7701 0 0"},
        StateCase{"peri_lat_lon", 6571, 7.818_x, 51.6_x, -80, false,
                  "RPOS 708756 5149650 -4019554\nRVEL 7699 0 1358"},
        StateCase{"apo_lat_lon", 6671, 7.701_x, 51.6_x, -80, false,
                  "RPOS 719542 5228019 -4080725\nRVEL 7584 0 1337"},
        StateCase{"pole", 6571, 7.818_x, 90, 0, false, "RPOS 0 6571000 0\nRVEL 0 0 7818"},
        StateCase{"component_below_half_has_no_sign", 0.0004_x, 0.0004_x, 0, 180, false,
                  "RPOS 0 0 0\nRVEL 0 0 0"},
        StateCase{"minus_half_rounds_away", 0.0005_x, 0, 0, 180, false, "RPOS -1 0 0\nRVEL 0 0 0"}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbit::twobody
