// Argument reduction by the bits of 2/pi (computed once, by Machin's formula,
// to as many bits as the largest argument so far needs), then the Taylor
// series of sine and cosine on |r| <= pi/4 in 128-bit fixed point.
#include "sine_cosine.h"

#include <array>
#include <bit>
#include <vector>

#include "big_unsigned.h"
#include "nearest_extended.h"
#include "uint128.h"

namespace number {
namespace {

// floor(a x b / 2^128).
u128 mulHigh(u128 a, u128 b) {
    const u128 high = wideProduct(highHalf(a), highHalf(b));
    const u128 cross1 = wideProduct(highHalf(a), lowHalf(b));
    const u128 cross2 = wideProduct(lowHalf(a), highHalf(b));
    const u128 low = wideProduct(lowHalf(a), lowHalf(b));
    const u128 middle = (low >> 64) + lowHalf(cross1) + lowHalf(cross2);
    return high + (cross1 >> 64) + (cross2 >> 64) + (middle >> 64);
}

// 1/n! in fixed point with 127 fraction bits, for n = 0 .. 35.
constexpr std::size_t kTerms = 18;  // z^k / (2k)! and z^k / (2k+1)! for k < 18
constexpr std::array<u128, 2 *kTerms> kInverseFactorials = [] {
    std::array<u128, 2 * kTerms> f{};
    f[0] = u128{1} << 127;
    for (std::size_t n = 1; n < f.size(); ++n) f[n] = f[n - 1] / n;
    return f;
}();

// arctan(1/k) x 2^bits, by its series; each term is truncated, so the sum is
// a few thousand units low at most.
BigUnsigned arctanOfInverse(std::uint64_t k, int bits) {
    BigUnsigned power = BigUnsigned(1).shiftLeft(bits);
    power.divide(k);
    BigUnsigned sum = power;
    BigUnsigned negative;
    for (std::uint64_t n = 1;; ++n) {
        power.divide(k * k);
        if (power.isZero()) break;
        BigUnsigned term = power;
        term.divide(2 * n + 1);
        (n % 2 == 1 ? negative : sum).add(term);
    }
    return sum.subtract(negative);
}

struct Reduction {
    int bits = 0;           // of 2/pi after the point
    BigUnsigned twoOverPi;  // floor(2/pi x 2^bits)
    u128 halfPi = 0;        // pi/2 x 2^127
};

Reduction reductionOf(int bits) {
    // pi = 16 arctan(1/5) - 4 arctan(1/239), with 64 guard bits.
    const int fraction = bits + 64;
    BigUnsigned pi = arctanOfInverse(5, fraction).shiftLeft(4);
    pi.subtract(arctanOfInverse(239, fraction).shiftLeft(2));
    // 2/pi = 2^(fraction + 1) / pi, long division 64 bits at a time.
    BigUnsigned rest = BigUnsigned(1).shiftLeft(fraction + 1);
    BigUnsigned twoOverPi;
    for (int done = 0; done < bits; done += 64) {
        rest.shiftLeft(64);
        twoOverPi.shiftLeft(64).add(
            static_cast<std::uint64_t>(divideToSmallQuotient(rest, pi, 64)));
    }
    twoOverPi.shiftRight((bits + 63) / 64 * 64 - bits);
    const u128 halfPi = pi.bitsFrom(pi.bitLength() - 128);
    return {bits, std::move(twoOverPi), halfPi};
}

// The bits of 2/pi an argument whose last bit is 2^e needs: up to 2^-(e + 255).
const Reduction &reductionFor(int e) {
    static const Reduction usual = reductionOf(2560);  // arguments below 2^2300
    if (e + 256 <= usual.bits) return usual;
    static const Reduction all = reductionOf(16640);
    return all;
}

// A 320-bit unsigned integer on the stack, least significant limb first: the
// product of a significand and the 256-bit window of 2/pi.
struct Wide {
    std::array<std::uint64_t, 5> limb{};

    std::uint64_t word(int start) const {  // the 64 bits from start upwards
        if (start <= -64) return 0;
        if (start < 0) return word(0) << -start;
        const auto i = static_cast<std::size_t>(start / 64);
        const int offset = start % 64;
        std::uint64_t bits = i < limb.size() ? limb[i] >> offset : 0;
        if (offset != 0 && i + 1 < limb.size()) bits |= limb[i + 1] << (64 - offset);
        return bits;
    }
    u128 bitsFrom(int start) const { return u128FromHalves(word(start + 64), word(start)); }
    bool bit(int position) const { return ((word(position) & 1U) != 0); }
    void keepBelow(int bits) {
        for (std::size_t i = 0; i < limb.size(); ++i) {
            const int low = static_cast<int>(i) * 64;
            if (bits <= low) {
                limb[i] = 0;
            } else if (bits < low + 64) {
                limb[i] &= (std::uint64_t{1} << (bits - low)) - 1;
            }
        }
    }
    // 2^bits - this, for 0 < this < 2^bits.
    void complementBelow(int bits) {
        std::uint64_t carry = 1;
        for (auto &l : limb) {
            l = ~l + carry;
            carry = (carry != 0 && l == 0) ? 1 : 0;
        }
        keepBelow(bits);
    }
    int bitLength() const {
        for (std::size_t i = limb.size(); i-- > 0;) {
            if (limb[i] != 0) return static_cast<int>(i) * 64 + 64 - std::countl_zero(limb[i]);
        }
        return 0;
    }
};

// r = (-1)^negative x m x 2^e with m normalized to 128 bits and |r| <= pi/4.
struct Reduced {
    bool negative;
    u128 m;
    int e;
    unsigned quadrant;  // x = r + quadrant x pi/2 (mod 2 pi)
};

Reduced reduce(Extended x) {
    const int shift = std::countl_zero(x.significand());
    const std::uint64_t m = x.significand() << shift;
    const int e = x.lsbExponent() - shift;
    if (e + 64 < 0) return {false, u128FromHalves(m, 0), e - 64, 0};  // below 1/2
    // x 2/pi = m x W x 2^(e - i0 - 255) modulo 4, where W holds bits i0 to
    // i0 + 255 of 2/pi; bits before i0 only add multiples of 4.
    const Reduction &table = reductionFor(e);
    const int first = e - 1 > 1 ? e - 1 : 1;
    const int low = table.bits - first - 255;  // position of the window's last bit
    const u128 windowLow = table.twoOverPi.bitsFrom(low);
    const u128 windowHigh = table.twoOverPi.bitsFrom(low + 128);
    const std::uint64_t window[4] = {lowHalf(windowLow), highHalf(windowLow), lowHalf(windowHigh),
                                     highHalf(windowHigh)};
    Wide product;
    u128 carry = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const u128 part = wideProduct(m, window[i]) + carry;
        product.limb[i] = lowHalf(part);
        carry = part >> 64;
    }
    product.limb[4] = lowHalf(carry);
    const int unit = first + 255 - e;  // the bit of product worth 1
    unsigned quadrant = static_cast<unsigned>(product.word(unit)) & 3U;
    product.keepBelow(unit);
    const bool aboveHalf = product.bit(unit - 1);
    if (aboveHalf) {  // take the nearer multiple of pi/2
        product.complementBelow(unit);
        quadrant = (quadrant + 1) & 3U;
    }
    const int length = product.bitLength();
    if (length == 0) return {false, 0, 0, quadrant};
    const u128 f = product.bitsFrom(length - 128);  // |f| = f x 2^(length - 128 - unit)
    u128 r = mulHigh(f, table.halfPi);
    int exponent = length - 127 - unit;
    if ((r >> 127) == 0) {
        r <<= 1;
        --exponent;
    }
    return {aboveHalf, r, exponent, quadrant};
}

}  // namespace

SineCosine sineCosine(Extended x) {
    if (!x.isFinite()) return {Extended::nan(), Extended::nan()};
    if (x.isZero()) return {x, 1};
    const Reduced r = reduce(abs(x));
    Extended sine;
    Extended cosine = 1;
    if (r.m != 0) {
        // z = r^2 in fixed point with 128 fraction bits.
        const int zShift = -(256 + 2 * r.e);
        const u128 square = mulHigh(r.m, r.m);
        const u128 z = zShift >= 128 ? 0 : square >> zShift;
        u128 sineSeries = kInverseFactorials[2 * kTerms - 1];
        u128 cosineSeries = kInverseFactorials[2 * kTerms - 2];
        for (std::size_t k = kTerms - 1; k-- > 0;) {
            sineSeries = kInverseFactorials[2 * k + 1] - mulHigh(z, sineSeries);
            cosineSeries = kInverseFactorials[2 * k] - mulHigh(z, cosineSeries);
        }
        sine = nearestExtended(r.negative, mulHigh(r.m, sineSeries), r.e + 1);
        cosine = nearestExtended(false, cosineSeries, -127);
    }
    Extended s = sine;
    Extended c = cosine;
    switch (r.quadrant) {
        case 1:
            s = cosine;
            c = -sine;
            break;
        case 2:
            s = -sine;
            c = -cosine;
            break;
        case 3:
            s = -cosine;
            c = sine;
            break;
        default:
            break;
    }
    return {x.sign() ? -s : s, c};
}

}  // namespace number
