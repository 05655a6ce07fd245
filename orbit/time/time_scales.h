// The time scales a UTC epoch is taken through: TAI - UTC from the published
// leap seconds (and, from 1960 to 1971, the drifting offsets UTC had before
// them), and Terrestrial Time, TT = TAI + 32.184 s, which the precession and
// nutation of the Earth's axis count in.
#pragma once

#include "number/extended.h"

namespace orbit::time {

// TAI - UTC in seconds at a UTC Modified Julian Date. Before 1960, when UTC
// began, 0; after the last leap second in the table (2017), its 37 s, as no
// later one has been announced.
number::Extended taiMinusUtcSeconds(number::Extended mjdUtc);

// The TT Modified Julian Date of a UTC one.
number::Extended terrestrialTimeOf(number::Extended mjdUtc);

}  // namespace orbit::time
