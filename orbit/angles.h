// Degrees and radians on the extended type, with pi at extended precision.
#pragma once

#include "number/extended.h"
#include "number/float_fault.h"

namespace orbit {

// 3.1415926535897932385 rounded to the extended type.
inline constexpr number::Extended kPi = number::Extended::fromBits(0x4000, 0xc90fdaa22168c235ULL);
// Twice that, exactly: 6.283185307179586477.
inline constexpr number::Extended kTwoPi =
    number::Extended::fromBits(0x4001, 0xc90fdaa22168c235ULL);

// degrees / 180 x pi, in that order, as the state lines form their angles.
inline number::Extended radiansOf(number::Extended degrees) {
    return number::checked::mul(number::checked::div(degrees, 180), kPi);
}

inline number::Extended degreesOf(number::Extended radians) {
    return radians * 180 / kPi;
}

// An angle from -360 to 360 degrees as one from 0 up to 360.
inline number::Extended fullTurn(number::Extended degrees) {
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace orbit
