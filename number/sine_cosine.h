// Sine and cosine on the extended type, for the state lines' angles.
#pragma once

#include "extended.h"

namespace number {

struct SineCosine {
    Extended sine;
    Extended cosine;
};

// Both of x (radians) at once. The argument is reduced exactly against as many
// bits of 2/pi as its exponent needs, and both series are summed in 128-bit
// fixed point, so the result before its one rounding is within about 2^-110
// of the exact value relative to it (2^-120 for |x| <= pi): each result is the
// correctly rounded extended value unless the exact one lies that close to a
// midpoint, and never more than 0.5 + 2^-46 units in the last place away.
// An infinity or NaN gives NaNs.
SineCosine sineCosine(Extended x);

}  // namespace number
