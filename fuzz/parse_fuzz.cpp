// The decimal and integer parses on any bytes: no crash, finite values, and
// agreement with the C library on the x87 type wherever both read the same text.
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "fuzz_input.h"
#include "number/number_text.h"
#include "support/x87_reference.h"

namespace {

bool plainDecimal(const std::string &text) {
    // Only characters strtold reads the same way: digits, one '.', signs, e/E, spaces.
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E' ||
              c == ' ')) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput in(data, size);
    const char separator = in.byte() % 2 == 0 ? '.' : ',';
    const std::string text = in.rest();

    if (const auto value = number::parseDecimal(text, separator)) {
        FUZZ_CHECK(value->isFinite(), "text [%s]", text.c_str());
        // Spaces around change nothing.
        FUZZ_CHECK(number::parseDecimal("  " + text + " ", separator) == value, "text [%s]",
                   text.c_str());
        if (separator == '.' && plainDecimal(text) && text.size() < 4096) {
            const std::string trimmed = text.substr(text.find_first_not_of(' '));
            if (trimmed.find_first_of("eE") == std::string::npos ||
                (trimmed.back() >= '0' && trimmed.back() <= '9')) {
                char *end = nullptr;
                errno = 0;
                const long double reference = std::strtold(trimmed.c_str(), &end);
                if (errno == 0 && *value != 0) {
                    FUZZ_CHECK(sameAsReference(fromX87(reference), *value),
                               "text [%s] %.21Lg vs %.21Lg", text.c_str(), toX87(*value),
                               reference);
                }
            }
        }
    }

    if (const auto n = number::parseInteger(text)) {
        // A decimal integer's own text reads back as itself.
        FUZZ_CHECK(number::parseInteger(number::formatInteger(*n)) == n, "text [%s]", text.c_str());
        if (text.find_first_of("$xX") == std::string::npos) {
            FUZZ_CHECK(std::strtoll(text.c_str(), nullptr, 10) == *n, "text [%s]", text.c_str());
        }
    }
    return 0;
}
