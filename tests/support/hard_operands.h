// Seeded operands for the extended type, weighted towards the cases where
// rounding is hard: ties and values one step either side of them, operands
// that cancel, subnormals, the largest and smallest finite values, results
// that overflow or underflow, and zeros and infinities now and then.
#pragma once

#include <cstdint>
#include <cstring>

#include "number/extended.h"
#include "support/seeded.h"

namespace hard {

using number::Extended;

constexpr std::uint64_t kTopBit = 0x8000000000000000ULL;

inline Extended make(bool negative, int biased, std::uint64_t significand) {
    if (biased <= 0) return Extended::fromBits(negative ? 0x8000 : 0, significand & ~kTopBit);
    if (biased >= 0x7fff) biased = 0x7ffe;
    return Extended::fromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased),
                              significand | kTopBit);
}

// A significand with only a few significant bits, so that products, squares
// and sums of such values land exactly on or next to a rounding tie.
inline std::uint64_t shortSignificand(Seeded &rng) {
    const int bits = static_cast<int>(rng.range(1, 40));
    return (rng.next() | 1ULL << 63) >> (64 - bits) << (64 - bits);
}

inline std::uint64_t anySignificand(Seeded &rng) {
    switch (rng.range(0, 5)) {
        case 0:
            return shortSignificand(rng);
        case 1:
            return ~0ULL;  // all ones: one step below a power of two
        case 2:
            return kTopBit | static_cast<std::uint64_t>(rng.range(0, 3));  // just above one
        case 3:
            return ~0ULL - static_cast<std::uint64_t>(rng.range(0, 3));
        default:
            return rng.next();
    }
}

// A value drawn in a fixed order (sign, exponent, significand), so that the
// stream is the same whatever order a compiler evaluates arguments in.
inline Extended drawn(Seeded &rng, bool negative, int lowBiased, int highBiased,
                      std::uint64_t (*significand)(Seeded &)) {
    const int biased = static_cast<int>(rng.range(lowBiased, highBiased));
    const std::uint64_t bits = significand(rng);
    return make(negative, biased, bits);
}

inline Extended drawn(Seeded &rng, int lowBiased, int highBiased,
                      std::uint64_t (*significand)(Seeded &)) {
    const bool negative = rng.chance(50);
    return drawn(rng, negative, lowBiased, highBiased, significand);
}

inline std::uint64_t subnormalSignificand(Seeded &rng) {
    const std::uint64_t bits = rng.next();
    return bits >> rng.range(1, 63);
}

constexpr int kBias = Extended::kBias;

// One value somewhere in the whole range.
inline Extended value(Seeded &rng) {
    const bool negative = rng.chance(50);
    switch (rng.range(0, 19)) {
        case 0:
            return drawn(rng, negative, 0, 0, subnormalSignificand);
        case 1:
            return drawn(rng, negative, 1, 3, anySignificand);
        case 2:
            return drawn(rng, negative, 0x7ffc, 0x7ffe, anySignificand);
        case 3:
            if (rng.chance(50)) return Extended::fromBits(negative ? 0x8000 : 0, 0);
            return Extended::infinity(negative);
        case 4:
        case 5:
            return drawn(rng, negative, 1, 0x7ffe, anySignificand);
        default:
            return drawn(rng, negative, kBias - 70, kBias + 70, anySignificand);
    }
}

// A neighbour of x: a few steps of its last bit either way (same sign).
inline Extended nudge(Seeded &rng, Extended x) {
    if (!x.isFinite() || x.isZero()) return x;
    const auto steps = rng.range(-2, 2);
    std::uint64_t s = x.significand() + static_cast<std::uint64_t>(steps);
    int biased = x.biasedExponent();
    if (biased > 0 && (s & kTopBit) == 0) s = steps > 0 ? kTopBit : ~0ULL;
    return make(x.sign(), biased, s);
}

// x scaled by 2^k, keeping its significand.
inline Extended scaled(Extended x, int k) {
    if (!x.isFinite() || x.isZero()) return x;
    int biased = x.biasedExponent() + k;
    if (biased < 1) biased = 1;
    return make(x.sign(), biased, x.significand());
}

// An operand for the square root: often an exact square or a neighbour of one.
inline Extended radicand(Seeded &rng) {
    if (rng.chance(50)) return value(rng);
    const int biased = static_cast<int>(rng.range(1, 0x7ffe)) / 2 + 8191;
    const Extended root = make(false, biased, shortSignificand(rng) >> 31 << 31);
    return nudge(rng, root * root);
}

struct Pair {
    Extended a, b;
};

// Two operands for a binary operation, often related so the result is hard.
inline Pair pair(Seeded &rng) {
    const Extended a = value(rng);
    switch (rng.range(0, 7)) {
        case 0: {  // cancellation: b near -a or near a
            const bool opposite = rng.chance(50);
            const Extended b = nudge(rng, a);
            return {a, opposite ? -b : b};
        }
        case 1: {  // b just below a's last bit: sums and differences at a tie
            const Extended near =
                drawn(rng, a.biasedExponent(), a.biasedExponent(), shortSignificand);
            const int down = static_cast<int>(rng.range(60, 70));
            return {a, nudge(rng, scaled(near, -down))};
        }
        case 2: {  // short significands: exact or tied products, quotients of products
            const Extended b = drawn(rng, kBias - 40, kBias + 40, shortSignificand);
            const int offset = static_cast<int>(rng.range(-3, 3));
            const int biased = b.biasedExponent() + offset;
            return {b, drawn(rng, biased, biased, shortSignificand)};
        }
        case 3: {  // results that overflow or underflow
            const bool big = rng.chance(50);
            const Extended b = big ? drawn(rng, 0x7ffe - 70, 0x7ffe, anySignificand)
                                   : drawn(rng, 1, 70, anySignificand);
            const Extended c = big ? drawn(rng, kBias - 2, kBias + 70, anySignificand)
                                   : drawn(rng, kBias - 70, kBias + 2, anySignificand);
            return {b, c};
        }
        case 4:
            return {a, nudge(rng, a)};
        case 5: {  // a product of short significands, so that one quotient is exact
            const Extended b = drawn(rng, kBias - 30, kBias + 30, shortSignificand);
            const Extended c = drawn(rng, kBias - 30, kBias + 30, shortSignificand);
            const Extended product = nudge(rng, b * c);
            return {product, rng.chance(50) ? b : c};
        }
        default:
            return {a, value(rng)};
    }
}

}  // namespace hard
