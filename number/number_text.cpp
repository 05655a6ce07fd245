// Number text forms and parses, built on the exact 18-digit generator.
#include "number_text.h"

#include <algorithm>
#include <array>

#include "decimal_digits.h"
#include "uint128.h"

namespace number {
namespace {

constexpr int kGeneralDigits = 15;
constexpr int kFixedDigits = 15;
constexpr std::int64_t kFixedLimit = 1000000000000000;       // 10^15
constexpr std::int64_t kPatternLimit = 1000000000000000000;  // 10^18
constexpr std::int64_t kTwoPow53 = std::int64_t{1} << 53;

constexpr std::array<u128, 39> kPowersOfTen = [] {
    std::array<u128, 39> powers{};
    u128 p = 1;
    for (auto &power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// 10^n for 0 <= n <= 38.
u128 pow10u(int n) {
    return kPowersOfTen[static_cast<std::size_t>(n)];
}

// Decimal exponent of the leading digit of a non-zero digit string.
int leadingExponent(DecimalDigits d) {
    return d.exponent + 17;
}

// The digits rounded half away from zero at the position 10^cut, as an integer
// count of 10^cut. The caller keeps the result below 10^38.
u128 cutAt(DecimalDigits d, int cut) {
    if (d.digits == 0) return 0;
    const int shift = cut - d.exponent;
    if (shift <= 0) return static_cast<u128>(d.digits) * pow10u(-shift);
    if (shift > 18) return 0;
    const auto p = lowHalf(pow10u(shift));
    std::uint64_t kept = d.digits / p;
    if (d.digits % p >= p / 2) ++kept;
    return kept;
}

// "00" to "99", so that digits are written two at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes the decimal digits of n so that they end just before `end`, and
// returns where they start.
char *writeDigitsBefore(char *end, std::uint64_t n) {
    while (n >= 100) {
        const std::size_t pair = 2 * static_cast<std::size_t>(n % 100);
        n /= 100;
        *--end = kDigitPairs[pair + 1];
        *--end = kDigitPairs[pair];
    }
    if (n >= 10) {
        *--end = kDigitPairs[2 * n + 1];
        *--end = kDigitPairs[2 * n];
    } else {
        *--end = static_cast<char>('0' + n);
    }
    return end;
}

// The decimal digits of n, zero-padded to minDigits, in a small buffer; only
// the digits written are ever read.
struct Digits {
    std::array<char, 48> buffer;  // left unfilled: only what is written is read
    int start = static_cast<int>(buffer.size());

    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
    Digits(u128 n, int minDigits) {
        char *const end = buffer.data() + buffer.size();
        char *first = end;
        // Nineteen digits at a time from the right until the rest fits 64 bits.
        while (n >> 64 != 0) {
            constexpr std::uint64_t kTenPow19 = 10000000000000000000ULL;
            u128 low = 0;
            n = divideWithRemainder(n, kTenPow19, low);
            char *const lowEnd = first;
            first = writeDigitsBefore(first, lowHalf(low));
            while (first > lowEnd - 19) *--first = '0';
        }
        first = writeDigitsBefore(first, lowHalf(n));
        while (end - first < minDigits && first > buffer.data()) *--first = '0';
        start = static_cast<int>(first - buffer.data());
    }
    int length() const { return static_cast<int>(buffer.size()) - start; }
    const char *data() const { return buffer.data() + start; }
};

void appendDigits(std::string &out, u128 n, int minDigits) {
    const Digits digits(n, minDigits);
    out.append(digits.data(), static_cast<std::size_t>(digits.length()));
}

// units x 10^-decimals with at least minInteger integer digits, built in one
// buffer so that a short text costs no allocation.
std::string placeDecimals(bool negative, u128 units, int decimals, int minInteger,
                          bool dropTrailingZeros, char separator) {
    const Digits digits(units, decimals + minInteger);
    const int integerLength = digits.length() - decimals;
    int end = digits.length();
    if (dropTrailingZeros) {
        while (end > integerLength && digits.data()[end - 1] == '0') --end;
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): written before it is read
    std::array<char, 64> text;
    std::size_t n = 0;
    if (negative && units != 0) text[n++] = '-';
    for (int i = 0; i < integerLength; ++i) text[n++] = digits.data()[i];
    if (end > integerLength) {
        text[n++] = separator;
        for (int i = integerLength; i < end; ++i) text[n++] = digits.data()[i];
    }
    return {text.data(), n};
}

// d.dddE[-]x with up to `significant` digits, trailing zeros dropped.
std::string scientific(bool negative, DecimalDigits d, int significant, char separator) {
    int lead = leadingExponent(d);
    u128 kept = cutAt(d, lead - significant + 1);
    if (kept == pow10u(significant)) {
        kept /= 10;
        ++lead;
    }
    std::string digits;
    appendDigits(digits, kept, 1);
    std::size_t end = digits.size();
    while (end > 1 && digits[end - 1] == '0') --end;
    std::string out;
    if (negative) out.push_back('-');
    out.push_back(digits[0]);
    if (end > 1) {
        out.push_back(separator);
        out.append(digits, 1, end - 1);
    }
    out.push_back('E');
    if (lead < 0) out.push_back('-');
    appendDigits(out, static_cast<u128>(lead < 0 ? -lead : lead), 1);
    return out;
}

// "-" for a negative n, then its digits zero-padded to minDigits.
std::string signedInteger(std::int64_t n, int minDigits) {
    std::string out;
    if (n < 0) out.push_back('-');
    const u128 magnitude = n < 0 ? static_cast<u128>(-(n + 1)) + 1 : static_cast<u128>(n);
    appendDigits(out, magnitude, minDigits);
    return out;
}

bool isSpace(char c) {
    return c == ' ';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// 10^0 to 10^27, each exact in the extended type: 5^p (below 2^64) x 2^p.
constexpr std::array<Extended, 28> kExactPow10 = [] {
    std::array<Extended, 28> powers{};
    std::uint64_t five = 1;
    for (std::size_t p = 0; p < powers.size(); ++p) {
        const Extended x = five;
        powers[p] =
            Extended::fromBits(static_cast<std::uint16_t>(x.signExponent() + p), x.significand());
        five *= 5;
    }
    return powers;
}();

}  // namespace

std::string formatFixed(Extended x, int decimals, char separator) {
    const Extended magnitude = abs(x);
    if (magnitude >= kFixedLimit) return formatGeneral(x, separator);
    const DecimalDigits d = toDecimalDigits(magnitude);
    int cut = -decimals;
    if (d.digits != 0) cut = std::max(cut, leadingExponent(d) - kFixedDigits + 1);
    const u128 units = cutAt(d, cut) * pow10u(cut + decimals);
    return placeDecimals(signbit(x), units, decimals, 1, false, separator);
}

std::string formatWhole(Extended x) {
    const Extended magnitude = abs(x);
    // A double's spacing is coarser than the 18th digit, so its 18-digit text
    // never turns a value below a half into one at the half: rounding the
    // double itself half away from zero gives the same digits, without them.
    if (magnitude < kTwoPow53 && Extended(nearestDouble(x)) == x) {
        const auto units = static_cast<std::uint64_t>(
            toInt64(roundToIntegral(magnitude, Rounding::HalfAwayFromZero)));
        return placeDecimals(signbit(x), units, 0, 1, false, '.');
    }
    const DecimalDigits d = toDecimalDigits(magnitude);
    if (d.digits != 0 && leadingExponent(d) >= 18) return scientific(signbit(x), d, 18, '.');
    const u128 units = cutAt(d, 0);
    if (units >= kTenPow18) return scientific(signbit(x), d, 18, '.');
    return placeDecimals(signbit(x), units, 0, 1, false, '.');
}

void appendWhole(std::string &out, double d) {
    const std::uint64_t bits = bitsOfDouble(d);
    const auto exponent = static_cast<int>((bits >> 52) & 0x7ff);
    // From 2^53 (and for infinities and NaNs) the extended form decides.
    if (exponent >= 1023 + 53) {
        out += formatWhole(Extended(d));
        return;
    }
    // Below 2^53 the double itself rounds half away from zero (see formatWhole).
    std::uint64_t units = 0;
    if (exponent >= 1022) {  // at least a half
        const std::uint64_t significand =
            (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
        const int shift = 1075 - exponent;  // the bits below the units
        units =
            shift == 0 ? significand : (significand >> shift) + ((significand >> (shift - 1)) & 1);
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): written before it is read
    std::array<char, 24> text;
    char *const end = text.data() + text.size();
    char *first = writeDigitsBefore(end, units);
    if ((bits >> 63) != 0 && units != 0) *--first = '-';
    out.append(first, end);
}

std::string formatPattern(Extended x, NumberPattern pattern, char separator) {
    const Extended magnitude = abs(x);
    if (magnitude >= kPatternLimit) return formatGeneral(x, separator);
    const u128 units = cutAt(toDecimalDigits(magnitude), -pattern.decimals);
    return placeDecimals(signbit(x), units, pattern.decimals, pattern.minIntegerDigits,
                         pattern.optionalDecimals, separator);
}

std::string formatGeneral(Extended x, char separator) {
    const DecimalDigits d = toDecimalDigits(abs(x));
    if (d.digits == 0) return "0";
    int lead = leadingExponent(d);
    u128 kept = cutAt(d, lead - kGeneralDigits + 1);
    if (kept == pow10u(kGeneralDigits)) {
        kept /= 10;
        ++lead;
    }
    const bool negative = signbit(x);
    if (lead < -4 || lead >= kGeneralDigits)
        return scientific(negative, d, kGeneralDigits, separator);
    // kept holds 15 digits of which lead + 1 are integer digits.
    const int decimals = kGeneralDigits - 1 - lead;
    if (decimals <= 0) {
        return placeDecimals(negative, kept, 0, 1, false, separator);
    }
    return placeDecimals(negative, kept, decimals, 1, true, separator);
}

std::string formatInteger(std::int64_t n) {
    return signedInteger(n, 1);
}

std::string formatInteger2(std::int64_t n) {
    return signedInteger(n, 2);
}

std::optional<Extended> parseDecimal(std::string_view text, char separator) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isSpace(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // The first 19 significant digits go into an integer; the rest are only
    // counted, and then the exact decimal conversion reads them all again.
    std::uint64_t mantissa = 0;
    std::size_t significant = 0;
    std::int64_t scale = 0;  // power of ten applied to the mantissa
    bool sawDigit = false;
    bool sawSeparator = false;
    const std::size_t digitsStart = i;
    auto takeDigit = [&](char c, bool fraction) {
        sawDigit = true;
        if (significant == 0 && c == '0') {
            if (fraction) --scale;
            return;
        }
        if (significant < 19) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            if (fraction) --scale;
        } else if (!fraction) {
            ++scale;
        }
        ++significant;
    };
    while (i < n && isDigit(text[i])) takeDigit(text[i++], false);
    if (i < n && text[i] == separator) {
        sawSeparator = true;
        ++i;
        while (i < n && isDigit(text[i])) takeDigit(text[i++], true);
    }
    const std::size_t digitsEnd = i;
    if (!sawDigit && !sawSeparator) return std::nullopt;

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        while (i < n && isDigit(text[i])) {
            exponent = exponent * 10 + (text[i++] - '0');
            if (exponent >= 500) return std::nullopt;
        }
        if (negativeExponent) exponent = -exponent;
    }
    while (i < n && isSpace(text[i])) ++i;
    if (i != n) return std::nullopt;

    Extended value;
    const std::int64_t power = scale + exponent;
    if (mantissa == 0) {
        value = 0;
    } else if (significant <= 19 && power >= -27 && power <= 27) {
        // An exact integer and an exact power of ten: one correctly rounded step.
        const Extended m = mantissa;
        const Extended p = kExactPow10[static_cast<std::size_t>(power < 0 ? -power : power)];
        value = power < 0 ? m / p : m * p;
    } else {
        // Every significant digit, up to as many as any rounding can depend on.
        std::string digits;
        digits.reserve(std::min(significant, kExactDecimalDigits));
        bool sticky = false;
        std::int64_t fractionDigits = 0;
        bool inFraction = false;
        for (std::size_t k = digitsStart; k < digitsEnd; ++k) {
            const char c = text[k];
            if (c == separator) {
                inFraction = true;
                continue;
            }
            if (digits.empty() && c == '0') {
                if (inFraction) ++fractionDigits;
                continue;
            }
            if (digits.size() < kExactDecimalDigits) {
                digits.push_back(c);
                if (inFraction) ++fractionDigits;
            } else {
                sticky = sticky || c != '0';
                if (!inFraction) --fractionDigits;  // a dropped integer digit scales by ten
            }
        }
        value = valueOfDecimal(digits, sticky, exponent - fractionDigits);
        if (value.isInf()) return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<std::int32_t> parseInteger(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isSpace(text[i])) ++i;
    std::string_view rest = text.substr(i);

    std::size_t prefix = 0;
    if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
        prefix = 1;
    } else if (rest.size() >= 2 && rest[0] == '0' && rest[1] == 'x') {  // "0X" is no prefix
        prefix = 2;
    }
    if (prefix != 0) {
        const std::string_view hex = rest.substr(prefix);
        if (hex.empty() || hex.size() > 8) return std::nullopt;
        std::uint32_t bits = 0;
        for (char c : hex) {
            int digit = 0;
            if (isDigit(c)) {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            } else {
                return std::nullopt;
            }
            bits = (bits << 4) | static_cast<std::uint32_t>(digit);
        }
        return static_cast<std::int32_t>(bits);
    }

    bool negative = false;
    std::size_t k = 0;
    if (k < rest.size() && (rest[k] == '+' || rest[k] == '-')) negative = rest[k++] == '-';
    if (k == rest.size()) return std::nullopt;
    std::int64_t magnitude = 0;
    for (; k < rest.size(); ++k) {
        if (!isDigit(rest[k])) return std::nullopt;
        magnitude = magnitude * 10 + (rest[k] - '0');
        if (magnitude > 2147483648LL) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace number
