// The arctangent on the extended type, for angles read back from a state:
// made of the type's own operations only, so every machine gives the same
// bits. Not correctly rounded: within a few units in the last place, which
// is far below any digit the angles are shown with.
#pragma once

#include "extended.h"

namespace number {

// The angle of the point (x, y) from the positive x axis, in radians from
// -pi to pi; 0 for (0, 0). NaN for a NaN.
Extended arcTangent2(Extended y, Extended x);

}  // namespace number
