// Exact decimal conversions for the extended type. The digits of the common
// range come from fixed-size integers (a 192-bit numerator over a power of
// two, or a 128-bit quotient by a power of ten); the rest of the range, and
// the value of a long or far-scaled digit string, from big integers.
#include "decimal_digits.h"

#include <algorithm>
#include <bit>

#include "big_unsigned.h"
#include "nearest_extended.h"
#include "uint128.h"

namespace number {
namespace {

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

// A value as significand x 2^exponent.
struct Binary {
    std::uint64_t significand;
    int exponent;
};

// Three 64-bit limbs, least significant first.
struct U192 {
    std::uint64_t w[3] = {0, 0, 0};

    void multiply(std::uint64_t factor) {
        u128 carry = 0;
        for (auto &limb : w) {
            const u128 product = wideProduct(limb, factor) + carry;
            limb = lowHalf(product);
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
        u128 r = 0;
        const u128 q = divideWithRemainder(numerator, denominator, r);
        if ((q >> 64) != 0) return false;
        out.quotient = lowHalf(q);
        const u128 twice = r << 1;
        out.remainder = twice < denominator    ? Remainder::Below
                        : twice == denominator ? Remainder::Half
                                               : Remainder::Above;
        return true;
    }
    // k > 0 with a non-negative binary exponent cannot reach 17 digits.
    return false;
}

// The same split with big integers, for any exponents: a quotient of up to 64
// bits, which the caller's choice of k guarantees. 10^k is 5^k x 2^k.
Scaled scaleBig(Binary b, int k) {
    BigUnsigned numerator(b.significand);
    BigUnsigned denominator(1);
    if (k >= 0) {
        numerator = BigUnsigned::powerOfFive(k).multiply(b.significand);
    } else {
        denominator = BigUnsigned::powerOfFive(-k);
    }
    const int twos = b.exponent + k;
    if (twos >= 0) {
        numerator.shiftLeft(twos);
    } else {
        denominator.shiftLeft(-twos);
    }
    const auto quotient =
        static_cast<std::uint64_t>(divideToSmallQuotient(numerator, denominator, 64));
    numerator.shiftLeft(1);  // twice the remainder, against the denominator
    const Remainder remainder = numerator < denominator    ? Remainder::Below
                                : numerator == denominator ? Remainder::Half
                                                           : Remainder::Above;
    return {quotient, remainder};
}

}  // namespace

DecimalDigits toDecimalDigits(Extended magnitude) {
    if (magnitude.isZero()) return {};
    const Binary b{magnitude.significand(), magnitude.lsbExponent()};
    const int bitLength = 64 - std::countl_zero(b.significand);
    // floor(log10(x)), or one less; 1233/4096 is just below log10(2).
    const int topBit = b.exponent + bitLength - 1;
    const int decimalExponent = (topBit * 1233) >> 12;  // floor, also for negatives
    int k = 17 - decimalExponent;

    for (;;) {
        Scaled s{};
        if (!scale(b, k, s)) s = scaleBig(b, k);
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
}

Extended valueOfDecimal(std::string_view digits, bool sticky, std::int64_t power) {
    // A dropped non-zero tail becomes one more digit 1: the value then lies
    // strictly between the same two neighbours of the kept digits, and no
    // rounding of the extended type can tell it from the exact one.
    const auto count = static_cast<std::int64_t>(digits.size()) + (sticky ? 1 : 0);
    if (sticky) --power;
    // 10^(power + count - 1) <= value < 10^(power + count)
    if (power + count - 1 >= 4933) return Extended::infinity(false);  // above 1.19e4932
    if (power + count <= -4952) return {};  // below half the least subnormal
    BigUnsigned n;
    constexpr std::uint64_t kTenPow19 = 10000000000000000000ULL;
    std::uint64_t chunk = 0;
    std::uint64_t chunkScale = 1;
    auto take = [&](int digit) {
        chunk = chunk * 10 + static_cast<std::uint64_t>(digit);
        chunkScale *= 10;
        if (chunkScale == kTenPow19) {
            n.multiply(kTenPow19).add(chunk);
            chunk = 0;
            chunkScale = 1;
        }
    };
    for (const char c : digits) take(c - '0');
    if (sticky) take(1);
    if (chunkScale != 1) n.multiply(chunkScale).add(chunk);

    // 10^power is 5^power x 2^power; the twos go to the exponent.
    const int twos = static_cast<int>(power);
    if (power >= 0) {
        constexpr std::uint64_t kFivePow27 = 7450580596923828125ULL;
        int left = twos;
        for (; left >= 27; left -= 27) n.multiply(kFivePow27);
        for (; left > 0; --left) n.multiply(5);
        // The leading 126 bits and a sticky bit for the rest.
        const int shift = std::max(n.bitLength() - 126, 0);
        const u128 top = n.bitsFrom(shift) | (n.anyBelow(shift) ? 1 : 0);
        return nearestExtended(false, top, shift + twos);
    }
    // value = n / 5^-power x 2^power: a quotient of 67 or 68 bits, scaled by 2^-s.
    BigUnsigned denominator = BigUnsigned::powerOfFive(-twos);
    const int s = 67 - (n.bitLength() - denominator.bitLength());
    if (s >= 0) {
        n.shiftLeft(s);
    } else {
        denominator.shiftLeft(-s);
    }
    const u128 quotient = divideToSmallQuotient(n, denominator, 69);
    return nearestExtended(false, quotient | (n.isZero() ? 0 : 1), twos - s);
}

}  // namespace number
