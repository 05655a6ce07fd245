// Number text: every form in which the tool prints a number, and the two
// parses that read typed and held texts back. All forms round through the 18
// correctly rounded significant digits first, then cut half away from zero.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "extended.h"

namespace number {

// The locale's part in number texts: the decimal separator ("." by default).
struct NumberLocale {
    char decimalSeparator = '.';
};

// The separator the core works with for a locale's decimal separator (its
// first code point): "." when the locale gives none the core can hold.
constexpr char decimalSeparatorFor(char32_t localeSeparator) {
    if (localeSeparator == 0 || localeSeparator >= 0x80) return '.';
    return static_cast<char>(localeSeparator);
}

// A display pattern such as "0", "00.000" or "0.###": the minimum number of
// integer digits, the number of decimals, and whether trailing zero decimals
// are dropped ("#") or kept ("0").
struct NumberPattern {
    int minIntegerDigits = 1;
    int decimals = 0;
    bool optionalDecimals = false;

    static constexpr NumberPattern parse(std::string_view pattern) {
        NumberPattern p{0, 0, false};
        std::size_t i = 0;
        for (; i < pattern.size() && pattern[i] == '0'; ++i) ++p.minIntegerDigits;
        if (i < pattern.size() && pattern[i] == '.') {
            for (++i; i < pattern.size(); ++i) {
                ++p.decimals;
                if (pattern[i] == '#') p.optionalDecimals = true;
            }
        }
        return p;
    }
};

// Fixed with `decimals` decimals and at most 15 significant digits; a
// magnitude of 10^15 or more prints in the general form.
std::string formatFixed(Extended x, int decimals, char separator = '.');

// "%.0f": the rounded integer digits; 10^18 or more prints in scientific form
// with up to 18 significant digits.
std::string formatWhole(Extended x);

// Appends the text formatWhole gives for a double to out, without a text of
// its own: the position and velocity components are doubles.
void appendWhole(std::string &out, double d);

// A display pattern; a magnitude of 10^18 or more prints in the general form.
std::string formatPattern(Extended x, NumberPattern pattern, char separator = '.');

// General: 15 significant digits, trailing zeros removed, fixed notation for
// 0.0001 <= |x| < 10^15 and scientific ("1.5E-5") otherwise.
std::string formatGeneral(Extended x, char separator = '.');

// "%d" and "%2.2d".
std::string formatInteger(std::int64_t n);
std::string formatInteger2(std::int64_t n);

// The decimal parse of typed and held texts: spaces around, a sign, digits
// with the locale's separator, an optional exponent below 500.
std::optional<Extended> parseDecimal(std::string_view text, char separator = '.');

// The integer parse: leading spaces, a sign and decimal digits within 32 bits,
// or "$", "x", "X" or "0x" and 1 to 8 hexadecimal digits as a 32-bit pattern.
std::optional<std::int32_t> parseInteger(std::string_view text);

}  // namespace number
