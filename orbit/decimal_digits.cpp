// Exact decimal digit generation for the extended type. The common range is
// done with exact integer arithmetic (a 192-bit numerator over a power of two,
// or a 128-bit quotient by a power of ten); anything outside it falls back to
// the C library's correctly rounded "%.17Le".
#include "decimal_digits.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace orbit {
namespace {

using u128 = __uint128_t;

constexpr std::uint64_t kPow10[20] = {1ULL,
                                      10ULL,
                                      100ULL,
                                      1000ULL,
                                      10000ULL,
                                      100000ULL,
                                      1000000ULL,
                                      10000000ULL,
                                      100000000ULL,
                                      1000000000ULL,
                                      10000000000ULL,
                                      100000000000ULL,
                                      1000000000000ULL,
                                      10000000000000ULL,
                                      100000000000000ULL,
                                      1000000000000000ULL,
                                      10000000000000000ULL,
                                      100000000000000000ULL,
                                      1000000000000000000ULL,
                                      10000000000000000000ULL};

// A value as significand x 2^exponent, straight from the 80-bit layout.
struct Binary {
    std::uint64_t significand;
    int exponent;
};

Binary decompose(long double x) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &x, sizeof bytes);
    std::uint64_t significand = 0;
    std::memcpy(&significand, bytes, sizeof significand);
    const int biased = (bytes[8] | (bytes[9] << 8)) & 0x7fff;
    const int exponent = (biased == 0 ? 1 : biased) - 16383 - 63;
    return {significand, exponent};
}

// Three 64-bit limbs, least significant first.
struct U192 {
    std::uint64_t w[3] = {0, 0, 0};

    void multiply(std::uint64_t factor) {
        u128 carry = 0;
        for (auto &limb : w) {
            const u128 product = static_cast<u128>(limb) * factor + carry;
            limb = static_cast<std::uint64_t>(product);
            carry = product >> 64;
        }
    }
    bool bit(unsigned i) const { return (w[i / 64] >> (i % 64)) & 1U; }
    bool anyBelow(int i) const {
        for (int limb = 0; limb < 3; ++limb) {
            const int bits = i - limb * 64;  // bits of this limb below i
            if (bits <= 0) break;
            const std::uint64_t mask = bits >= 64 ? ~0ULL : (1ULL << bits) - 1;
            if (w[limb] & mask) return true;
        }
        return false;
    }
    bool anyFrom(int i) const {
        for (int limb = 2; limb >= 0; --limb) {
            const int low = limb * 64;
            if (low + 64 <= i) break;
            const std::uint64_t mask = i <= low ? ~0ULL : ~((1ULL << (i - low)) - 1);
            if (w[limb] & mask) return true;
        }
        return false;
    }
    // The bits from position shift upwards; the caller knows they fit 64 bits.
    std::uint64_t shiftedRight(int shift) const {
        const int limb = shift / 64;
        const int offset = shift % 64;
        std::uint64_t low = w[limb] >> offset;
        if (offset != 0 && limb + 1 < 3) low |= w[limb + 1] << (64 - offset);
        return low;
    }
};

enum class Remainder { Below, Half, Above };

struct Scaled {
    std::uint64_t quotient;
    Remainder remainder;
};

// significand x 2^exponent x 10^k, split into its integer part and where the
// rest lies against one half; false when the exact integer path cannot hold it.
bool scale(Binary b, int k, Scaled &out) {
    if (k >= 0 && b.exponent < 0) {
        if (k > 38 || -b.exponent > 191) return false;
        U192 n;
        n.w[0] = b.significand;
        int left = k;
        while (left > 0) {
            const int step = left > 19 ? 19 : left;
            n.multiply(kPow10[step]);
            left -= step;
        }
        const int f = -b.exponent;
        // An integer part of 2^64 or more means k was one too large.
        if (f + 64 < 192 && n.anyFrom(f + 64)) {
            out.quotient = ~0ULL;
            out.remainder = Remainder::Above;
            return true;
        }
        out.quotient = n.shiftedRight(f);
        if (!n.bit(static_cast<unsigned>(f - 1))) {
            out.remainder = Remainder::Below;
        } else {
            out.remainder = n.anyBelow(f - 1) ? Remainder::Above : Remainder::Half;
        }
        return true;
    }
    if (k <= 0) {
        // numerator / denominator with both in 128 bits
        const int j = -k;
        if (j > 38) return false;
        u128 ten = 1;
        for (int i = 0; i < j; ++i) ten *= 10;
        u128 numerator = b.significand;
        u128 denominator = ten;
        if (b.exponent >= 0) {
            if (b.exponent > 63) return false;
            numerator <<= b.exponent;
        } else {
            const int f = -b.exponent;
            if (f > 63 || (denominator >> (127 - f)) != 0) return false;
            denominator <<= f;
        }
        const u128 q = numerator / denominator;
        const u128 r = numerator % denominator;
        if ((q >> 64) != 0) return false;
        out.quotient = static_cast<std::uint64_t>(q);
        const u128 twice = r << 1;
        out.remainder = twice < denominator    ? Remainder::Below
                        : twice == denominator ? Remainder::Half
                                               : Remainder::Above;
        return true;
    }
    // k > 0 with a non-negative binary exponent cannot reach 17 digits.
    return false;
}

DecimalDigits viaLibrary(long double magnitude) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
    // d.ddddddddddddddddde[+-]x
    auto digits = static_cast<std::uint64_t>(buffer[0] - '0');
    for (int i = 2; i < 19; ++i) digits = digits * 10 + static_cast<std::uint64_t>(buffer[i] - '0');
    const int exponent = std::atoi(buffer + 20);
    return {digits, exponent - 17};
}

}  // namespace

DecimalDigits toDecimalDigits(long double magnitude) {
    if (magnitude == 0) return {};
    const Binary b = decompose(magnitude);
    const int bitLength = 64 - std::countl_zero(b.significand);
    // floor(log10(x)), or one less; 1233/4096 is just above log10(2).
    const int topBit = b.exponent + bitLength - 1;
    const int decimalExponent = (topBit * 1233) >> 12;  // floor, also for negatives
    int k = 17 - decimalExponent;

    for (int attempt = 0; attempt < 4; ++attempt) {
        Scaled s{};
        if (!scale(b, k, s)) break;
        if (s.quotient >= kTenPow18) {
            --k;
            continue;
        }
        if (s.quotient < kTenPow17) {
            ++k;
            continue;
        }
        std::uint64_t q = s.quotient;
        if (s.remainder == Remainder::Above || (s.remainder == Remainder::Half && (q & 1U))) ++q;
        if (q == kTenPow18) {
            q = kTenPow17;
            --k;
        }
        return {q, -k};
    }
    return viaLibrary(magnitude);
}

}  // namespace orbit
