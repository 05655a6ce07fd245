// The one rounding step of every extended operation, shared with the exact
// decimal conversion and the sine and cosine, which form wide results too.
#pragma once

#include "extended.h"
#include "uint128.h"

namespace number {

// Whether a value cut to `kept` rounds up, to nearest with ties to even,
// when the bits cut off are `dropped`, left-aligned in a word.
constexpr bool roundsUp(std::uint64_t kept, std::uint64_t dropped) {
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    return dropped > kHalf || (dropped == kHalf && (kept & 1) != 0);
}

// The extended value nearest to m x 2^e (negated when asked), ties to even;
// beyond the range it is an infinity. Bit 0 of m may carry a sticky bit,
// provided m has at least two more significant bits than the result keeps.
// Every operation ends here, so the usual case, a normal result, is inline.
Extended nearestSubnormal(bool negative, u128 m, int e);
inline Extended nearestExtended(bool negative, u128 m, int e) {
    const std::uint16_t sign = negative ? 0x8000 : 0;
    if (m == 0) return Extended::fromBits(sign, 0);
    const int length = 128 - countlZero(m);
    int biased = e + length - 1 + Extended::kBias;  // of the leading bit
    if (biased < 1) return nearestSubnormal(negative, m, e);
    // m has at most 128 bits, so at most 64 are dropped, all of them in its
    // low half, and the rounding needs no wide arithmetic.
    const int shift = length - 64;
    std::uint64_t kept = 0;
    if (shift <= 0) {
        kept = lowHalf(m) << -shift;  // exact
    } else {
        kept = lowHalf(m >> shift);
        if (roundsUp(kept, lowHalf(m) << (64 - shift)) && ++kept == 0) {
            kept = std::uint64_t{1} << 63;  // rounded up to the next power of two
            ++biased;
        }
    }
    if (biased >= Extended::kMaxBiased) return Extended::infinity(negative);
    return Extended::fromBits(static_cast<std::uint16_t>(sign | biased), kept);
}

}  // namespace number
