// The sets a pasted or typed text holds, in any form the catalogues publish
// them in: two- or three-line sets, or mean-elements messages as CSV, JSON,
// XML or KVN, the form told from the text itself. Each set is read, or
// refused in its place, as the command line reads a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orbit/sgp4/mean_elements.h"
#include "orbit/sgp4/two_line_elements.h"

namespace orbit::sgp4 {

struct TextSet {
    std::optional<TwoLineElements> set;
    // Why there is no set: what was wrong, and the text's line (from 1) and
    // column (0 for the whole line) it points at.
    std::string problem;
    long long line = 0;
    int column = 0;
};

struct SetsOfText {
    SetFormat format = SetFormat::Tle;
    std::vector<TextSet> sets;  // in the text's order; none for a blank text
};

SetsOfText setsOfText(std::string_view text);

}  // namespace orbit::sgp4
