// The two-line set the tests write for themselves: catalogue number 90001,
// epoch 2026 day 351.5, near-Earth (15.5 revolutions a day).
#pragma once

#include <string_view>

namespace orbit {

inline constexpr std::string_view kWrittenLine1 =
    "1 90001U 26001A   26351.50000000  .00001234  00000-0  12345-4 0  9990";
inline constexpr std::string_view kWrittenLine2 =
    "2 90001  51.6400 120.5000 0006703  90.0000 270.0000 15.50000000123456";

}  // namespace orbit
