// The extended operations on integers: each forms its exact result (or the
// result's leading bits with a sticky bit for whatever lies below) and rounds
// it once, in nearestExtended.
#include "extended.h"

#include <limits>
#include <utility>

#include "nearest_extended.h"

namespace number {
namespace {

constexpr std::uint16_t kSignBit = 0x8000;
constexpr int kSubnormalLsb = 1 - Extended::kBias - 63;  // 2^-16445, the smallest step

constexpr std::uint16_t signOf(bool negative) {
    return negative ? kSignBit : 0;
}

int bitLength(u128 m) {
    return 128 - countlZero(m);
}

// m >> shift, with every bit shifted out folded into bit 0.
u128 shiftRightJamming(u128 m, int shift) {
    if (shift <= 0) return m;
    if (shift >= 128) return m != 0 ? 1 : 0;
    const bool lost = (m & ((u128{1} << shift) - 1)) != 0;
    return (m >> shift) | (lost ? 1 : 0);
}

// m with `shift` low bits dropped, rounded as asked (ties to even by default).
u128 dropBits(u128 m, int shift, Rounding rounding = Rounding::ToNearestEven) {
    if (shift <= 0) return m << -shift;
    if (shift > 128) return 0;  // m < 2^128 <= the half
    const u128 kept = shift == 128 ? 0 : m >> shift;
    const u128 rest = shift == 128 ? m : m & ((u128{1} << shift) - 1);
    const u128 half = u128{1} << (shift - 1);
    switch (rounding) {
        case Rounding::ToNearestEven:
            return kept + ((rest > half || (rest == half && (kept & 1) != 0)) ? 1 : 0);
        case Rounding::HalfAwayFromZero:
            return kept + (rest >= half ? 1 : 0);
        case Rounding::TowardZero:
            break;
    }
    return kept;
}

// A finite non-zero value with its significand's leading bit at bit 63.
struct Normalized {
    std::uint64_t significand;
    int lsbExponent;
};

Normalized normalized(Extended a) {
    const int shift = std::countl_zero(a.significand());
    return {a.significand() << shift, a.lsbExponent() - shift};
}

// floor(sqrt(v)) for v >= 2^62, by Newton's iteration from above.
std::uint64_t isqrt64(std::uint64_t v) {
    std::uint64_t x = std::uint64_t{1} << 32;
    for (;;) {
        const std::uint64_t y = (x + v / x) >> 1;
        if (y >= x) return x;
        x = y;
    }
}

// floor(sqrt(n)) for 2^126 <= n < 2^128.
std::uint64_t isqrt128(u128 n) {
    // sqrt(n) < (isqrt(n / 2^64) + 1) x 2^32: start above and come down.
    u128 x = static_cast<u128>(isqrt64(static_cast<std::uint64_t>(n >> 64)) + 1) << 32;
    for (;;) {
        const u128 y = (x + n / x) >> 1;
        if (y >= x) return static_cast<std::uint64_t>(x);
        x = y;
    }
}

}  // namespace

// Below the normal range the step is fixed at 2^-16445, and the result
// fits 64 bits; one that rounds up to 2^-16382 is the least normal value.
Extended nearestSubnormal(bool negative, u128 m, int e) {
    const u128 kept = dropBits(m, kSubnormalLsb - e);
    const unsigned biased = (kept >> 63) != 0 ? 1 : 0;
    return Extended::fromBits(static_cast<std::uint16_t>(signOf(negative) | biased), lowHalf(kept));
}

Extended::Extended(double d) {
    const auto bits = bitsOfDouble(d);
    const bool negative = (bits >> 63) != 0;
    const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7ff) {
        *this = fraction == 0 ? infinity(negative)
                              : fromBits(static_cast<std::uint16_t>(signOf(negative) | kMaxBiased),
                                         0xc000000000000000ULL | (fraction << 11));
    } else if (exponent == 0) {
        *this = nearestExtended(negative, fraction, -1074);  // exact
    } else {
        // A normal double is exact here: its 53 significant bits move to the top.
        *this = fromBits(static_cast<std::uint16_t>(signOf(negative) | (exponent - 1023 + kBias)),
                         (fraction | (std::uint64_t{1} << 52)) << 11);
    }
}

Extended operator+(ExtendedOperand left, ExtendedOperand right) {
    Extended a = left;
    Extended b = right;
    if (a.isNaN() || b.isNaN()) return Extended::nan();
    if (a.isInf()) return b.isInf() && a.sign() != b.sign() ? Extended::nan() : a;
    if (b.isInf()) return b;
    if (a.isZero() && b.isZero()) return Extended::fromBits(signOf(a.sign() && b.sign()), 0);
    if (a.isZero()) return b;
    if (b.isZero()) return a;
    // a takes the larger magnitude, so that a difference is never negative.
    if (a.lsbExponent() < b.lsbExponent() ||
        (a.lsbExponent() == b.lsbExponent() && a.significand() < b.significand())) {
        std::swap(a, b);
    }
    // 62 bits below a's last bit keep the guard and sticky bits of b.
    const u128 larger = static_cast<u128>(a.significand()) << 62;
    const u128 smaller = shiftRightJamming(static_cast<u128>(b.significand()) << 62,
                                           a.lsbExponent() - b.lsbExponent());
    const int e = a.lsbExponent() - 62;
    if (a.sign() == b.sign()) return nearestExtended(a.sign(), larger + smaller, e);
    if (larger == smaller) return {};  // an exact difference of zero is +0
    return nearestExtended(a.sign(), larger - smaller, e);
}

Extended operator*(ExtendedOperand a, ExtendedOperand b) {
    const bool negative = a.sign() != b.sign();
    if (a.isNaN() || b.isNaN()) return Extended::nan();
    if (a.isInf() || b.isInf()) {
        if (a.isZero() || b.isZero()) return Extended::nan();
        return Extended::infinity(negative);
    }
    if (a.isZero() || b.isZero()) return Extended::fromBits(signOf(negative), 0);
    const u128 product = wideProduct(a.significand(), b.significand());
    return nearestExtended(negative, product, a.lsbExponent() + b.lsbExponent());
}

Extended operator/(ExtendedOperand a, ExtendedOperand b) {
    const bool negative = a.sign() != b.sign();
    if (a.isNaN() || b.isNaN()) return Extended::nan();
    if (a.isInf()) return b.isInf() ? Extended::nan() : Extended::infinity(negative);
    if (b.isInf()) return Extended::fromBits(signOf(negative), 0);
    if (b.isZero()) return a.isZero() ? Extended::nan() : Extended::infinity(negative);
    if (a.isZero()) return Extended::fromBits(signOf(negative), 0);
    const Normalized x = normalized(a);
    const Normalized y = normalized(b);
    // One machine division gives every bit the rounding needs. The quotient's
    // 65th bit is 1 exactly when x's significand is at least y's; below it the
    // quotient fits 64 bits. The remainder then says where the rest lies
    // against a half, in two bits: 00 none, 01 below, 10 exactly, 11 above.
    const bool top = x.significand >= y.significand;
    std::uint64_t r = 0;
    const std::uint64_t q =
        narrowQuotient(top ? x.significand - y.significand : x.significand, 0, y.significand, r);
    const unsigned rest = r == 0 ? 0U
                                 : (r < y.significand - r    ? 1U
                                    : r == y.significand - r ? 2U
                                                             : 3U);
    const u128 m = (u128FromHalves(top ? 1 : 0, q) << 2) | rest;
    return nearestExtended(negative, m, x.lsbExponent - y.lsbExponent - 64 - 2);
}

Extended squareRoot(Extended a) {
    if (a.isNaN()) return Extended::nan();
    if (a.isZero()) return a;  // sqrt(-0) is -0
    if (a.sign()) return Extended::nan();
    if (a.isInf()) return a;
    const Normalized x = normalized(a);
    // An even exponent for the root: n x 2^k with 2^126 <= n < 2^128.
    const bool odd = (x.lsbExponent & 1) != 0;
    const u128 n = static_cast<u128>(x.significand) << (odd ? 63 : 64);
    const int k = x.lsbExponent - (odd ? 63 : 64);
    const std::uint64_t s = isqrt128(n);
    const u128 rest = n - wideProduct(s, s);
    // The root lies above s + 1/2 exactly when n > s^2 + s; it is never a tie.
    const u128 low = rest == 0 ? 0 : (rest > s ? 3 : 1);
    return nearestExtended(false, (static_cast<u128>(s) << 2) | low, k / 2 - 2);
}

bool operator==(ExtendedOperand a, ExtendedOperand b) {
    if (a.isNaN() || b.isNaN()) return false;
    if (a.isZero() && b.isZero()) return true;
    return a.signExponent() == b.signExponent() && a.significand() == b.significand();
}

std::partial_ordering operator<=>(ExtendedOperand a, ExtendedOperand b) {
    if (a.isNaN() || b.isNaN()) return std::partial_ordering::unordered;
    if (a.isZero() && b.isZero()) return std::partial_ordering::equivalent;
    if (a.sign() != b.sign()) {
        return a.sign() ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    // Canonical encodings of one sign order as their exponent, then significand.
    const auto ka = std::pair(a.biasedExponent(), a.significand());
    const auto kb = std::pair(b.biasedExponent(), b.significand());
    if (ka == kb) return std::partial_ordering::equivalent;
    return (ka < kb) != a.sign() ? std::partial_ordering::less : std::partial_ordering::greater;
}

double nearestDouble(Extended a) {
    const std::uint64_t sign = a.sign() ? std::uint64_t{1} << 63 : 0;
    constexpr std::uint64_t kInfinity = 0x7ffULL << 52;
    if (a.isNaN())
        return doubleOfBits(sign | kInfinity | (1ULL << 51) | (a.significand() << 1 >> 12));
    if (a.isInf()) return doubleOfBits(sign | kInfinity);
    if (a.isZero()) return doubleOfBits(sign);
    const int e = a.lsbExponent();
    const int leading = e + bitLength(a.significand()) - 1;
    int biased = leading + 1023;
    int shift = bitLength(a.significand()) - 53;
    if (biased < 1) {  // a subnormal double: the step is 2^-1074
        shift = -1074 - e;
        biased = 0;
    }
    // At most 64 bits are dropped from a 64-bit significand: 64-bit words suffice.
    std::uint64_t kept = 0;
    if (shift <= 0) {
        kept = a.significand() << -shift;
    } else if (shift <= 64) {
        kept = shift == 64 ? 0 : a.significand() >> shift;
        if (roundsUp(kept, a.significand() << (64 - shift))) ++kept;
    }  // beyond 64 the value is below half the least subnormal: zero
    if (kept >> 53 != 0) {
        kept >>= 1;
        ++biased;
    }
    if (biased == 0 && (kept >> 52) != 0) biased = 1;
    if (biased >= 0x7ff) return doubleOfBits(sign | kInfinity);
    const auto fraction = kept & ((std::uint64_t{1} << 52) - 1);
    return doubleOfBits(sign | (static_cast<std::uint64_t>(biased) << 52) | fraction);
}

Extended roundToIntegral(Extended a, Rounding rounding) {
    if (!a.isFinite() || a.isZero() || a.lsbExponent() >= 0) return a;
    const int shift = -a.lsbExponent();
    // Below a quarter nothing rounds away from zero.
    const u128 kept = shift > 65 ? 0 : dropBits(a.significand(), shift, rounding);
    return nearestExtended(a.sign(), kept, 0);
}

std::int64_t toInt64(Extended a) {
    if (a.isNaN() || a.isZero()) return 0;
    const int e = a.lsbExponent();
    const int integerBits = e + 64 - std::countl_zero(a.significand());
    if (!a.isFinite() || integerBits > 63) {  // |a| >= 2^63
        return a.sign() ? std::numeric_limits<std::int64_t>::min()
                        : std::numeric_limits<std::int64_t>::max();
    }
    std::uint64_t magnitude = 0;
    if (e >= 0) {
        magnitude = a.significand() << e;
    } else if (e > -64) {
        magnitude = a.significand() >> -e;
    }
    return a.sign() ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

}  // namespace number
