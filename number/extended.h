// The extended type of every computation: sign, 15-bit exponent and a 64-bit
// significand with its leading bit explicit, each operation rounded to
// nearest with ties to even, with gradual underflow. It is built from 64- and
// 128-bit integer arithmetic only (uint128.h), so every processor and
// compiler gives the same bits.
#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace number {

class Extended;
// How the arithmetic takes its operands: by value where the ABI carries a
// value's two words in registers (x86-64, AArch64, ...), and by reference in
// WebAssembly, whose ABI copies them to the stack for every call, so that
// the page's code is smaller. The bits are the same either way.
#if defined(__EMSCRIPTEN__)
using ExtendedOperand = const Extended &;
#else
using ExtendedOperand = Extended;
#endif

// The bits of a double and back (std::bit_cast, which not every standard
// library the core is built with has yet).
inline std::uint64_t bitsOfDouble(double d) {
    return __builtin_bit_cast(std::uint64_t, d);
}
inline double doubleOfBits(std::uint64_t bits) {
    return __builtin_bit_cast(double, bits);
}

class Extended {
public:
    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kMaxBiased = 0x7fff;  // infinities and NaNs

    constexpr Extended() = default;  // +0

    // Integers convert exactly (a 64-bit significand holds every one).
    template <std::integral I>
    constexpr Extended(I n) {  // NOLINT(google-explicit-constructor): exact, as arithmetic expects
        if constexpr (std::is_signed_v<I>) {
            const auto wide = static_cast<std::int64_t>(n);
            const std::uint64_t magnitude =
                wide < 0 ? ~static_cast<std::uint64_t>(wide) + 1 : static_cast<std::uint64_t>(wide);
            *this = fromMagnitude(wide < 0, magnitude);
        } else {
            *this = fromMagnitude(false, static_cast<std::uint64_t>(n));
        }
    }
    // A double widens exactly.
    explicit Extended(double d);

    // The value of an x87 layout: sign and biased exponent, and the
    // significand. An encoding the x87 refuses as an operand (a clear leading
    // bit with a non-zero exponent) is its default NaN, and a leading bit set
    // with a zero exponent is read, as the x87 reads it, with the exponent
    // one; so every value held has one encoding.
    static constexpr Extended fromBits(std::uint16_t signExponent, std::uint64_t significand) {
        const bool leadingBit = (significand >> 63) != 0;
        const bool zeroExponent = (signExponent & kMaxBiased) == 0;
        if (leadingBit != zeroExponent) [[likely]]
            return raw(signExponent, significand);
        return zeroExponent ? raw(signExponent | 1U, significand) : nan();
    }
    constexpr std::uint16_t signExponent() const { return signExponent_; }
    constexpr std::uint64_t significand() const { return significand_; }
    constexpr int biasedExponent() const { return signExponent_ & kMaxBiased; }
    constexpr bool sign() const { return (signExponent_ & 0x8000U) != 0; }

    constexpr bool isZero() const { return biasedExponent() == 0 && significand_ == 0; }
    constexpr bool isInf() const {
        return biasedExponent() == kMaxBiased && (significand_ << 1) == 0;
    }
    constexpr bool isNaN() const {
        return biasedExponent() == kMaxBiased && (significand_ << 1) != 0;
    }
    constexpr bool isFinite() const { return biasedExponent() != kMaxBiased; }

    // The value is significand x 2^lsbExponent() for finite values.
    constexpr int lsbExponent() const {
        const int biased = biasedExponent();
        return (biased == 0 ? 1 : biased) - kBias - 63;
    }

    static constexpr Extended infinity(bool negative) {
        return raw((negative ? 0x8000U : 0U) | kMaxBiased, 0x8000000000000000ULL);
    }
    // The x87's default NaN, "real indefinite".
    static constexpr Extended nan() { return raw(0xffff, 0xc000000000000000ULL); }

    constexpr Extended operator-() const { return raw(signExponent_ ^ 0x8000U, significand_); }

    friend Extended operator+(ExtendedOperand a, ExtendedOperand b);
    friend Extended operator-(Extended a, Extended b) { return a + -b; }
    friend Extended operator*(ExtendedOperand a, ExtendedOperand b);
    friend Extended operator/(ExtendedOperand a, ExtendedOperand b);

    // IEEE comparisons: a NaN is unordered, and -0 equals +0.
    friend bool operator==(ExtendedOperand a, ExtendedOperand b);
    friend std::partial_ordering operator<=>(ExtendedOperand a, ExtendedOperand b);

private:
    // An encoding known to be canonical.
    static constexpr Extended raw(unsigned signExponent, std::uint64_t significand) {
        Extended x;
        x.signExponent_ = static_cast<std::uint16_t>(signExponent);
        x.significand_ = significand;
        return x;
    }
    static constexpr Extended fromMagnitude(bool negative, std::uint64_t magnitude) {
        if (magnitude == 0) return raw(negative ? 0x8000U : 0U, 0);
        const int shift = std::countl_zero(magnitude);
        magnitude <<= shift;
        return raw((negative ? 0x8000U : 0U) | static_cast<unsigned>(kBias + 63 - shift),
                   magnitude);
    }

    std::uint16_t signExponent_ = 0;
    std::uint64_t significand_ = 0;
};

Extended squareRoot(Extended a);
// The same bits: unlike ==, a NaN is itself and 0 is not -0, as a cache
// keyed by a value needs.
constexpr bool sameBits(Extended a, Extended b) {
    return a.signExponent() == b.signExponent() && a.significand() == b.significand();
}
constexpr Extended abs(Extended a) {
    return a.sign() ? -a : a;
}
constexpr bool signbit(Extended a) {
    return a.sign();
}

// Rounding to a double, to nearest with ties to even; a value beyond the
// double range becomes an infinity.
double nearestDouble(Extended a);

enum class Rounding { ToNearestEven, TowardZero, HalfAwayFromZero };

// The nearest integral value in the given direction; the sign of a zero stays.
Extended roundToIntegral(Extended a, Rounding rounding);
inline Extended nearbyint(Extended a) {
    return roundToIntegral(a, Rounding::ToNearestEven);
}
inline Extended trunc(Extended a) {
    return roundToIntegral(a, Rounding::TowardZero);
}

// The value as an integer, truncated toward zero; beyond the range of the
// integer (infinities too) it saturates at the nearer end, and a NaN gives 0.
std::int64_t toInt64(Extended a);

}  // namespace number
