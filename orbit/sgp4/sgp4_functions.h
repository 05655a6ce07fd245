// The few functions of C's library SGP4 is written with, on the extended
// type, shared by its near-Earth and deep-space parts: sine and cosine
// alone, fmod's remainder, and the cube root of its 2/3 powers.
#pragma once

#include "number/extended.h"
#include "number/sine_cosine.h"

namespace orbit::sgp4 {

inline number::Extended sineOf(number::Extended x) {
    return number::sineCosine(x).sine;
}

inline number::Extended cosineOf(number::Extended x) {
    return number::sineCosine(x).cosine;
}

// The remainder of x / y with x's sign, as C's fmod.
inline number::Extended remainderOf(number::Extended x, number::Extended y) {
    return x - trunc(x / y) * y;
}

// The real cube root of a positive value: Newton's steps from a power of
// two near it, to a fixed point (or the last of a pair it swings between).
inline number::Extended cubeRootOf(number::Extended x) {
    number::Extended y = 1;
    while (y * y * y < x / 8) y = y * 2;
    while (y * y * y > x * 8) y = y / 2;
    for (int step = 0; step < 100; ++step) {
        const number::Extended next = (y * 2 + x / (y * y)) / 3;
        if (number::sameBits(next, y)) break;
        y = next;
    }
    return y;
}

// x^(2/3), for x above 0, as the published code's pow(x, 2.0 / 3.0).
inline number::Extended twoThirdsPowerOf(number::Extended x) {
    const number::Extended root = cubeRootOf(x);
    return root * root;
}

}  // namespace orbit::sgp4
