// Extended values written as decimal literals in tests (6.4185_x is the
// extended value nearest to 6.4185, as an x87 literal 6.4185L would be), and
// their printing in failure messages.
#pragma once

#include <cinttypes>
#include <cstdio>
#include <ostream>
#include <string>

#include "number/extended.h"
#include "number/number_text.h"

namespace number {

inline namespace literals {
inline Extended operator""_x(const char *literal) {
    return parseDecimal(literal).value();  // a literal the parse refuses throws
}
}  // namespace literals

// The value's 18 digits and its bits.
inline void PrintTo(const Extended &x, std::ostream *os) {
    char bits[32];
    std::snprintf(bits, sizeof bits, "%04x:%016" PRIx64, x.signExponent(), x.significand());
    *os << (x.isFinite() ? formatGeneral(x) : std::string(x.isNaN() ? "NaN" : "inf")) << " ["
        << bits << "]";
}

}  // namespace number
