// The one rounding step of every extended operation, shared with the exact
// decimal conversion and the sine and cosine, which form wide results too.
#pragma once

#include "extended.h"
#include "uint128.h"

namespace orbit {

// The extended value nearest to m x 2^e (negated when asked), ties to even;
// beyond the range it is an infinity. Bit 0 of m may carry a sticky bit,
// provided m has at least two more significant bits than the result keeps.
Extended nearestExtended(bool negative, u128 m, int e);

}  // namespace orbit
