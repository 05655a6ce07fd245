// The 128-bit unsigned integer of the exact arithmetic, `u128`: the
// compiler's own where it has one, else UInt128, built from two 64-bit halves
// with the same results bit for bit. Defining TARVELO_PORTABLE_INT128 picks
// UInt128 everywhere, so that it is tested on every machine.
#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace number {

class UInt128 {
public:
    constexpr UInt128() = default;
    // Integers widen as the built-in conversion does: a negative one wraps.
    template <std::integral I>
    constexpr UInt128(I n)  // NOLINT(google-explicit-constructor): an integer, as the built-in type
        : low_(static_cast<std::uint64_t>(n)), high_(std::is_signed_v<I> && n < 0 ? ~0ULL : 0) {}
    static constexpr UInt128 fromHalves(std::uint64_t high, std::uint64_t low) {
        UInt128 x;
        x.high_ = high;
        x.low_ = low;
        return x;
    }

    constexpr std::uint64_t high() const { return high_; }
    constexpr std::uint64_t low() const { return low_; }

    // Narrowing keeps the low bits, as the built-in conversion does.
    template <std::integral I>
    requires(!std::same_as<I, bool>) explicit constexpr operator I() const {
        return static_cast<I>(low_);
    }
    explicit constexpr operator bool() const { return (high_ | low_) != 0; }

    // The full product of two 64-bit integers, from 32-bit pieces.
    static constexpr UInt128 product(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t kLow32 = 0xffffffffULL;
        const std::uint64_t a0 = a & kLow32;
        const std::uint64_t a1 = a >> 32;
        const std::uint64_t b0 = b & kLow32;
        const std::uint64_t b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0;
        const std::uint64_t p01 = a0 * b1;
        const std::uint64_t p10 = a1 * b0;
        const std::uint64_t middle = (p00 >> 32) + (p01 & kLow32) + (p10 & kLow32);  // < 3 x 2^32
        return fromHalves(a1 * b1 + (p01 >> 32) + (p10 >> 32) + (middle >> 32),
                          (middle << 32) | (p00 & kLow32));
    }

    friend constexpr UInt128 operator+(UInt128 a, UInt128 b) {
        const std::uint64_t low = a.low_ + b.low_;
        return fromHalves(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
    }
    friend constexpr UInt128 operator-(UInt128 a, UInt128 b) {
        return fromHalves(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
    }
    friend constexpr UInt128 operator*(UInt128 a, UInt128 b) {  // the low 128 bits
        const UInt128 low = product(a.low_, b.low_);
        return fromHalves(low.high_ + a.low_ * b.high_ + a.high_ * b.low_, low.low_);
    }
    friend constexpr UInt128 operator/(UInt128 a, UInt128 b) {
        UInt128 remainder;
        return divide(a, b, remainder);
    }
    friend constexpr UInt128 operator%(UInt128 a, UInt128 b) {
        UInt128 remainder;
        divide(a, b, remainder);
        return remainder;
    }

    friend constexpr UInt128 operator&(UInt128 a, UInt128 b) {
        return fromHalves(a.high_ & b.high_, a.low_ & b.low_);
    }
    friend constexpr UInt128 operator|(UInt128 a, UInt128 b) {
        return fromHalves(a.high_ | b.high_, a.low_ | b.low_);
    }
    friend constexpr UInt128 operator^(UInt128 a, UInt128 b) {
        return fromHalves(a.high_ ^ b.high_, a.low_ ^ b.low_);
    }
    constexpr UInt128 operator~() const { return fromHalves(~high_, ~low_); }

    // Shifts by 0 to 127 bits, as for the built-in type.
    friend constexpr UInt128 operator<<(UInt128 a, int shift) {
        if (shift == 0) return a;
        if (shift >= 64) return fromHalves(a.low_ << (shift - 64), 0);
        return fromHalves((a.high_ << shift) | (a.low_ >> (64 - shift)), a.low_ << shift);
    }
    friend constexpr UInt128 operator>>(UInt128 a, int shift) {
        if (shift == 0) return a;
        if (shift >= 64) return fromHalves(0, a.high_ >> (shift - 64));
        return fromHalves(a.high_ >> shift, (a.low_ >> shift) | (a.high_ << (64 - shift)));
    }

    constexpr UInt128 &operator+=(UInt128 b) { return *this = *this + b; }
    constexpr UInt128 &operator-=(UInt128 b) { return *this = *this - b; }
    constexpr UInt128 &operator*=(UInt128 b) { return *this = *this * b; }
    constexpr UInt128 &operator/=(UInt128 b) { return *this = *this / b; }
    constexpr UInt128 &operator%=(UInt128 b) { return *this = *this % b; }
    constexpr UInt128 &operator&=(UInt128 b) { return *this = *this & b; }
    constexpr UInt128 &operator|=(UInt128 b) { return *this = *this | b; }
    constexpr UInt128 &operator<<=(int shift) { return *this = *this << shift; }
    constexpr UInt128 &operator>>=(int shift) { return *this = *this >> shift; }

    // The quotient, with the remainder left in `remainder`: one division.
    static constexpr UInt128 divide(UInt128 a, UInt128 b, UInt128 &remainder) {
        if (b.high_ == 0) {
            // Two 64-bit digits of quotient; the first is a plain division.
            const std::uint64_t upper = a.high_ / b.low_;
            std::uint64_t rest = 0;
            const std::uint64_t lower = divideWide(a.high_ % b.low_, a.low_, b.low_, rest);
            remainder = rest;
            return fromHalves(upper, lower);
        }
        // A divisor of more than 64 bits leaves a quotient below 2^64: its
        // estimate from the leading 64 bits of both is one too many at most.
        const int shift = std::countl_zero(b.high_);
        const std::uint64_t leading = (b << shift).high_;
        const UInt128 halved = a >> 1;
        std::uint64_t unused = 0;
        std::uint64_t q = divideWide(halved.high_, halved.low_, leading, unused);
        q >>= 63 - shift;
        if (q != 0) --q;
        remainder = a - b * UInt128(q);
        if (remainder >= b) {
            ++q;
            remainder -= b;
        }
        return q;
    }

    friend constexpr bool operator==(UInt128 a, UInt128 b) = default;
    friend constexpr std::strong_ordering operator<=>(UInt128 a, UInt128 b) {
        if (a.high_ != b.high_) return a.high_ <=> b.high_;
        return a.low_ <=> b.low_;
    }

private:
    // (high x 2^64 + low) / divisor for high < divisor, which keeps the
    // quotient below 2^64: two steps of long division in 32-bit digits, each
    // estimated from the normalised divisor's top digit and corrected at most
    // twice.
    static constexpr std::uint64_t divideWide(std::uint64_t high, std::uint64_t low,
                                              std::uint64_t divisor, std::uint64_t &remainder) {
        constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
        const int shift = std::countl_zero(divisor);
        const std::uint64_t v = divisor << shift;
        const std::uint64_t v1 = v >> 32;
        const std::uint64_t v0 = v & (kBase - 1);
        const std::uint64_t top = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
        const std::uint64_t rest = low << shift;
        const std::uint64_t digits[2] = {rest >> 32, rest & (kBase - 1)};
        std::uint64_t partial = top;  // below v
        std::uint64_t quotient = 0;
        for (const std::uint64_t digit : digits) {
            std::uint64_t q = partial / v1;
            std::uint64_t r = partial - q * v1;
            while (q >= kBase || q * v0 > ((r << 32) | digit)) {
                --q;
                r += v1;
                if (r >= kBase) break;
            }
            partial = (partial << 32) + digit - q * v;  // the next partial remainder, below v
            quotient = (quotient << 32) | q;
        }
        remainder = partial >> shift;
        return quotient;
    }

    std::uint64_t low_ = 0;
    std::uint64_t high_ = 0;
};

#if defined(__SIZEOF_INT128__) && !defined(TARVELO_PORTABLE_INT128)
using u128 = __uint128_t;

// The full product of two 64-bit integers.
constexpr u128 wideProduct(std::uint64_t a, std::uint64_t b) {
    return static_cast<u128>(a) * b;
}
// n / d, with the remainder n % d in `remainder`: one library division and
// a product, where n / d and n % d would be two divisions.
constexpr u128 divideWithRemainder(u128 n, u128 d, u128 &remainder) {
    const u128 quotient = n / d;
    remainder = n - quotient * d;
    return quotient;
}
#else
using u128 = UInt128;

constexpr u128 wideProduct(std::uint64_t a, std::uint64_t b) {
    return UInt128::product(a, b);
}
constexpr u128 divideWithRemainder(u128 n, u128 d, u128 &remainder) {
    return UInt128::divide(n, d, remainder);
}
#endif

constexpr u128 u128FromHalves(std::uint64_t high, std::uint64_t low) {
    return (static_cast<u128>(high) << 64) | low;
}

constexpr std::uint64_t highHalf(u128 x) {
    return static_cast<std::uint64_t>(x >> 64);
}

constexpr std::uint64_t lowHalf(u128 x) {
    return static_cast<std::uint64_t>(x);
}

// (high x 2^64 + low) / divisor for high < divisor, whose quotient fits 64
// bits, with the remainder in `remainder`. On x86-64 that is one machine
// division (the library's 128-bit division is general and several times
// slower); elsewhere the 128-bit division. Integer division is exact, so
// both give the same quotient.
inline std::uint64_t narrowQuotient(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                    std::uint64_t &remainder) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    std::uint64_t quotient = 0;
    asm("divq %[divisor]"
        : "=a"(quotient), "=d"(remainder)
        : [divisor] "rm"(divisor), "a"(low), "d"(high));
    return quotient;
#else
    u128 r = 0;
    const u128 q = divideWithRemainder(u128FromHalves(high, low), divisor, r);
    remainder = lowHalf(r);
    return lowHalf(q);
#endif
}

// The number of leading zero bits, 128 for zero.
constexpr int countlZero(u128 x) {
    const std::uint64_t high = highHalf(x);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(lowHalf(x));
}

}  // namespace number
