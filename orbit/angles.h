// Degrees and radians on the extended type, with pi at extended precision.
#pragma once

#include "number/extended.h"
#include "number/float_fault.h"

namespace orbit {

// 3.1415926535897932385 rounded to the extended type.
inline constexpr Extended kPi = Extended::fromBits(0x4000, 0xc90fdaa22168c235ULL);

// degrees / 180 x pi, in that order, as the state lines form their angles.
inline Extended radiansOf(Extended degrees) {
    return checked::mul(checked::div(degrees, 180), kPi);
}

inline Extended degreesOf(Extended radians) {
    return radians * 180 / kPi;
}

// An angle from -360 to 360 degrees as one from 0 up to 360.
inline Extended fullTurn(Extended degrees) {
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace orbit
