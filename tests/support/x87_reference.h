// The x87 extended type of x86-64 as the reference the core's own extended
// type is proven against, bit for bit. Only tests and fuzz targets use it.
#pragma once

#if !(defined(__x86_64__) || defined(__i386__))
#error "the x87 reference exists on x86 only"
#endif

#include <cfloat>
#include <cstring>

#include "number/extended.h"

static_assert(LDBL_MANT_DIG == 64, "the reference is the x87 extended type");

inline long double toX87(number::Extended x) {
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = x.significand();
    const std::uint16_t signExponent = x.signExponent();
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    long double v = 0;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

inline number::Extended fromX87(long double v) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &v, sizeof v);
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signExponent, bytes + 8, 2);
    return number::Extended::fromBits(signExponent, significand);
}

// The same value, or both NaN (whose payloads the core does not model).
inline bool sameAsReference(number::Extended a, number::Extended b) {
    if (a.isNaN() || b.isNaN()) return a.isNaN() && b.isNaN();
    return a.signExponent() == b.signExponent() && a.significand() == b.significand();
}

// Units in the last place between two values of the same sign, counted across
// exponents (every finite value has one ordinal, consecutive values adjacent).
inline __int128_t ulpsApart(number::Extended a, number::Extended b) {
    const auto ordinal = [](number::Extended x) {
        const __int128_t magnitude =
            x.biasedExponent() == 0
                ? static_cast<__int128_t>(x.significand())
                : (static_cast<__int128_t>(x.biasedExponent()) << 63) + (x.significand() << 1 >> 1);
        return x.sign() ? -magnitude : magnitude;
    };
    const __int128_t d = ordinal(a) - ordinal(b);
    return d < 0 ? -d : d;
}
