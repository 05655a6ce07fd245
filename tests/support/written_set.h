// The two-line set the tests write for themselves: catalogue number 90001,
// epoch 2026 day 351.5, near-Earth (15.5 revolutions a day); and lines
// edited from it.
#pragma once

#include <string>
#include <string_view>

#include "orbit/sgp4/two_line_elements.h"

namespace orbit::sgp4 {

inline constexpr std::string_view kWrittenLine1 =
    "1 90001U 26001A   26351.50000000  .00001234  00000-0  12345-4 0  9990";
inline constexpr std::string_view kWrittenLine2 =
    "2 90001  51.6400 120.5000 0006703  90.0000 270.0000 15.50000000123456";

// A line with text written over it from a column (from 1), its checksum
// made good again unless asked not to.
inline std::string edited(std::string_view line, int column, std::string_view text,
                          bool check = true) {
    // Built by appending: GCC 12 sees a false overlap in replace() here.
    const auto at = static_cast<std::size_t>(column - 1);
    std::string out(line.substr(0, at));
    out.append(text);
    if (at + text.size() < line.size()) out.append(line.substr(at + text.size()));
    if (check && out.size() == 69) out[68] = lineChecksum(out);
    return out;
}

}  // namespace orbit::sgp4
