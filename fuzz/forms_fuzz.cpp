// Every number form on any extended value: the exact digits agree with the C
// library's "%.17Le", each form agrees with a plain string rounding of those
// digits, a fixed text reads back as the value rounded to its decimals, and
// no form prints a sign on a zero.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "fuzz_input.h"
#include "number/decimal_digits.h"
#include "number/number_text.h"
#include "support/x87_reference.h"

namespace {

// The 18 digits and exponent from the library, as the reference.
number::DecimalDigits libraryDigits(long double magnitude) {
    if (magnitude == 0) return {};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
    std::uint64_t digits = static_cast<std::uint64_t>(buffer[0] - '0');
    for (int i = 2; i < 19; ++i) digits = digits * 10 + static_cast<std::uint64_t>(buffer[i] - '0');
    return {digits, std::atoi(buffer + 20) - 17};
}

// Fixed notation with `decimals` decimals by decimal string arithmetic on the
// 18 digits: cut, and round half up on the first dropped digit.
std::string referenceFixed(long double x, int decimals) {
    const number::DecimalDigits d = libraryDigits(std::fabs(x));
    std::string digits = d.digits == 0 ? std::string("0") : std::to_string(d.digits);
    int pointAt = d.digits == 0
                      ? 1
                      : static_cast<int>(digits.size()) + d.exponent;  // digits before the point
    if (pointAt < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - pointAt), '0');
        pointAt = 1;
    }
    const int keep = pointAt + decimals;
    if (static_cast<int>(digits.size()) < keep)
        digits.append(static_cast<std::size_t>(keep) - digits.size(), '0');
    const bool up =
        static_cast<int>(digits.size()) > keep && digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
            digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            digits.insert(0, "1");
            ++pointAt;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    std::string out = digits.substr(0, static_cast<std::size_t>(pointAt));
    if (decimals > 0) out += "." + digits.substr(static_cast<std::size_t>(pointAt));
    if (std::signbit(x) && out.find_first_not_of("0.") != std::string::npos) out.insert(0, "-");
    return out;
}

void noSignOnZero(const std::string &text) {
    if (text.empty() || text[0] != '-') return;
    FUZZ_CHECK(text.find_first_of("123456789") != std::string::npos, "signed zero [%s]",
               text.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput in(data, size);
    const std::uint8_t mode = in.byte();
    long double x;
    if (mode % 3 == 0) {
        x = in.raw<long double>();  // any bit pattern, denormals and unnormals included
    } else if (mode % 3 == 1) {
        x = in.raw<double>();
    } else {
        // Decimal-looking values near ties: an integer scaled by a power of ten.
        x = static_cast<long double>(in.raw<std::int64_t>() % 100000000000LL) /
            std::pow(10.0L, static_cast<int>(in.byte() % 12));
    }
    if (!std::isfinite(x)) return 0;
    // The core's type reads an unnormal or a pseudo-subnormal as the x87 does,
    // as its canonical value, but the library prints such encodings its own
    // way: they are no reference.
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&significand, &x, sizeof significand);
    std::memcpy(&signExponent, reinterpret_cast<const unsigned char *>(&x) + 8,
                sizeof signExponent);
    if (((signExponent & 0x7fff) != 0) != ((significand >> 63) != 0)) return 0;
    const long double magnitude = std::fabs(x);
    const number::Extended value = fromX87(x);

    FUZZ_CHECK(number::toDecimalDigits(abs(value)) == libraryDigits(magnitude), "%.21Lg", x);

    for (int decimals = 0; decimals <= 3; ++decimals) {
        const std::string fixed = number::formatFixed(value, decimals);
        noSignOnZero(fixed);
        if (magnitude < 1e12L) {
            FUZZ_CHECK(fixed == referenceFixed(x, decimals), "%.21Lg d=%d [%s] vs [%s]", x,
                       decimals, fixed.c_str(), referenceFixed(x, decimals).c_str());
            // Read back, the text is the value rounded to those decimals.
            const auto back = number::parseDecimal(fixed);
            FUZZ_CHECK(back.has_value(), "[%s]", fixed.c_str());
            FUZZ_CHECK(number::formatFixed(*back, decimals) == fixed, "%.21Lg [%s]", x,
                       fixed.c_str());
        }
    }
    const std::string whole = number::formatWhole(value);
    noSignOnZero(whole);
    if (magnitude < 1e17L)
        FUZZ_CHECK(whole == referenceFixed(x, 0), "%.21Lg [%s]", x, whole.c_str());
    for (const char *pattern : {"0", "0.000", "0.000000", "00.000", "0.###", "0.######"}) {
        const std::string text =
            number::formatPattern(value, number::NumberPattern::parse(pattern));
        noSignOnZero(text);
        if (magnitude < 1e490L) {
            FUZZ_CHECK(number::parseDecimal(text).has_value(), "%.21Lg %s [%s]", x, pattern,
                       text.c_str());
        }
    }
    const std::string general = number::formatGeneral(value);
    noSignOnZero(general);
    const auto generalBack = number::parseDecimal(general);
    if (magnitude == 0 || (magnitude > 1e-490L && magnitude < 1e490L)) {
        FUZZ_CHECK(generalBack.has_value(), "%.21Lg [%s]", x, general.c_str());
        // Fifteen digits read back and printed again give the same text.
        FUZZ_CHECK(number::formatGeneral(*generalBack) == general, "%.21Lg [%s]", x,
                   general.c_str());
    }
    return 0;
}
